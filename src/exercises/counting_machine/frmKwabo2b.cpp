#include "exercises/counting_machine/frmKwabo2b.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "exercises/counting_machine/teksten.h"

namespace tallimo {

const Niveau& frmKwabo2b::niveau() const
{
    static const Niveau n = {
        .titel = teltekst::titel,
        .aantallen = aantallen10_20_50,
        .pogingen = Pogingregel::TweePogingen,
        .antwoordvak = {}, // answered on the digit pad
        .scorePaar = 5,    // txt5 and txt5b on the score board
        .volgende = nieuw<frmKwabo2c>,
        .vertrek = oefentekst::verder,
        .hulp = hulpTekst(teltekst::hulpB()),
        .nogEensTitel = teltekst::nogEensTitel,
    };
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
