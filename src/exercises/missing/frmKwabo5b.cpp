/*
 * Sets up level b of the missing-parts module: one static Oefenopzet with a single check per
 * answer that leads on to frmKwabo5c, and a design in which the first operand is the hidden
 * answer.
 */
#include "exercises/missing/frmKwabo5b.h"

#include "exercises/common/teksten.h"
#include "exercises/missing/frmKwabo5c.h"
#include "exercises/missing/teksten.h"

namespace tallimo {

const Oefenopzet& frmKwabo5b::opzet() const
{
    // The setup is built once, on the first call; the reference handed out by opzet and design
    // stays the same object.
    static const Oefenopzet o = {
        .niveau = {
            .titel = ontbrekendtekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 14, // txt14 and txt14b on the score board
            .volgende = nieuw<frmKwabo5c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(oefentekst::hulpZonderPoging()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
        },
    };
    return o;
}

DesignTable frmKwabo5b::design() const
{
    // true hides lblOperand1, matching verborgenOperand; with EenControle, the operation row moves
    // up to 2280.
    return getalOntwerp(opzet(), true, QStringLiteral("sterren2.png"));
}

QString frmKwabo5b::verborgenOperand() const { return QStringLiteral("lblOperand1"); }

QString frmKwabo5b::bordPrent() const { return QStringLiteral("schoolbord4c.gif"); }

} // namespace tallimo
