/*
 * Builds the screen of each "REEKSEN VAN VIJF" level and runs its series. vijfOntwerp turns a
 * level's Niveau and Vijfopmaak into a DesignTable: the board labels from the layout, the answer
 * line, the length options, the buttons and score line, and the countdown only when the level has
 * a clock. Vijfniveau then drives that screen: a length click starts a series, cmdControle scores
 * the typed text against the hidden txtOpdracht, cmdVolgende draws again until maxAantalOefeningen
 * is reached, and cmdNogEens goes back to the length choice.
 */
#include "exercises/five_numbers/vijfniveau.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/five_numbers/teksten.h"
#include "frame/muziek.h"
#include "platform/numbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>

namespace tallimo {

namespace T = oefentekst;
namespace V = vijftekst;
using namespace kleur;

namespace {

// The number labels in the order N1 .. N5, matching the index of Vijf. maakOefening writes and
// reads them by this index.
const QString operanden[5] = {QStringLiteral("lblOperand1"), QStringLiteral("lblOperand2"), QStringLiteral("lblOperand3"),
                              QStringLiteral("lblOperand4"), QStringLiteral("lblOperand5")};
// The countdown over the place of the length choice.
const QString tijdvakken[4] = {QStringLiteral("lblTijd"), QStringLiteral("lblTijd2"), QStringLiteral("lblTijd3"),
                               QStringLiteral("ProgressBar1")};

// The colour of the first "+" of the staircase. It is defined here because it is not taken from
// kleur.
constexpr QRgb bleekgeel = 0xFFFF80;

} // namespace

// A limit of 60 ticks, with the interval picked by series length through intervalPerAantal(500,
// 1000). The counter is reset to zero at each start. When time runs out, cmdControle and
// cmdVolgende are hidden, so no further answer can be checked.
Klokregels vijfklok()
{
    return {.limiet = 60,
            .interval = intervalPerAantal(500, 1000),
            .teller = Tellerregel::NulBijStart,
            .resterend = QStringLiteral("lblTijd"),
            .basis = 60,
            .naTijdOpVerborgen = {QStringLiteral("cmdControle"), QStringLiteral("cmdVolgende")}};
}

// ---------------------------------------------------------------- the board

const Vijfindeling& rijIndeling()
{
    // Built once. The operands stand 2280 twips apart with a "+" 1320 after each, and "=" and a
    // red "?" sit below the middle of the row.
    static const Vijfindeling b = {
        {"lblOperand1", 960, 1200},
        {"lblOperator1", 2280, 1200, V::plus},
        {"lblOperand2", 3240, 1200},
        {"lblOperator2", 4560, 1200, V::plus},
        {"lblOperand3", 5520, 1200},
        {"lblOperator3", 6840, 1200, V::plus},
        {"lblOperand4", 7800, 1200},
        {"lblOperator4", 9120, 1200, V::plus},
        {"lblOperand5", 10080, 1200},
        {"Label1", 5160, 2880, V::is},
        {"Label2", 6000, 2400, V::vraagteken, rood},
    };
    return b;
}

Vijfindeling trapIndeling(int zakking)
{
    // Returned by value because each call may shift it. For example, trapIndeling(120) puts
    // lblOperand3 at top 2400 instead of 2280.
    Vijfindeling b = {
        {"lblOperand1", 960, 1200},
        {"lblOperator1", 2040, 1200, V::maal},
        {"lblOperand2", 2880, 1200},
        {"lblOperator2", 4680, 1200, V::plus, bleekgeel},
        {"lblOperand3", 4560, 2280},
        {"lblOperator3", 4680, 3360, V::plus, lichtgroen},
        {"lblOperand4", 6120, 3360},
        {"lblOperator4", 7200, 3360, V::maal},
        {"lblOperand5", 8040, 3360},
        {"Label1", 9240, 3480, V::is},
        {"Label2", 9960, 2880, V::vraagteken, rood},
    };
    // Every label moves, the "=" and "?" included, so the staircase keeps its shape.
    for (Vijfplaats& p : b)
        p.boven += zakking;
    return b;
}

DesignTable vijfOntwerp(const Niveau& niveau, const Vijfopmaak& opmaak)
{
    // z moves only lblCijfer2 and txtTotaal; the board labels were already shifted by
    // trapIndeling. Level c gives 120 to both.
    const int z = opmaak.zakking;
    DesignTable t = {
        Ctl::label("lblReken", T::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::image("imgBord").at(360, 600, 11415, 5775).storedPic(opmaak.bord),
    };
    for (const Vijfplaats& p : opmaak.indeling) {
        // Operand labels start with the caption "0" and are 1095 wide at size 48. The "?" is 1215
        // x 1575 at size 72, and the signs are 855 x 975 at size 48.
        const bool getal = p.naam.startsWith(QStringLiteral("lblOperand"));
        const bool vraag = p.naam == QStringLiteral("Label2");
        ControlDef d = Ctl::label(p.naam, getal ? V::beginGetal : p.tekst)
                           .at(p.links, p.boven, getal ? 1095 : vraag ? 1215 : 855, vraag ? 1575 : 975)
                           .fore(p.kleur).font(vraag ? 72 : 48, Bold).centred().clear();
        t.push_back(d);
    }
    const DesignTable antwoord = {
        Ctl::label("lblCijfer2", V::tikHier).at(840, 4800 + z, 4335, 555).fore(wit).font(18, Bold).centred().clear()
            .hidden(),
        Ctl::textBox("txtTotaal").at(5160, 4440 + z, 1935, 1155).fore(blauw).back(lichtgeel).font(48, Bold).centred()
            .hidden(),
        Ctl::label("lblHoeveel", T::hoeveel).at(360, 6480, 4935, 495).fore(blauw).font(18, Bold),
    };
    t.insert(t.end(), antwoord.begin(), antwoord.end());
    // every length has its place; none is ticked (opt0 is), those not offered stand hidden
    for (ControlDef d : telkeuzerij(aantallen10_20_50, {.links = 360, .boven = 6960})) {
        d.ticked(false);
        // An option is hidden when no Telkeuze of the level carries its name. Level c offers 10
        // and 20, so opt50 keeps its place but stays hidden.
        if (std::none_of(niveau.aantallen.begin(), niveau.aantallen.end(), [&](const Telkeuze& k) { return k.naam == d.name; }))
            d.hidden();
        t.push_back(d);
    }
    // cmdControle, cmdVolgende and cmdNogEens share the spot 5400, 6600; the click handlers swap
    // their visibility.
    const DesignTable rest = {
        Ctl::option("opt0", V::geen).at(2880, 6960, 735, 375).fore(donkerrood).font(14.25, Bold).hidden().ticked(),
        Ctl::button("cmdControle", T::juist).at(5400, 6600, 1455, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdVolgende", T::volgendeOntwerp).at(5400, 6600, 1455, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::button("cmdNogEens", T::nogEens).at(5400, 6600, 1455, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::button("cmdEinde", niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75),
        muziekKnop(),
        Ctl::button("cmdHelp", T::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::image("imgFout").at(4320, 7440, 480, 480).storedPic("fout.png").hidden(),
        Ctl::image("imgGoed").at(4800, 7440, 480, 480).storedPic("goed.png").hidden(),
        Ctl::image("imgImage").at(8760, 6720, 615, 615).hidden(),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(opmaak.sterren),
        Ctl::label("lblS1", T::jeScore).at(9360, 6960, 2175, 375).fore(blauw).font(15.75, Bold).centred(),
        Ctl::label("lblScore").at(8880, 7440, 975, 615).fore(helderblauw).back(geel).font(26.25, Bold).centred(),
        Ctl::label("lblC2", T::op).at(9840, 7440, 855, 615).fore(rood).back(geel).font(24, Bold).centred(),
        Ctl::label("lblMaxScore", V::beginGetal).at(10680, 7440, 855, 615).fore(helderblauw).back(geel).font(26.25, Bold)
            .centred(),
        Ctl::hiddenText("txtAantal"),
        Ctl::hiddenText("txtOpdracht"),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // Only levels with a clock get these controls. They lie over lblHoeveel and the length
    // options, which lengteKeuze hides once a series starts.
    if (niveau.klok) {
        const DesignTable klok = {
            Ctl::label("lblTijd2", V::jeHebtNog).at(360, 6480, 2175, 495).fore(blauw).font(18, Bold).clear().hidden(),
            Ctl::label("lblTijd", V::tijdOntwerp).at(2640, 6360, 615, 495).fore(blauw).back(lichtgeel).font(18, Bold)
                .centred().hidden(),
            Ctl::label("lblTijd3", V::seconden).at(3360, 6480, 2055, 495).fore(blauw).font(18, Bold).clear().hidden(),
            Ctl::progressBar("ProgressBar1").at(360, 6960, 4935, 375).range(0, 100, 0).hidden(),
            Ctl::hiddenText("txtTimer"),
            Ctl::timer("Timer1", 0, false),
        };
        t.insert(t.end(), klok.begin(), klok.end());
    }
    return t;
}

// ---------------------------------------------------------------- the level

Vijfniveau::Vijfniveau()
{
    // Hides the countdown labels and bar when the clock emits voorTijdOpBericht.
    connect(&klok(), &Reeksklok::voorTijdOpBericht, this, [this] { toonTijd(false); });
}

void Vijfniveau::wire()
{
    Niveaubasis::wire();
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdVolgende"), [this] { cmdVolgende_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
}

void Vijfniveau::formLoad()
{
    // Clears the counters and the score display before the first series. The frame is set only on
    // a clock level, and the null check covers a design without lblTijd.
    nulScore();
    if (niveau().klok)
        if (QLabel* vak = lbl(QStringLiteral("lblTijd"))) // the countdown in a box
            vak->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void Vijfniveau::telkeuze(const Telkeuze& keuze)
{
    // The base handles the choice first, so startReeks can read the chosen length back through
    // leesReekslengte.
    Niveaubasis::telkeuze(keuze);
    startReeks();
}

void Vijfniveau::lengteKeuze(bool zichtbaar)
{
    setVisible(QStringLiteral("lblHoeveel"), zichtbaar);
    for (const Telkeuze& k : niveau().aantallen)
        setVisible(k.naam, zichtbaar);
}

void Vijfniveau::startReeks()
{
    // Clears the previous answer and hides the length choice so it cannot change during the
    // series. The length is read before the draw and before the clock starts, since the tick
    // interval depends on it.
    setText(QStringLiteral("txtTotaal"), {});
    setVisible(QStringLiteral("lblCijfer2"), true);
    setVisible(QStringLiteral("txtTotaal"), true);
    lengteKeuze(false);
    leesReekslengte();
    maakOefening();
    setVisible(QStringLiteral("cmdControle"), true);
    setFocusTo(QStringLiteral("txtTotaal"));
    if (niveau().klok)
        startKlok();
}

void Vijfniveau::maakOefening()
{
    // The numbers are written to the board and read back, so txtOpdracht holds the value of
    // exactly what is shown. For example, Trap with 3, 4, 10, 2, 5 gives 3 x 4 + 10 + 2 x 5 = 32.
    const Vijf getallen = trekVijf(opmaak().vorm);
    for (int k = 0; k < 5; ++k)
        setText(operanden[k], str(getallen[k]));
    // The value is that of the expression the board shows.
    Vijf opBord{};
    for (int k = 0; k < 5; ++k)
        opBord[k] = text(operanden[k]).toInt();
    setText(QStringLiteral("txtOpdracht"), str(waarde(opmaak().vorm, opBord)));
}

void Vijfniveau::cmdControle_Click()
{
    // The attempt counts before the comparison. Because the comparison is exact text, an empty box
    // or "032" counts as wrong against "32".
    ++aantalGemaakt;
    const bool goed = juistAntwoord(text(QStringLiteral("txtTotaal")), text(QStringLiteral("txtOpdracht")));
    if (goed)
        ++aantalJuist;
    toonTeken(goed);
    toonScore();
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdVolgende"), true);
}

void Vijfniveau::cmdVolgende_Click()
{
    // While fewer than maxAantalOefeningen exercises are done, a new expression replaces the old
    // one. In a series of 10, the click after the tenth check goes on to the ending below.
    if (aantalGemaakt < maxAantalOefeningen) {
        setText(QStringLiteral("txtTotaal"), {});
        setFocusTo(QStringLiteral("txtTotaal"));
        maakOefening();
        setVisible(QStringLiteral("cmdControle"), true);
        setVisible(QStringLiteral("cmdVolgende"), false);
        return;
    }
    // On a clock level the clock is asked to stop, and the countdown is hidden and reset to "60"
    // before the closing message.
    if (niveau().klok) {
        klok().vraagStop();
        toonTijd(false);
        setText(QStringLiteral("lblTijd"), V::tijdOntwerp);
    }
    // When melding returns false, the buttons are left as they are, so cmdVolgende stays shown.
    if (!melding(T::tenEinde, T::eindeTitel))
        return;
    setVisible(QStringLiteral("cmdVolgende"), false);
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdNogEens"), true);
}

void Vijfniveau::cmdNogEens_Click()
{
    // Back to the length choice: the answer line and imgImage are hidden, the options shown again,
    // the score cleared and any clock stopped.
    setVisible(QStringLiteral("cmdNogEens"), false);
    setVisible(QStringLiteral("imgImage"), false);
    setVisible(QStringLiteral("lblCijfer2"), false);
    setVisible(QStringLiteral("txtTotaal"), false);
    lengteKeuze(true);
    if (auto* geen = ctl<QAbstractButton>(QStringLiteral("opt0")))
        geen->setChecked(true); // no length marked: each one starts a series
    nulScore();
    if (niveau().klok)
        klok().vraagStop();
    if (const Telkeuze* eerste = eersteTelkeuze())
        setFocusTo(eerste->naam); // a length starts the next series
}

void Vijfniveau::nulScore()
{
    wisTellers();
    toonScore();
}

void Vijfniveau::startKlok()
{
    // Clears the stop request left by vraagStop at the end of a series or in cmdNogEens, before
    // the clock starts again.
    klok().wisStopverzoek();
    klok().start(); // Timer1 at the interval for the length
    toonTijd(true);
}

void Vijfniveau::toonTijd(bool zichtbaar)
{
    // The three countdown labels and the bar are shown or hidden together.
    for (const QString& naam : tijdvakken)
        setVisible(naam, zichtbaar);
}

} // namespace tallimo
