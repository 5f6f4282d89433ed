#pragma once
// The screen of the photo levels: the photo under its 24 tiles on the left, the operation,
// the exercise and the answer in the right-hand column, the score and the buttons below.
// Levels a, b and c share it; they differ in the tiles' colours, the right-hand column
// (level a: operation buttons and maximum slider; b: operation buttons and the time
// group; c: the time group only), the level mark and the leave button's caption.
#include "platform/design.h"

namespace tallimo {

enum class Fotoscherm { A, B, C };

DesignTable fotoOntwerp(Fotoscherm niveau);

} // namespace tallimo
