#include "exercises/counting_machine/frmKwabo2c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/counting_machine/teksten.h"

namespace tallimo {

namespace {

// The level's parameters, for niveau() and the design alike.
const Niveau& parameters()
{
    static const Niveau n = {
        .titel = teltekst::titel,
        .aantallen = aantallen10_20_50,
        .pogingen = Pogingregel::EenControle,
        .antwoordvak = {}, // answered on the digit pad
        .scorePaar = 6,    // txt6 and txt6b on the score board
        .volgende = terugNaarMenu,
        .vertrek = oefentekst::sluiten,
        .hulp = hulpTekst(teltekst::hulpC()),
    };
    return n;
}

} // namespace

const Niveau& frmKwabo2c::niveau() const { return parameters(); }

const DesignTable& frmKwabo2c::design() const
{
    static const DesignTable t =
        telmachineOntwerp(parameters(), QStringLiteral("telbord_c.png"), QStringLiteral("sterren3.png"), {8160, 6480}, {7680, 6480});
    return t;
}

} // namespace tallimo
