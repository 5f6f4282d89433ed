#pragma once
// The leave step, the same for every level whatever its cycle (and for a screen without
// a score): usable at any moment, also in the middle of a series.
#include <QString>

namespace tallimo {

class Form;

// Leaves `scherm` for `volgende`: the score hand-over of box pair `scorePaar` to
// frmScore (an empty lblScore goes as "0"; 0: no hand-over), then `volgende` stored in
// the start screen's eenForm and shown, the focus there on `focus` when one is named,
// and `scherm` unloaded, which ends its timers.
void verlaat(Form& scherm, int scorePaar, Form& volgende, const QString& focus = {});

} // namespace tallimo
