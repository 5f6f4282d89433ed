#include "exercises/hundred_square/kwaboniveau.h"

#include "exercises/common/bereik.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/hundred_square/teksten.h"
#include "frame/muziek.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace tallimo {

namespace T = oefentekst;
namespace K = kwabotekst;
using namespace kleur;

namespace {

constexpr int knoppen = 100;
constexpr QRgb gemarkeerd = 0x80FF80;
// The border of an inactive window, as a desktop with its default colours has it.
constexpr QRgb inactieveRand = 0xF4F7FC;

QRgb knopvlak() { return QApplication::palette().color(QPalette::Button).rgb(); }

QString knop(int n) { return QStringLiteral("cmd%1").arg(n); }

// The row numbers right of the square, from the first row to the last: the last number
// of the row.
struct Rijlabel {
    const char* naam;
    const char* getal;
};
const Rijlabel rijLabels[10] = {{"Label11", "10"}, {"Label17", "20"}, {"Label20", "30"}, {"Label22", "40"},
                                {"Label21", "50"}, {"Label19", "60"}, {"Label13", "70"}, {"Label18", "80"},
                                {"Label12", "90"}, {"Label14", "100"}};

// A button of the square in its background colour, drawn flat as a coloured button.
void zetKleur(QWidget* w, QRgb kleur)
{
    if (!w || w->property("kleur").toUInt() == kleur)
        return;
    w->setProperty("kleur", kleur);
    w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000; border: 2px outset #a0a0a0;"
                                    " padding: 0px; }"
                                    "QPushButton:pressed { border-style: inset; }"
                                    "QPushButton:focus { border-color: #404040; }")
                         .arg(QColor(kleur).name()));
}

} // namespace

DesignTable kwaboOntwerp(const Kwabovorm& vorm)
{
    const Niveau& niveau = vorm.niveau;
    const bool c = !vorm.randGetallen; // level c: no help numbers, the panel stands higher
    const int hoger = c ? 600 : 0;
    DesignTable t = {
        Ctl::label("lblReken", T::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::label("lblHoeveel", K::hoeveel).at(9480, 720, 2295, 975).fore(blauw).font(18, Bold),
    };
    t = samen(t, telkeuzerij(niveau.aantallen, {.links = 9600, .boven = 1680, .stap = 720}));
    if (vorm.pogingen == Pogingregel::TweePogingen)
        t.push_back(Ctl::check("chkPoging", T::poging).at(9600, 2160, 2175, 435).fore(groen).font(18, Bold));
    const DesignTable paneel = {
        Ctl::label("Label15", K::oefeningen).at(9600, 2760 - hoger, 2175, 495).fore(blauw).font(18, Bold),
        Ctl::label("Label23", K::tot).at(9960, 3240 - hoger, 735, 375).fore(blauw).font(18, Bold),
        Ctl::textBox("txtMaximum", QStringLiteral("10")).at(10800, 3240 - hoger, 735, 465).centred().fore(blauw)
            .back(achtergrond).font(18, Bold),
        bereikSchuif(9600, 3720 - hoger, 2175, 375),
        Ctl::label("lblVraag2", K::zoekHetGetal).at(9600, 4200, 1575, 375).fore(blauw).font(18, Bold).hidden(),
        Ctl::label("lblVraag3", K::getal).at(9600, 4680, 1095, 495).fore(blauw).font(18, Bold).hidden(),
        Ctl::label("lblVraag", K::vraagOntwerp).at(10800, 4680, 735, 495).fore(blauw).back(geel).centred()
            .font(18, Bold).hidden(),
        Ctl::button("cmdGenereer", T::volgendeOntwerp).at(9840, 5400, 1695, 615).back(lichtgroen).font(15.75),
        Ctl::button("cmdControle", T::juist).at(9840, 5400, 1695, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdNogEens", T::nogEens).at(9840, 5400, 1695, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::image("imgImage").at(c ? 10080 : 10440, 6240, 615, 615),
        Ctl::label("lblS1", T::jeScore).at(c ? 9240 : 9600, 6960, 2055, 375).fore(blauw).centred().font(15.75, Bold),
        Ctl::label("lblScore", K::scoreOntwerp).at(c ? 8880 : 9240, 7440, 975, 615).fore(0x0000FF).back(geel)
            .centred().font(26.25, Bold),
        Ctl::label("lblC2", T::op).at(c ? 9840 : 10200, 7440, 855, 615).fore(0xFF0000).back(geel).centred()
            .font(24, Bold),
        Ctl::label("lblMaxScore").at(c ? 10680 : 11040, 7440, 855, 615).fore(0x0000FF).back(geel).centred()
            .font(26.25, Bold),
        muziekKnop(),
        Ctl::button("cmdHelp", T::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::image("imgGoed").at(3120, 7440, 480, 480).storedPic(QStringLiteral("goed.png")).hidden(),
        Ctl::image("imgFout").at(3480, 7440, 480, 480).storedPic(QStringLiteral("fout.png")).hidden(),
    };
    t.insert(t.end(), paneel.begin(), paneel.end());
    if (vorm.pogingen == Pogingregel::TweePogingen)
        t.push_back(Ctl::hiddenText("txtPoging").at(3960, 7560, 375, 375));
    t.push_back(Ctl::hiddenText("txtAantal").at(4440, 7560, 375, 375));
    t.push_back(Ctl::hiddenText("txtAntwoord").at(4920, 7560, 375, 375));
    t.push_back(Ctl::button("cmdEinde", niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75));
    t.push_back(Ctl::image("Image1").at(6960, 7440, 1785, 615).storedPic(vorm.sterren));

    // The square: button N in row (N - 1) div 10 and column (N - 1) mod 10.
    for (int n = 1; n <= knoppen; ++n) {
        const int r = (n - 1) / 10, k = (n - 1) % 10;
        t.push_back(Ctl::button(knop(n)).at(360 + 840 * k, 1320 + 600 * r, 735, 495).font(15.75, Bold));
    }
    if (vorm.randGetallen) {
        for (int k = 1; k <= 10; ++k)
            t.push_back(Ctl::label(QStringLiteral("Label%1").arg(k), str(k)).at(480 + 840 * (k - 1), 720, 495, 375)
                            .fore(vorm.kolomKleur).back(achtergrond).centred().font(20.25, Bold));
        for (int r = 0; r < 10; ++r)
            t.push_back(Ctl::label(rijLabels[r].naam, rijLabels[r].getal).at(8880, 1320 + 600 * r, r == 9 ? 735 : 495, 495)
                            .fore(vorm.rijKleur).back(achtergrond).centred().font(20.25, Bold));
        t.push_back(Ctl::line("Line2", 360, 1200, 9360, 1200).fore(marine).thick(5));
        t.push_back(Ctl::line("Line1", 8760, 720, 8760, 7200).fore(marine).thick(5));
    } else {
        t.push_back(Ctl::label("Label1", K::zonderHulpjes).at(360, 720, 8295, 495).fore(blauw).back(achtergrond)
                        .font(18, Bold));
    }

    // The control that has the focus when the screen opens is the first in the tab order.
    for (auto it = t.begin(); it != t.end(); ++it) {
        if (it->name == vorm.eersteFocus) {
            std::rotate(t.begin(), it, it + 1);
            break;
        }
    }
    return t;
}

// ---------------------------------------------------------------- wiring

void Kwaboniveau::wire()
{
    Niveaubasis::wire();
    if (tweePogingen())
        onClick(QStringLiteral("chkPoging"), [this] { chkPoging_Click(); });
    onClick(QStringLiteral("cmdGenereer"), [this] { cmdGenereer_Click(); });
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
    koppelBereikSchuif(*this);
    if (QWidget* schuif = control(QStringLiteral("HScroll1")))
        schuif->setFocusPolicy(Qt::StrongFocus); // a tab stop like any control
    if (QLabel* vraag = lbl(QStringLiteral("lblVraag")))
        vraag->setFrameStyle(QFrame::Box | QFrame::Plain);
    const Kwabovorm& v = vorm();
    for (int n = 1; n <= knoppen; ++n) {
        QPushButton* b = cmd(knop(n));
        if (!b)
            continue;
        b->setProperty("kwaboGetal", n);
        zetKleur(b, v.allesInactief || n == 1 ? inactieveRand : knopvlak());
        onClick(knop(n), [this, n] { knop_Click(n); });
        b->setFocusPolicy(Qt::TabFocus); // a click leaves the focus on "&Juist ?": Enter checks
        if (v.muisGetallen) {
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }
    }
    if (QPushButton* een = cmd(knop(1)))
        een->setToolTip(QStringLiteral("1"));
    if (v.muisGetallen) {
        // The screen's own background: the gaps, the margins and the two lines, which
        // are drawn on it and so let the pointer through.
        canvas()->setMouseTracking(true);
        canvas()->installEventFilter(this);
        for (const char* lijn : {"Line1", "Line2"})
            if (QWidget* w = control(QString::fromLatin1(lijn)))
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setFocusTo(v.eersteFocus);
}

bool Kwaboniveau::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && vorm().muisGetallen && isLoaded()) {
        if (const int n = watched->property("kwaboGetal").toInt(); n > 0) {
            knop_MouseMove(n);
            return true; // handled here: the background under the button does not see it
        }
        if (watched == canvas()) {
            // Moves over another control reach the background only when that control
            // passes them on; those leave the number shown.
            const auto* e = static_cast<QMouseEvent*>(event);
            if (!canvas()->childAt(e->position().toPoint()))
                verbergGetallen();
            return false;
        }
    }
    return Niveaubasis::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the board

void Kwaboniveau::herstelKleuren()
{
    const QRgb vlak = knopvlak();
    for (int n = 1; n <= knoppen; ++n)
        zetKleur(control(knop(n)), vlak);
}

void Kwaboniveau::verbergGetallen()
{
    for (int n = 1; n <= knoppen; ++n)
        setText(knop(n), {});
}

void Kwaboniveau::knop_Click(int n)
{
    herstelKleuren();
    setText(QStringLiteral("txtAntwoord"), str(n));
    zetKleur(control(knop(n)), gemarkeerd);
}

void Kwaboniveau::knop_MouseMove(int n)
{
    verbergGetallen();
    setText(knop(n), str(n));
}

// ---------------------------------------------------------------- the series

void Kwaboniveau::formLoad()
{
    keuzesVrij(true);
    markeerEersteTelkeuze();
    setText(QStringLiteral("lblScore"), {});
    setText(QStringLiteral("cmdGenereer"), T::starten);
    initialiseerForm();
    if (tweePogingen()) {
        aantalPogingen = 0;
        setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
}

void Kwaboniveau::initialiseerForm()
{
    leesReekslengte();
    wisTellers();
    setText(QStringLiteral("txtMaximum"), vorm().maximum);
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdNogEens"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

void Kwaboniveau::telkeuze(const Telkeuze& keuze)
{
    Niveaubasis::telkeuze(keuze);
    initialiseerForm();
}

void Kwaboniveau::keuzesVrij(bool vrij)
{
    telkeuzesVrij(vrij, vorm().pogingen);
    setVisible(QStringLiteral("HScroll1"), vrij);
}

void Kwaboniveau::chkPoging_Click()
{
    if (auto* box = ctl<QAbstractButton>(QStringLiteral("chkPoging")))
        box->setChecked(true); // once ticked it stays ticked
    setText(QStringLiteral("txtPoging"), str(aantalPogingen));
}

void Kwaboniveau::cmdGenereer_Click()
{
    keuzesVrij(false);
    if (tweePogingen()) {
        aantalPogingen = 0;
        setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
    // No button stays marked; the number clicked last stays in txtAntwoord.
    herstelKleuren();
    // Only a range that a button of the square carries: a whole number from 1 to 100.
    if (!bereikIngevuld(1))
        return;
    setText(QStringLiteral("cmdGenereer"), T::volgende);
    setVisible(QStringLiteral("imgImage"), false);
    // Also on the click that ends the series: the end box then stands beside a new
    // number that can no longer be answered.
    setVisible(QStringLiteral("lblVraag"), true);
    setVisible(QStringLiteral("lblVraag2"), true);
    setVisible(QStringLiteral("lblVraag3"), true);
    maakOefening();
    if (aantalGemaakt >= maxAantalOefeningen) {
        reeksTenEinde();
        return;
    }
    setVisible(QStringLiteral("cmdControle"), true);
    setVisible(QStringLiteral("cmdGenereer"), false);
}

void Kwaboniveau::maakOefening()
{
    const std::int32_t M = leesBereik(text(QStringLiteral("txtMaximum")), 1).value_or(1);
    const float r = Rnd();
    // The nearest whole number, not the floor: 1 and M come up half as often as the others.
    const auto getal = static_cast<std::int16_t>(roundHalfEven(static_cast<double>(r) * (M - 1) + 1));
    setText(QStringLiteral("lblVraag"), str(getal));
}

void Kwaboniveau::reeksTenEinde()
{
    if (!melding(T::tenEinde, T::eindeTitel))
        return;
    setVisible(QStringLiteral("cmdGenereer"), false);
    setVisible(QStringLiteral("cmdNogEens"), true);
    setEnabled(QStringLiteral("cmdNogEens"), true);
}

void Kwaboniveau::cmdNogEens_Click() { formLoad(); }

void Kwaboniveau::naarVolgende()
{
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

// ---------------------------------------------------------------- the check

// The answer is the number of the button clicked last, the empty text before any click;
// both it and the number to find are plain decimal text written by this screen.
void Kwaboniveau::cmdControle_Click()
{
    // Only a check made while "2e poging" is ticked counts as an attempt.
    if (tweePogingen()) {
        if (gevinkt(QStringLiteral("chkPoging")))
            ++aantalPogingen;
        setText(QStringLiteral("txtPoging"), str(aantalPogingen));
    }
    if (text(QStringLiteral("txtAntwoord")) != text(QStringLiteral("lblVraag"))) {
        foutAntwoord();
        return;
    }
    ++aantalGemaakt;
    toonTeken(true);
    ++aantalJuist;
    toonScore();
    naarVolgende();
}

void Kwaboniveau::foutAntwoord()
{
    toonTeken(false);
    toonScore();
    if (tweePogingen()) {
        controleerPogingen();
        return;
    }
    ++aantalGemaakt; // one check: the exercise is decided, without a box
    naarVolgende();
}

// After every wrong answer of levels a and b, ticked or not. Without the tick no attempt
// was counted, so the exercise simply stays open for the next click on the square.
void Kwaboniveau::controleerPogingen()
{
    if (aantalPogingen == 1 && !melding(T::probeerNogEens, T::oeps))
        return;
    if (aantalPogingen < 2)
        return;
    ++aantalGemaakt;
    toonTeken(false);
    if (!melding(K::opgebruikt, K::opgebruiktTitel))
        return;
    aantalPogingen = 0;
    naarVolgende();
}

} // namespace tallimo
