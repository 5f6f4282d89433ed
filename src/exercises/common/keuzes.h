#pragma once
// The choices of a level screen that a lean level (Niveaubasis) sets up itself: a
// slider mirrored into its box, and the four operation buttons of a level whose chosen
// button stays on the screen, disabled, until the next reset.
#include <QString>

namespace tallimo {

class Form;

// The Change handler of a slider whose value is shown beside it: every change of the
// value of `schuif` writes it into the box or label `vak` as plain decimal text.
// Connect after every load (in wire()).
void spiegelSchuif(Form& scherm, const QString& schuif, const QString& vak);

// The reset of the choice: the four operation buttons cmdPlus .. cmdDeel shown, then
// enabled.
void toonBewerkingsknoppen(Form& scherm);
// The first step of a choice (verbergBewerkingen): txtKnop emptied, the four buttons
// hidden, then all four enabled.
void verbergBewerkingsknoppen(Form& scherm);
// The choice made: txtKnop "1", the button of `code` (1 "+" .. 4 ":") shown again and
// disabled: the only operation button left, and it cannot be clicked again.
void toonGekozenBewerking(Form& scherm, int code);

} // namespace tallimo
