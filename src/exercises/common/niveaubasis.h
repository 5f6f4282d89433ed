#pragma once
// The lean base of every exercise level, whatever its cycle: the screen's look, the
// series clock, message boxes that know about the clock (melding), the count options,
// the operation buttons' pictures, help, music and the leave step. A level of the
// one-exercise-at-a-time cycle mixes that cycle in beside it (oefencyclus.h), and this
// base runs the cycle's steps from its own; a level whose cycle differs builds its own
// on it.
#include "exercises/common/niveau.h"
#include "exercises/common/reeksklok.h"
#include "platform/form.h"

#include <cstdint>

namespace tallimo {

class Oefencyclus;

class Niveaubasis : public Form {
    Q_OBJECT
public:
    // The running series, whatever the cycle.
    std::int16_t maxAantalOefeningen = 0; // its length (a level that counts points: their ceiling)
    std::int16_t randomOperator = 0;      // its operation: 1 "+", 2 "-", 3 "x", 4 ":"
    std::int16_t aantalJuist = 0;         // the score: right answers, or points
    std::int16_t aantalGemaakt = 0;       // the exercises judged

protected:
    // The level's parameters. A level of the one-exercise cycle gives them in its cycle's
    // opzet(), where this reads them; every other level overrides this.
    virtual const Niveau& niveau() const;

    // Caption "TALLIMO - " + titel on the exercises' background.
    FormLook look() const override;
    // cmdEinde (the leave step with niveau's score pair, next screen and its focus), cmdHelp (the
    // box of niveau's help), cmdMediaPlayer, every count option (telkeuze), and the series clock
    // with niveau's rules when the level has one; then the one-exercise cycle's wiring on a
    // level of that cycle. A level that wires more calls this first.
    void wire() override;
    // The load handler: on a level of the one-exercise cycle, the cycle's load (which
    // "&Nog eens" runs again); else nothing.
    void formLoad() override;

    // A click on count option `keuze` (default: its text into txtAantal, then on a level
    // of the one-exercise cycle the series reset).
    virtual void telkeuze(const Telkeuze& keuze);
    // The level's first count option. A level without count options that asks for it is a
    // slip of its parameters: a program fault, and nullptr.
    const Telkeuze* eersteTelkeuze();
    // The length of the first count option into txtAantal and that option marked, so that
    // the marked option agrees with the length again (a load, "&Nog eens"); without count
    // options nothing changes (the program fault above).
    void markeerEersteTelkeuze();

    // A message box; false when the series timed out while it stood open, or the screen
    // was left meanwhile (the handler that showed it then stops: the time-up wins).
    bool melding(const QString& tekst, const QString& titel = {});
    // The start test of a level with the range slider: true when txtMaximum holds a range
    // from `laagste` to 100 (leesBereik); else the end box asks for the highest number
    // and txtMaximum gets the focus.
    bool bereikIngevuld(int laagste);
    // A check box or option button that is ticked.
    bool gevinkt(const QString& name);

    // A new series: the score and the judged exercises back to 0 (length and operation stay).
    void wisTellers();
    // The series length from txtAantal, shown in lblMaxScore.
    void leesReekslengte();
    // lblScore shows the score.
    void toonScore();

    // The face after a check: imgImage shows the picture of imgGoed or imgFout.
    void toonTeken(bool goed);
    // The count options usable or locked (a level with telkeuzeVrij keeps them usable),
    // and "2e poging" with them on a level whose attempt rule is `pogingen`.
    void telkeuzesVrij(bool vrij, Pogingregel pogingen = Pogingregel::EenControle);
    // The four operation buttons cmdPlus .. cmdDeel with pictures from Beeld, in code
    // order; a button whose picture is missing shows its sign as text.
    void laadBewerkingsprenten(const QString (&prenten)[4]);

    // The series clock of the screen, set up by wire() from niveau().klok; melding sees
    // its time-ups.
    Reeksklok& klok() { return klok_; }
    // A timer of the screen's own beside the series clock (the clock then runs on Timer2):
    // designed on with its interval, it ticks from load to unload; `handler` runs at each
    // tick. Call in wire().
    void koppelSchermtimer(const QString& naam, std::function<void()> handler);

private:
    // The cycle registers itself at construction and reaches the steps above that it runs on.
    friend class Oefencyclus;

    void cmdEinde_Click();
    void cmdHelp_Click();

    Reeksklok klok_{*this};
    Oefencyclus* cyclus_ = nullptr; // the one-exercise cycle mixed into this level, if any
};

} // namespace tallimo
