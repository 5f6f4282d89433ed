/*
 * Builds the design table of a rows level. The picture comes first so that it lies under
 * everything, then the title, the instruction and the ten-row board. The settings column differs
 * by level: operation buttons at a, a hint label at b and c, and the starting-number box and
 * slider only at a and b. After it come the time slider with its label and bar, and then the
 * shared buttons, score labels, hidden state boxes and the two timers.
 */
#include "exercises/rows/rijenontwerp.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/rows/rijbord.h"
#include "exercises/rows/teksten.h"
#include "frame/muziek.h"

namespace tallimo {

namespace {

using namespace kleur;
namespace T = rijentekst;
namespace O = oefentekst;

// The ten rows: shown values, yellow answer boxes, the hidden answer key and steps.
void bord(DesignTable& t, Rijniveau n)
{
    // The shown values read as plain numbers and only show: the Tab key goes from gap to gap.
    auto waarde = [](const char* naam, int i, int left) {
        // Value columns step 1080 apart from 360: 360, 1440, 2520 and, for the last visible box,
        // 6840, which schikRijen may move.
        return Ctl::textBox(naam).idx(i).at(left, rijTop(i), 615, 405).noBorder().back(achtergrond).right().font(18).showOnly();
    };
    auto antwoord = [](const char* naam, int i, int left) {
        // Answer boxes are wider than the value boxes (735 against 615) and are the only editable
        // boxes in a row.
        return Ctl::textBox(naam).idx(i).at(left, rijTop(i), 735, 405).back(lichtgeel).centred().font(18);
    };
    auto sleutel = [](const char* naam, int i, int left) {
        // Keys are hidden and have the answer boxes' size, each 120 to the right of its answer
        // box: 3720 against 3600, 4800 against 4680, 5880 against 5760.
        return Ctl::textBox(naam).idx(i).at(left, rijTop(i), 735, 405).noBorder().back(wit).centred().font(18).hidden();
    };
    for (int i = 0; i < aantalRijen; ++i) {
        t.push_back(waarde("txtWaarde1", i, 360));
        t.push_back(waarde("txtWaarde2", i, 1440));
        t.push_back(waarde("txtWaarde3", i, 2520));
        t.push_back(antwoord("txtAntwoord1", i, 3600));
        t.push_back(antwoord("txtAntwoord2", i, 4680));
        t.push_back(antwoord("txtAntwoord3", i, 5760).hidden()); // only with 30 gaps
        t.push_back(waarde("txtWaarde7", i, 6840));
        // Keys 4, 5 and 6 lie under answers 1, 2 and 3, the same pairing cmdControle_Click uses.
        t.push_back(sleutel("txtWaarde4", i, 3720));
        t.push_back(sleutel("txtWaarde5", i, 4800));
        t.push_back(sleutel("txtWaarde6", i, 5880));
        // At level a the step box sits at 120; on b and c it moves to 1080, leaving 0 free for
        // txtGetal1.
        t.push_back(Ctl::textBox("txtGetal2").idx(i).at(n == Rijniveau::A ? 120 : 1080, rijTop(i), 255, 285).noBorder().hidden());
        // Only rules B and C fill getal1, so only levels b and c get this box.
        if (n != Rijniveau::A)
            t.push_back(Ctl::textBox("txtGetal1").idx(i).at(0, rijTop(i), 255, 285).noBorder().hidden());
    }
}

ControlDef kolomLabel(const QString& naam, const QString& tekst, int top, int breedte)
{
    // Every settings label starts at 8160 and is 495 high; callers may override the colour, as the
    // red hint for b and c does.
    return Ctl::label(naam, tekst).at(8160, top, breedte, 495).fore(blauw).font(18, Bold);
}

} // namespace

DesignTable rijenOntwerp(const Rijenopzet& o)
{
    const Rijniveau n = o.rij;
    const bool a = n == Rijniveau::A, c = n == Rijniveau::C;
    // The settings column's tops: level a, else levels b and c.
    auto top = [&](int topA, int topBC) { return a ? topA : topBC; };

    // The moving picture first: every other control lies on top of it.
    DesignTable t = {
        Ctl::image("img1").at(prentLeft, prentTop(n), a ? 1785 : 1425, a ? 1665 : 2385).storedPic(o.prent),
        Ctl::label("lblReken", O::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::label("Label3", T::maakVolledig).at(360, 600, 6975, 495).fore(blauw).font(18, Bold),
    };
    bord(t, n);

    // Four operation buttons 960 apart: lefts 8160, 9120, 10080, 11040.
    if (a) {
        t.push_back(kolomLabel("lblBewerking", O::kiesBewerking, 720, 3735));
        for (int i = 0; i < 4; ++i)
            t.push_back(Ctl::button(bewerkingsknoppen[i]).at(8160 + 960 * i, 1200, 735, 495).font(18, Bold));
    } else {
        t.push_back(kolomLabel("Label4", c ? T::gebruikPlusMaal : T::gebruikPlusMin, 600, 3615).fore(donkerrood));
    }
    // Level a's rows lie 600 lower to clear the button row: 1800 against 1200 here, 2280 against
    // 1680 next.
    t.push_back(kolomLabel("lblHoeveel", T::hoeveelOefeningen, top(1800, 1200), 3615));
    t.push_back(kolomLabel("Label2", T::wilJe, top(2280, 1680), 1335));
    // The gap options start at 9720, on the row of "wil je ?".
    t = samen(t, telkeuzerij(T::aantallen20_30, {.links = 9720, .boven = top(2400, 1800)}));
    if (!c) {
        const int m = top(3000, 2400);
        t.push_back(kolomLabel("lblMaximum", T::begingetal, m, 2775));
        // The starting number's first text is 100 at level a and 20 at level b.
        t.push_back(Ctl::textBox("txtMaximum", a ? QStringLiteral("100") : QStringLiteral("20"))
                        .at(11040, m, 735, 465).centred().back(achtergrond).fore(blauw).font(18, Bold));
        // Runs from 20 up to 100 at level a and 90 at level b; telkeuze raises its minimum to 30
        // for thirty gaps.
        t.push_back(Ctl::hscroll("HScroll2").at(9720, top(3480, 2880), 2055, 375).range(20, a ? 100 : 90, 20).steps(10, 10));
    }
    // Level c has no starting-number block, so its time rows move up 1200 (2880 against b's 4080);
    // level a lies 480 below b.
    const int tijd = a ? 4560 : c ? 2880 : 4080;
    t.push_back(kolomLabel("Label1", T::hoeveelTijd, a ? 3960 : c ? 2280 : 3480, 3615));
    // Runs 1..3 here; telkeuze makes it 2..4 for thirty gaps.
    t.push_back(Ctl::hscroll("HScroll1").at(8160, tijd, 3015, 375).range(1, 3, 1).steps(1, 1));
    t.push_back(Ctl::label("lblTijd", QStringLiteral("1")).at(11160, tijd, 615, 375).back(wit).fore(blauw).centred()
                    .font(15.75, Bold).boxed().midHeight()); // the digit in the middle of its box
    // The bar a pixel lower than the time choice's box ends, so that the box keeps its
    // bottom line over it.
    t.push_back(Ctl::progressBar("ProgressBar1").at(8160, tijd + 375, 3615, 375).range(0, 100, 0));

    // The three main buttons share one place; the click handlers keep only one of them visible at
    // a time.
    const DesignTable rest = {
        Ctl::button("cmdGenereer", T::starten).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75),
        Ctl::button("cmdControle", O::juist).at(9120, 5520, 1695, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdNogEens", O::nogEens).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75).hidden(),
        muziekKnop(),
        Ctl::button("cmdHelp", O::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", o.niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(o.sterren),
        Ctl::label("lblS1", O::jeScore).at(8760, 6960, 2175, 375).clear().centred().fore(blauw).font(15.75, Bold),
        Ctl::label("lblScore").at(8880, 7440, 975, 615).back(geel).fore(helderblauw).centred().font(26.25, Bold),
        Ctl::label("lblC2", O::op).at(9840, 7440, 855, 615).back(geel).fore(rood).centred().font(24, Bold),
        Ctl::label("lblMaxScore").at(10680, 7440, 855, 615).back(geel).fore(helderblauw).centred().font(26.25, Bold),
        Ctl::hiddenText("txtTimer").at(4200, 7560, 375, 375),
        Ctl::hiddenText("txtKnop").at(4560, 7560, 375, 375),
        Ctl::hiddenText("txtAantal").at(4920, 7560, 375, 375),
        Ctl::timer("Timer1", 500, true),
        Ctl::timer("Timer2", 0, true),
    };
    // The shared controls are appended after the settings column.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

} // namespace tallimo
