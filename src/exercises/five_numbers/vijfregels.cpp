/*
 * Draws and evaluates a five-number expression. bereiken gives each number's M, getalUit maps one
 * Rnd() value to 1 .. M, trekVijf draws N1 .. N5 in order, and waarde computes the sum or the
 * staircase.
 */
#include "exercises/five_numbers/vijfregels.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace tallimo {

Vijf bereiken(Vijfvorm vorm)
{
    return vorm == Vijfvorm::Som ? Vijf{19, 19, 19, 19, 19} : Vijf{7, 7, 19, 7, 7};
}

// For example, r = 0.5 with M = 7 gives floor(3.5 + 1) = 4.
int getalUit(float r, int M) { return static_cast<int>(floorInt(static_cast<double>(r) * M + 1)); }

Vijf trekVijf(Vijfvorm vorm)
{
    const Vijf M = bereiken(vorm);
    Vijf n{};
    for (int k = 0; k < 5; ++k)
        n[k] = getalUit(Rnd(), M[k]);
    return n;
}

int waarde(Vijfvorm vorm, const Vijf& n)
{
    if (vorm == Vijfvorm::Som)
        return n[0] + n[1] + n[2] + n[3] + n[4];
    return n[0] * n[1] + n[2] + n[3] * n[4];
}

} // namespace tallimo
