/*
 * Board helpers that touch no screen: the row layout for 20 or 30 gaps, the scoring of a series,
 * the clock tick and the swing of the picture.
 */
#include "exercises/rows/rijbord.h"

#include <algorithm>

namespace tallimo {

Schikking schikking(const QString& aantal)
{
    if (aantal == QLatin1String("20"))
        return {false, 5760, 6};
    return {true, 6840, 7};
}

int telJuist(const std::array<BordRij, aantalRijen>& bord, const QString& aantal)
{
    // Only "30" counts three gaps; anything else, including an empty text, counts two.
    const int gaten = aantal == QLatin1String("30") ? 3 : 2;
    int juist = 0;
    for (const BordRij& rij : bord)
        for (int g = 0; g < gaten; ++g)
            juist += rij.sleutel[g] == rij.antwoord[g] ? 1 : 0;
    return juist;
}

int rijKlokInterval(int gaten, int tijd)
{
    // Example: 30 gaps with time 5 clamps to 4 and gives 4000 ms; 20 gaps with time 0 clamps to 1
    // and gives 1000 ms.
    if (gaten == 30)
        return 1000 * std::clamp(tijd, 2, 4);
    return 500 + 500 * std::clamp(tijd, 1, 3);
}

void zwaaiStap(Zwaai& zwaai, bool klimt)
{
    const int richting = zwaai.naarRechts ? 1 : -1;
    zwaai.left += 270 * richting;
    // Climbing moves up (top decreases) while going right and down while going left.
    if (klimt)
        zwaai.top -= 120 * richting;
    // Counting from 0, the 16th call raises the step to 16, which resets it and flips the
    // direction, so each direction lasts 16 steps.
    if (++zwaai.animatieStap > 15) {
        zwaai.animatieStap = 0;
        zwaai.naarRechts = !zwaai.naarRechts;
    }
}

} // namespace tallimo
