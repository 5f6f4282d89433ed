#pragma once
// The rules of the figure grid and the palette, apart from any screen: where grid button
// k stands, which buttons show for a count, which pictures a palette figure brings, and
// level a's draw of the count.
#include <QRect>
#include <QString>

namespace tallimo {

constexpr int rasterknoppen = 100; // cmd1 .. cmd100, ten rows of ten
constexpr int helft = 50;          // the buttons of one group on the two-group levels

// The name of grid button k: "cmd1" .. "cmd100".
QString rasterknop(int k);

// The place of grid button k (1..100) in twips: row (k - 1) div 10, column (k - 1) mod 10,
// at left 840 + 600 c and top 1080 + 600 r, 495 x 495; with two groups the upper five
// rows stand 120 twips higher, which widens the gap for the dividing line.
QRect rasterplaats(int k, bool tweeGroepen);

// One group of n figures: button k shows when n >= k (n div 10 full rows from the top,
// then n mod 10 buttons from the left).
bool knopGetoond(int k, int n);
// Two groups: a figures on cmd1 .. cmd50 and b figures on cmd51 .. cmd100, each group
// filling its own half from the top left and never reaching into the other half.
bool knopGetoond(int k, int a, int b);

// A figure of the palette: its large picture (imgBeeld), its small picture (the grid)
// and its partner, whose small picture the second group shows on the two-group levels.
struct Figuur {
    QString groot;
    QString klein;
    int partner = 0; // palette number 1..6
};

// The palette image img1 .. img6 (k = 1..6) and its figure.
QString paletbeeld(int k);
const Figuur& figuur(int k);

// Level a's exercise: the number of figures, Int(r x 100), 0 to 99.
int trekFiguuraantal();

} // namespace tallimo
