/*
 * Level a of "REEKSEN VAN VIJF": the Som form, with every number 1 .. 19 in one row, series of 10,
 * 20 or 50 and no clock. design() hands the same parameters to vijfOntwerp.
 */
#include "exercises/five_numbers/frmKwabo9.h"

#include "exercises/common/teksten.h"
#include "exercises/five_numbers/frmKwabo9b.h"
#include "exercises/five_numbers/teksten.h"

namespace tallimo {

const Vijfopmaak& frmKwabo9::opmaak() const
{
    // Built once on the first call and returned by reference, so niveau() and design() read one
    // object. When the series ends, the next screen is level b.
    static const Vijfopmaak o = {
        .niveau = {
            .titel = vijftekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 25, // txt25 and txt25b on the score board
            .volgende = nieuw<frmKwabo9b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(vijftekst::hulp()),
        },
        .vorm = Vijfvorm::Som,
        .bord = QStringLiteral("bord9a.png"),
        .sterren = QStringLiteral("sterren1.png"),
        .indeling = rijIndeling(),
    };
    return o;
}

DesignTable frmKwabo9::design() const
{
    return vijfOntwerp(niveau(), opmaak());
}

} // namespace tallimo
