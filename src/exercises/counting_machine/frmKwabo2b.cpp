#include "exercises/counting_machine/frmKwabo2b.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "exercises/counting_machine/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo2b::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = teltekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::TweePogingen;
        n.scorePaar = 5; // txt5 and txt5b on the score board
        n.volgende = [] { return anew<frmKwabo2c>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = teltekst::hulpB();
        n.nogEensTitel = teltekst::nogEensTitel;
        n.antwoordvak = {};
        return n;
    }();
    return n;
}

const DesignTable& frmKwabo2b::design() const
{
    static const DesignTable t = [this] {
        DesignTable t = telmachineOntwerp(niveau(), QStringLiteral("telbord_b.png"), QStringLiteral("sterren2.png"));
        deel(t, "imgGoed").at(7920, 6600, 480, 480);
        deel(t, "imgFout").at(8400, 6600, 480, 480);
        return t;
    }();
    return t;
}

} // namespace tallimo
