#include "exercises/memory/oefeningen.h"

#include "platform/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tallimo {

double val(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && (tekst[i] == QLatin1Char(' ') || tekst[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype begin = i;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-')))
        ++i;
    while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
        ++i;
    if (i < tekst.size() && tekst[i] == QLatin1Char('.')) {
        ++i;
        while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
            ++i;
    }
    bool ok = false;
    const double v = tekst.mid(begin, i - begin).toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<int> uitkomst(const QString& a, const QString& b, int bewerking)
{
    const double x = val(a), y = val(b);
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
    const double n = std::nearbyint(r);
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(roundHalfEven(r));
}

} // namespace tallimo
