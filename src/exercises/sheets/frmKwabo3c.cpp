#include "exercises/sheets/frmKwabo3c.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/sheets/bladontwerp.h"
#include "exercises/sheets/teksten.h"
#include "platform/numbers.h"
#include "platform/slider.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>

namespace tallimo {

namespace {

int schuifstand(Form& f)
{
    auto* s = f.ctl<Slider>(QStringLiteral("HScroll1"));
    return s ? s->value() : 1;
}

// The clock's interval: 60 ticks for the series, the time chosen on the slider. At 10
// exercises the slider counts half minutes, at 20 whole ones.
std::optional<int> tijdVoorDeReeks(Form& f)
{
    const int stand = schuifstand(f);
    if (stand < 1 || stand > 3)
        return std::nullopt;
    switch (f.text(QStringLiteral("txtAantal")).toInt()) {
    case 10: return 500 * stand;
    case 20: return 1000 * stand;
    default: return std::nullopt;
    }
}

// The level's parameters, for opzet() and the design alike.
const Oefenopzet& parameters()
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = bladtekst::titel,
            .aantallen = aantallen10_20,
            .klok = Klokregels{.interval = tijdVoorDeReeks},
            .scorePaar = 9, // txt9 and txt9b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(bladtekst::hulpC()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
            .klokstart = Klokstart::NaOpgave,
            .teGroot = bladtekst::teGroot,
            .teGrootTitel = bladtekst::teGrootTitel,
        },
    };
    return o;
}

DesignTable ontwerp()
{
    using kleur::blauw;
    DesignTable t = bladOntwerp(parameters(), QStringLiteral("blad_c.png"), 0xFFC0C0, QStringLiteral("sterren3.png"));
    deel(t, "lblHoeveel").at(8160, 720, 3615, 495).text = bladtekst::hoeveel;
    zetTelkeuzerij(t, parameters().niveau.aantallen, {.links = 9720, .boven = 1320, .hoogte = 495, .kleur = blauw});
    deel(t, "lblBewerking").at(8160, 3720, 3615, 495);
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(8160 + 960 * i, 4320, 735, 495);
    return samen(t, {
        Ctl::label("Label2", bladtekst::wilJe).at(8160, 1200, 1455, 495).fore(blauw).font(18, Bold),
        Ctl::check("chkAantal", bladtekst::totTien).at(8160, 1800, 3615, 495).fore(0x008000).font(18, Bold),
        Ctl::label("Label1", bladtekst::hoeveelTijd).at(8160, 2400, 3615, 495).fore(blauw).font(18, Bold),
        // 360 high, not 375: the time bar starts right under them.
        Ctl::hscroll("HScroll1").at(8160, 2880, 3015, 360).range(1, 3, 1).steps(1, 1),
        Ctl::label("lblTijd").at(11160, 2880, 615, 360).fore(blauw).back(0xFFFFFF).centred().font(12, Bold),
    });
}
} // namespace

const Oefenopzet& frmKwabo3c::opzet() const { return parameters(); }

DesignTable frmKwabo3c::design() const
{
    return ontwerp();
}

void frmKwabo3c::wire()
{
    Oefenniveau::wire();
    onClick(QStringLiteral("chkAantal"), [this] { chkAantal_Click(); });
    connect(ctl<Slider>(QStringLiteral("HScroll1")), &Slider::changed, this, [this] { HScroll1_Change(); });
    if (QLabel* vak = lbl(QStringLiteral("lblTijd"))) // the chosen minutes in a box
        vak->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmKwabo3c::laadExtra()
{
    // A new series starts at half a minute: slider, label and clock agree again.
    if (auto* s = ctl<Slider>(QStringLiteral("HScroll1")))
        s->setValue(1);
    HScroll1_Change();
}

void frmKwabo3c::keuzesVrij(bool vrij)
{
    setEnabled(QStringLiteral("HScroll1"), vrij);
    setVisible(QStringLiteral("HScroll1"), vrij);
    setEnabled(QStringLiteral("chkAantal"), vrij);
}

void frmKwabo3c::naTelkeuze() { HScroll1_Change(); }

void frmKwabo3c::naEindbericht()
{
    Oefenniveau::naEindbericht();
    klok().leegTijdbalk();
}

void frmKwabo3c::initialiseerExtra()
{
    setText(QStringLiteral("txtMaximum"), gevinkt(QStringLiteral("chkAantal")) ? QStringLiteral("10") : QStringLiteral("100"));
}

void frmKwabo3c::chkAantal_Click()
{
    if (gevinkt(QStringLiteral("chkAantal"))) {
        setText(QStringLiteral("txtMaximum"), QStringLiteral("10"));
    } else {
        if (auto* tien = ctl<QAbstractButton>(QStringLiteral("chkAantal")))
            tien->setChecked(false);
        setText(QStringLiteral("txtMaximum"), QStringLiteral("100"));
    }
}

void frmKwabo3c::HScroll1_Change()
{
    // Minutes for the whole series, written with the user's decimal separator: at 10
    // exercises the slider gives "0,5", "1", "1,5" under Dutch settings, at 20 "1", "2", "3".
    if (text(QStringLiteral("txtAantal")).toInt() == 10)
        setText(QStringLiteral("lblTijd"), QLocale().toString(schuifstand(*this) / 2.0));
    else
        setText(QStringLiteral("lblTijd"), str(schuifstand(*this)));
}

} // namespace tallimo
