#include "exercises/missing/frmKwabo5c.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "exercises/missing/teksten.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QLabel>

namespace tallimo {

namespace T = ontbrekendtekst;

namespace {
const QString tijdlabels[3] = {QStringLiteral("lblTijd2"), QStringLiteral("lblTijd"), QStringLiteral("lblTijd3")};

// The answer and the right answer are the operations named by the codes "1" .. "4" that
// this screen writes into txtKnop and lblOperator; the wrong-answer box shows the name.
QString bewerkingswoord(const QString& code)
{
    const int n = code.toInt();
    return n >= 1 && n <= 4 ? T::woordenBewerking[n - 1] : QString();
}

// The level's parameters, for opzet() and the design alike.
const Oefenopzet& parameters()
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .aantallen = aantallen10_20,
            // 30 s for 10 exercises, 60 s for 20; lblTijd counts the seconds left, so at 10
            // exercises (a tick of half a second) "seconden over !" stays true.
            .klok = Klokregels{.interval = intervalPerAantal(500, 1000), .resterend = QStringLiteral("lblTijd"),
                               .aftelling = Aftelling::Seconden},
            .scorePaar = 15, // txt15 and txt15b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(T::hulpC()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
            .bron = Bewerkingsbron::Getrokken,
            .antwoordvak = {}, // answered by button: no answer box, no digit filter
            .klokstart = Klokstart::Vooraan,
        },
    };
    return o;
}

DesignTable ontwerp()
{
    using kleur::blauw, kleur::geel;
    auto getal = [&](const char* naam, int top) {
        return Ctl::label(naam).at(3960, top, 1575, 975).right().clear().fore(geel).font(48, Bold);
    };
    const DesignTable bord = {
        Ctl::label("Label1", T::welkeBewerking).at(360, 720, 7545, 495).fore(blauw).font(18, Bold),
        Ctl::image("pic1").at(360, 1320, 7545, 5985),
        getal("lblOperand1", 2280),
        // The code of the drawn operation, the expected answer: never shown.
        Ctl::label("lblOperator").at(2760, 3720, 855, 975).centred().clear().fore(geel).font(48, Bold).hidden(),
        getal("lblOperand2", 3720),
        Ctl::label("lblVraagteken", T::vraagteken).at(2040, 3360, 1575, 1455).right().clear().fore(0xFF0000)
            .font(72, Bold),
        Ctl::line("Line1", 2880, 5400, 5520, 5400).fore(geel).thick(5),
        Ctl::label("Label4", "=").at(2760, 5640, 855, 975).centred().clear().fore(geel).font(48, Bold),
        getal("lblResultaat", 5640),
        Ctl::label("lblTijd2", T::jeHebtNog).at(8160, 2160, 2175, 495).fore(blauw).font(18, Bold).hidden(),
        Ctl::label("lblTijd", T::tijdOntwerp).at(10440, 2160, 615, 495).fore(blauw).back(0xFFFFC0).centred()
            .font(18, Bold).hidden(),
        Ctl::label("lblTijd3", T::secondenOver).at(8160, 2640, 2895, 495).fore(blauw).font(18, Bold).hidden(),
    };
    DesignTable t = standaardBediening(parameters(), QStringLiteral("sterren3.png"));
    zetTelkeuzerij(t, parameters().niveau.aantallen, {.links = 9600, .boven = 1200, .stap = 960, .hoogte = 495, .kleur = blauw});
    deel(t, "ProgressBar1").at(8160, 1680, 3615, 375).hidden(); // updated, never shown
    ControlDef& bewerking = deel(t, "lblBewerking").at(8160, 4080, 3615, 495).hidden();
    bewerking.text = T::klikAntwoord;
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(8160 + 960 * i, 4680, 735, 495).hidden();
    deel(t, "txtTimer").text = QStringLiteral("1");
    return samen(bord, t);
}
} // namespace

frmKwabo5c::frmKwabo5c()
{
    connect(&klok(), &Reeksklok::voorTijdOpBericht, this, &frmKwabo5c::verbergOpgave);
}

const Oefenopzet& frmKwabo5c::opzet() const { return parameters(); }

DesignTable frmKwabo5c::design() const
{
    return ontwerp();
}

void frmKwabo5c::wire()
{
    Oefenniveau::wire();
    if (QLabel* vak = lbl(QStringLiteral("lblTijd"))) // the countdown in a box
        vak->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The signs are the answer: a click on one leaves the focus on "&Juist ?", so Enter checks it.
    for (const QString& k : bewerkingsknoppen)
        if (QWidget* knop = control(k))
            knop->setFocusPolicy(Qt::TabFocus);
}

// ---------------------------------------------------------------- load, reset, start

void frmKwabo5c::laadAfbeeldingen()
{
    setPictureFile(QStringLiteral("pic1"), QStringLiteral("schoolbord4b.gif"));
    Oefenniveau::laadAfbeeldingen();
    setText(QStringLiteral("lblVraagteken"), T::vraagteken);
}

void frmKwabo5c::initialiseerExtra() { setText(QStringLiteral("lblResultaat"), {}); }

void frmKwabo5c::toonAntwoordknoppen(bool zichtbaar)
{
    setVisible(QStringLiteral("lblBewerking"), zichtbaar);
    for (const QString& k : bewerkingsknoppen)
        setVisible(k, zichtbaar);
    for (const QString& l : tijdlabels)
        setVisible(l, zichtbaar);
}

void frmKwabo5c::openAntwoord()
{
    // Every exercise starts without an answer.
    setText(QStringLiteral("lblVraagteken"), T::vraagteken);
    setText(QStringLiteral("txtKnop"), {});
    toonAntwoordknoppen(true);
}

void frmKwabo5c::naOpgave(int code)
{
    setText(QStringLiteral("lblResultaat"), str(oplossing));
    setText(QStringLiteral("lblOperator"), str(code));
}

// ---------------------------------------------------------------- the answer

void frmKwabo5c::bewerkingsknop(int code)
{
    // The answer may change until it is tested; the buttons stay as they are.
    setText(QStringLiteral("txtKnop"), str(code));
    setText(QStringLiteral("lblVraagteken"), oefentekst::tekens[code - 1]);
}

std::optional<QString> frmKwabo5c::leesAntwoord()
{
    const QString knop = text(QStringLiteral("txtKnop"));
    if (knop.isEmpty()) {
        melding(T::kiesBewerking, oefentekst::oepsPunt);
        return std::nullopt;
    }
    return bewerkingswoord(knop);
}

QString frmKwabo5c::verwachtAntwoord() { return bewerkingswoord(text(QStringLiteral("lblOperator"))); }

void frmKwabo5c::leegOpgave()
{
    // The chosen sign stays in place of the "?", and the code stays, until the next exercise.
    setText(QStringLiteral("lblOperand1"), {});
    setText(QStringLiteral("lblOperand2"), {});
    setText(QStringLiteral("lblResultaat"), {});
}

// ---------------------------------------------------------------- series end, clock

void frmKwabo5c::verbergOpgave()
{
    for (const char* naam : {"lblOperand1", "lblOperand2", "lblOperator", "lblResultaat"})
        setText(QLatin1String(naam), {});
    toonAntwoordknoppen(false);
    setText(QStringLiteral("lblVraagteken"), T::vraagteken);
}

void frmKwabo5c::voorEindbericht() { verbergOpgave(); }

} // namespace tallimo
