/*
 * Level c: the staircase of level b moved 120 twips lower, series of 10 or 20 only, and the clock
 * of vijfklok(). After the series it returns to the menu.
 */
#include "exercises/five_numbers/frmKwabo9c.h"

#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/five_numbers/teksten.h"

namespace tallimo {

const Vijfopmaak& frmKwabo9c::opmaak() const
{
    // trapIndeling(120) and zakking carry the same 120, so the expression and the answer line move
    // down together. Because klok is set, vijfOntwerp adds the countdown and Vijfniveau starts the
    // clock at every series.
    static const Vijfopmaak o = {
        .niveau = {
            .titel = vijftekst::titel,
            .aantallen = aantallen10_20, // opt50 stands hidden
            .klok = vijfklok(),
            .scorePaar = 27, // txt27 and txt27b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(vijftekst::hulpMetKlok()),
        },
        .vorm = Vijfvorm::Trap,
        .bord = QStringLiteral("bord9c.png"),
        .sterren = QStringLiteral("sterren3.png"),
        .indeling = trapIndeling(120),
        .zakking = 120,
    };
    return o;
}

DesignTable frmKwabo9c::design() const
{
    return vijfOntwerp(niveau(), opmaak());
}

} // namespace tallimo
