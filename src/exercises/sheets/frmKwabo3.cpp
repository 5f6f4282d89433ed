#include "exercises/sheets/frmKwabo3.h"

#include "exercises/common/teksten.h"
#include "exercises/sheets/blad.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "exercises/sheets/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo3::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = bladtekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.pogingen = Pogingregel::TweePogingen;
        n.scorePaar = 7; // txt7 and txt7b on the score board
        n.volgende = [] { return anew<frmKwabo3b>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = oefentekst::hulpMetPoging();
        return n;
    }();
    return n;
}

const DesignTable& frmKwabo3::design() const
{
    static const DesignTable t = bladOntwerp(niveau(), QStringLiteral("blad_a.png"), 0xFFFFC0, QStringLiteral("sterren1.png"));
    return t;
}

} // namespace tallimo
