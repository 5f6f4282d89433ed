#include "exercises/rows/frmKwabo6b.h"

#include "exercises/common/teksten.h"
#include "exercises/rows/frmKwabo6c.h"
#include "exercises/rows/teksten.h"

namespace tallimo {

namespace T = rijentekst;

const Niveau& frmKwabo6b::niveau() const
{
    static const Niveau n = {
        .titel = T::titel,
        .aantallen = T::aantallen20_30,
        .klok = rijenklok(),
        .scorePaar = 17, // txt17 and txt17b on the score board
        .volgende = nieuw<frmKwabo6c>,
        .vertrek = oefentekst::verder,
        .hulp = hulpTekst({oefentekst::hulpAantal, T::hulpBegingetalB, T::hulpTijd, oefentekst::hulpStarten, oefentekst::hulpGeleVakjes,
                 T::hulpJuist}),
    };
    return n;
}

const DesignTable& frmKwabo6b::design() const
{
    static const DesignTable t = rijenOntwerp({Rijniveau::B, oefentekst::verder, QStringLiteral("sterren2.png"),
                                               QStringLiteral("luchtballon.png")});
    return t;
}

} // namespace tallimo
