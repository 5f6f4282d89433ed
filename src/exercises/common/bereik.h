#pragma once
// The range slider: the largest number of the exercises, chosen with `HScroll1` (10 to
// 100; an arrow or a click in the track moves it by 10, the thumb reaches every whole
// number) and shown in the editable box `txtMaximum`, which the child may also type in.
// Every change of the slider's value writes that value into the box. A screen whose
// maximum slider has another name (`HScroll2`) names it in the calls below.
#include "platform/design.h"

#include <QString>
#include <optional>

namespace tallimo {

class Form;

inline const QString bereikSchuifNaam = QStringLiteral("HScroll1");

// The design line of the slider `schuif` at its place (twips), standing at `waarde`.
ControlDef bereikSchuif(int left, int top, int width, int height, const QString& schuif = bereikSchuifNaam,
                        int waarde = 10);

// Connects the slider of a freshly built screen to its box.
void koppelBereikSchuif(Form& form, const QString& schuif = bereikSchuifNaam);

// Puts the slider at `waarde`; the box follows when the value changes.
void zetBereikSchuif(Form& form, int waarde, const QString& schuif = bereikSchuifNaam);

// The slider's value.
int bereikSchuifWaarde(Form& form, const QString& schuif = bereikSchuifNaam);

// The box's text as a range: a whole number from `laagste` to `hoogste` (digits only,
// blanks around them ignored, leading zeros allowed, so "010" is 10), or nothing for any
// other text: empty, letters, a sign, a fraction, too small or too large.
std::optional<int> leesBereik(const QString& tekst, int laagste, int hoogste = 100);

} // namespace tallimo
