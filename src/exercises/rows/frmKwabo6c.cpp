/*
 * Level c of the rows module: the fixed rule C, and back to the menu afterwards with the leave
 * caption sluiten. Its help has no start-number item.
 */
#include "exercises/rows/frmKwabo6c.h"

#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/rows/teksten.h"

namespace tallimo {

namespace T = rijentekst;

const Rijenopzet& frmKwabo6c::opzet() const
{
    static const Rijenopzet r = {
        .niveau = {
            .titel = T::titel,
            .aantallen = T::aantallen20_30,
            .klok = rijenklok(),
            .scorePaar = 18, // txt18 and txt18b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst({oefentekst::hulpAantal, T::hulpTijdC, oefentekst::hulpStarten, oefentekst::hulpGeleVakjes, T::hulpJuist}),
        },
        .rij = Rijniveau::C,
        .sterren = QStringLiteral("sterren3.png"),
        .prent = QStringLiteral("ballonnen.png"),
    };
    return r;
}

// Builds the screen from this level's settings, as levels a and b do.
DesignTable frmKwabo6c::design() const
{
    return rijenOntwerp(opzet());
}

} // namespace tallimo
