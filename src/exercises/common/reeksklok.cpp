/*
 * Drives the series clock from its timer's ticks: start() resets the bar and, through startTimer,
 * arms the limit and interval; each tick then either honours a pending stop request, ends the
 * series at time-up, or advances teller, the bar and the label of the time left. teller and
 * tijdslimiet are the shared state that start(), stop(), tik() and toonResterend() all read or
 * reset.
 */
#include "exercises/common/reeksklok.h"

#include "exercises/common/teksten.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/timer.h"

#include <QProgressBar>

namespace tallimo {

Klokinterval vastInterval(int ms)
{
    // The screen is ignored and a value is always returned, so every start sets this interval.
    return [ms](Form&) -> std::optional<int> { return ms; };
}

Klokinterval intervalPerAantal(int bijTien, int anders)
{
    return [bijTien, anders](Form& f) -> std::optional<int> {
        // Read at start time, so the count ticked before the start decides; text that is not a
        // number reads as 0 and gives `anders`.
        return f.text(QStringLiteral("txtAantal")).toInt() == 10 ? bijTien : anders;
    };
}

Reeksklok::Reeksklok(Form& scherm, Klokregels regels) : scherm_(scherm), regels_(std::move(regels)) {}

void Reeksklok::koppel()
{
    // No timer of that name means no connection, and the clock never ticks; a second call on the
    // same timer would connect tik twice.
    if (FormTimer* t = timer())
        connect(t, &FormTimer::tick, this, &Reeksklok::tik);
}

FormTimer* Reeksklok::timer() const { return scherm_.timer(regels_.timer); }

QProgressBar* Reeksklok::tijdbalk() const { return scherm_.ctl<QProgressBar>(regels_.balk); }

bool Reeksklok::loopt() const
{
    const FormTimer* t = timer();
    // A screen without the timer counts as stopped.
    return t && t->isEnabled();
}

void Reeksklok::wisStopverzoek()
{
    // Without a stop-request box vraagStop has already stopped the clock.
    if (regels_.stopverzoek.isEmpty())
        return;
    if (scherm_.text(regels_.stopverzoek) == QStringLiteral("1") && loopt())
        stop(); // what the tick would have done
    scherm_.setText(regels_.stopverzoek, {});
}

void Reeksklok::start()
{
    leegTijdbalk();
    startTimer();
    toonResterend(); // at the interval just set
}

void Reeksklok::startTimer()
{
    // The limit is read from the rules on every start, so a stel() between series takes effect at
    // the next start.
    tijdslimiet = static_cast<std::int16_t>(regels_.limiet);
    if (regels_.teller == Tellerregel::NulBijStart)
        teller = 0;
    stelTijdbalkIn(tijdbalk());
    FormTimer* t = timer();
    if (!t)
        return;
    t->setEnabled(true);
    // An empty rule or an empty result keeps the timer's previous interval.
    if (regels_.interval)
        if (const std::optional<int> ms = regels_.interval(scherm_))
            t->setInterval(*ms);
}

void Reeksklok::stelTijdbalkIn(QProgressBar* balk)
{
    if (balk)
        balk->setMaximum(tijdslimiet);
}

void Reeksklok::vraagStop()
{
    if (regels_.stopverzoek.isEmpty())
        stop();
    else
        scherm_.setText(regels_.stopverzoek, QStringLiteral("1"));
}

void Reeksklok::stop()
{
    if (FormTimer* t = timer())
        t->setEnabled(false);
    teller = 0;
}

void Reeksklok::leegTijdbalk()
{
    if (QProgressBar* balk = tijdbalk())
        balk->setValue(balk->minimum());
}

void Reeksklok::toonResterend()
{
    if (regels_.resterend.isEmpty())
        return;
    int getal = regels_.basis - teller;
    if (regels_.aftelling == Aftelling::Seconden) {
        const FormTimer* t = timer();
        // With no timer, 1000 ms per tick is assumed; at 1000 ms, teller 5 of 60 gives 55000 ms,
        // shown as 55.
        const int ms = (tijdslimiet - teller) * (t ? t->interval() : 1000);
        getal = (ms + 999) / 1000;
    }
    scherm_.setText(regels_.resterend, str(getal));
}

void Reeksklok::tik()
{
    // A pending stop request is checked before the limit, so it never leads to the time-up box.
    if (!regels_.stopverzoek.isEmpty() && scherm_.text(regels_.stopverzoek) == QStringLiteral("1")) {
        stop();
        return;
    }
    // The time-up comes one tick after the bar is full: with a limit of 60, tick 60 fills it and
    // tick 61 stops.
    if (teller == tijdslimiet) {
        stop(); // before the box, so that the box comes once
        // Counted before the signal and the box, so a handler can compare tijdOps() across its own
        // box to learn that a time-up came meanwhile.
        ++tijdOps_;
        emit voorTijdOpBericht();
        msgBox(oefentekst::tijdOp);
        if (!scherm_.isLoaded())
            return; // the screen was left while the box stood open
        for (const QString& naam : regels_.naTijdOpVerborgen)
            scherm_.setVisible(naam, false);
        scherm_.setVisible(regels_.naTijdOpGetoond, true);
        scherm_.setEnabled(regels_.naTijdOpGetoond, true);
        scherm_.setFocusTo(regels_.naTijdOpGetoond); // alone on the spot: Enter starts again
        return;
    }
    ++teller;
    if (QProgressBar* balk = tijdbalk())
        balk->setValue(teller);
    toonResterend();
}

} // namespace tallimo
