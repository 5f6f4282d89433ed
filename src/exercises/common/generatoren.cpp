/*
 * Draws the operands of the four operations from successive Rnd() values. trek scales r by a span,
 * adds the lower bound and floors, so for r below 1, trek(n, k) reaches k to k + n - 1.
 * trekOefening chooses the lower bounds per operation and hands addition, multiplication and
 * division on to the rules here.
 */
#include "exercises/common/generatoren.h"

#include "platform/fault.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tallimo {

namespace {

// Int(r x n + k), the product formed in double from the single-precision r.
int trek(double n, double k) { return static_cast<int>(floorInt(static_cast<double>(Rnd()) * n + k)); }

} // namespace

std::optional<Opgave> trekOptelling(int M, int lo, Herstel herstel)
{
    // Two operands of at least lo with a sum below M exist only from M = 2 lo + 1 on;
    // below that a repeated repair would never end.
    if (herstel != Herstel::Eenmaal && M <= 2 * lo) {
        programFault(QStringLiteral("trekOptelling: the maximum must be above twice the lower bound (M %1, lo %2)")
                         .arg(M)
                         .arg(lo));
        return std::nullopt;
    }
    int a = trek(M - lo, lo);
    // With M 20, lo 2 and a 15: b = Int(r x 4 + 2), from 2 to 5, so a sum of 20 can come out, and
    // that sum goes to the repair.
    int b = trek(M - a - lo + 1, lo);
    if (M <= a + b) {
        const int h = static_cast<int>(roundHalfEven(M / 2.0));
        const int eersteA = a;
        do {
            // With Eenmaal the while test is false, so this body runs exactly once.
            a = trek(M - (herstel == Herstel::VanLaatsteA ? a : eersteA) - lo, lo);
            b = trek(h - lo + 1, lo);
        } while (herstel != Herstel::Eenmaal && M <= a + b);
    }
    return Opgave{a, b, a + b};
}

Opgave trekAftrekking(int M, int lo)
{
    int a = trek(M - lo + 1, lo);
    int b = trek(M - lo, lo);
    if (b >= a) {
        a = M;
        b = trek(M - lo, lo);
    }
    return {a, b, a - b};
}

Opgave trekVermenigvuldiging(int M, int lo)
{
    const double r1 = Rnd();
    // With M 20 and lo 2, a = Int(9 r + 2). An a of 6 gives k 3 and b 2 or 3, so a x b stays at
    // most 18.
    const int a = static_cast<int>(floorInt((M / 2.0 - lo + 1) * r1 + lo));
    const int k = static_cast<int>(floorInt(static_cast<double>(M) / a));
    const int b = trek(k - 1, 2); // the second factor starts at 2, whatever lo is
    return {a, b, a * b};
}

Opgave trekDeling(int M, int lo, Precisie deler)
{
    const int a = trek(M - lo + 1, lo);
    int b;
    do {
        if (deler == Precisie::Dubbel) {
            b = trek(M - lo + 1, lo);
        } else {
            const float n = static_cast<float>(M - lo + 1);
            const float r = Rnd();
            const float x = n * r + static_cast<float>(lo);
            b = static_cast<int>(floorInt(x));
        }
    } while (b == 0 || a % b != 0);
    return {a, b, a / b};
}

std::optional<Oefening> trekOefening(int M, int bewerking, Herstel herstel)
{
    switch (bewerking) {
    case 1:
        if (const std::optional<Opgave> som = trekOptelling(M, M > 20 ? 10 : 2, herstel))
            return Oefening{*som, "+"};
        return std::nullopt;
    case 2: {
        const int d = M > 20 ? 10 : 1;
        int x = trek(M - d + 1, d);
        // y runs from d to x - 1. When x equals d the draw yields d, which the test below catches
        // by setting x to M.
        int y = trek(x - d, d);
        if (y >= x) {
            x = M;
            y = trek(M - d, d);
        }
        return Oefening{{x, y, x - y}, "-"};
    }
    case 3:
        return Oefening{trekVermenigvuldiging(M, 2), "x"};
    case 4:
        return Oefening{trekDeling(M, 2, Precisie::Dubbel), ":"};
    default:
        return Oefening{};
    }
}

int trekBewerking() { return trek(4, 1); }

} // namespace tallimo
