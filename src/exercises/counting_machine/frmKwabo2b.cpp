#include "exercises/counting_machine/frmKwabo2b.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "exercises/counting_machine/teksten.h"

namespace tallimo {

namespace {

// The level's parameters, for opzet() and the design alike.
const Oefenopzet& parameters()
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = teltekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 5,    // txt5 and txt5b on the score board
            .volgende = nieuw<frmKwabo2c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(teltekst::hulpB()),
        },
        .cyclus = {
            .pogingen = Pogingregel::TweePogingen,
            .antwoordvak = {}, // answered on the digit pad
            .nogEensTitel = teltekst::nogEensTitel,
        },
    };
    return o;
}

} // namespace

const Oefenopzet& frmKwabo2b::opzet() const { return parameters(); }

DesignTable frmKwabo2b::design() const
{
    return telmachineOntwerp(parameters(), QStringLiteral("telbord_b.png"), QStringLiteral("sterren2.png"), {7920, 6600}, {8400, 6600});
}

} // namespace tallimo
