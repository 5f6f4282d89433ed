#include "exercises/rows/rijregels.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace tallimo {

namespace {

// Int(R x n + k), formed in double from the single-precision draw.
int trek(double n, double k) { return static_cast<int>(floorInt(static_cast<double>(Rnd()) * n + k)); }

// The step d of 1 to 9 (also the rising step a of level b).
int stap() { return trek(9, 1); }

// Seven values s, s + d, ..., s + 6d.
Rij rechtRij(int s, int d)
{
    Rij rij;
    for (int j = 0; j < 7; ++j)
        rij.waarde[j] = s + j * d;
    rij.getal2 = d;
    return rij;
}

Rij plus(int M)
{
    const int s0 = trek(M - 20, 20);
    int s = s0;
    int d = stap();
    if (M <= s + d) { // drawn once more, from s0, and not tested again
        s = trek(M - s0 - 20, 20);
        d = stap();
    }
    return rechtRij(s, d);
}

Rij min(int M)
{
    const int d = stap();
    const int L = 6 * d;
    const int s = trek(M - L, L);
    Rij rij = rechtRij(s, -d);
    rij.getal2 = d;
    return rij;
}

Rij maal(int M)
{
    int r = trek(6, 1);
    int s = trek(M - 1, 2);
    if (r * r * r * s >= 100) { // s before r here, and no second test
        s = trek(2, 2);
        r = trek(3, 1);
    }
    Rij rij;
    rij.waarde[1] = s;
    rij.waarde[2] = r * s;
    rij.waarde[3] = r * r * s;
    rij.waarde[4] = r * r * r * s;
    rij.getal2 = r;
    return rij;
}

Rij deel()
{
    int r = trek(5, 1);
    if (r == 5)
        r = trek(4, 1);
    Rij rij;
    rij.waarde[2] = r * r * r;
    rij.waarde[3] = r * r;
    rij.waarde[4] = r;
    rij.getal2 = r;
    return rij;
}

Rij niveauB(int M)
{
    const int s0 = trek(M - 20, 20);
    int s = s0;
    int a = stap();
    int b = trek(a + 1, 1);
    if (b >= a)
        --a; // the rising step is lowered here...
    if (M <= s + a) {
        s = trek(M - s0 - 20, 20);
        a = stap();
        b = trek(a + 1, 1);
        if (b >= a)
            b = a - 1; // ...and the falling step in the redraw
    }
    Rij rij;
    rij.waarde = {s, s + a, s + a - b, s + 2 * a - b, s + 2 * a - 2 * b, s + 3 * a - 2 * b, s + 3 * a - 3 * b};
    rij.getal2 = a;
    rij.getal1 = b;
    return rij;
}

Rij niveauC()
{
    for (int i = 0; i < 3; ++i)
        Rnd(); // advance the generator; these draws reach no slot
    const int s = trek(1 - 20, 21);
    const int m = trek(3, 1);
    const int k = trek(5, 1);
    Rij rij;
    rij.waarde = {s, m * s, m * s + k, m * (s + k), m * (s + k) + k, m * (s + 2 * k), m * (s + 2 * k) + k};
    rij.getal2 = m;
    rij.getal1 = k;
    return rij;
}

} // namespace

std::optional<RijRegel> regelVoorBewerking(int randomOperator)
{
    switch (randomOperator) {
    case 1: return RijRegel::Plus;
    case 2: return RijRegel::Min;
    case 3: return RijRegel::Maal;
    case 4: return RijRegel::Deel;
    default: return std::nullopt;
    }
}

QString Rij::tekst(int j) const
{
    const std::optional<int>& w = waarde.at(j - 1);
    return w ? str(*w) : QString();
}

Rij vulRij(RijRegel regel, int M)
{
    switch (regel) {
    case RijRegel::Plus: return plus(M);
    case RijRegel::Min: return min(M);
    case RijRegel::Maal: return maal(M);
    case RijRegel::Deel: return deel();
    case RijRegel::B: return niveauB(M);
    case RijRegel::C: return niveauC();
    }
    return {};
}

Rijen vulRijen(RijRegel regel, int M)
{
    Rijen rijen;
    for (Rij& rij : rijen)
        rij = vulRij(regel, M);
    return rijen;
}

} // namespace tallimo
