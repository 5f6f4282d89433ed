#include "exercises/counting_machine/frmKwabo2c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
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
            .scorePaar = 6,    // txt6 and txt6b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(teltekst::hulpC()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
            .antwoordvak = {}, // answered on the digit pad
        },
    };
    return o;
}

} // namespace

const Oefenopzet& frmKwabo2c::opzet() const { return parameters(); }

DesignTable frmKwabo2c::design() const
{
    return telmachineOntwerp(parameters(), QStringLiteral("telbord_c.png"), QStringLiteral("sterren3.png"), {8160, 6480}, {7680, 6480});
}

} // namespace tallimo
