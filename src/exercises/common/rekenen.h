#pragma once
// The result of one operation as a whole number, as the memory game and the worksheet
// maker compute it from the operands they show.
#include <optional>

namespace tallimo {

// The nearest whole number to x op y (ties to the even one) for the operation 1 "+", 2 "-",
// 3 "x", 4 ":" (real division); nothing when the step fails: division by zero, a result
// beyond 16 bits, an unknown operation.
std::optional<int> heleUitkomst(double x, double y, int bewerking);

} // namespace tallimo
