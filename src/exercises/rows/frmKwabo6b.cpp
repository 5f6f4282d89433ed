/*
 * Level b of the rows module: the fixed rule B, settings built once in a function-local static,
 * and frmKwabo6c as the next level. Its help has no operation item.
 */
#include "exercises/rows/frmKwabo6b.h"

#include "exercises/common/teksten.h"
#include "exercises/rows/frmKwabo6c.h"
#include "exercises/rows/teksten.h"

namespace tallimo {

namespace T = rijentekst;

const Rijenopzet& frmKwabo6b::opzet() const
{
    static const Rijenopzet r = {
        .niveau = {
            .titel = T::titel,
            .aantallen = T::aantallen20_30,
            .klok = rijenklok(),
            .scorePaar = 17, // txt17 and txt17b on the score board
            .volgende = nieuw<frmKwabo6c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst({oefentekst::hulpAantal, T::hulpBegingetalB, T::hulpTijd, oefentekst::hulpStarten, oefentekst::hulpGeleVakjes,
                     T::hulpJuist}),
        },
        .rij = Rijniveau::B,
        .sterren = QStringLiteral("sterren2.png"),
        .prent = QStringLiteral("luchtballon.png"),
    };
    return r;
}

// Builds the screen from this level's settings, as levels a and c do.
DesignTable frmKwabo6b::design() const
{
    return rijenOntwerp(opzet());
}

} // namespace tallimo
