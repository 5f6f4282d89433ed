#include "exercises/hundred_square/frmKwabo1b.h"

#include "exercises/common/teksten.h"
#include "exercises/hundred_square/frmKwabo1c.h"
#include "exercises/hundred_square/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo1b::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = kwabotekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.maximum = QStringLiteral("10");
        n.pogingen = Pogingregel::TweePogingen;
        n.bron = Bewerkingsbron::Geen;
        n.scorePaar = 2; // txt2 and txt2b on the score board
        n.volgende = [] { return anew<frmKwabo1c>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = kwabotekst::hulpMetPoging();
        n.hulpNoten = {kwabotekst::notaRand};
        n.antwoordvak = {};
        return n;
    }();
    return n;
}

const Kwabovorm& frmKwabo1b::vorm() const
{
    static const Kwabovorm v = [] {
        Kwabovorm v;
        v.kolomKleur = 0xC00000;
        v.rijKleur = 0x804000;
        v.allesInactief = true;
        v.eersteFocus = QStringLiteral("chkPoging");
        v.sterren = QStringLiteral("sterren2.png");
        return v;
    }();
    return v;
}

const DesignTable& frmKwabo1b::design() const
{
    static const DesignTable t = kwaboOntwerp(niveau(), vorm());
    return t;
}

} // namespace tallimo
