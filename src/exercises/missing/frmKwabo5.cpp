/*
 * Sets up level a of the missing-parts module: one static Oefenopzet with two attempts that leads
 * on to frmKwabo5b, and a design in which the second operand is the hidden answer.
 */
#include "exercises/missing/frmKwabo5.h"

#include "exercises/common/teksten.h"
#include "exercises/missing/frmKwabo5b.h"
#include "exercises/missing/teksten.h"

namespace tallimo {

const Oefenopzet& frmKwabo5::opzet() const
{
    // The setup is built once, on the first call, so the returned reference stays valid for every
    // later call.
    static const Oefenopzet o = {
        .niveau = {
            .titel = ontbrekendtekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 13, // txt13 and txt13b on the score board
            .volgende = nieuw<frmKwabo5b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(oefentekst::hulpMetPoging()),
        },
        .cyclus = {
            .pogingen = Pogingregel::TweePogingen,
        },
    };
    return o;
}

DesignTable frmKwabo5::design() const
{
    // false makes getalOntwerp hide lblOperand2, matching verborgenOperand below.
    return getalOntwerp(opzet(), false, QStringLiteral("sterren1.png"));
}

QString frmKwabo5::verborgenOperand() const { return QStringLiteral("lblOperand2"); }

QString frmKwabo5::bordPrent() const { return QStringLiteral("schoolbord4.gif"); }

} // namespace tallimo
