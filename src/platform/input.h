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
// focus goes meanwhile). A press is a repeat only when the window system repeats it: a key
// whose release went to no window of ours (a message box that closed on the key's press was
// gone before the release came) is pressed anew by the child's next press.
// - On X the keys are read where the X server tells them, before Qt does (Qt passes over a
//   key meant for a window that a message box blocks, or for a window that is gone), and the
//   server is asked to repeat a held key as presses alone, so that a button that Space holds
//   down acts once, on the real release. The server sends a key's release to the window that
//   has the keyboard focus: while the focus is in a window of ours, no release is missed, and
//   a press of a key whose release was not seen is a repeat, however late a busy server or
//   program makes it. A release goes elsewhere only while the focus is away (another
//   program's window, none for the moment after a box's window is gone, a keyboard grab of
//   another program); whenever the focus comes back to a window of ours, the server tells
//   which keys are down: a key that is up was let go of, and its next press is a press; a key
//   still down is still held, and its presses are repeats (a window whose events Qt set anew,
//   as it does when the window's flags change, no longer has them told: they are asked at that
//   focus, and the window is asked again to have them told). Qt's copies of a key take the
//   verdict of the X server's press with their stamp, however many repeats came after it, or,
//   without a stamp (a copy re-sent by the accessibility bridge), of the key's last press. A
//   key sent by another program (the server marks it so, and it carries no stamp, whatever
//   time it was sent with, see below; or one without a stamp) is a press of its own, and
//   neither it nor such a release changes whether the key is held.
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
// counts as made when it is handled, and so does an input that another program sent: the X
// server marks those, and their time, of that program's choosing, is taken away before Qt
// makes its own event of them (a key, a button, the pointer), so that it never moves the
// clock, ahead or behind.
//
// As shipped the clock runs on its own; tests script it, as they script the screens' timers
// (timer.h): it then stands still and moves only when a test lets time pass.
#include <QtGlobal>
#include <bitset>
#include <optional>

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
    // it afresh, as at the program's start: no input seen, no key held, and the repeats
    // guessed, as where the window system tells none.
    static void setScripted(bool scripted);
    static void advance(qint64 ms);
};

// Watches every input of the application, before any control sees it (the clock, the rule
// of Alt, held keys), from the first call on (each screen's build calls it; once is enough).
void watchInput();

// The keys down, by X key code.
using KeysDown = std::bitset<256>;

// The X server's keyboard, as far as the rule of held keys asks it. The program talks with
// the X server it runs on; tests install a double.
class KeyboardServer {
public:
    virtual ~KeyboardServer() = default;
    // Whether the server has its keyboard extension (XKB). Asked first: the connection to a
    // server that lacks it ends at the first request made of it.
    virtual bool present() = 0;
    // Asks the server to repeat a held key as presses alone; true when it does.
    virtual bool repeatAsPressesAlone() = 0;
    // Asks the server to tell the keys down whenever the window `window` gets the focus (an
    // event right after the focus's, so that nothing comes between); true when it will.
    virtual bool tellKeysOnFocus(quint32 window) = 0;
    // The keys down now; nothing when the server does not tell.
    virtual std::optional<KeysDown> keysDown() = 0;
};

// Where the rule of held keys learns which press is a repeat.
enum class RepeatsTold {
    ByGuess,  // a press a moment after the last one, its release not seen
    ByServer, // the X server: a press of a key it tells is held
    ByQt,     // the window system flags them (Wayland)
};

// Lets the server tell the repeats (the program's start does it with the X server it runs
// on): where it has its keyboard extension and repeats a held key as presses alone, else by
// guess. From then on every window made is asked to tell the keys down when it gets the focus.
RepeatsTold judgeRepeatsBy(KeyboardServer& server);

} // namespace tallimo
