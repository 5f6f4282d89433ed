#include "exercises/memory/frmKwabo7b.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/memory/frmKwabo7c.h"
#include "exercises/memory/teksten.h"
#include "platform/form.h"

namespace tallimo {

namespace {
// The time choice 1, 2 or 3 in lblTijd gives a tick of as many seconds.
std::optional<int> tijdKeuze(Form& f) { return f.text(QStringLiteral("lblTijd")).toInt() * 1000; }

// The level's parameters, for geheugen() and the design alike.
const Geheugen& parameters()
{
    static const Geheugen g = {
        .niveau = {.titel = geheugentekst::titel,
                   .klok = Klokregels{.timer = "Timer2", .interval = tijdKeuze, .teller = Tellerregel::NulBijStart},
                   .scorePaar = 20, // txt20 and txt20b on the score board
                   .volgende = nieuw<frmKwabo7c>,
                   .vertrek = oefentekst::verder,
                   .hulp = hulpRegels(geheugentekst::hulpB)},
        .bord = {.rijen = {"B13 A11 B5  A10 B12 A5  B15 A7  A8",
                           "B7  A1  B2  A12 B9  A13 B8  A4  B3",
                           "B1  A15 B4  A3  B10 A14",
                           "B14 A6  B11 A9  B6  A2"},
                 .rijafstand = 1440,
                 .vlakhoogte = 1455,
                 .kleur = 0x00C000},
        .opdracht = geheugentekst::opdrachtGroen,
        .sterren = QStringLiteral("sterren2grijs.png"),
        .maximumSchuif = true,
        .tijdSchuif = true,
        .instellingen = {"HScroll1", "lblMaximum", "txtMaximum", "HScroll2", "lblTijd", "lblTijd2"},
    };
    return g;
}

DesignTable ontwerp()
{
    using namespace kleur;
    DesignTable t = samen(geheugenOntwerp(parameters()), {
        Ctl::label("lblTijd2", geheugentekst::hoeveelTijd).at(360, 6960, 2175, 375).fore(blauw).font(15.75, Bold).hidden(),
        Ctl::hscroll("HScroll1").at(2520, 6960, 2415, 375).range(1, 3, 1).steps(1, 1).hidden(),
        // The digit in the middle of its box: at the top it would sink into the bottom line.
        Ctl::label("lblTijd").at(4920, 6960, 375, 375).fore(blauw).back(0xFFFFFF).centred().font(15.75, Bold).boxed()
            .midHeight().hidden(),
        Ctl::progressBar("ProgressBar1").at(2520, 6960, 5055, 375).hidden(),
    });
    // Level b's board is lower, so the instructions and the choices stand higher.
    deel(t, "lblOpdracht").at(360, 6600, 7935, 375);
    deel(t, "lblOpdracht2").at(7920, 5760, 3975, 495);
    deel(t, "lblBewerking").at(7920, 3720, 3735, 495);
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(7920 + 960 * i, 4200, 735, 495);
    deel(t, "lblMaximum").at(7920, 4800, 2880, 495);
    deel(t, "txtMaximum").at(10800, 4800, 735, 465);
    deel(t, "HScroll2").at(8760, 5280, 2055, 375);
    return t;
}

} // namespace

const Geheugen& frmKwabo7b::geheugen() const { return parameters(); }

DesignTable frmKwabo7b::design() const
{
    return ontwerp();
}

} // namespace tallimo
