#include "exercises/counting_machine/frmKwabo2c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/teksten.h"
#include "frame/frmMenu.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo2c::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = teltekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::EenControle;
        n.scorePaar = 6; // txt6 and txt6b on the score board
        n.volgende = [] { return anew<frmMenu>(); };
        n.vertrek = oefentekst::sluiten;
        n.hulp = teltekst::hulpC();
        n.antwoordvak = {};
        return n;
    }();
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
