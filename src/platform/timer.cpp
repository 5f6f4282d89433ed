#include "platform/timer.h"

namespace tallimo {

namespace {
bool manualMode = false;
}

FormTimer::FormTimer(const QString& name, int interval, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval), enabled_(enabled)
{
    setObjectName(name);
    // A coarse timer may tick up to 5 % early or late; a screen's clock keeps its interval.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormTimer::tick);
    rearm();
}

void FormTimer::setInterval(int ms)
{
    if (ms == interval_)
        return; // the same interval again: the period under way runs on
    interval_ = ms;
    rearm();
}

void FormTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    rearm();
}

void FormTimer::fire()
{
    if (enabled_ && interval_ > 0)
        emit tick();
}

void FormTimer::rearm()
{
    timer_.stop();
    if (enabled_ && interval_ > 0 && !manualMode)
        timer_.start(interval_);
}

void FormTimer::setManual(bool manual) { manualMode = manual; }
bool FormTimer::manual() { return manualMode; }

} // namespace tallimo
