#include "exercises/counting_machine/frmKwabo2.h"

#include "exercises/common/bereik.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/frmKwabo2b.h"
#include "exercises/counting_machine/teksten.h"

namespace tallimo {

namespace {
// The range of this level runs from 10 to 100.
constexpr int laagsteBereik = 10;

// The level's parameters, for opzet() and the design alike.
const Oefenopzet& parameters()
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = teltekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 4,    // txt4 and txt4b on the score board
            .volgende = nieuw<frmKwabo2b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(teltekst::hulpA()),
        },
        .cyclus = {
            .maximum = QStringLiteral("10"),
            .bereikVanaf = laagsteBereik,
            .pogingen = Pogingregel::TweePogingen,
            .antwoordvak = {}, // answered on the digit pad
            .nogEensTitel = teltekst::nogEensTitel,
        },
    };
    return o;
}

DesignTable ontwerp()
{
    using kleur::blauw;
    DesignTable t =
        telmachineOntwerp(parameters(), QStringLiteral("telbord_a.png"), QStringLiteral("sterren1.png"), {7920, 6840}, {8400, 6840});
    deel(t, "lblHoeveel").at(360, 4680, 4935, 495);
    zetTelkeuzerij(t, parameters().niveau.aantallen, {.links = 360, .boven = 5160});
    deel(t, "chkPoging").at(360, 5760, 2175, 435);
    ControlDef& maximum = deel(t, "txtMaximum").at(3240, 6360, 735, 465).fore(blauw).back(0xFFE0C0).centred().font(18, Bold);
    maximum.visible = true;
    maximum.text = parameters().cyclus.maximum;
    return samen(t, {
        Ctl::label("Label15", teltekst::oefeningenTot).at(360, 6360, 2775, 495).fore(blauw).font(18, Bold),
        bereikSchuif(2160, 6840, 2055, 375),
    });
}
} // namespace

const Oefenopzet& frmKwabo2::opzet() const { return parameters(); }

DesignTable frmKwabo2::design() const
{
    return ontwerp();
}

void frmKwabo2::wire()
{
    Telmachine::wire();
    koppelBereikSchuif(*this);
}

void frmKwabo2::laadExtra() { zetBereikSchuif(*this, laagsteBereik); }

void frmKwabo2::keuzesVrij(bool vrij)
{
    // The slider is there while a series is set up; the box stays editable throughout.
    setVisible(QStringLiteral("HScroll1"), vrij);
}


void frmKwabo2::trekOpgave()
{
    // The start click has just accepted the box, so the fallback is never needed.
    const int M = leesBereik(text(QStringLiteral("txtMaximum")), laagsteBereik).value_or(laagsteBereik);
    maakOpgave(M, M == 10 ? 1 : 2);
}

} // namespace tallimo
