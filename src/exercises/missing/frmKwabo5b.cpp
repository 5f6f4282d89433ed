#include "exercises/missing/frmKwabo5b.h"

#include "exercises/common/teksten.h"
#include "exercises/missing/frmKwabo5c.h"
#include "exercises/missing/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo5b::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = ontbrekendtekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::EenControle;
        n.scorePaar = 14; // txt14 and txt14b on the score board
        n.volgende = [] { return anew<frmKwabo5c>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = oefentekst::hulpZonderPoging();
        return n;
    }();
    return n;
}

const DesignTable& frmKwabo5b::design() const
{
    static const DesignTable t = getalOntwerp(niveau(), true, QStringLiteral("sterren2.png"));
    return t;
}

QString frmKwabo5b::verborgenOperand() const { return QStringLiteral("lblOperand1"); }

QString frmKwabo5b::bordPrent() const { return QStringLiteral("schoolbord4c.gif"); }

} // namespace tallimo
