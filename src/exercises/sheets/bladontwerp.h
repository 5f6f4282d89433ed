#pragma once
// The exercise display of the arithmetic sheets: a column sum on a notepad sheet, the
// sign left of the second operand, a rule, "=" and the answer box under it. The right
// edges of the operands and of the answer box coincide, so the digits stand in columns.
#include "exercises/common/niveau.h"
#include "platform/design.h"

namespace tallimo {

// The screen of one level: the sheet (stored picture `blad`), the sum with an answer
// box on `antwoordKleur`, and the standard controls with the level mark `sterren`.
DesignTable bladOntwerp(const Oefenopzet& opzet, const QString& blad, QRgb antwoordKleur, const QString& sterren);

} // namespace tallimo
