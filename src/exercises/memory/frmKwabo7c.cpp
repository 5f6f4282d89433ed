/*
 * Level c of the memory game. Its static parameters drive both the shared screen and the game. Its
 * design adds the countdown labels and the progress bar to that shared screen.
 */
#include "exercises/memory/frmKwabo7c.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/memory/teksten.h"

namespace tallimo {

const Geheugen& frmKwabo7c::geheugen() const
{
    // Without maximumSchuif the design gives a hidden txtMaximum holding "100", so every game
    // draws exercises up to 100.
    static const Geheugen g = {
        .niveau = {.titel = geheugentekst::titel,
                   // lblTijd counts the ticks of 2 s down from 90: 30 when the bar is full.
                   .klok = Klokregels{.timer = "Timer2", .interval = vastInterval(2000),
                                      .teller = Tellerregel::NulBijStart, .resterend = "lblTijd", .basis = 90},
                   .scorePaar = 21, // txt21 and txt21b on the score board
                   .volgende = terugNaarMenu,
                   .vertrek = oefentekst::sluiten,
                   .hulp = hulpRegels(geheugentekst::hulpC)},
        .bord = {.rijen = {"B11 A9  B15 A7  B8  A4  B5  A10 A15",
                           "B2  A12 B3  A8  B14 A6  B7  A1  B1",
                           "B13 A11 B10 A14 B12 A5",
                           "B4  A3  B9  A13 B6  A2"},
                 .kleur = 0x808080},
        .opdracht = geheugentekst::opdrachtGrijs,
        .sterren = QStringLiteral("sterren3.png"),
        .instellingen = {"lblTijd", "lblTijd2", "lblTijd3"},
    };
    return g;
}

DesignTable frmKwabo7c::design() const
{
    using namespace kleur;
    // lblTijd2, lblTijd and lblTijd3 are in instellingen, so they show once an operation is chosen
    // and hide again at the reset. lblTijd starts at "90", the clock's base, which formLoad writes
    // back at every reset.
    return samen(geheugenOntwerp(geheugen()), {
        Ctl::label("lblTijd2", geheugentekst::jeHebtNog).at(7920, 4920, 2175, 495).fore(blauw).font(18, Bold).hidden(),
        Ctl::label("lblTijd", QStringLiteral("90")).at(7920, 5400, 615, 495).fore(blauw).back(0xFFFFC0).centred().font(18, Bold).boxed().hidden(),
        Ctl::label("lblTijd3", geheugentekst::secondenOver).at(8640, 5400, 2895, 495).fore(blauw).font(18, Bold).hidden(),
        Ctl::progressBar("ProgressBar1").at(7920, 4440, 3615, 375).hidden(),
    });
}

} // namespace tallimo
