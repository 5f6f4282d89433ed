#pragma once
// Buttons that share one spot of a screen: of those only one is shown at a time, and
// which one tells the state of the screen ("Starten !", "&Juist ?", "&Nog eens"). Two
// rules hold for every such spot:
// - When the button that has the keyboard focus is hidden and another one of the spot is
//   shown in its place, the focus goes to the button now shown (never on to whatever
//   control comes next in the tab order).
// - A press on a button (mouse or key) that comes less than the system's double-click
//   interval after the button appeared is ignored: a double click on one button never
//   presses the next one that appears under the pointer.
class QWidget;

namespace tallimo {

// Finds the buttons of `canvas` that share a place in the design and watches them.
void watchSharedSpots(QWidget* canvas);

// True while a button that appeared on a shared spot is still too new to be pressed.
bool justAppeared(const QWidget* button);

} // namespace tallimo
