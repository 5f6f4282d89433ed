#include "exercises/sheets/frmKwabo3b.h"

#include "exercises/common/teksten.h"
#include "exercises/sheets/blad.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "exercises/sheets/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo3b::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = bladtekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::EenControle;
        n.scorePaar = 8; // txt8 and txt8b on the score board
        n.volgende = [] { return anew<frmKwabo3c>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = oefentekst::hulpZonderPoging();
        return n;
    }();
    return n;
}

const DesignTable& frmKwabo3b::design() const
{
    static const DesignTable t = bladOntwerp(niveau(), QStringLiteral("blad_b.png"), 0xFFFFC0, QStringLiteral("sterren2.png"));
    return t;
}

} // namespace tallimo
