#include "platform/input.h"

#include <QElapsedTimer>

namespace tallimo {

namespace {

bool scriptedMode = false;
qint64 scriptedNow = 0;

qint64 running()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

qint64 InputClock::now() { return scriptedMode ? scriptedNow : running(); }

void InputClock::setScripted(bool scripted)
{
    if (scripted && !scriptedMode)
        scriptedNow = running(); // the scripted clock goes on from where the running one stood
    scriptedMode = scripted;
}

bool InputClock::scripted() { return scriptedMode; }

void InputClock::advance(qint64 ms) { scriptedNow += ms; }

} // namespace tallimo
