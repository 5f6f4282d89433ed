#include "exercises/hundred_square/frmKwabo1c.h"

#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/hundred_square/teksten.h"

namespace tallimo {

const Kwabovorm& frmKwabo1c::vorm() const
{
    static const Kwabovorm v = {
        .niveau = {
            .titel = kwabotekst::titel,
            .aantallen = aantallen10_20_50,
            .telkeuzeVrij = true, // a count option starts the series over, also in its middle
            .scorePaar = 3, // txt3 and txt3b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(kwabotekst::hulpC()),
        },
        .maximum = QStringLiteral("10"),
        .pogingen = Pogingregel::EenControle,
        .randGetallen = false,
        .eersteFocus = QStringLiteral("HScroll1"),
        .sterren = QStringLiteral("sterren3.png"),
    };
    return v;
}

DesignTable frmKwabo1c::design() const
{
    return kwaboOntwerp(vorm());
}

} // namespace tallimo
