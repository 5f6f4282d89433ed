#pragma once
// The rules of the buttons of a screen (and of a message box) for a child's quick clicks and
// next key.
// - A press on a button (mouse or key, also its access key) that was made before the
//   button appeared, or less than the system's double-click interval after it, is ignored,
//   wherever the button stands: a double click never presses a button that appears under
//   the pointer. A button appears when its first frame after it was shown is on the screen
//   (onscreen.h): a busy program paints it only once it is done, and until then the child
//   cannot see it. A
//   press is judged by when it was made (its time stamp, input.h), never by when it is
//   handled, so the second press of a double click that waited in the queue while a busy
//   program showed the button is ignored too. The ignored press leaves the keyboard focus
//   where it was. The same holds for Return that presses a screen's default button, and for
//   the buttons of a message box: a double click on the "Ja" of one box never answers the
//   box that follows it on the same spot. With a double-click interval of 0 (tests) no
//   press is too early.
// - Buttons that share one spot of a screen show one at a time, and which one tells the
//   state of the screen ("Starten !", "&Juist ?", "&Nog eens"). When the button that has
//   the keyboard focus is hidden and another one of the spot is shown in its place, the
//   focus goes to the button now shown (never on to whatever control comes next in the
//   tab order). A button of a spot pressed by its access key takes the focus first, as a
//   click does, so that the same rule holds however it was pressed; an access key that
//   it shares with another button presses it.
#include <QtGlobal>

class QEvent;
class QWidget;

namespace tallimo {

// Watches every button of `canvas` (a screen's, or a box's), and finds the buttons that
// share a place in the design.
void watchButtons(QWidget* canvas);

// True when the press `press` (a mouse or key event, an access key) is too early for the
// button: made (input.h) before the button appeared (or it is not on the screen yet), or less
// than the double-click interval after.
bool tooNewFor(const QWidget* button, const QEvent* press);

// The control that had the keyboard focus before `w` took it (nullptr when none did, or
// when the focus moved on since).
QWidget* focusBefore(const QWidget* w);

} // namespace tallimo
