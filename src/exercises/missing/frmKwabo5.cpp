#include "exercises/missing/frmKwabo5.h"

#include "exercises/common/teksten.h"
#include "exercises/missing/frmKwabo5b.h"
#include "exercises/missing/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo5::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = ontbrekendtekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::TweePogingen;
        n.scorePaar = 13; // txt13 and txt13b on the score board
        n.volgende = [] { return anew<frmKwabo5b>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = oefentekst::hulpMetPoging();
        return n;
    }();
    return n;
}

const DesignTable& frmKwabo5::design() const
{
    static const DesignTable t = getalOntwerp(niveau(), false, QStringLiteral("sterren1.png"));
    return t;
}

QString frmKwabo5::verborgenOperand() const { return QStringLiteral("lblOperand2"); }

QString frmKwabo5::bordPrent() const { return QStringLiteral("schoolbord4.gif"); }

} // namespace tallimo
