#pragma once
// The one-exercise-at-a-time cycle: a series of exercises on one screen, one at a time.
// A level of it is its parameters (opzet()) and its design table, plus the hooks below
// for the steps in which it differs from the canonical level. Everything else (load,
// series reset, count options, operation buttons, start/next, the check with the second
// attempt, "&Nog eens", the digit filter and the four generators) lives here once; the
// series clock, help, music and the leave step come from the lean base.
//
// The cycle is no screen: a module base mixes it in beside the lean base and hands it
// its screen at construction,
//
//     class Telmachine : public Niveaubasis, protected Oefencyclus {
//     public:
//         Telmachine() : Oefencyclus(this) {}
//
// and overrides the hooks where the module differs. The lean base then reads niveau()
// from opzet() and runs the cycle's wiring, load and count-option steps (niveaubasis.h).
// The canonical levels derive from Oefenniveau (oefenniveau.h): the two with the
// defaults only.
#include "exercises/common/generatoren.h"
#include "exercises/common/niveau.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

class QEvent;
class QKeyEvent;

namespace tallimo {

class Niveaubasis;

class Oefencyclus {
protected:
    // The screen it runs on: the level itself (`this`), whose lean base then runs the cycle.
    explicit Oefencyclus(Niveaubasis* scherm);
    ~Oefencyclus();
    Oefencyclus(const Oefencyclus&) = delete;
    Oefencyclus& operator=(const Oefencyclus&) = delete;

    // The level's parameters: those of every level (the lean base's niveau()) and the
    // cycle's own (cyclus()).
    virtual const Oefenopzet& opzet() const = 0;
    const Cyclus& cyclus() const { return opzet().cyclus; }

    // ---- hooks: the steps in which levels differ (the defaults are the canonical level's) ----

    // Load, first step: the pictures from Beeld (default: the four operation buttons).
    virtual void laadAfbeeldingen();
    // Load, after txtAantal is back at the first count: further resets of the level.
    virtual void laadExtra() {}
    // The level's own choice controls, free while a series is set up (vrij) or locked.
    virtual void keuzesVrij(bool vrij) { Q_UNUSED(vrij); }
    // After a count option has reset the series.
    virtual void naTelkeuze() {}
    // Last step of initialiseerForm.
    virtual void initialiseerExtra() {}
    // Start/next, before the test for a chosen operation (default: focus the answer box).
    virtual void voorKeuzetest();
    // Start/next, after the choices are locked: make the answer place ready
    // (default: empty the answer box).
    virtual void openAntwoord();
    // Series end: before the end box (default nothing) and after it (default: empty operands).
    virtual void voorEindbericht() {}
    virtual void naEindbericht();
    // A click on one of the four operation buttons (code 1..4); default: choose that
    // operation for the series.
    virtual void bewerkingsknop(int code);
    // After a generator wrote the operands and oplossing (code of the operation).
    virtual void naOpgave(int code) { Q_UNUSED(code); }
    // Start/next, once the series goes on (after the end test, randomOperator drawn on a
    // level that draws it): the exercise of the click (default: maakOpgave with M from
    // txtMaximum and operands from 2).
    virtual void trekOpgave();
    // The check: reads the answer as text, or refuses it with its message and returns
    // nothing (default: by cyclus().antwoordvorm; a number comes back as plain decimal
    // text, so "007" reads "7", unless it is compared as typed). The answer is right
    // when it equals verwachtAntwoord.
    virtual std::optional<QString> leesAntwoord();
    // The text a right answer equals (default oplossing), and how the wrong-answer
    // message names it after "HELAAS fout ! Het juiste antwoord was " (default " 42  .").
    virtual QString verwachtAntwoord();
    // After a first wrong try with "2e poging": ready for the next try (default: empty
    // the answer box and focus it).
    virtual void nieuweKans();
    // After a decided wrong answer and used-up attempts: empty the exercise
    // (default: both operands and the answer box).
    virtual void leegOpgave();
    // After every check that judged the answer (goed: it was right): a right answer, a
    // decided wrong one, used-up attempts, and also the first wrong try with "2e poging".
    // Never after a refused check, nor when the series timed out (or the screen was left)
    // while a box of the check stood open (default nothing).
    virtual void naOordeel(bool goed) { Q_UNUSED(goed); }

    // ---- the shared steps, for levels and their hooks ----

    // The series reset: length from txtAantal, counts 0, operands, sign and answer
    // emptied, txtMaximum written, "Starten !"/"Volgende" on the spot.
    void initialiseerForm();
    void verbergBewerkingen();
    // The exercise of randomOperator for maximum M with operands from lo (trekOptelling ..
    // trekDeling): the operands shown, oplossing kept, then naOpgave. Parameters that leave
    // an addition no room give no exercise (a program fault): nothing is written.
    void maakOpgave(int M, int lo);
    void controleerPogingen();

    QString antwoordvak() const { return cyclus().antwoordvak; }

    // The attempts and the expected result of the exercise.
    std::int16_t maxPogingen = 1;
    std::int16_t aantalPogingen = 0;
    std::int32_t oplossing = 0;

private:
    // The lean base runs these from its wire(), formLoad() and telkeuze(), and reads
    // niveau() from opzet().
    friend class Niveaubasis;
    // After the lean base's wiring: the cycle's buttons, "2e poging" and the digit filter.
    void koppel();
    // The load handler; "&Nog eens" runs it again.
    void laad();
    // After a count option wrote its length: the series reset, the chosen operation withdrawn.
    void telkeuzeGekozen();

    // The digit filter's watcher on the answer box (an event filter must be a QObject).
    class Toetsfilter : public QObject {
    public:
        explicit Toetsfilter(Oefencyclus& cyclus) : cyclus_(cyclus) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        Oefencyclus& cyclus_;
    };

    void chkPoging_Click();
    void cmdGenereer_Click();
    void cmdControle_Click();
    void cmdNogEens_Click();
    // A key pressed in the answer box: true when it is stopped there.
    bool toetsGeweigerd(const QKeyEvent* k);
    void antwoordBewerkt(const QString& tekst);

    void laadVasteReeks();
    bool starttestenGeslaagd();
    QString startTekst() const; // cmdGenereer's caption before the first exercise
    void telGemaakt();
    // The check, first step: on two-attempt levels every check counts, mirrored in txtPoging.
    void telPoging();
    // The check after a wrong answer: with "2e poging" ticked controleerPogingen, else the
    // exercise is decided (sad face, the "HELAAS fout ! ..." box, score, leegOpgave, "Volgende").
    void foutAntwoord();
    void keuzesVrijgeven(bool vrij);
    // How the wrong-answer messages name the right answer, after "...was ": " 42  .".
    QString juistAntwoordTekst();
    void toonOpgave(int code, const Opgave& opgave);
    void reeksTenEinde();
    bool tweePogingen() const { return cyclus().pogingen == Pogingregel::TweePogingen; }
    bool heeftKlok() const { return opzet().niveau.klok.has_value(); }
    // A level without operations has no exercise display (lblOperand1, lblOperator,
    // lblOperand2), no operation buttons and no txtKnop.
    bool metBewerking() const { return cyclus().bron != Bewerkingsbron::Geen; }

    Niveaubasis& scherm_;
    Toetsfilter toetsfilter_{*this};
};

} // namespace tallimo
