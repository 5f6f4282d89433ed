/*
 * Gives level a of the sheets its parameters and screen: two attempts per exercise, series of 10,
 * 20 or 50, and frmKwabo3b as the next level. The screen is the shared sheet layout with this
 * level's picture and mark.
 */
#include "exercises/sheets/frmKwabo3.h"

#include "exercises/common/teksten.h"
#include "exercises/sheets/bladontwerp.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "exercises/sheets/teksten.h"

namespace tallimo {

const Oefenopzet& frmKwabo3::opzet() const
{
    // A function-local static is built once, on first call, so every call returns the same object.
    static const Oefenopzet o = {
        .niveau = {
            .titel = bladtekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 7, // txt7 and txt7b on the score board
            .volgende = nieuw<frmKwabo3b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(oefentekst::hulpMetPoging()),
        },
        .cyclus = {
            .pogingen = Pogingregel::TweePogingen,
        },
    };
    return o;
}

DesignTable frmKwabo3::design() const
{
    // Same answer colour as level b; only the sheet picture and the mark differ.
    return bladOntwerp(opzet(), QStringLiteral("blad_a.png"), 0xFFFFC0, QStringLiteral("sterren1.png"));
}

} // namespace tallimo
