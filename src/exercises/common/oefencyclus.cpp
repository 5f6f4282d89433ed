/*
 * Runs the one-exercise-at-a-time cycle on the Niveaubasis it registers with. laad resets the
 * screen; a click on cmdGenereer tests the choices and draws one exercise; cmdControle reads and
 * judges the answer; and cmdNogEens loads again. The cycle keeps the expected answer (oplossing)
 * and the attempt counts itself, and it changes the base's shared counters (aantalJuist,
 * aantalGemaakt, maxAantalOefeningen, randomOperator) and the controls only through the base. Its
 * steps call level steps such as laadExtra, naOpgave and naOordeel at fixed points. Every box goes
 * through melding, and a step stops when that box reports a time-up or leaving.
 */
#include "exercises/common/oefencyclus.h"

#include "exercises/common/keuzes.h"
#include "exercises/common/niveaubasis.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "platform/numbers.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace tallimo {

namespace T = oefentekst;

namespace {

// An empty text passes, since it holds no character outside 0..9.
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
    // The editing and moving keys pass whatever the modifiers are, even with Ctrl held.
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
    // Ctrl+letter is refused even though its text may be empty, so Ctrl+V cannot paste past the
    // filter.
    if (ctrl && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
        return false;
    const QString t = k->text();
    // A key that types nothing (an arrow, Shift, F1) passes.
    if (t.isEmpty())
        return true;
    // A key that types text passes only as a single digit without Ctrl: "7" passes, while "a" and
    // a two-character text are refused.
    return t.size() == 1 && t[0] >= u'0' && t[0] <= u'9' && !ctrl;
}

} // namespace

// ---------------------------------------------------------------- screen and wiring

Oefencyclus::Oefencyclus(Niveaubasis* scherm)
    : scherm_(*scherm)
{
    // Registration lets the base run this cycle's koppel, laad and telkeuzeGekozen from its own
    // hooks; the destructor clears it, so the base no longer reaches a destroyed cycle.
    scherm_.cyclus_ = this;
}

Oefencyclus::~Oefencyclus() { scherm_.cyclus_ = nullptr; }

void Oefencyclus::koppel()
{
    const Cyclus& c = cyclus();
    if (tweePogingen())
        scherm_.onClick(QStringLiteral("chkPoging"), [this] { chkPoging_Click(); });
    // Button i (0-based) sends code i + 1, the code that randomOperator and bewerkingsknoppen[code
    // - 1] use.
    if (metBewerking())
        for (int i = 0; i < 4; ++i)
            if (scherm_.findControl(bewerkingsknoppen[i])) // a level that draws its operation may have none
                scherm_.onClick(bewerkingsknoppen[i], [this, i] { bewerkingsknop(i + 1); });
    scherm_.onClick(QStringLiteral("cmdGenereer"), [this] { cmdGenereer_Click(); });
    scherm_.onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    scherm_.onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
    // The digit filter, on a typed answer read as a number (exact text has none).
    if (c.antwoordvorm != Antwoordvorm::Tekst)
        if (QLineEdit* vak = scherm_.txt(c.antwoordvak)) { // none on a level without a typed answer
            // The filter object is also the context of the edit check, so both end together.
            vak->installEventFilter(&toetsfilter_);
            QObject::connect(vak, &QLineEdit::textEdited, &toetsfilter_,
                             [this](const QString& tekst) { antwoordBewerkt(tekst); });
        }
}

void Oefencyclus::laadAfbeeldingen() { scherm_.laadBewerkingsprenten(bewerkingsprenten); }

void Oefencyclus::laad()
{
    // A fixed series has a load of its own and skips the count options and initialiseerForm.
    if (cyclus().vasteReeks > 0) {
        laadVasteReeks();
        return;
    }
    laadAfbeeldingen();
    keuzesVrijgeven(true);
    if (tweePogingen())
        maxPogingen = scherm_.gevinkt(QStringLiteral("chkPoging")) ? 2 : 1;
    // The first count option is marked before initialiseerForm, which reads the series length from
    // txtAantal.
    scherm_.markeerEersteTelkeuze();
    laadExtra();
    scherm_.setText(QStringLiteral("lblScore"), {});
    scherm_.setText(QStringLiteral("cmdGenereer"), startTekst());
    initialiseerForm();
    if (tweePogingen()) {
        aantalPogingen = 0;
        scherm_.setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
    if (metBewerking()) {
        // Clearing the operation mark makes the default start test ask for a choice again after
        // every load.
        scherm_.setText(cyclus().bewerkingsvak, {});
        scherm_.setText(QStringLiteral("lblOperator"), {});
    }
}

// The load of a fixed series: the operation buttons back, the score and the count at 0,
// "Starten" on the spot; no count options and no initialiseerForm.
void Oefencyclus::laadVasteReeks()
{
    const Cyclus& c = cyclus();
    laadAfbeeldingen();
    // Only a level whose child picks the operation gets its buttons back and its mark cleared;
    // with a drawn operation the buttons stay as they are.
    if (c.bron == Bewerkingsbron::Knoppen) {
        scherm_.setText(c.bewerkingsvak, {});
        toonBewerkingsknoppen(scherm_);
    }
    laadExtra();
    scherm_.wisTellers();
    scherm_.setText(QStringLiteral("lblScore"), {});
    scherm_.setEnabled(QStringLiteral("cmdGenereer"), true);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), true);
    scherm_.setText(QStringLiteral("cmdGenereer"), startTekst());
    // On a fixed series txtAantal counts the judged exercises, so it starts at "0" and telGemaakt
    // moves it on.
    scherm_.setText(QStringLiteral("txtAantal"), str(scherm_.aantalGemaakt));
    // With vasteReeks 10, the start click after the tenth judged exercise ends the series, since
    // the test is aantalGemaakt >= maxAantalOefeningen.
    scherm_.maxAantalOefeningen = static_cast<std::int16_t>(c.vasteReeks);
}

void Oefencyclus::initialiseerForm()
{
    // The length is read first, from the option that the load or the click put into txtAantal, and
    // then the counters go back to 0.
    scherm_.leesReekslengte();
    scherm_.setText(antwoordvak(), {});
    scherm_.wisTellers();
    if (metBewerking()) {
        scherm_.setText(QStringLiteral("lblOperand1"), {});
        scherm_.setText(QStringLiteral("lblOperand2"), {});
    }
    // txtMaximum goes back to M, the upper bound that trekOpgave reads for each exercise.
    scherm_.setText(QStringLiteral("txtMaximum"), cyclus().maximum);
    if (metBewerking())
        scherm_.setText(QStringLiteral("lblOperator"), {});
    scherm_.setVisible(QStringLiteral("cmdControle"), false);
    scherm_.setVisible(QStringLiteral("cmdNogEens"), false);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), true);
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        for (const QString& k : bewerkingsknoppen)
            scherm_.setVisible(k, true);
    initialiseerExtra();
}

void Oefencyclus::keuzesVrijgeven(bool vrij)
{
    // The base locks or frees the count options (and chkPoging), then keuzesVrij does the same for
    // the level's own choices.
    scherm_.telkeuzesVrij(vrij, cyclus().pogingen);
    keuzesVrij(vrij);
}

// ---------------------------------------------------------------- choices

void Oefencyclus::telkeuzeGekozen()
{
    initialiseerForm();
    // The reset shows the four operation buttons again, so the choice is withdrawn too:
    // no series may run with an operation the screen does not show.
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        scherm_.setText(cyclus().bewerkingsvak, {});
    naTelkeuze();
}

void Oefencyclus::chkPoging_Click()
{
    if (auto* box = scherm_.ctl<QAbstractButton>(QStringLiteral("chkPoging")))
        box->setChecked(true); // once ticked it stays ticked
    // Once ticked, a second attempt stays allowed; the box is ticked again above, so a click never
    // unticks it.
    maxPogingen = 2;
    scherm_.setText(QStringLiteral("txtPoging"), str(aantalPogingen));
}

void Oefencyclus::verbergBewerkingen()
{
    // The mark is cleared together with the hiding, so no choice is marked while the buttons are
    // gone.
    scherm_.setText(cyclus().bewerkingsvak, {});
    for (const QString& k : bewerkingsknoppen)
        scherm_.setVisible(k, false);
}

void Oefencyclus::bewerkingsknop(int code)
{
    verbergBewerkingen();
    // The mark "1" lets the default start test pass; only the chosen button is shown again.
    scherm_.setText(cyclus().bewerkingsvak, QStringLiteral("1"));
    scherm_.setVisible(bewerkingsknoppen[code - 1], true);
    scherm_.randomOperator = static_cast<std::int16_t>(code);
    // Codes 1..4 index the sign table from 0, so code 2 shows T::tekens[1].
    scherm_.setText(QStringLiteral("lblOperator"), T::tekens[code - 1]);
}

// ---------------------------------------------------------------- start / next

void Oefencyclus::voorKeuzetest()
{
    scherm_.setFocusTo(antwoordvak());
}

void Oefencyclus::openAntwoord()
{
    scherm_.setText(antwoordvak(), {});
}

void Oefencyclus::cmdGenereer_Click()
{
    const Cyclus& c = cyclus();
    // A stop request left from the end of the last series is cleared at every click; with Vooraan
    // the clock starts even when a test below then stops the click.
    if (heeftKlok()) {
        scherm_.klok().wisStopverzoek();
        if (c.klokstart == Klokstart::Vooraan)
            scherm_.klok().start();
    }
    // The focus moves to the answer place before any test can show a box.
    voorKeuzetest();
    // With eindeVooraan the end is tested before the start tests, so 10 of 10 judged ends the
    // series even with the choice mark empty.
    if (c.eindeVooraan && scherm_.aantalGemaakt >= scherm_.maxAantalOefeningen) {
        reeksTenEinde();
        return;
    }
    // A failed test has already shown its box (and reloaded with Laden), and the series does not
    // go on.
    if (!starttestenGeslaagd())
        return;
    // From here the choices stay locked until the next load.
    keuzesVrijgeven(false);
    if (tweePogingen()) {
        aantalPogingen = 0;
        scherm_.setText(QStringLiteral("txtPoging"), QStringLiteral("0"));
    }
    openAntwoord();
    // A range that fails its test stops the click before the caption turns to "Volgende".
    if (c.bereikVanaf > 0 && !scherm_.bereikIngevuld(c.bereikVanaf))
        return;
    scherm_.setText(QStringLiteral("cmdGenereer"), T::volgende);
    scherm_.setVisible(QStringLiteral("imgImage"), false);
    // Without eindeVooraan the end is tested only now, after the start tests and the range test.
    if (!c.eindeVooraan && scherm_.aantalGemaakt >= scherm_.maxAantalOefeningen) {
        reeksTenEinde();
        return;
    }
    scherm_.setVisible(QStringLiteral("cmdControle"), true);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), false);
    // A drawn operation is stored before trekOpgave, so that maakOpgave's switch sees it.
    if (c.bron == Bewerkingsbron::Getrokken)
        scherm_.randomOperator = static_cast<std::int16_t>(trekBewerking());
    trekOpgave();
    // With NaOpgave the clock starts only once the exercise stands on the screen.
    if (heeftKlok() && c.klokstart == Klokstart::NaOpgave)
        scherm_.klok().start();
}

QString Oefencyclus::startTekst() const
{
    const QString& eigen = cyclus().starten;
    return eigen.isEmpty() ? T::starten : eigen;
}

bool Oefencyclus::starttestenGeslaagd()
{
    const Cyclus& c = cyclus();
    // The tests are copied, so the default test can be added without changing the level's
    // parameters.
    std::vector<Starttest> testen = c.starttesten;
    // When no tests are given, a level whose child picks the operation tests its operation mark.
    if (testen.empty() && c.bron == Bewerkingsbron::Knoppen)
        testen.push_back({c.bewerkingsvak, T::kiesEerst, T::oepsPunt});
    for (const Starttest& t : testen) {
        // Only an empty box fails; the first failing test shows its box and ends the loop.
        if (!scherm_.text(t.vak).isEmpty())
            continue;
        // With Laden the level is loaded again, but only when the box was not overtaken by a
        // time-up or leaving.
        if (scherm_.melding(t.bericht, t.titel) && t.daarna == NaStarttest::Laden)
            laad();
        return false;
    }
    return true;
}

void Oefencyclus::reeksTenEinde()
{
    if (heeftKlok())
        scherm_.klok().vraagStop();
    voorEindbericht();
    // When a time-up or leaving overtook the end box, the screen is left as the time-up made it.
    if (!scherm_.melding(T::tenEinde, T::eindeTitel))
        return;
    scherm_.setVisible(QStringLiteral("cmdGenereer"), false);
    scherm_.setVisible(QStringLiteral("cmdNogEens"), true);
    scherm_.setEnabled(QStringLiteral("cmdNogEens"), true);
    scherm_.setFocusTo(QStringLiteral("cmdNogEens")); // also from the answer box, where "Volgende" left it
    naEindbericht();
}

void Oefencyclus::naEindbericht()
{
    scherm_.setText(QStringLiteral("lblOperand1"), {});
    scherm_.setText(QStringLiteral("lblOperand2"), {});
}

void Oefencyclus::cmdNogEens_Click()
{
    // The reload leaves the clock alone; the stop request asked here is cleared again by the next
    // start click (wisStopverzoek).
    laad();
    if (heeftKlok())
        scherm_.klok().vraagStop();
}

// ---------------------------------------------------------------- generators

void Oefencyclus::trekOpgave() { maakOpgave(scherm_.text(QStringLiteral("txtMaximum")).toInt(), 2); }

// M is the bound from txtMaximum and lo is passed on to the generators unchanged (trekOpgave gives
// 2); a randomOperator outside 1..4 draws nothing.
void Oefencyclus::maakOpgave(int M, int lo)
{
    switch (scherm_.randomOperator) {
    case 1:
        // without room for the sum (a slip of the level, told as a program fault) no exercise
        if (const std::optional<Opgave> som = trekOptelling(M, lo, cyclus().optelherstel))
            toonOpgave(1, *som);
        break;
    case 2: toonOpgave(2, trekAftrekking(M, lo)); break;
    case 3: toonOpgave(3, trekVermenigvuldiging(M, lo)); break;
    case 4: toonOpgave(4, trekDeling(M, lo)); break;
    default: break;
    }
}

void Oefencyclus::toonOpgave(int code, const Opgave& opgave)
{
    scherm_.setText(QStringLiteral("lblOperand1"), str(opgave.a));
    scherm_.setText(QStringLiteral("lblOperand2"), str(opgave.b));
    // The expected answer is kept for the check, and verwachtAntwoord turns it into text.
    oplossing = opgave.oplossing;
    naOpgave(code);
}

// ---------------------------------------------------------------- the check

std::optional<QString> Oefencyclus::leesAntwoord()
{
    const Cyclus& c = cyclus();
    const QString vak = antwoordvak();
    // Exact text is returned as it stands, with no refusal, so even an empty box reaches the
    // comparison.
    if (c.antwoordvorm == Antwoordvorm::Tekst)
        return scherm_.text(vak);
    const ParsedAnswer antwoord = parseAnswer(scherm_.text(vak));
    switch (antwoord.kind) {
    case ParsedAnswer::Number:
        // GetalAlsGetypt returns the box as typed, so "07" is compared as "07" and fails against
        // "7"; Getal returns the number's text, so "07" becomes "7".
        return c.antwoordvorm == Antwoordvorm::GetalAlsGetypt ? scherm_.text(vak) : str(antwoord.value);
    case ParsedAnswer::Empty:
        // A level's own refusal text comes with its own title; without one, the standard text and
        // title are used together.
        if (scherm_.melding(c.leegAntwoord.isEmpty() ? T::geefOplossing : c.leegAntwoord,
                    c.leegAntwoord.isEmpty() ? T::oepsPunt : c.leegTitel))
            scherm_.setFocusTo(vak);
        break;
    case ParsedAnswer::NotANumber: // pasted or dropped text
        if (scherm_.melding(T::enkelCijfers, T::foutTitel)) {
            // The box is cleared and focused only when the refusal box closed normally.
            scherm_.setText(vak, {});
            scherm_.setFocusTo(vak);
        }
        break;
    case ParsedAnswer::TooBig:
        if (scherm_.melding(c.teGroot.isEmpty() ? T::teGroot : c.teGroot, c.teGroot.isEmpty() ? T::oeps : c.teGrootTitel)) {
            scherm_.setText(vak, {});
            scherm_.setFocusTo(vak);
        }
        break;
    }
    // Every refusal returns no answer, so the check stops without judging the exercise.
    return std::nullopt;
}

QString Oefencyclus::verwachtAntwoord() { return str(oplossing); }

void Oefencyclus::nieuweKans()
{
    scherm_.setText(antwoordvak(), {});
    scherm_.setFocusTo(antwoordvak());
}

// With oplossing 12 this gives " 12" followed by T::puntNa.
QString Oefencyclus::juistAntwoordTekst() { return QLatin1Char(' ') + verwachtAntwoord() + T::puntNa; }

void Oefencyclus::leegOpgave()
{
    if (metBewerking()) {
        scherm_.setText(QStringLiteral("lblOperand1"), {});
        scherm_.setText(QStringLiteral("lblOperand2"), {});
    }
    scherm_.setText(antwoordvak(), {});
}

void Oefencyclus::cmdControle_Click()
{
    // The attempt is counted before the answer is read, so a refused answer also counts as an
    // attempt.
    telPoging();
    const std::optional<QString> antwoord = leesAntwoord();
    if (!antwoord)
        return;
    if (*antwoord != verwachtAntwoord()) {
        // The time-up count is taken before the wrong path, whose boxes a time-up may overtake.
        const int tijdOps = scherm_.klok().tijdOps();
        foutAntwoord();
        // A box of the wrong path that the time-up (or leaving) overtook stopped it there.
        if (scherm_.klok().tijdOps() == tijdOps && scherm_.isLoaded())
            naOordeel(false);
        return;
    }
    // On the right path the exercise is judged, the happy face shows, the score goes up by one and
    // the start/next button comes back.
    telGemaakt();
    scherm_.toonTeken(true);
    ++scherm_.aantalJuist;
    scherm_.toonScore();
    scherm_.setVisible(QStringLiteral("cmdControle"), false);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), true);
    naOordeel(true);
}

void Oefencyclus::telGemaakt()
{
    // On a fixed series txtAantal shows the number judged, for example "3" after the third
    // exercise.
    ++scherm_.aantalGemaakt;
    if (cyclus().vasteReeks > 0)
        scherm_.setText(QStringLiteral("txtAantal"), str(scherm_.aantalGemaakt));
}

void Oefencyclus::telPoging()
{
    if (tweePogingen()) {
        ++aantalPogingen;
        scherm_.setText(QStringLiteral("txtPoging"), str(aantalPogingen));
    }
}

void Oefencyclus::foutAntwoord()
{
    // A second attempt is possible only on a two-attempt level with the box ticked; otherwise the
    // first wrong answer is final.
    if (tweePogingen() && scherm_.gevinkt(QStringLiteral("chkPoging"))) {
        controleerPogingen();
        return;
    }
    telGemaakt();
    scherm_.toonTeken(false);
    if (!scherm_.melding(T::helaas + juistAntwoordTekst() + T::crlf + T::probeerVolgende))
        return;
    scherm_.toonScore();
    leegOpgave();
    scherm_.setVisible(QStringLiteral("cmdControle"), false);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), true);
}

void Oefencyclus::controleerPogingen()
{
    // After the first attempt the child is told to try again and gets an empty answer box.
    if (aantalPogingen == 1) {
        const QString titel = cyclus().nogEensTitel;
        if (!scherm_.melding(T::probeerNogEens, titel.isEmpty() ? T::oeps : titel))
            return;
        nieuweKans();
    }
    // With maxPogingen 2, attempt 1 stops here after the try-again box, and attempt 2 goes on to
    // the used-up path.
    if (aantalPogingen < maxPogingen)
        return;
    telGemaakt();
    if (cyclus().foutgezichtOpgebruikt)
        scherm_.toonTeken(false);
    if (!scherm_.melding(T::helaas + juistAntwoordTekst() + T::crlf + T::crlf + T::opgebruikt + T::crlf + T::probeerVolgende))
        return;
    // The attempt count goes back to 0 only once the used-up box closed normally.
    aantalPogingen = 0;
    leegOpgave();
    scherm_.setVisible(QStringLiteral("cmdControle"), false);
    scherm_.setVisible(QStringLiteral("cmdGenereer"), true);
}

// ---------------------------------------------------------------- the digit filter

bool Oefencyclus::Toetsfilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the answer box of a loaded screen are filtered, and a true result
    // swallows the key; every other event gets the default handling.
    if (event->type() == QEvent::KeyPress && cyclus_.scherm_.isLoaded()
        && watched == cyclus_.scherm_.control(cyclus_.antwoordvak()))
        return cyclus_.toetsGeweigerd(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool Oefencyclus::toetsGeweigerd(const QKeyEvent* k)
{
    if ((k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier))
        return true; // an Alt shortcut that no button took: it types nothing and asks nothing
    const bool door = toegelaten(k);
    // A refused key shows the digits-only box; when that box was overtaken, the key is swallowed
    // and the focus is left alone.
    if (!door && !scherm_.melding(T::enkelCijfers, T::foutTitel))
        return true;
    // The focus goes back to the answer box after any box, and also after a key that passed.
    if (scherm_.isLoaded())
        scherm_.setFocusTo(antwoordvak());
    return !door;
}

void Oefencyclus::antwoordBewerkt(const QString& tekst)
{
    // Text that came in without the key filter (pasted, dropped, an input method).
    if (alleenCijfers(tekst))
        return;
    // Any character that is not a digit clears the whole box, not only the bad characters.
    scherm_.setText(antwoordvak(), {});
    if (scherm_.melding(T::enkelCijfers, T::foutTitel))
        scherm_.setFocusTo(antwoordvak());
}

} // namespace tallimo
