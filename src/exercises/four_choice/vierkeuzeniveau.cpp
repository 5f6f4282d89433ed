/*
 * Builds the four-choice screens and runs this screen's part of the exercise cycle. vierkeuzebord
 * assembles the blackboard, the four answer buttons and the standard controls, and vierkeuzebordB
 * moves some of them in that same table. naOpgave writes the result into the hidden lblResultaat
 * and one caption onto each answer button. A click copies a button's caption into the hidden
 * txtResultaat and marks that button. leesAntwoord and verwachtAntwoord then give the check both
 * values as whole numbers. On clocked levels, the countdown group is shown for each sum and hidden
 * when the time runs out or the series ends.
 */
#include "exercises/four_choice/vierkeuzeniveau.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/four_choice/antwoordrij.h"
#include "exercises/four_choice/teksten.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace tallimo {

namespace T = vierkeuzetekst;
using namespace kleur;

namespace {

// The countdown beside the time bar, and the bar.
const QString tijdgroep[4] = {QStringLiteral("lblTijd2"), QStringLiteral("lblTijd"), QStringLiteral("lblTijd3"),
                              QStringLiteral("ProgressBar1")};

// A coloured button's face, drawn as the design draws coloured buttons; no button (a
// slip, already told as a program fault) is left alone.
void zetKleur(QPushButton* knop, QRgb kleur)
{
    if (!knop)
        return;
    // QColor::name gives the "#rrggbb" form, so rust 0xFF80FF goes in as "#ff80ff". Each call
    // replaces the button's whole style sheet, so the button shows only the colour set last.
    knop->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000; border: 2px outset #a0a0a0;"
                                       " border-radius: 5px; padding: 1px; }"
                                       "QPushButton:pressed { border-style: inset; }"
                                       "QPushButton:focus { border-color: #404040; }"
                                       "QPushButton:disabled { color: #808080; }")
                            .arg(QColor(kleur).name()));
}

} // namespace

// k is not checked; the callers in this file pass only 1 to 4, which gives cmdAntwoord1 to
// cmdAntwoord4.
QString antwoordknop(int k) { return QStringLiteral("cmdAntwoord%1").arg(k); }

DesignTable vierkeuzebord(const Oefenopzet& opzet, const QString& sterren)
{
    // Operands and the result share one right-aligned column at left 3840, so numbers of different
    // lengths line up on their last digit.
    auto getal = [](const char* naam, int top) {
        return Ctl::label(naam).at(3840, top, 1575, 975).right().clear().fore(geel).font(48, Bold);
    };
    auto teken = [](const char* naam, int top, const QString& tekst = {}) {
        return Ctl::label(naam, tekst).at(2640, top, 855, 975).centred().clear().fore(geel).font(48, Bold);
    };
    DesignTable bord = {
        Ctl::label("Label1", T::kiesUitVier).at(360, 600, 6855, 615).fore(blauw).font(18, Bold),
        Ctl::image("pic1").at(240, 1080, 7785, 6345),
        getal("lblOperand1", 2040),
        teken("lblOperator", 3240),
        getal("lblOperand2", 3240),
        Ctl::line("Line1", 2760, 4560, 5400, 4560).fore(geel).thick(5),
        teken("Label4", 4920, T::is),
        getal("lblResultaat", 4920).hidden(), // the result: the check reads it, never shown
        Ctl::label("lblVraagteken", T::vraagteken).at(3720, 4560, 1575, 1455).right().clear().fore(rood).font(72, Bold)
            .hidden(),
        Ctl::label("lblCijfer2", T::deOplossing).at(8160, 3960, 3135, 495).fore(blauw).font(18, Bold).hidden(),
    };
    // The buttons start at 8160, 9120, 10080 and 11040. Each is 855 wide at a step of 960, which
    // leaves a gap of 105.
    for (int k = 1; k <= 4; ++k)
        bord.push_back(Ctl::button(antwoordknop(k)).at(8160 + 960 * (k - 1), 4560, 855, 720).back(vierkeuzekleur::rust)
                           .font(21.75, Bold).hidden());
    // txtRandom receives the drawn position of the correct button; txtResultaat holds the caption
    // of the button marked last.
    bord.push_back(Ctl::hiddenText("txtRandom"));
    bord.push_back(Ctl::hiddenText("txtResultaat"));

    // The deel calls below change controls that only the standard part brings in, so they must
    // come after this merge.
    DesignTable t = samen(bord, standaardBediening(opzet, sterren));
    deel(t, "lblReken").at(360, 0, 11295, 615);
    deel(t, "lblHoeveel").at(8160, 600, 3615, 855);
    zetTelkeuzerij(t, opzet.niveau.aantallen, {.links = 8160, .boven = 1560});
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        deel(t, "chkPoging").at(8160, 2040, 2295, 435);
    deel(t, "lblBewerking").at(8160, 2640, 3735, 495);
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(8160 + 960 * i, 3240, 735, 495);
    // cmdGenereer, cmdControle and cmdNogEens get the same rectangle; only cmdGenereer gets the
    // starting caption here.
    deel(t, "cmdGenereer").at(9240, 5520, 1695, 615).font(15.75).text = oefentekst::starten;
    deel(t, "cmdControle").at(9240, 5520, 1695, 615).font(15.75);
    deel(t, "cmdNogEens").at(9240, 5520, 1695, 615).font(15.75);
    deel(t, "imgImage").at(9840, 6240, 615, 615);
    deel(t, "imgFout").at(7800, 6840, 480, 480);
    deel(t, "imgGoed").at(8280, 6840, 480, 480);
    deel(t, "lblS1").at(9360, 6960, 2175, 375).centred().font(15.75, Bold);
    deel(t, "lblScore").at(8880, 7440, 975, 615).fore(0x0000FF).font(26.25, Bold);
    deel(t, "lblC2").at(9840, 7440, 855, 615).fore(rood).font(24, Bold);
    deel(t, "lblMaxScore").at(10680, 7440, 855, 615).fore(0x0000FF).font(26.25, Bold);
    deel(t, "cmdEinde").at(5400, 7440, 1455, 615);
    // Only clocked levels get the bar and the three countdown labels, all hidden; toonTijd
    // switches exactly these four.
    if (opzet.niveau.klok) {
        deel(t, "ProgressBar1").at(8160, 4440, 3615, 375).hidden();
        const DesignTable tijd = {
            Ctl::label("lblTijd2", T::nog).at(8160, 4920, 855, 495).clear().fore(blauw).font(18, Bold).hidden(),
            Ctl::label("lblTijd", T::tijdOntwerp).at(9000, 4920, 615, 495).back(0xFFFFC0).centred().fore(blauw)
                .font(18, Bold).hidden(),
            Ctl::label("lblTijd3", T::seconden).at(9840, 4920, 2895, 495).clear().fore(blauw).font(18, Bold).hidden(),
        };
        t = samen(t, tijd);
    }
    return t;
}

// Starts from level a's whole table and changes only positions. The rows become 1200, 1680, 2280,
// 2880 and 3480, so the answer buttons move up from 4560 to 3480, while a clock's bar and
// countdown keep their places at 4440 and 4920.
DesignTable vierkeuzebordB(const Oefenopzet& opzet, const QString& sterren)
{
    DesignTable t = vierkeuzebord(opzet, sterren);
    deel(t, "lblHoeveel").at(8160, 600, 3735, 495).clear().text = T::hoeveelKort;
    zetTelkeuzerij(t, opzet.niveau.aantallen, {.links = 8160, .boven = 1200});
    deel(t, "lblBewerking").at(8160, 1680, 3735, 495);
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(8160 + 960 * i, 2280, 735, 495);
    deel(t, "lblCijfer2").at(8160, 2880, 3135, 495);
    for (int k = 1; k <= 4; ++k)
        deel(t, antwoordknop(k)).at(8160 + 960 * (k - 1), 3480, 855, 720);
    return t;
}

// ---------------------------------------------------------------- screen

Vierkeuzeniveau::Vierkeuzeniveau()
    : Oefencyclus(this)
{
    // Hides the countdown group before the clock shows its time-up message.
    connect(&klok(), &Reeksklok::voorTijdOpBericht, this, [this] { toonTijd(false); });
}

void Vierkeuzeniveau::wire()
{
    Niveaubasis::wire();
    // A click on an answer leaves the focus on "&Juist ?", so Enter checks the choice.
    for (int k = 1; k <= 4; ++k) {
        onClick(antwoordknop(k), [this, k] { cmdAntwoord_Click(k); });
        // A missing button is skipped, but its click handler is still registered by name.
        if (QWidget* antwoord = control(antwoordknop(k)))
            antwoord->setFocusPolicy(Qt::TabFocus);
    }
    if (getimed())
        if (QLabel* vak = lbl(QStringLiteral("lblTijd"))) // the count in a box
            vak->setFrameStyle(QFrame::Box | QFrame::Plain);
}

// pic1 takes the level's own blackboard. The base pictures are loaded only when the operation
// comes from the operation buttons.
void Vierkeuzeniveau::laadAfbeeldingen()
{
    setPictureFile(QStringLiteral("pic1"), bordPrent()); // empty when the picture is missing
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        Oefencyclus::laadAfbeeldingen();
}

// Hiding the buttons and lblCijfer2 keeps the choices out of sight until openAntwoord shows them
// again.
void Vierkeuzeniveau::initialiseerExtra()
{
    setText(QStringLiteral("txtResultaat"), {});
    setText(QStringLiteral("lblResultaat"), {});
    setVisible(QStringLiteral("lblCijfer2"), false);
    for (int k = 1; k <= 4; ++k)
        setVisible(antwoordknop(k), false);
}

void Vierkeuzeniveau::openAntwoord()
{
    for (int k = 1; k <= 4; ++k)
        setVisible(antwoordknop(k), true);
    setVisible(QStringLiteral("lblCijfer2"), true);
    setText(QStringLiteral("txtResultaat"), {}); // no answer chosen yet, whatever the colours show
    setVisible(QStringLiteral("lblVraagteken"), true);
}

// code counts from 1, so code 1 shows oefentekst::tekens[0].
void Vierkeuzeniveau::naOpgave(int code)
{
    setText(QStringLiteral("lblResultaat"), str(oplossing));
    setText(QStringLiteral("lblOperator"), oefentekst::tekens[code - 1]);
    const Antwoordrij rij = trekAntwoordrij(text(QStringLiteral("lblResultaat")));
    setText(QStringLiteral("txtRandom"), str(rij.plaats));
    for (int k = 1; k <= 4; ++k)
        setText(antwoordknop(k), rij.opschriften[k - 1]);
    if (getimed())
        toonTijd(true);
}

// ---------------------------------------------------------------- the answer

void Vierkeuzeniveau::cmdAntwoord_Click(int k)
{
    // The marked value is the button's caption as shown.
    setText(QStringLiteral("txtResultaat"), text(antwoordknop(k)));
    // All four buttons go back to rest first, so at most one shows the marked colour.
    herstelKleuren();
    zetKleur(cmd(antwoordknop(k)), vierkeuzekleur::gekozen);
}

void Vierkeuzeniveau::herstelKleuren()
{
    for (int k = 1; k <= 4; ++k)
        zetKleur(cmd(antwoordknop(k)), vierkeuzekleur::rust);
}

// The marked caption and the result are both written by this screen as plain whole
// numbers; the check compares their values.
std::optional<QString> Vierkeuzeniveau::leesAntwoord()
{
    const QString gekozen = text(QStringLiteral("txtResultaat"));
    // With no button marked, the child gets a message and the empty optional tells the cycle that
    // there is nothing to check.
    if (gekozen.isEmpty()) {
        melding(oefentekst::geefOplossing, oefentekst::oepsPunt);
        return std::nullopt;
    }
    // Converting to int and back gives both sides one form: "07" becomes "7", and text that is not
    // a number becomes "0".
    return str(gekozen.toInt());
}

// An empty lblResultaat gives "0".
QString Vierkeuzeniveau::verwachtAntwoord() { return str(text(QStringLiteral("lblResultaat")).toInt()); }

// Only the choice is cleared; the marked colour stays until the verdict resets it.
void Vierkeuzeniveau::nieuweKans() { setText(QStringLiteral("txtResultaat"), {}); }

void Vierkeuzeniveau::leegOpgave()
{
    Oefencyclus::leegOpgave();
    setText(QStringLiteral("lblResultaat"), {});
    setText(QStringLiteral("txtResultaat"), {}); // the sign stays for the series
}

void Vierkeuzeniveau::naOordeel(bool goed)
{
    Q_UNUSED(goed);
    // Every verdict, right or wrong, takes the mark off the buttons.
    herstelKleuren();
}

// ---------------------------------------------------------------- series end, clock

void Vierkeuzeniveau::voorEindbericht()
{
    // The answer buttons keep the last numbers, and the "?" stays.
    setVisible(QStringLiteral("lblCijfer2"), false);
    for (const char* naam : {"lblOperand1", "lblOperand2", "lblOperator", "lblResultaat"})
        setText(QLatin1String(naam), {});
}

void Vierkeuzeniveau::naEindbericht()
{
    if (!getimed())
        return;
    // The design text goes back into lblTijd, so the next series opens with it and not with the
    // last count.
    toonTijd(false);
    setText(QStringLiteral("lblTijd"), T::tijdOntwerp);
}

void Vierkeuzeniveau::toonTijd(bool zichtbaar)
{
    for (const QString& naam : tijdgroep)
        setVisible(naam, zichtbaar);
}

} // namespace tallimo
