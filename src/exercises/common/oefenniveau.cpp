/*
 * Runs the one-exercise-at-a-time cycle of a level: wiring its buttons and the answer box's digit
 * filter, loading or reloading the screen, starting each exercise and checking the answer.
 * formLoad resets the series, or a fixed-length series when vasteReeks is set. cmdGenereer_Click
 * tests the start conditions, locks the choices and asks trekOpgave for an exercise.
 * cmdControle_Click reads the answer through leesAntwoord and compares it with verwachtAntwoord.
 * The steps share state: aantalGemaakt against maxAantalOefeningen, aantalPogingen against
 * maxPogingen, randomOperator (1..4) choosing the generator, and oplossing kept from the last
 * exercise drawn, while virtual hooks let a level change single steps.
 */
#include "exercises/common/oefenniveau.h"

#include "exercises/common/keuzes.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "platform/numbers.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace tallimo {

namespace T = oefentekst;

namespace {

// True when every character is an ASCII digit 0..9; an empty text also passes, so emptying the box
// is never refused.
bool alleenCijfers(const QString& tekst)
{
    for (const QChar c : tekst)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The digit filter's rule for one key: true when the key may reach the answer box.
// Digits, Backspace and Enter pass; so do keys that type nothing (arrows, Delete, Tab,
// Shift...). Any other character, and every Ctrl+letter (copy, cut, paste...), is refused.
bool toegelaten(const QKeyEvent* k)
{
    // Editing keys are let through before the Ctrl test, so Backspace, Delete or Tab pass even
    // with Ctrl held.
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default: break;
    }
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    // Ctrl+letter is refused whether or not it types a character, which also stops Ctrl+V from
    // pasting.
    if (ctrl && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
        return false;
    const QString t = k->text();
    // A key with no text (arrows, Shift, function keys) writes nothing into the box, so it passes.
    if (t.isEmpty())
        return true;
    // Only one digit without Ctrl passes; for example 'a', '-' or a text of two characters is
    // refused.
    return t.size() == 1 && t[0] >= u'0' && t[0] <= u'9' && !ctrl;
}

} // namespace

// ---------------------------------------------------------------- screen and wiring

void Oefenniveau::wire()
{
    // The lean base wires its own controls first; the cycle's handlers are then added beside them.
    Niveaubasis::wire();
    const Cyclus& c = cyclus();
    // chkPoging is only in the design table of a two-attempt level, so it is only wired there.
    if (tweePogingen())
        onClick(QStringLiteral("chkPoging"), [this] { chkPoging_Click(); });
    if (metBewerking())
        for (int i = 0; i < 4; ++i)
            if (zoek(bewerkingsknoppen[i])) // a level that draws its operation may have none
                onClick(bewerkingsknoppen[i], [this, i] { bewerkingsknop(i + 1); });
    onClick(QStringLiteral("cmdGenereer"), [this] { cmdGenereer_Click(); });
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
    // The digit filter, on a typed answer read as a number (exact text has none).
    if (c.antwoordvorm != Antwoordvorm::Tekst)
        if (QLineEdit* vak = txt(c.antwoordvak)) { // none on a level without a typed answer
            // The filter is installed on this object, so the eventFilter below sees the box's key
            // presses; textEdited fires only on user edits, not on setText, so emptying the box
            // from code does not start the check again.
            vak->installEventFilter(this);
            connect(vak, &QLineEdit::textEdited, this, &Oefenniveau::antwoordBewerkt);
        }
}

void Oefenniveau::laadAfbeeldingen() { laadBewerkingsprenten(bewerkingsprenten); }

void Oefenniveau::formLoad()
{
    const Niveau& n = niveau();
    // A fixed series takes its own load and skips the count options and the series reset.
    if (cyclus().vasteReeks > 0) {
        laadVasteReeks();
        return;
    }
    laadAfbeeldingen();
    keuzesVrijgeven(true);
    if (tweePogingen())
        maxPogingen = gevinkt(QStringLiteral("chkPoging")) ? 2 : 1;
    // The length goes back to the first count option, which is ticked too, before initialiseerForm
    // reads it from txtAantal.
    setText(QStringLiteral("txtAantal"), n.aantallen.front().tekst);
    if (auto* eerste = ctl<QAbstractButton>(n.aantallen.front().naam))
        eerste->setChecked(true); // the marked option agrees with the length again
    laadExtra();
    setText(QStringLiteral("lblScore"), {});
    setText(QStringLiteral("cmdGenereer"), startTekst());
    initialiseerForm();
    if (tweePogingen()) {
        aantalPogingen = 0;
        setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
    if (metBewerking()) {
        setText(cyclus().bewerkingsvak, {});
        setText(QStringLiteral("lblOperator"), {});
    }
}

// The load of a fixed series: the operation buttons back, the score and the count at 0,
// "Starten" on the spot; no count options and no initialiseerForm.
void Oefenniveau::laadVasteReeks()
{
    const Cyclus& c = cyclus();
    laadAfbeeldingen();
    // Only a level whose operation comes from the buttons empties its chosen operation and shows
    // the buttons again.
    if (c.bron == Bewerkingsbron::Knoppen) {
        setText(c.bewerkingsvak, {});
        toonBewerkingsknoppen(*this);
    }
    laadExtra();
    wisTellers();
    setText(QStringLiteral("lblScore"), {});
    setEnabled(QStringLiteral("cmdGenereer"), true);
    setVisible(QStringLiteral("cmdGenereer"), true);
    setText(QStringLiteral("cmdGenereer"), startTekst());
    // On a fixed series txtAantal shows the count made after wisTellers, not the length;
    // telGemaakt keeps it current.
    setText(QStringLiteral("txtAantal"), str(aantalGemaakt));
    // The length comes from vasteReeks, not txtAantal; for example, vasteReeks 10 gives a series
    // of ten exercises.
    maxAantalOefeningen = static_cast<std::int16_t>(c.vasteReeks);
}

void Oefenniveau::initialiseerForm()
{
    leesReekslengte();
    setText(antwoordvak(), {});
    wisTellers();
    if (metBewerking()) {
        setText(QStringLiteral("lblOperand1"), {});
        setText(QStringLiteral("lblOperand2"), {});
    }
    // txtMaximum is rewritten on every reset; the default trekOpgave reads its M from it.
    setText(QStringLiteral("txtMaximum"), cyclus().maximum);
    if (metBewerking())
        setText(QStringLiteral("lblOperator"), {});
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdNogEens"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        for (const QString& k : bewerkingsknoppen)
            setVisible(k, true);
    initialiseerExtra();
}

void Oefenniveau::keuzesVrijgeven(bool vrij)
{
    // The count options are freed or locked under the attempt rule, then the level's own controls
    // through the keuzesVrij hook.
    telkeuzesVrij(vrij, cyclus().pogingen);
    keuzesVrij(vrij);
}

// ---------------------------------------------------------------- choices

void Oefenniveau::telkeuze(const Telkeuze& keuze)
{
    Niveaubasis::telkeuze(keuze);
    initialiseerForm();
    // The reset shows the four operation buttons again, so the choice is withdrawn too:
    // no series may run with an operation the screen does not show.
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        setText(cyclus().bewerkingsvak, {});
    naTelkeuze();
}

void Oefenniveau::chkPoging_Click()
{
    if (auto* box = ctl<QAbstractButton>(QStringLiteral("chkPoging")))
        box->setChecked(true); // once ticked it stays ticked
    // From now on two tries are allowed; txtPoging shows the tries already counted for the current
    // exercise.
    maxPogingen = 2;
    setText(QStringLiteral("txtPoging"), str(aantalPogingen));
}

void Oefenniveau::verbergBewerkingen()
{
    setText(cyclus().bewerkingsvak, {});
    for (const QString& k : bewerkingsknoppen)
        setVisible(k, false);
}

void Oefenniveau::bewerkingsknop(int code)
{
    // All buttons are hidden and the operation field is emptied, then only the chosen button is
    // shown. The field gets "1" so the default start test on it passes.
    verbergBewerkingen();
    setText(cyclus().bewerkingsvak, QStringLiteral("1"));
    setVisible(bewerkingsknoppen[code - 1], true);
    // code is 1..4: the index into bewerkingsknoppen and tekens, and the case in maakOpgave (1
    // addition, 2 subtraction, 3 multiplication, 4 division).
    randomOperator = static_cast<std::int16_t>(code);
    setText(QStringLiteral("lblOperator"), T::tekens[code - 1]);
}

// ---------------------------------------------------------------- start / next

void Oefenniveau::voorKeuzetest()
{
    setFocusTo(antwoordvak());
}

void Oefenniveau::openAntwoord()
{
    setText(antwoordvak(), {});
}

void Oefenniveau::cmdGenereer_Click()
{
    const Cyclus& c = cyclus();
    // The stop request is cleared on every click; with Klokstart::Vooraan the clock starts before
    // any test, with NaOpgave only once the exercise is drawn.
    if (heeftKlok()) {
        klok().wisStopverzoek();
        if (c.klokstart == Klokstart::Vooraan)
            klok().start();
    }
    voorKeuzetest();
    // eindeVooraan places the end test before the start tests; otherwise it runs after the choices
    // are locked and the answer place is opened. With maxAantalOefeningen 10, the click after the
    // tenth exercise ends the series either way.
    if (c.eindeVooraan && aantalGemaakt >= maxAantalOefeningen) {
        reeksTenEinde();
        return;
    }
    // A failed start test leaves the choices unlocked, so the child can make the choice and click
    // again.
    if (!starttestenGeslaagd())
        return;
    keuzesVrijgeven(false);
    if (tweePogingen()) {
        aantalPogingen = 0;
        setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
    openAntwoord();
    // With bereikVanaf above 0, a failed bereikIngevuld stops the click here, with the choices
    // already locked.
    if (c.bereikVanaf > 0 && !bereikIngevuld(c.bereikVanaf))
        return;
    setText(QStringLiteral("cmdGenereer"), T::volgende);
    setVisible(QStringLiteral("imgImage"), false);
    if (!c.eindeVooraan && aantalGemaakt >= maxAantalOefeningen) {
        reeksTenEinde();
        return;
    }
    setVisible(QStringLiteral("cmdControle"), true);
    setVisible(QStringLiteral("cmdGenereer"), false);
    // A level that draws its operation picks a new one for each exercise, before trekOpgave uses
    // it.
    if (c.bron == Bewerkingsbron::Getrokken)
        randomOperator = static_cast<std::int16_t>(trekBewerking());
    trekOpgave();
    if (heeftKlok() && c.klokstart == Klokstart::NaOpgave)
        klok().start();
}

QString Oefenniveau::startTekst() const
{
    const QString& eigen = cyclus().starten;
    // An empty caption of the level falls back to the shared one.
    return eigen.isEmpty() ? T::starten : eigen;
}

bool Oefenniveau::starttestenGeslaagd()
{
    const Cyclus& c = cyclus();
    // A copy, so the default test added for button levels never changes the level's parameters.
    std::vector<Starttest> testen = c.starttesten;
    if (testen.empty() && c.bron == Bewerkingsbron::Knoppen)
        testen.push_back({c.bewerkingsvak, T::kiesEerst, T::oepsPunt});
    for (const Starttest& t : testen) {
        if (!text(t.vak).isEmpty())
            continue;
        // The first empty field stops the start; a test with NaStarttest::Laden reloads the
        // screen, but only when melding returns true.
        if (melding(t.bericht, t.titel) && t.daarna == NaStarttest::Laden)
            formLoad();
        return false;
    }
    return true;
}

void Oefenniveau::reeksTenEinde()
{
    // The clock is asked to stop before the end message is shown.
    if (heeftKlok())
        klok().vraagStop();
    voorEindbericht();
    // When melding returns false, the buttons stay as they are and naEindbericht does not run.
    if (!melding(T::tenEinde, T::eindeTitel))
        return;
    setVisible(QStringLiteral("cmdGenereer"), false);
    setVisible(QStringLiteral("cmdNogEens"), true);
    setEnabled(QStringLiteral("cmdNogEens"), true);
    setFocusTo(QStringLiteral("cmdNogEens")); // also from the answer box, where "Volgende" left it
    naEindbericht();
}

void Oefenniveau::naEindbericht()
{
    setText(QStringLiteral("lblOperand1"), {});
    setText(QStringLiteral("lblOperand2"), {});
}

void Oefenniveau::cmdNogEens_Click()
{
    // The whole screen is reloaded, and the clock is asked to stop after that.
    formLoad();
    if (heeftKlok())
        klok().vraagStop();
}

// ---------------------------------------------------------------- generators

void Oefenniveau::trekOpgave() { maakOpgave(text(QStringLiteral("txtMaximum")).toInt(), 2); }

void Oefenniveau::maakOpgave(int M, int lo)
{
    // A randomOperator outside 1..4 draws nothing, so the old operands and oplossing remain.
    switch (randomOperator) {
    case 1: maakOptelling(M, lo); break;
    case 2: toonOpgave(2, trekAftrekking(M, lo)); break;
    case 3: toonOpgave(3, trekVermenigvuldiging(M, lo)); break;
    case 4: toonOpgave(4, trekDeling(M, lo)); break;
    default: break;
    }
}

void Oefenniveau::maakOptelling(int M, int lo)
{
    Opgave opgave;
    // Only the addition generator is guarded here; the other three are called directly.
    try {
        opgave = trekOptelling(M, lo, cyclus().optelherstel);
    } catch (const std::invalid_argument& fout) {
        // A slip of the level's parameters, never of the child: told as a program fault
        // (as shipped: a log line), and no exercise is drawn.
        programFault(QStringLiteral("%1 (M %2, lo %3)").arg(QString::fromUtf8(fout.what())).arg(M).arg(lo));
        return;
    }
    toonOpgave(1, opgave);
}

void Oefenniveau::toonOpgave(int code, const Opgave& opgave)
{
    setText(QStringLiteral("lblOperand1"), str(opgave.a));
    setText(QStringLiteral("lblOperand2"), str(opgave.b));
    // oplossing is stored before naOpgave, so the hook can read or change it.
    oplossing = opgave.oplossing;
    naOpgave(code);
}

// ---------------------------------------------------------------- the check

std::optional<QString> Oefenniveau::leesAntwoord()
{
    const Cyclus& c = cyclus();
    const QString vak = antwoordvak();
    // Exact text is compared as it stands, with no number test and no messages.
    if (c.antwoordvorm == Antwoordvorm::Tekst)
        return text(vak);
    const ParsedAnswer antwoord = parseAnswer(text(vak));
    switch (antwoord.kind) {
    case ParsedAnswer::Number:
        // For example "007" reads "7" by default but stays "007" with GetalAlsGetypt, so it then
        // matches "7" only when typed without zeros in front.
        return c.antwoordvorm == Antwoordvorm::GetalAlsGetypt ? text(vak) : str(antwoord.value);
    case ParsedAnswer::Empty:
        // Each message uses the level's own text when it has one, else the shared one; an empty
        // answer only gets the focus back, since there is nothing to clear.
        if (melding(c.leegAntwoord.isEmpty() ? T::geefOplossing : c.leegAntwoord,
                    c.leegAntwoord.isEmpty() ? T::oepsPunt : c.leegTitel))
            setFocusTo(vak);
        break;
    case ParsedAnswer::NotANumber: // pasted or dropped text
        if (melding(T::enkelCijfers, T::foutTitel)) {
            setText(vak, {});
            setFocusTo(vak);
        }
        break;
    case ParsedAnswer::TooBig:
        if (melding(c.teGroot.isEmpty() ? T::teGroot : c.teGroot, c.teGroot.isEmpty() ? T::oeps : c.teGrootTitel)) {
            setText(vak, {});
            setFocusTo(vak);
        }
        break;
    }
    // Every refused case returns nothing, so cmdControle_Click stops after only telPoging has
    // counted.
    return std::nullopt;
}

QString Oefenniveau::verwachtAntwoord() { return str(oplossing); }

void Oefenniveau::nieuweKans()
{
    setText(antwoordvak(), {});
    setFocusTo(antwoordvak());
}

// For example, oplossing 42 gives " 42" followed by puntNa.
QString Oefenniveau::juistAntwoordTekst() { return QLatin1Char(' ') + verwachtAntwoord() + T::puntNa; }

void Oefenniveau::leegOpgave()
{
    if (metBewerking()) {
        setText(QStringLiteral("lblOperand1"), {});
        setText(QStringLiteral("lblOperand2"), {});
    }
    setText(antwoordvak(), {});
}

void Oefenniveau::cmdControle_Click()
{
    // The try is counted before the answer is read, so on a two-attempt level even a refused check
    // counts as a try.
    telPoging();
    const std::optional<QString> antwoord = leesAntwoord();
    if (!antwoord)
        return;
    if (*antwoord != verwachtAntwoord()) {
        // The counter is sampled before the wrong path runs, so a change during its boxes can be
        // seen after it.
        const int tijdOps = klok().tijdOps();
        foutAntwoord();
        // A box of the wrong path that the time-up (or leaving) overtook stopped it there.
        if (klok().tijdOps() == tijdOps && isLoaded())
            naOordeel(false);
        return;
    }
    // A right answer counts as made, shows the happy face and raises the score; the check button
    // gives way to "Volgende".
    telGemaakt();
    toonTeken(true);
    ++aantalJuist;
    toonScore();
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
    naOordeel(true);
}

void Oefenniveau::telGemaakt()
{
    ++aantalGemaakt;
    // Only a fixed series shows the count made in txtAantal.
    if (cyclus().vasteReeks > 0)
        setText(QStringLiteral("txtAantal"), str(aantalGemaakt));
}

void Oefenniveau::telPoging()
{
    if (tweePogingen()) {
        ++aantalPogingen;
        setText(QStringLiteral("txtPoging"), str(aantalPogingen));
    }
}

void Oefenniveau::foutAntwoord()
{
    // Both the attempt rule and the tick are needed; an unticked two-attempt level decides the
    // exercise on the first wrong answer.
    if (tweePogingen() && gevinkt(QStringLiteral("chkPoging"))) {
        controleerPogingen();
        return;
    }
    telGemaakt();
    toonTeken(false);
    // When melding returns false, the score, the exercise and the buttons stay as they stand.
    if (!melding(T::helaas + juistAntwoordTekst() + T::crlf + T::probeerVolgende))
        return;
    toonScore();
    leegOpgave();
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

void Oefenniveau::controleerPogingen()
{
    // With maxPogingen 2, the first wrong try gets a retry and returns at the next test (1 < 2);
    // on the second, aantalPogingen 2 is not below 2, so the exercise is decided.
    if (aantalPogingen == 1) {
        const QString titel = cyclus().nogEensTitel;
        if (!melding(T::probeerNogEens, titel.isEmpty() ? T::oeps : titel))
            return;
        nieuweKans();
    }
    if (aantalPogingen < maxPogingen)
        return;
    telGemaakt();
    // The sad face shows on used-up tries only where the level asks for it.
    if (cyclus().foutgezichtOpgebruikt)
        toonTeken(false);
    if (!melding(T::helaas + juistAntwoordTekst() + T::crlf + T::crlf + T::opgebruikt + T::crlf + T::probeerVolgende))
        return;
    // The tries are reset here, and cmdGenereer_Click resets them again for the next exercise.
    aantalPogingen = 0;
    leegOpgave();
    setVisible(QStringLiteral("cmdControle"), false);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

// ---------------------------------------------------------------- the digit filter

bool Oefenniveau::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the answer box while the screen is loaded are judged; all other events
    // go to the base filter.
    if (event->type() == QEvent::KeyPress && isLoaded()
        && watched == control(antwoordvak())) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier))
            return true; // an Alt shortcut that no button took: it types nothing and asks nothing
        const bool door = toegelaten(k);
        // A refused key brings up the digits-only box; when melding returns false the key is
        // simply swallowed.
        if (!door && !melding(T::enkelCijfers, T::foutTitel))
            return true;
        // After the message the focus goes back to the answer box, if the screen is still loaded.
        if (isLoaded())
            setFocusTo(antwoordvak());
        // Returning true swallows the key, so only keys that toegelaten passes reach the box.
        return !door;
    }
    return Form::eventFilter(watched, event);
}

void Oefenniveau::antwoordBewerkt(const QString& tekst)
{
    // Text that came in without the key filter (pasted, dropped, an input method).
    if (alleenCijfers(tekst))
        return;
    // The whole text is emptied, not just the characters that are not digits.
    setText(antwoordvak(), {});
    if (melding(T::enkelCijfers, T::foutTitel))
        setFocusTo(antwoordvak());
}

} // namespace tallimo
