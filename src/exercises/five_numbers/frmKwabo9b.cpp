/*
 * Level b: the same Vijfniveau with the Trap form N1 x N2 + N3 + N4 x N5, the staircase at its
 * base height, series of 10, 20 or 50 and no clock. Its next screen is level c.
 */
#include "exercises/five_numbers/frmKwabo9b.h"

#include "exercises/common/teksten.h"
#include "exercises/five_numbers/frmKwabo9c.h"
#include "exercises/five_numbers/teksten.h"

namespace tallimo {

const Vijfopmaak& frmKwabo9b::opmaak() const
{
    // trapIndeling(0) leaves every staircase place as designed, and zakking keeps its default 0,
    // so the answer line is not moved either.
    static const Vijfopmaak o = {
        .niveau = {
            .titel = vijftekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 26, // txt26 and txt26b on the score board
            .volgende = nieuw<frmKwabo9c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(vijftekst::hulp()),
        },
        .vorm = Vijfvorm::Trap,
        .bord = QStringLiteral("bord9b.png"),
        .sterren = QStringLiteral("sterren2.png"),
        .indeling = trapIndeling(0),
    };
    return o;
}

DesignTable frmKwabo9b::design() const
{
    return vijfOntwerp(niveau(), opmaak());
}

} // namespace tallimo
