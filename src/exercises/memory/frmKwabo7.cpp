/*
 * Level a of the memory game. One static parameter set, built on first use, feeds both the screen
 * design and the game machinery.
 */
#include "exercises/memory/frmKwabo7.h"

#include "exercises/common/teksten.h"
#include "exercises/memory/frmKwabo7b.h"
#include "exercises/memory/teksten.h"

namespace tallimo {

const Geheugen& frmKwabo7::geheugen() const
{
    // The four rows hold 9, 9, 6 and 6 tiles, the thirty of the fifteen pairs. No clock is given,
    // so the level gets no timer, and the default row pitch and tile height apply.
    static const Geheugen g = {
        .niveau = {.titel = geheugentekst::titel,
                   .scorePaar = 19, // txt19 and txt19b on the score board
                   .volgende = nieuw<frmKwabo7b>,
                   .vertrek = oefentekst::verder,
                   .hulp = hulpRegels(geheugentekst::hulpA)},
        .bord = {.rijen = {"B12 A5  B10 A14 B1  A15 B4  A3  A8",
                           "B9  A13 B6  A2  B14 A6  B11 A9  B3",
                           "B15 A7  B13 A11 B5  A10",
                           "B8  A4  B7  A1  B2  A12"},
                 .kleur = 0x0000C0},
        .opdracht = geheugentekst::opdrachtBlauw,
        .sterren = QStringLiteral("sterren1grijs.png"),
        .maximumSchuif = true,
        .instellingen = {"HScroll2", "lblMaximum", "txtMaximum"},
    };
    return g;
}

DesignTable frmKwabo7::design() const
{
    return geheugenOntwerp(geheugen());
}

} // namespace tallimo
