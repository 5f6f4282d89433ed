#include "exercises/counting_machine/frmKwabo2c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/teksten.h"
#include "frame/frmMenu.h"

namespace tallimo {

const Niveau& frmKwabo2c::niveau() const
{
    static const Niveau n = {
        .titel = teltekst::titel,
        .aantallen = aantallen10_20_50,
        .pogingen = Pogingregel::EenControle,
        .antwoordvak = {}, // answered on the digit pad
        .scorePaar = 6,    // txt6 and txt6b on the score board
        .volgende = nieuw<frmMenu>,
        .vertrek = oefentekst::sluiten,
        .hulp = hulpTekst(teltekst::hulpC()),
    };
    return n;
}

const DesignTable& frmKwabo2c::design() const
{
    static const DesignTable t = [this] {
        DesignTable t = telmachineOntwerp(niveau(), QStringLiteral("telbord_c.png"), QStringLiteral("sterren3.png"));
        deel(t, "imgGoed").at(8160, 6480, 480, 480);
        deel(t, "imgFout").at(7680, 6480, 480, 480);
        return t;
    }();
    return t;
}

} // namespace tallimo
