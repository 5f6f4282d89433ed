#pragma once
// The child's input as the whole program sees it, before any control does.
//
// Alt with a key that types a character is an access key, never typing: the window system
// offers it to the shown buttons first, and where none has it, it reaches no box and
// nothing happens (Ctrl+Alt, which is AltGr on some systems, still types).
//
// The time of the input, by which a press on a button is judged against the moment the
// button appeared (sharedspot.h). Every mouse and key event carries the time it was made: a
// time stamp in milliseconds of the window system's clock. The input clock tells the time in
// that same clock: the time stamps of the inputs seen so far, carried on by the time that
// passed since, as measured here. Of every input it keeps the least delay between made and
// handled, so a busy program that handles an input late never sets the clock back. A stamp
// a minute or more away from the clock cannot come from an input that waited: an older one
// means that the window system's clock started again (its counter wraps) and sets the clock
// anew; an input with such a stamp, or without one (made by the program or a test), counts as
// made when it is handled.
//
// As shipped the clock runs on its own; tests script it, as they script the screens' timers
// (timer.h): it then stands still and moves only when a test lets time pass, or an input
// comes with a later stamp.
#include <QtGlobal>

class QEvent;

namespace tallimo {

class InputClock {
public:
    // The time now, in milliseconds of the clock of the input events.
    static qint64 now();
    // When the input `e` was made: its own time stamp; for an access key (a shortcut event
    // carries none) the time of the key that gave it; for an input without a stamp (made
    // by the program or a test) the time it is handled, now.
    static qint64 madeAt(const QEvent* e);

    // Tests: the clock stands still until advance() moves it on.
    static void setScripted(bool scripted);
    static void advance(qint64 ms);
};

// Watches every input of the application, before any control sees it (the clock, the rule
// of Alt), from the first call on (each screen's build calls it; once is enough).
void watchInput();

} // namespace tallimo
