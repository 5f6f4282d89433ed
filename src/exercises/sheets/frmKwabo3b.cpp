/*
 * Gives level b of the sheets its parameters and screen: one check per answer, the no-attempt
 * help, score pair 8 and frmKwabo3c as the next level, drawn on the shared sheet layout.
 */
#include "exercises/sheets/frmKwabo3b.h"

#include "exercises/common/teksten.h"
#include "exercises/sheets/bladontwerp.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "exercises/sheets/teksten.h"

namespace tallimo {

const Oefenopzet& frmKwabo3b::opzet() const
{
    // Built once on first call and shared by opzet() and design() through the reference.
    static const Oefenopzet o = {
        .niveau = {
            .titel = bladtekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 8, // txt8 and txt8b on the score board
            .volgende = nieuw<frmKwabo3c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(oefentekst::hulpZonderPoging()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
        },
    };
    return o;
}

DesignTable frmKwabo3b::design() const
{
    // Uses the same answer colour as level a, with the level b sheet and mark.
    return bladOntwerp(opzet(), QStringLiteral("blad_b.png"), 0xFFFFC0, QStringLiteral("sterren2.png"));
}

} // namespace tallimo
