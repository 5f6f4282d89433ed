/*
 * Builds the control table of the photo screen for one of the three levels. fotoOntwerp picks the
 * level's column tops and tile colours, then lays down the title, the photo, the 24 tiles over the
 * photo, the right-hand column parts of that level, the exercise row and finally the buttons,
 * score and hidden fields that every level shares. The tiles are named lbl1..lbl24 from the
 * nummers table, so a tile's name is its number in the series, not its place in the grid.
 */
#include "exercises/photo/fotoontwerp.h"

#include "exercises/common/bereik.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/photo/teksten.h"
#include "frame/muziek.h"

#include <cstdint>

namespace tallimo {

namespace {

namespace T = fototekst;
using kleur::blauw, kleur::marine, kleur::geel, kleur::lichtgroen, kleur::lichtblauw, kleur::achtergrond, kleur::rood,
    kleur::lichtgeel, kleur::helderblauw;

// A colour written as &H00BBGGRR&, as 0xRRGGBB.
constexpr QRgb bgr(std::uint32_t bbggrr)
{
    // Swaps the lowest and highest byte and keeps the middle one: 0x00112233 becomes 0x332211.
    return ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}
// Compile-time check of the swap on one value.
static_assert(bgr(0x0000FFFF) == 0xFFFF00);

// The tile grid: lefts and tops in twips, each tile 1335 x 1695, neighbours overlapping.
constexpr int tegelLinks[6] = {360, 1680, 3000, 4320, 5640, 6960};
// Lefts step 1320 and tops 1680, against tiles 1335 wide and 1695 high, so neighbours overlap by
// 15 twips. The grid runs from 360 to 8295 across and from 600 to 7335 down, inside imgBeeld.
constexpr int tegelTops[4] = {600, 2280, 3960, 5640};
// The tile number at each grid place; each of 1..24 appears exactly once, so the tiles of
// successive exercises are scattered, e.g. tile 1 is in row 0, column 3.
constexpr int nummers[4][6] = {
    {16, 9, 20, 1, 7, 18},
    {15, 19, 12, 14, 13, 2},
    {4, 24, 21, 23, 22, 5},
    {8, 10, 3, 17, 6, 11},
};

// The tiles' colours per level, as &H00BBGGRR&, in the grid's places.
constexpr std::uint32_t kleurenA[4][6] = {
    {0x00FF00FF, 0x00FF0000, 0x000000FF, 0x0000FFFF, 0x00C0C0FF, 0x00C000C0},
    {0x0000C000, 0x00FF00FF, 0x00FF0000, 0x000000FF, 0x0000FFFF, 0x00C0C0FF},
    {0x00FFFF80, 0x0000C000, 0x00FF00FF, 0x00FF0000, 0x000000FF, 0x0000FFFF},
    {0x000080FF, 0x00FFFF80, 0x0000C000, 0x00FF00FF, 0x00FF0000, 0x000000FF},
};
// Indexed like nummers and kleurenA: [row][column].
constexpr std::uint32_t kleurenB[4][6] = {
    {0x0000FFFF, 0x00FFFF00, 0x000000FF, 0x00FF80FF, 0x00FF0000, 0x0080C0FF},
    {0x000000FF, 0x00FF80FF, 0x0000FFFF, 0x00FFFF00, 0x0000C000, 0x00C0C0FF},
    {0x00FF0000, 0x0080C0FF, 0x000000FF, 0x00FF80FF, 0x0000FFFF, 0x00FFFF00},
    {0x0000C000, 0x00C0C0FF, 0x00FF0000, 0x0080C0FF, 0x000000FF, 0x00FF80FF},
};
constexpr std::uint32_t kleurenC[4][6] = {
    {0x0000FF00, 0x00FF0000, 0x00FF00FF, 0x0000C0C0, 0x0000FFFF, 0x00808000},
    {0x00FF0000, 0x0000FF00, 0x0000C0C0, 0x00FF00FF, 0x00808000, 0x0000FFFF},
    {0x00FFC0FF, 0x000000FF, 0x0080C0FF, 0x00C0C0C0, 0x000000C0, 0x00FF8080},
    {0x000000FF, 0x00FFC0FF, 0x00C0C0C0, 0x0080C0FF, 0x00FF8080, 0x000000C0},
};

// The tops of the right-hand column that move from level to level.
struct Kolom {
    // Tops in twips; a zero stands where the level builds no such part (level a has no time group,
    // level c no operation row).
    int bewerking, knoppen, opdracht, waarden, vraagteken, opdracht2, antwoord, tijd, tijd3, balk;
};
constexpr Kolom kolomA = {720, 1320, 3120, 3720, 3600, 4320, 4800, 0, 0, 0};
constexpr Kolom kolomB = {600, 1080, 1920, 2400, 2280, 3000, 3480, 4080, 4560, 5040};
constexpr Kolom kolomC = {0, 0, 600, 1200, 1080, 2160, 2640, 3720, 4200, 4680};

// Every right-column caption starts at left 8400, is 495 high and is blue bold 18; only the text,
// top and width vary.
ControlDef tekstLabel(const QString& naam, const QString& tekst, int top, int breedte)
{
    return Ctl::label(naam, tekst).at(8400, top, breedte, 495).fore(blauw).font(18, Bold);
}

} // namespace

DesignTable fotoOntwerp(Fotoscherm niveau)
{
    namespace O = oefentekst;
    // Level B is the case that is neither a nor c.
    const bool a = niveau == Fotoscherm::A, c = niveau == Fotoscherm::C;
    const Kolom& k = a ? kolomA : c ? kolomC : kolomB;
    const auto& kleuren = a ? kleurenA : c ? kleurenC : kleurenB;

    DesignTable t = {
        Ctl::label("lblReken", O::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::image("imgBeeld").at(360, 600, 7980, 6765).boxed(),
    };
    // Row-major over the grid: the tile at (rij, kolom) gets its number, place and colour from the
    // same indices.
    for (int rij = 0; rij < 4; ++rij)
        for (int kolom = 0; kolom < 6; ++kolom)
            t.push_back(Ctl::label(QStringLiteral("lbl%1").arg(nummers[rij][kolom]))
                            .at(tegelLinks[kolom], tegelTops[rij], 1335, 1695)
                            .back(bgr(kleuren[rij][kolom]))
                            .boxed()
                            .disabled());
    // Levels a and b let the child pick the operation; level c builds neither the caption nor the
    // four buttons.
    if (!c) {
        t.push_back(tekstLabel("lblBewerking", T::kiesBewerking, k.bewerking, 3495).clear());
        for (int i = 0; i < 4; ++i)
            t.push_back(Ctl::button(bewerkingsknoppen[i]).at(8400 + 840 * i, k.knoppen, 735, 495).font(18, Bold));
    }
    // Only level a builds the maximum caption, box and slider, all hidden. The other levels keep a
    // hidden txtMaximum holding "100", so a txtMaximum exists on every level.
    if (a) {
        t.push_back(tekstLabel("lblMaximum", T::oefeningenTot, 1920, 2775).clear().hidden());
        t.push_back(Ctl::textBox("txtMaximum", T::maximumOntwerp).at(11040, 1920, 735, 465).centred().fore(blauw).back(achtergrond)
                        .font(18, Bold).hidden());
        t.push_back(bereikSchuif(8400, 2520, 3375, 375, QStringLiteral("HScroll2"), 60).hidden());
    } else {
        t.push_back(Ctl::hiddenText("txtMaximum", T::maximumOntwerp));
    }
    // Both value boxes share the top k.waarden and this styling; only name and left differ.
    auto waarde = [&](const char* naam, int links) {
        return Ctl::textBox(naam).at(links, k.waarden, 735, 405).noBorder().centred().fore(rood).back(achtergrond)
            .font(21.75, Bold).showOnly().hidden();
    };
    // The exercise row and answer box, all hidden at design; txtResultaat holds the expected
    // answer out of sight.
    const DesignTable opgave = {
        tekstLabel("lblOpdracht", T::hoeveelIs, k.opdracht, 2175).back(achtergrond).hidden(),
        waarde("txtWaarde1", 8400),
        Ctl::label("lblOperator").at(9240, k.waarden, 255, 495).right().clear().fore(rood).font(21.75, Bold).hidden(),
        waarde("txtWaarde2", 9600),
        Ctl::label("lblVraagteken", T::vraagteken).at(10440, k.vraagteken, 375, 615).right().clear().fore(blauw)
            .font(27.75, Bold).hidden(),
        tekstLabel("lblOpdracht2", T::tikAntwoord, k.opdracht2, 3255).back(achtergrond).hidden(),
        Ctl::textBox("txtAntwoord").at(9600, k.antwoord, 975, 540).centred().fore(rood).back(lichtgeel)
            .font(21.75, Bold).hidden(),
        Ctl::hiddenText("txtResultaat"),
    };
    t.insert(t.end(), opgave.begin(), opgave.end());
    // Levels b and c only: the time group, a progress bar of range 0..100 starting at 0, and
    // Timer1 built stopped.
    if (!a) {
        const DesignTable tijd = {
            tekstLabel("lblTijd2", T::jeHebtNog, k.tijd, 2175).clear().hidden(),
            Ctl::label("lblTijd", T::tijdOntwerp).at(10680, k.tijd, 615, 495).centred().fore(blauw).back(lichtgeel)
                .font(18, Bold).boxed().hidden(),
            tekstLabel("lblTijd3", T::secondenOver, k.tijd3, 2895).clear().hidden(),
            Ctl::progressBar("ProgressBar1").at(8400, k.balk, 3255, 375).range(0, 100, 0).hidden(),
            Ctl::hiddenText("txtTimer"),
            Ctl::timer("Timer1", 0, false),
        };
        t.insert(t.end(), tijd.begin(), tijd.end());
    }
    // cmdGenereer, cmdControle and cmdNogEens share one place; only cmdGenereer starts visible.
    const DesignTable rest = {
        Ctl::button("cmdGenereer", T::starten).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75),
        Ctl::button("cmdControle", O::juist).at(9120, 5520, 1695, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdNogEens", O::nogEens).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::image("imgGoed").at(8400, 6240, 480, 480).storedPic("goed.png").hidden(),
        Ctl::image("imgFout").at(8400, 6240, 480, 480).storedPic("fout.png").hidden(),
        Ctl::image("imgImage").at(9720, 6240, 615, 615).hidden(),
        Ctl::label("lblS1", O::jeScore).at(9240, 6960, 2175, 375).centred().fore(blauw).back(achtergrond).font(15.75, Bold),
        Ctl::label("lblScore").at(8880, 7440, 975, 615).centred().fore(helderblauw).back(geel).font(26.25, Bold),
        Ctl::label("lblC2", O::op).at(9840, 7440, 855, 615).centred().fore(rood).back(geel).font(24, Bold),
        Ctl::label("lblMaxScore", T::maxScore).at(10680, 7440, 855, 615).centred().fore(helderblauw).back(geel)
            .font(26.25, Bold),
        muziekKnop(),
        Ctl::button("cmdHelp", O::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", c ? O::sluiten : O::verder).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(a ? "sterren1.png" : c ? "sterren3.png" : "sterren2.png"),
        Ctl::hiddenText("txtBeeld"),
        Ctl::hiddenText("txtAantal"),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // txtKnop is built only where operation buttons exist; levels a and b test it before starting.
    if (!c)
        t.push_back(Ctl::hiddenText("txtKnop"));
    return t;
}

} // namespace tallimo
