#include "exercises/counting_machine/telmachine.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/counting_machine/teksten.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QLabel>

namespace tallimo {

namespace T = oefentekst;

namespace {

// The division button's files carry "=" in their names.
const QString gewoneKnop[4] = {QStringLiteral("knop+b.gif"), QStringLiteral("knop-b.gif"), QStringLiteral("knopxb.gif"),
                               QStringLiteral("knop=b.gif")};
const QString gekozenKnop[4] = {QStringLiteral("knop+.gif"), QStringLiteral("knop-.gif"), QStringLiteral("knopx.gif"),
                                QStringLiteral("knop=.gif")};

const QString cijferknop = QStringLiteral("cmdCijfer");
const QString resultaat = QStringLiteral("lblResultaat");

QString cijferPrent(int cijfer, bool ingedrukt)
{
    return QStringLiteral("knop0%1%2.gif").arg(cijfer).arg(ingedrukt ? QString() : QStringLiteral("b"));
}

} // namespace

DesignTable telmachineOntwerp(const Oefenopzet& opzet, const QString& bord, const QString& sterren, QPoint goed, QPoint fout)
{
    using kleur::blauw, kleur::geel, kleur::wit;
    constexpr QRgb zilver = 0xC0C0C0;
    // The sign and "=" stand a little further left than the operands need, so that a
    // refused four-digit number ("1000") shows whole in the result place beside "=".
    const DesignTable som = {
        Ctl::image("Image1").at(360, 720, 7665, 6705).storedPic(bord),
        Ctl::label("lblOperand1", "100").at(3240, 960, 1575, 975).right().clear().fore(wit).font(48, Bold),
        Ctl::label("lblOperator", "=").at(1800, 1920, 855, 975).centred().clear().fore(wit).font(48, Bold),
        Ctl::label("lblOperand2", "100").at(3240, 1920, 1575, 975).right().clear().fore(wit).font(48, Bold),
        Ctl::line("Line1", 1920, 3120, 4800, 3120).fore(wit).thick(5),
        Ctl::label("Label4", "=").at(1800, 3120, 855, 975).centred().clear().fore(wit).font(48, Bold),
        Ctl::label(resultaat, "100").at(2655, 3120, 2160, 975).right().clear().fore(wit).font(48, Bold),
    };
    DesignTable t = samen(som, standaardBediening(opzet, sterren));

    deel(t, "lblReken").at(360, 0, 11295, 615);
    deel(t, "imgGoed").at(goed.x(), goed.y(), 480, 480);
    deel(t, "imgFout").at(fout.x(), fout.y(), 480, 480);
    deel(t, "lblHoeveel").at(360, 4920, 4935, 495);
    zetTelkeuzerij(t, opzet.niveau.aantallen, {.links = 360, .boven = 5520});
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        deel(t, "chkPoging").at(360, 6120, 2175, 435);
    deel(t, "lblBewerking").at(8280, 720, 4455, 495);
    deel(t, "cmdPlus").at(8280, 1200, 975, 495);
    deel(t, "cmdMin").at(9960, 1200, 975, 495);
    deel(t, "cmdMaal").at(9120, 1800, 975, 495);
    deel(t, "cmdDeel").at(10800, 1800, 975, 495);
    for (const char* plek : {"cmdGenereer", "cmdControle", "cmdNogEens"})
        deel(t, plek).font(15.75);
    deel(t, "lblS1").at(8880, 6960, 2175, 375).centred().font(15.75, Bold);
    deel(t, "lblScore").at(8880, 7440, 975, 615).fore(0x0000FF).back(geel).font(26.25, Bold);
    deel(t, "lblC2").at(9840, 7440, 855, 615).fore(0xFF0000).back(geel).font(24, Bold);
    deel(t, "lblMaxScore").at(10680, 7440, 855, 615).fore(0x0000FF).back(geel).font(26.25, Bold);
    deel(t, "cmdEinde").at(5400, 7440, 1455, 615);
    deel(t, "txtMaximum").at(3480, 7560, 375, 375);
    deel(t, "txtKnop").at(3960, 7560, 375, 375);
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        deel(t, "txtPoging").at(4440, 7560, 375, 375);
    deel(t, "txtAantal").at(4920, 7560, 375, 375);

    // The digit pad, hidden until a series starts: a silver panel with three columns
    // of digits, "WIS" under the 8 and the 0 beside it.
    t.push_back(Ctl::label("lblCijfer2", T::tikAntwoord).at(8280, 2400, 4455, 495).fore(blauw).font(18, Bold).hidden());
    t.push_back(Ctl::label("lblCijfer").at(8280, 2880, 3375, 2535).back(zilver).hidden());
    const int links[3] = {8400, 9480, 10560};
    for (int cijfer = 0; cijfer <= 9; ++cijfer) {
        const int kolom = cijfer == 0 ? 2 : (cijfer - 1) % 3;
        const int rij = cijfer == 0 ? 3 : (cijfer - 1) / 3;
        t.push_back(Ctl::button(cijferknop).idx(cijfer).at(links[kolom], 3000 + 600 * rij, 975, 495).back(zilver)
                        .font(18, Bold).hidden());
    }
    t.push_back(Ctl::button("cmdWissen").at(9480, 4800, 975, 495).back(0xC0FFFF).storedPic("wis.png").hidden());
    return t;
}

// ---------------------------------------------------------------- screen

void Telmachine::wire()
{
    Niveaubasis::wire();
    // A click on a digit leaves the focus where it was ("&Juist ?"), so Enter checks the
    // number and never adds the digit again; Tab still reaches the pad.
    for (int i = 0; i <= 9; ++i) {
        onClick(cijferknop, [this, i] { cmdCijfer_Click(i); }, i);
        if (QWidget* cijfer = control(cijferknop, i))
            cijfer->setFocusPolicy(Qt::TabFocus);
    }
    onClick(QStringLiteral("cmdWissen"), [this] { cmdWissen_Click(); });
    if (QLabel* vak = lbl(QStringLiteral("lblCijfer")))
        vak->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A box (a refused number, a wrong answer) leaves the sum on the board in view.
    for (const char* deel : {"lblOperand1", "lblOperator", "lblOperand2", "Line1", "Label4", "lblResultaat"})
        keepClearOfBoxes(control(QString::fromLatin1(deel)));
}

void Telmachine::laadAfbeeldingen()
{
    herstelCijferKnoppen();
    herstelBewerkingKnoppen();
}

void Telmachine::initialiseerExtra()
{
    // The reset leaves a chosen operation chosen: its sign stays with the sum, its
    // button keeps its chosen picture, and a start click runs it.
    keuzeBewaard_ = text(QStringLiteral("txtKnop")) == QStringLiteral("1") && randomOperator >= 1 && randomOperator <= 4;
    if (keuzeBewaard_)
        setText(QStringLiteral("lblOperator"), T::tekens[randomOperator - 1]);
    setText(resultaat, {});
    cmdWissen_Click();
}

void Telmachine::naTelkeuze()
{
    if (keuzeBewaard_)
        setText(QStringLiteral("txtKnop"), QStringLiteral("1"));
}

void Telmachine::herstelBewerkingKnoppen()
{
    setText(QStringLiteral("txtKnop"), {});
    for (int i = 0; i < 4; ++i)
        setButtonPicture(cmd(bewerkingsknoppen[i]), loadPicture(gewoneKnop[i]), T::tekens[i]);
}

void Telmachine::bewerkingsknop(int code)
{
    herstelBewerkingKnoppen();
    Oefencyclus::bewerkingsknop(code);
    setButtonPicture(cmd(bewerkingsknoppen[code - 1]), loadPicture(gekozenKnop[code - 1]), T::tekens[code - 1]);
}

// ---------------------------------------------------------------- the series

void Telmachine::openAntwoord()
{
    cmdWissen_Click();
    herstelCijferKnoppen();
    toonCijferKnoppen();
}

void Telmachine::naEindbericht()
{
    verbergCijferKnoppen();
    Oefencyclus::naEindbericht();
}

std::optional<QString> Telmachine::leesAntwoord()
{
    const ParsedAnswer antwoord = parseAnswer(text(resultaat));
    if (antwoord.kind == ParsedAnswer::Number)
        return str(antwoord.value);
    if (antwoord.kind == ParsedAnswer::Empty) {
        melding(T::geefOplossing, T::oepsPunt);
    } else {
        // The pad writes only numbers up to 100; anything else goes the way of a refusal.
        weigerTeGroot();
    }
    return std::nullopt;
}

void Telmachine::leegOpgave()
{
    // The pad keeps its digits until the next wipe: a digit clicked now continues them.
    setText(QStringLiteral("lblOperand1"), {});
    setText(QStringLiteral("lblOperand2"), {});
    setText(resultaat, {});
}

void Telmachine::nieuweKans() { cmdWissen_Click(); }

// ---------------------------------------------------------------- the digit pad

void Telmachine::cmdCijfer_Click(int index)
{
    ingedrukt_ = index;
    if (nieuwGetal) {
        ingetiktGetal = str(index);
        nieuwGetal = false;
    } else {
        ingetiktGetal += str(index);
    }
    setText(resultaat, ingetiktGetal);
    if (parseAnswer(ingetiktGetal).kind == ParsedAnswer::TooBig) {
        // The refused number stays in view while the box is open; then it is gone whole.
        weigerTeGroot();
    } else {
        herstelCijferKnoppen();
        markeerCijferKnop();
    }
    ingedrukt_ = -1;
}

void Telmachine::weigerTeGroot()
{
    if (melding(T::teGroot, T::oeps)) {
        herstelCijferKnoppen();
        cmdWissen_Click();
    }
}

void Telmachine::cmdWissen_Click()
{
    ingetiktGetal.clear();
    setText(resultaat, {});
    nieuwGetal = true;
}

void Telmachine::markeerCijferKnop()
{
    for (int i = 0; i <= 9; ++i)
        if (i == ingedrukt_)
            setButtonPicture(cmd(cijferknop, i), loadPicture(cijferPrent(i, true)), str(i));
}

void Telmachine::herstelCijferKnoppen()
{
    for (int i = 0; i <= 9; ++i)
        setButtonPicture(cmd(cijferknop, i), loadPicture(cijferPrent(i, false)), str(i));
}

void Telmachine::toonCijferKnoppen() { zetCijferKnoppen(true); }

void Telmachine::verbergCijferKnoppen() { zetCijferKnoppen(false); }

void Telmachine::zetCijferKnoppen(bool zichtbaar)
{
    setVisible(QStringLiteral("lblCijfer"), zichtbaar);
    setVisible(QStringLiteral("lblCijfer2"), zichtbaar);
    for (int i = 0; i <= 9; ++i)
        setVisible(cijferknop, zichtbaar, i);
    setVisible(QStringLiteral("cmdWissen"), zichtbaar);
}

} // namespace tallimo
