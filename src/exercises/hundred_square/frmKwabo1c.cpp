#include "exercises/hundred_square/frmKwabo1c.h"

#include "exercises/common/teksten.h"
#include "exercises/hundred_square/teksten.h"
#include "frame/frmMenu.h"
#include "platform/screens.h"

namespace tallimo {

const Niveau& frmKwabo1c::niveau() const
{
    static const Niveau n = [] {
        Niveau n;
        n.titel = kwabotekst::titel;
        n.aantallen = {{QStringLiteral("opt10"), QStringLiteral("10")},
                       {QStringLiteral("opt20"), QStringLiteral("20")},
                       {QStringLiteral("opt50"), QStringLiteral("50")}};
        n.maximum = QStringLiteral("10");
        n.pogingen = Pogingregel::EenControle;
        n.bron = Bewerkingsbron::Geen;
        n.telkeuzeVrij = true; // a count option starts the series over, also in its middle
        n.scorePaar = 3;       // txt3 and txt3b on the score board
        n.volgende = [] { return anew<frmMenu>(); };
        n.vertrek = oefentekst::sluiten;
        n.hulp = kwabotekst::hulpC();
        n.antwoordvak = {};
        return n;
    }();
    return n;
}

const Kwabovorm& frmKwabo1c::vorm() const
{
    static const Kwabovorm v = [] {
        Kwabovorm v;
        v.randGetallen = false;
        v.eersteFocus = QStringLiteral("HScroll1");
        v.sterren = QStringLiteral("sterren3.png");
        return v;
    }();
    return v;
}

const DesignTable& frmKwabo1c::design() const
{
    static const DesignTable t = kwaboOntwerp(niveau(), vorm());
    return t;
}

} // namespace tallimo
