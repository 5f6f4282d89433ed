/*
 * Puts the result on one of four buttons and fills the other three with random numbers, drawing
 * the result's place first.
 */
#include "exercises/four_choice/antwoordrij.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace tallimo {

namespace {
// For 0 <= r < 1, trek(4, 1) gives 1 .. 4 and trek(99, 1) gives 1 .. 99.
int trek(double n, double k) { return static_cast<int>(floorInt(static_cast<double>(Rnd()) * n + k)); }
} // namespace

Antwoordrij trekAntwoordrij(const QString& resultaat)
{
    Antwoordrij rij;
    rij.plaats = trek(4, 1);
    // Counting from 1 lets k match plaats directly.
    for (int k = 1; k <= 4; ++k)
        rij.opschriften[k - 1] = k == rij.plaats ? resultaat : str(trek(99, 1));
    return rij;
}

} // namespace tallimo
