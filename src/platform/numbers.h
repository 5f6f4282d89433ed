#pragma once
// Whole-number rules shared by every screen.
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tallimo {

// Nearest whole number, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long long roundHalfEven(double x)
{
    return static_cast<long long>(std::nearbyint(x)); // default rounding mode is to-nearest-even
}

// Int(): the floor.
inline long long floorInt(double x) { return static_cast<long long>(std::floor(x)); }

// Plain decimal text without a leading blank.
inline QString str(long long n) { return QString::number(n); }

// Reads a box that should hold a whole decimal number (as the score board does),
// clamped to 16 bits; anything that is not a whole decimal number reads as 0.
std::int16_t readWhole16(const QString& text);

// The one strict reading of a typed answer: digits only, any number of leading zeros.
// Empty or non-digit text gives NotANumber; a value above `maximum` (however many
// digits) gives TooBig; no overflow is possible.
struct ParsedAnswer {
    enum Kind { Number, Empty, NotANumber, TooBig } kind;
    int value = 0;
};
ParsedAnswer parseAnswer(const QString& text, int maximum = 100);

} // namespace tallimo
