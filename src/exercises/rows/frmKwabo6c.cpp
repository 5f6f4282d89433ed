#include "exercises/rows/frmKwabo6c.h"

#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/rows/teksten.h"

namespace tallimo {

namespace T = rijentekst;

const Niveau& frmKwabo6c::niveau() const
{
    static const Niveau n = {
        .titel = T::titel,
        .aantallen = T::aantallen20_30,
        .scorePaar = 18, // txt18 and txt18b on the score board
        .volgende = terugNaarMenu,
        .vertrek = oefentekst::sluiten,
        .hulp = {oefentekst::hulpAantal, T::hulpTijdC, oefentekst::hulpStarten, oefentekst::hulpGeleVakjes, T::hulpJuist},
    };
    return n;
}

const DesignTable& frmKwabo6c::design() const
{
    static const DesignTable t = rijenOntwerp({Rijniveau::C, oefentekst::sluiten, QStringLiteral("sterren3.png"),
                                               QStringLiteral("ballonnen.png")});
    return t;
}

} // namespace tallimo
