#pragma once
// The range slider: the largest number of the exercises, chosen with a slider (10 to
// 100; an arrow or a click in the track moves it by 10, the thumb reaches every whole
// number; `HScroll1` on most screens, `HScroll2` on others) and shown in the box
// `txtMaximum`. Every change of the slider's value writes that value into the box.
#include "platform/design.h"

#include <QString>
#include <optional>

namespace tallimo {

class Form;

inline const QString bereikSchuifNaam = QStringLiteral("HScroll1");

// The design line of the slider `naam` at its place (twips), standing at `waarde`.
ControlDef bereikSchuif(int left, int top, int width, int height, const QString& naam = bereikSchuifNaam,
                        int waarde = 10);

// Connects the slider `naam` of a freshly built screen to its box.
void koppelBereikSchuif(Form& form, const QString& naam = bereikSchuifNaam);

// Puts the slider `naam` at `waarde`; the box follows when the value changes.
void zetBereikSchuif(Form& form, int waarde, const QString& naam = bereikSchuifNaam);

// The slider's value.
int bereikSchuifWaarde(Form& form, const QString& naam = bereikSchuifNaam);

// The box's text as a range: a whole number from `laagste` to `hoogste` (digits only,
// blanks around them ignored, leading zeros allowed, so "010" is 10), or nothing for any
// other text: empty, letters, a sign, a fraction, too small or too large.
std::optional<int> leesBereik(const QString& tekst, int laagste, int hoogste = 100);

} // namespace tallimo
