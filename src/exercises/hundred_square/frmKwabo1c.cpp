#include "exercises/hundred_square/frmKwabo1c.h"

#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/hundred_square/teksten.h"

namespace tallimo {

const Niveau& frmKwabo1c::niveau() const
{
    static const Niveau n = {
        .titel = kwabotekst::titel,
        .aantallen = aantallen10_20_50,
        .telkeuzeVrij = true, // a count option starts the series over, also in its middle
        .maximum = QStringLiteral("10"),
        .pogingen = Pogingregel::EenControle,
        .bron = Bewerkingsbron::Geen,
        .antwoordvak = {}, // answered on the square
        .scorePaar = 3, // txt3 and txt3b on the score board
        .volgende = terugNaarMenu,
        .vertrek = oefentekst::sluiten,
        .hulp = kwabotekst::hulpC(),
    };
    return n;
}

const Kwabovorm& frmKwabo1c::vorm() const
{
    static const Kwabovorm v = {
        .randGetallen = false,
        .eersteFocus = QStringLiteral("HScroll1"),
        .sterren = QStringLiteral("sterren3.png"),
    };
    return v;
}

const DesignTable& frmKwabo1c::design() const
{
    static const DesignTable t = kwaboOntwerp(niveau(), vorm());
    return t;
}

} // namespace tallimo
