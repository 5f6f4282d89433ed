#pragma once
// The leave step, the same for every level whatever its cycle (and for a screen without
// a score): usable at any moment, also in the middle of a series.
#include <QString>

namespace tallimo {

class Form;

// Leaves `scherm` for `volgende`: every timer of `scherm` switched off, the score
// hand-over of box pair `scorePaar` to frmScore (an empty lblScore goes as "0"; 0: no
// hand-over), then `volgende` stored in the start screen's eenForm and shown, the focus
// there on `focus` when one is named, and `scherm` unloaded.
void verlaat(Form& scherm, int scorePaar, Form& volgende, const QString& focus = {});

// The screen after a module's last level: a new menu. A module knows only that it goes
// back; the menu is joined to it where the program is put together (app/onderdelen.cpp).
Form* terugNaarMenu();

} // namespace tallimo
