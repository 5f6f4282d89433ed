/*
 * Computes x op y in double precision and keeps only finite results that round into the 16-bit
 * range.
 */
#include "exercises/common/rekenen.h"

#include "platform/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tallimo {

std::optional<int> heleUitkomst(double x, double y, int bewerking)
{
    double r = 0;
    switch (bewerking) {
    case 1: r = x + y; break;
    case 2: r = x - y; break;
    case 3: r = x * y; break;
    case 4:
        if (y == 0)
            return std::nullopt;
        r = x / y;
        break;
    default: return std::nullopt;
    }
    if (!std::isfinite(r))
        return std::nullopt;
    const double n = std::nearbyint(r); // ties to even, as roundHalfEven
    // The range test uses the rounded value, so 32767.4 passes and 32767.6 fails; roundHalfEven
    // then yields that same whole number.
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(roundHalfEven(r));
}

} // namespace tallimo
