/*
 * Computes where a row's box stands on the generator screen, from tables of box lefts, widths and
 * block tops, and a row's result from the texts of its two value boxes through heleUitkomst.
 */
#include "generator/rijen.h"

#include "exercises/common/rekenen.h"

namespace tallimo {

QRect rijPlaats(int maat, int i, Rijvak vak)
{
    static constexpr int links[5] = {7080, 7440, 7680, 8040, 8280};
    static constexpr int breed[5] = {375, 255, 375, 255, 375};
    static constexpr int blokken[4] = {1560, 2880, 4560, 5880};
    const bool rechts = maten[maat].rijen == 40 && i >= 20;
    const int j = rechts ? i - 20 : i;
    const int v = static_cast<int>(vak);
    // For example, row 27 of the 40-size: j = 7, block 7 / 5 = 1 at 2880, plus 240 * 2, so top
    // 3360; its left is moved 2040 to the right.
    return {links[v] + (rechts ? 2040 : 0), blokken[j / 5] + 240 * (j % 5), breed[v], 255};
}

std::optional<int> rijUitkomst(int code, const QString& eerste, const QString& tweede)
{
    bool okA = false, okB = false;
    const int a = eerste.toInt(&okA), b = tweede.toInt(&okB);
    if (!okA || !okB)
        return std::nullopt;
    return heleUitkomst(a, b, code);
}

} // namespace tallimo
