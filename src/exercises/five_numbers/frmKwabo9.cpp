#include "exercises/five_numbers/frmKwabo9.h"

#include "exercises/common/teksten.h"
#include "exercises/five_numbers/frmKwabo9b.h"
#include "exercises/five_numbers/teksten.h"

namespace tallimo {

const Niveau& frmKwabo9::niveau() const
{
    static const Niveau n = {
        .titel = vijftekst::titel,
        .aantallen = aantallen10_20_50,
        .scorePaar = 25, // txt25 and txt25b on the score board
        .volgende = nieuw<frmKwabo9b>,
        .vertrek = oefentekst::verder,
        .hulp = hulpTekst(vijftekst::hulp()),
    };
    return n;
}

const Vijfopmaak& frmKwabo9::opmaak() const
{
    static const Vijfopmaak o = {
        .vorm = Vijfvorm::Som,
        .bord = QStringLiteral("bord9a.png"),
        .sterren = QStringLiteral("sterren1.png"),
        .indeling = rijIndeling(),
    };
    return o;
}

const DesignTable& frmKwabo9::design() const
{
    static const DesignTable t = vijfOntwerp(niveau(), opmaak());
    return t;
}

} // namespace tallimo
