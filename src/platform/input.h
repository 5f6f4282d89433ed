#pragma once
// The child's input as the whole program sees it, before any control does.
//
// Alt with a key that types a character is an access key, never typing: the window system
// offers it to the shown buttons first, and where none has it, it reaches no box and
// nothing happens (Ctrl+Alt, which is AltGr on some systems, still types).
//
// A key held down presses a button once: while it is held, the window system repeats its
// press, and those repeats press nothing (Return, Enter and Escape anywhere, an access key,
// Space on a button; Space that went down on a button types nothing either, wherever the
// focus goes meanwhile). A press of a key that was not released since its last press, a
// moment before, is a repeat, whatever the window system says of it. The releases are read
// where the X window system tells them, also those that Qt passes over (a key let go of in a
// window that a message box blocks), and the X server is asked to repeat a held key as
// presses alone, so that a button that Space holds down acts once, on the real release.
//
// The time of the input, by which a press on a button is judged against the moment the
// button appeared (sharedspot.h). Every mouse and key event carries the time it was made: a
// time stamp in milliseconds of the window system's clock, a counter that starts again
// after 49 days. The input clock turns those stamps into the program's own clock, in which
// every time the program keeps stays valid: an input was made at its stamp minus the lead of
// the window system's clock over ours, never later than it is handled. The lead is the
// largest that the inputs of the last two minutes show (their stamp minus when they were
// handled: the one handled with the least delay): a busy program that handles an input late
// never moves the clock, and a stamp ahead of what the clock expects means that the inputs
// seen before were all late, and the clock follows it, until newer inputs show otherwise (a
// stamp of another clock, a window system's clock that runs slower than ours). A stamp ten
// minutes or more behind comes from a window system's clock that started again: the clock
// learns the new counter from it. An input without a stamp (made by the program or a test)
// counts as made when it is handled.
//
// As shipped the clock runs on its own; tests script it, as they script the screens' timers
// (timer.h): it then stands still and moves only when a test lets time pass.
#include <QtGlobal>

class QEvent;

namespace tallimo {

class InputClock {
public:
    // The time now, in milliseconds of the program's own clock.
    static qint64 now();
    // When the input `e` was made, in the program's own clock: by its time stamp; for an
    // access key (a shortcut event carries no stamp) when the key that gave it was made; for
    // an input without a stamp, now.
    static qint64 madeAt(const QEvent* e);
    // The time stamp that the window system gives an input made at `time` of the program's
    // clock, as far as the inputs seen tell (tests stamp their inputs with it).
    static qint64 stampFor(qint64 time);

    // Tests: the clock stands still until advance() moves it on. Setting it scripted starts
    // it afresh, as at the program's start: no input seen, no key held.
    static void setScripted(bool scripted);
    static void advance(qint64 ms);
};

// Watches every input of the application, before any control sees it (the clock, the rule
// of Alt, held keys), from the first call on (each screen's build calls it; once is enough).
void watchInput();

} // namespace tallimo
