#include "exercises/hundred_square/frmKwabo1.h"

#include "exercises/common/teksten.h"
#include "exercises/hundred_square/frmKwabo1b.h"
#include "exercises/hundred_square/teksten.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo1::niveau() const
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
        n.scorePaar = 1; // txt1 and txt1b on the score board
        n.volgende = [] { return anew<frmKwabo1b>(); };
        n.vertrek = oefentekst::verder;
        n.hulp = kwabotekst::hulpMetPoging();
        n.hulpNoten = {kwabotekst::notaMuis, kwabotekst::notaRand};
        n.antwoordvak = {};
        return n;
    }();
    return n;
}

const Kwabovorm& frmKwabo1::vorm() const
{
    static const Kwabovorm v = [] {
        Kwabovorm v;
        v.muisGetallen = true;
        v.eersteFocus = QStringLiteral("cmdGenereer");
        v.sterren = QStringLiteral("sterren1.png");
        return v;
    }();
    return v;
}

const DesignTable& frmKwabo1::design() const
{
    static const DesignTable t = kwaboOntwerp(niveau(), vorm());
    return t;
}

} // namespace tallimo
