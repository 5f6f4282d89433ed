#pragma once
// The time of the child's input: the clock by which a press on a button is judged against
// the moment the button appeared (sharedspot.h).
// As shipped the clock runs on its own; tests script it, as they script the screens' timers
// (timer.h): it then stands still and moves only when a test lets time pass.
#include <QtGlobal>

namespace tallimo {

class InputClock {
public:
    // The time now, in milliseconds.
    static qint64 now();

    // Tests: the clock stands still until advance() moves it on.
    static void setScripted(bool scripted);
    static bool scripted();
    static void advance(qint64 ms);
};

} // namespace tallimo
