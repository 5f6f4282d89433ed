#pragma once
// A screen's timer: an interval in milliseconds and an on/off switch, ticking only
// while its screen is loaded (it is a child of the screen's window).
// In manual mode (tests) it never ticks by itself; fire() delivers a tick by hand.
#include <QObject>
#include <QTimer>

namespace tallimo {

class FormTimer : public QObject {
    Q_OBJECT
public:
    FormTimer(const QString& name, int interval, bool enabled, QObject* parent);

    int interval() const { return interval_; }
    bool isEnabled() const { return enabled_; }
    // Changing the interval of a running timer starts its period anew; setting the same
    // interval again, or switching on a timer that already runs, leaves the period under
    // way alone.
    void setInterval(int ms);
    void setEnabled(bool on);

    // Tests: deliver one tick now, as if the period had run out (only while enabled).
    void fire();

    static void setManual(bool manual);
    static bool manual();

signals:
    void tick();

private:
    void rearm();

    QTimer timer_;
    int interval_;
    bool enabled_;
};

} // namespace tallimo
