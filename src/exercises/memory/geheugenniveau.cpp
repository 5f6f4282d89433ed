/*
 * Builds the memory game's screen and runs a game on it. The design puts the board first, then the
 * instructions, the operation buttons, the optional range slider, the start, check and again
 * buttons and the score. A game runs in order: formLoad resets; an operation button records
 * randomOperator and shows the level's settings; cmdGenereer fills the fifteen slots and opens the
 * tiles. Tile clicks pair up through txtBeeldA, txtBeeldB and the marks, and Timer1 closes unfound
 * pairs again. cmdControle scores the answer boxes and cmdNogEens resets.
 */
#include "exercises/memory/geheugenniveau.h"

#include "exercises/common/bereik.h"
#include "exercises/common/keuzes.h"
#include "exercises/common/generatoren.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/memory/oefeningen.h"
#include "exercises/memory/teksten.h"
#include "frame/muziek.h"
#include "platform/numbers.h"
#include "platform/slider.h"

#include <QProgressBar>

namespace tallimo {

namespace T = oefentekst;
namespace G = geheugentekst;
using namespace kleur;

namespace {

// HScroll2 sets the range and HScroll1 the time. Each is touched only when the level's matching
// flag is set.
const QString maximumSchuif = QStringLiteral("HScroll2");
const QString tijdSchuif = QStringLiteral("HScroll1");
// The two instruction labels: cmdGenereer shows them and formLoad hides them again.
const QString bewerkingOpdracht[] = {QStringLiteral("lblOpdracht"), QStringLiteral("lblOpdracht2")};

} // namespace

DesignTable geheugenOntwerp(const Geheugen& g)
{
    // The board goes first, so the rest of the screen follows its lines in the table.
    DesignTable t = bordOntwerp(g.bord);
    const DesignTable scherm = {
        Ctl::label("lblOpdracht", g.opdracht).at(360, 6960, 7935, 375).fore(0xFF0000).font(15.75, Bold).hidden(),
        Ctl::label("lblOpdracht2", G::opdracht2).at(7920, 5880, 3975, 495).fore(0xFF0000).font(18, Bold).hidden(),
        Ctl::label("lblReken", T::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::label("lblBewerking", T::kiesBewerking).at(7920, 3840, 3735, 495).fore(blauw).font(18, Bold),
    };
    t.insert(t.end(), scherm.begin(), scherm.end());
    // The four operation buttons sit 960 twips apart, at x = 7920, 8880, 9840 and 10800.
    for (int i = 0; i < 4; ++i)
        t.push_back(Ctl::button(bewerkingsknoppen[i]).at(7920 + 960 * i, 4320, 735, 495).font(18, Bold));
    if (g.maximumSchuif) {
        // "Oefeningen tot :" fills its place to a pixel; the label reaches to the box
        // beside it, so that the colon never goes onto a line of its own.
        t.push_back(Ctl::label("lblMaximum", G::oefeningenTot).at(7920, 4920, 2880, 495).fore(blauw).font(18, Bold).hidden());
        t.push_back(Ctl::textBox("txtMaximum", QStringLiteral("100")).at(10800, 4920, 735, 465).fore(blauw).back(achtergrond)
                        .font(18, Bold).centred().hidden());
        t.push_back(Ctl::hscroll(maximumSchuif).at(8760, 5400, 2055, 375).range(10, 100, 20).steps(10, 10).hidden());
    } else {
        // Without the slider the maximum stays at a hidden "100", which cmdGenereer reads as it
        // is.
        t.push_back(Ctl::hiddenText("txtMaximum", QStringLiteral("100")));
    }
    // cmdGenereer, cmdControle and cmdNogEens share one spot, and the game shows only one of them
    // at a time.
    const DesignTable rest = {
        Ctl::button("cmdGenereer", G::starten).at(9120, 6360, 1695, 615).back(lichtgroen).font(15.75),
        Ctl::button("cmdControle", T::juist).at(9120, 6360, 1695, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdNogEens", T::nogEens).at(9120, 6360, 1695, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::label("lblS1", T::jeScore).at(8880, 6960, 2175, 375).fore(blauw).font(15.75, Bold).centred(),
        Ctl::label("lblScore").at(8880, 7440, 975, 615).fore(0x0000FF).back(geel).centred().font(26.25, Bold),
        Ctl::label("lblC2", T::op).at(9840, 7440, 855, 615).fore(0xFF0000).back(geel).centred().font(24, Bold),
        Ctl::label("lblMaxScore", G::maxScore).at(10680, 7440, 855, 615).fore(0x0000FF).back(geel).centred().font(26.25, Bold),
        muziekKnop(),
        Ctl::button("cmdHelp", T::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", g.niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(g.sterren),
        Ctl::hiddenText("txtKnop"),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // A level with a clock also gets its hidden stop request box and its timer, created with
    // interval 0.
    if (g.niveau.klok) {
        t.push_back(Ctl::hiddenText(g.niveau.klok->stopverzoek));
        t.push_back(Ctl::timer(g.niveau.klok->timer, 0, false));
    }
    return t;
}

// ---------------------------------------------------------------- the screen

void Geheugenniveau::wire()
{
    // The base wiring runs first, then this level's controls are connected.
    Niveaubasis::wire();
    const Geheugen& g = geheugen();
    koppelSchermtimer(QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    for (int k = 1; k <= aantalParen; ++k) {
        // Each tile handler receives its pair number k, so it knows the pair without reading the
        // control's name.
        onClick(vlakNaam('B', k), [this, k] { cmdBeeldB_Click(k); });
        onClick(vlakNaam('A', k), [this, k] { cmdBeeldA_Click(k); });
        for (const char kant : {'A', 'B'})
            if (QWidget* vlak = control(vlakNaam(kant, k)))
                vlak->setFocusPolicy(Qt::TabFocus); // a click (or a double click) leaves the focus where it was
    }
    // Button i sends code i + 1, so the operations are numbered 1..4, the range that bereken and
    // bewerkingsknoppen[code - 1] rely on.
    for (int i = 0; i < 4; ++i)
        onClick(bewerkingsknoppen[i], [this, i] { bewerkingsknop(i + 1); });
    if (g.maximumSchuif)
        koppelBereikSchuif(*this, maximumSchuif);
    if (g.tijdSchuif)
        connect(ctl<Slider>(tijdSchuif), &Slider::changed, this, [this](int waarde) { setText(QStringLiteral("lblTijd"), str(waarde)); });
    onClick(QStringLiteral("cmdGenereer"), [this] { cmdGenereer_Click(); });
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
}

// The load handler, also the reset of "&Nog eens" and of a start without an operation.
void Geheugenniveau::formLoad()
{
    const Geheugen& g = geheugen();
    // Clears every slot's operands and results, disables the tiles and empties the pair memory and
    // txtKnop. A new start therefore needs a fresh operation choice.
    wisRijen();
    blokkeerVlakken();
    setText(QStringLiteral("txtKnop"), {});
    toonBewerkingsknoppen(*this);
    laadBewerkingsprenten(bewerkingsprenten);
    // The range slider goes back to its own minimum.
    if (g.maximumSchuif)
        if (auto* schuif = ctl<Slider>(maximumSchuif))
            zetBereikSchuif(*this, schuif->minimum(), maximumSchuif);
    // The time slider returns to its minimum, and lblTijd is set directly to the same value.
    if (Slider* s = g.tijdSchuif ? ctl<Slider>(tijdSchuif) : nullptr) {
        s->setValue(s->minimum());
        setText(QStringLiteral("lblTijd"), str(s->minimum()));
    }
    // A clock that counts down shows its base again; for level c that is "90".
    if (g.niveau.klok && !g.niveau.klok->resterend.isEmpty())
        setText(g.niveau.klok->resterend, str(g.niveau.klok->basis));
    setText(QStringLiteral("lblScore"), {});
    // aantalJuist restarts at 0 here, and cmdNogEens sets it to 0 again after calling this.
    aantalJuist = 0;
    setEnabled(QStringLiteral("cmdGenereer"), true);
    setVisible(QStringLiteral("cmdGenereer"), true);
    // As at the first load, nothing that the choice and the game showed stays in view.
    for (const QString& naam : g.instellingen)
        setVisible(naam, false);
    for (const QString& naam : bewerkingOpdracht)
        setVisible(naam, false);
    if (g.niveau.klok)
        setVisible(g.niveau.klok->balk, false);
}

// ---------------------------------------------------------------- the board

void Geheugenniveau::activeerVlakken()
{
    for (const char kant : {'A', 'B'})
        for (int k = 1; k <= aantalParen; ++k)
            setEnabled(vlakNaam(kant, k), true);
}

void Geheugenniveau::blokkeerVlakken()
{
    for (const char kant : {'A', 'B'})
        for (int k = 1; k <= aantalParen; ++k)
            setEnabled(vlakNaam(kant, k), false);
    // Clearing txtBeeldA, txtBeeldB and every mark forgets all the pairs found so far.
    setText(QStringLiteral("txtBeeldA"), {});
    setText(QStringLiteral("txtBeeldB"), {});
    for (int k = 1; k <= aantalParen; ++k)
        setText(merkNaam(k), {});
}

void Geheugenniveau::wisRijen()
{
    // The six boxes of both sides are cleared in each of the fifteen slots. The answer boxes are
    // left to cmdNogEens.
    static const QString vakken[] = {QStringLiteral("txtWaarde1A"), QStringLiteral("txtWaarde1B"), QStringLiteral("txtWaarde2A"),
                                     QStringLiteral("txtWaarde2B"), QStringLiteral("txtResultaatA"), QStringLiteral("txtResultaatB")};
    for (int i = 0; i < aantalParen; ++i)
        for (const QString& vak : vakken)
            setText(vak, {}, i);
}

void Geheugenniveau::cmdBeeldB_Click(int k)
{
    // Hides the tile, records k and marks pair k when the last A tile opened has the same number.
    // Example: after A4, a click on B4 marks 4, while B9 marks nothing. txtBeeldA and txtBeeldB
    // are cleared only in blokkeerVlakken, not between turns.
    setVisible(vlakNaam('B', k), false);
    setText(QStringLiteral("txtBeeldB"), str(k));
    if (text(QStringLiteral("txtBeeldA")) == text(QStringLiteral("txtBeeldB")))
        setText(merkNaam(k), str(k));
}

void Geheugenniveau::cmdBeeldA_Click(int k)
{
    // Works like the B side, but only an A click shows the verdict. Opening A7 and then B7 marks
    // pair 7, yet no verdict appears until the next A tile.
    setVisible(vlakNaam('A', k), false);
    setText(QStringLiteral("txtBeeldA"), str(k));
    if (text(QStringLiteral("txtBeeldA")) == text(QStringLiteral("txtBeeldB")))
        setText(merkNaam(k), str(k));
    toonKeuze();
}

void Geheugenniveau::toonKeuze()
{
    // The verdict compares the last two numbers. Before any B click txtBeeldB is empty, so the
    // first A tile reads as wrong.
    const bool juist = text(QStringLiteral("txtBeeldA")) == text(QStringLiteral("txtBeeldB"));
    setText(QStringLiteral("lblKeuze"), juist ? G::juist : G::opnieuw);
    setVisible(QStringLiteral("lblKeuze"), true);
}

bool Geheugenniveau::gevonden(int k) { return !text(merkNaam(k)).isEmpty(); }

// Closes the tiles of the pairs not found; once a pair is found the answer boxes show
// (those under closed tiles stay covered).
void Geheugenniveau::Timer1_Timer()
{
    // The verdict label disappears on each tick, whatever the state of the pairs.
    setVisible(QStringLiteral("lblKeuze"), false);
    for (int k = 1; k <= aantalParen; ++k) {
        if (gevonden(k)) {
            for (int i = 0; i < aantalParen; ++i)
                setVisible(QStringLiteral("txtAntwoord"), true, i);
        } else {
            setVisible(vlakNaam('A', k), true);
            setVisible(vlakNaam('B', k), true);
        }
    }
}

// ---------------------------------------------------------------- the choice

// The choice stays in view, disabled; only the reset brings the others back.
void Geheugenniveau::bewerkingsknop(int code)
{
    // Hides the four buttons, shows the level's settings and keeps the code 1..4 in randomOperator
    // for the draw and for bereken.
    verbergBewerkingsknoppen(*this);
    for (const QString& naam : geheugen().instellingen)
        setVisible(naam, true);
    toonGekozenBewerking(*this, code);
    randomOperator = static_cast<std::int16_t>(code);
}

// ---------------------------------------------------------------- a game

void Geheugenniveau::cmdGenereer_Click()
{
    const Geheugen& g = geheugen();
    // A stop request left by the previous check is cleared before the new game starts.
    if (g.niveau.klok)
        klok().wisStopverzoek();
    if (g.maximumSchuif)
        setText(QStringLiteral("txtMaximum"), str(bereikSchuifWaarde(*this, maximumSchuif)));
    wisRijen();
    // An empty txtKnop stops the start with a message. When melding returns true, the screen is
    // reset.
    if (text(QStringLiteral("txtKnop")).isEmpty()) {
        if (melding(T::kiesEerst, T::oeps))
            formLoad();
        return;
    }
    activeerVlakken();
    if (g.maximumSchuif)
        setVisible(maximumSchuif, false);
    if (g.tijdSchuif) {
        setVisible(tijdSchuif, false);
        setVisible(QStringLiteral("lblTijd"), false);
    }
    if (g.niveau.klok)
        setVisible(g.niveau.klok->balk, true);
    for (const QString& naam : bewerkingOpdracht)
        setVisible(naam, true);

    const int M = text(QStringLiteral("txtMaximum")).toInt();
    // Each of the fifteen slots gets its own draw. A slot whose draw gives nothing keeps the empty
    // boxes that wisRijen left.
    for (int i = 0; i < aantalParen; ++i)
        if (const std::optional<Oefening> o = trekOefening(M, randomOperator, Herstel::Eenmaal)) // a single repair always gives one
            schrijfOefening(i, o->a, o->b, QString::fromLatin1(o->teken));
    // Only codes 1..4 compute results, since bereken indexes bewerkingsknoppen with code - 1.
    if (randomOperator >= 1 && randomOperator <= 4)
        bereken(randomOperator);
    setVisible(QStringLiteral("cmdGenereer"), false);
    setEnabled(QStringLiteral("cmdGenereer"), false);
    setEnabled(QStringLiteral("cmdControle"), true);
    setVisible(QStringLiteral("cmdControle"), true);
    setFocusTo(vlakNaam('B', 1)); // a red tile, the first the child opens: Enter or Space never ends the game there
    if (g.niveau.klok)
        klok().start();
}

void Geheugenniveau::schrijfOefening(int i, int a, int b, const QString& teken)
{
    setText(QStringLiteral("txtWaarde1A"), str(a), i);
    setText(QStringLiteral("txtWaarde1B"), str(a), i);
    setText(QStringLiteral("txtWaarde2A"), str(b), i);
    setText(QStringLiteral("txtWaarde2B"), str(b), i);
    setText(QStringLiteral("lblOperatorA"), teken, i);
    setText(QStringLiteral("lblOperatorB"), teken, i);
}

// The results from the operand texts as written; a step that fails leaves its boxes.
void Geheugenniveau::bereken(int bewerking)
{
    // Each slot's result comes from the A side's operand texts. When uitkomst gives nothing,
    // uitkomsten[i] also stays unchanged.
    for (int i = 0; i < aantalParen; ++i) {
        const std::optional<int> r =
            uitkomst(text(QStringLiteral("txtWaarde1A"), i), text(QStringLiteral("txtWaarde2A"), i), bewerking);
        if (!r)
            continue;
        uitkomsten[i] = static_cast<std::int16_t>(*r);
        setText(QStringLiteral("txtResultaatA"), str(*r), i);
        setText(QStringLiteral("txtResultaatB"), str(*r), i);
    }
    setVisible(QStringLiteral("cmdGenereer"), false);
    // Hides the chosen operation's button, so bewerking must be 1..4.
    setVisible(bewerkingsknoppen[bewerking - 1], false);
}

// One check per game: 2 points for every answer box that reads exactly its result.
void Geheugenniveau::cmdControle_Click()
{
    setVisible(QStringLiteral("cmdControle"), false); // hidden first: its focus goes on to the spot's next button
    setEnabled(QStringLiteral("cmdControle"), false);
    setEnabled(QStringLiteral("cmdNogEens"), true);
    setVisible(QStringLiteral("cmdNogEens"), true);
    // The clock is only asked to stop, and the scoring goes ahead at once.
    if (niveau().klok)
        klok().vraagStop();
    // The texts are compared exactly, so "07" against "7" scores nothing, and an empty answer
    // scores in a slot whose result stayed empty. Fifteen matches give 30.
    for (int i = 0; i < aantalParen; ++i)
        if (text(QStringLiteral("txtAntwoord"), i) == text(QStringLiteral("txtResultaatA"), i))
            aantalJuist = static_cast<std::int16_t>(aantalJuist + 2);
    toonScore();
}

void Geheugenniveau::cmdNogEens_Click()
{
    // formLoad resets the screen but not the answer boxes, so they are emptied and hidden here.
    formLoad();
    if (niveau().klok)
        klok().vraagStop();
    setVisible(QStringLiteral("cmdNogEens"), false);
    setEnabled(QStringLiteral("cmdNogEens"), false);
    for (int i = 0; i < aantalParen; ++i) {
        setText(QStringLiteral("txtAntwoord"), {}, i);
        setVisible(QStringLiteral("txtAntwoord"), false, i);
    }
    aantalJuist = 0;
}

} // namespace tallimo
