#pragma once
// The results of the memory game, computed from the operand texts as they stand.
#include <QString>
#include <optional>

namespace tallimo {

// The leading number of a text, read leniently: blanks before it are skipped, then an
// optional sign, digits and a decimal part; a text without one gives 0.
double val(const QString& tekst);

// The nearest whole number to a op b (ties to the even one) for the operation 1 "+",
// 2 "-", 3 "x", 4 ":" (real division), read from the operand texts; nothing when the
// step fails (division by zero, beyond 16 bits, an unknown operation).
std::optional<int> uitkomst(const QString& a, const QString& b, int bewerking);

} // namespace tallimo
