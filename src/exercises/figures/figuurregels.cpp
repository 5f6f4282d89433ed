/*
 * Plain helpers for the grid and the palette: button names and places, which buttons a count
 * shows, the six figures and their partners, and level a's drawn count.
 */
#include "exercises/figures/figuurregels.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace tallimo {

QString rasterknop(int k) { return QStringLiteral("cmd%1").arg(k); }

QRect rasterplaats(int k, bool tweeGroepen)
{
    const int r = (k - 1) / 10, c = (k - 1) % 10;
    // For k = 45 (r = 4, c = 4) with two groups: left 840 + 2400 = 3240, top 1080 + 2400 - 120 =
    // 3360. For k = 56 (r = 5) nothing is raised, so its top is 4080.
    const int hoger = tweeGroepen && r < 5 ? 120 : 0;
    return {840 + 600 * c, 1080 + 600 * r - hoger, 495, 495};
}

bool knopGetoond(int k, int n) { return n >= k; }

bool knopGetoond(int k, int a, int b)
{
    if (k <= helft)
        return a >= k;
    return b >= k - helft;
}

QString paletbeeld(int k) { return QStringLiteral("img%1").arg(k); }

const Figuur& figuur(int k)
{
    // Partners pair up both ways: 1 with 5, 2 with 6, 3 with 4.
    static const Figuur figuren[6] = {
        {QStringLiteral("appel.jpg"), QStringLiteral("appel2.jpg"), 5},
        {QStringLiteral("kuiken.jpg"), QStringLiteral("kuiken2.jpg"), 6},
        {QStringLiteral("ster.jpg"), QStringLiteral("ster2.jpg"), 4},
        {QStringLiteral("cdrom.jpg"), QStringLiteral("cdrom2.jpg"), 3},
        {QStringLiteral("sinaas.jpg"), QStringLiteral("sinaas2.jpg"), 1},
        {QStringLiteral("koffie.jpg"), QStringLiteral("koffie2.jpg"), 2},
    };
    return figuren[k - 1];
}

int trekFiguuraantal() { return static_cast<int>(floorInt(static_cast<double>(Rnd()) * 100)); }

} // namespace tallimo
