#pragma once
// The series clock: one budget of ticks for a whole series of exercises. A timer control
// of the screen ticks at an interval the level chooses; the clock counts the ticks in
// `teller`, allows `tijdslimiet` of them, and shows the count on the time bar. The tick
// after the bar is full is the time-up: the clock stops, says so in a box without a
// title of its own, and leaves only "&Nog eens" on the shared spot.
//
// A level composes one clock (Niveaubasis holds it), gives it its rules and calls
// koppel() after every load. A stop request in the hidden box `txtTimer` is honoured by
// the next tick, or by the next start when no tick came first; a clock without such a
// box stops at once.
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QProgressBar;

namespace tallimo {

class Form;
class FormTimer;

// When the tick count returns to 0.
enum class Tellerregel {
    Doorlopend,  // only at time-up and when a stop request is honoured: the count runs on
                 // over the exercises of a series, and start() leaves it alone
    NulBijStart, // also at every start(): each series starts from 0
};

// What the label of the time left counts down.
enum class Aftelling {
    Tikken,   // basis - teller (the ticks left when basis is the limit)
    Seconden, // the whole seconds left at the timer's interval, rounded up: at 500 ms a tick,
              // 30, 30, 29, 29, .. 1, 1, 0 over a budget of 60 ticks
};

// The interval for the series about to start, read from the screen; nothing keeps the
// interval the timer has.
using Klokinterval = std::function<std::optional<int>(Form&)>;

// A fixed interval in milliseconds.
Klokinterval vastInterval(int ms);
// `bijTien` ms when txtAantal, read as a number, is 10; else `anders` ms.
Klokinterval intervalPerAantal(int bijTien, int anders);

struct Klokregels {
    QString timer = QStringLiteral("Timer1");         // the timer control that ticks
    int limiet = 60;                                   // tijdslimiet: the ticks of a series
    Klokinterval interval = {};                        // empty: the interval stays
    Tellerregel teller = Tellerregel::Doorlopend;
    QString stopverzoek = QStringLiteral("txtTimer"); // the stop-request box; empty: none
    QString balk = QStringLiteral("ProgressBar1");    // the time bar (minimum 0)
    QString resterend = {};                            // label of the time left; empty: none
    Aftelling aftelling = Aftelling::Tikken;           // what it counts
    int basis = 0;                                     // Tikken: it shows basis - teller
    // After the time-up box: these are hidden, and this one shown, enabled and focused.
    QStringList naTijdOpVerborgen = {QStringLiteral("cmdControle"), QStringLiteral("cmdGenereer")};
    QString naTijdOpGetoond = QStringLiteral("cmdNogEens");
};

class Reeksklok : public QObject {
    Q_OBJECT
public:
    explicit Reeksklok(Form& scherm, Klokregels regels = {});

    const Klokregels& regels() const { return regels_; }
    void stel(Klokregels regels) { regels_ = std::move(regels); }

    // Connects the tick of the screen's freshly built timer control (after every load).
    void koppel();

    // The start of a series or of one of its exercises, in two steps that a level may
    // place apart: first the stop request is cleared (one that no tick has seen yet is
    // honoured first: clock off, teller 0, so a new series always counts from 0)...
    void wisStopverzoek();
    // ...then the bar is emptied, startTimer runs and the label of the time left shows
    // what is left: a new series its whole budget, never what the last one left there.
    // Every level starts its clock so.
    void start();

    // Asks the clock to stop at its next tick ("1" in the stop-request box); a clock
    // without that box stops at once.
    void vraagStop();
    // Stops at once: clock off, teller 0. The bar and the label keep what they show.
    void stop();

    void leegTijdbalk();  // the bar's value back to its minimum
    void toonResterend(); // the label of the time left shows what is left (Aftelling)

    bool loopt() const;                   // the timer is on
    int tijdOps() const { return tijdOps_; } // time-ups so far (a box handler compares)
    FormTimer* timer() const;
    QProgressBar* tijdbalk() const;

    std::int16_t tijdslimiet = 0;
    std::int16_t teller = 0;

signals:
    // Time-up: the clock has stopped; before its box (the level clears what it shows).
    void voorTijdOpBericht();

private:
    // tijdslimiet = limit; stelTijdbalkIn; the timer on; the interval by the rule. On a
    // clock whose count starts at every start, teller = 0 too.
    void startTimer();
    // The bar's maximum becomes tijdslimiet.
    void stelTijdbalkIn(QProgressBar* balk);
    void tik();

    Form& scherm_;
    Klokregels regels_;
    int tijdOps_ = 0;
};

} // namespace tallimo
