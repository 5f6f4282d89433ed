#pragma once
// The board of ten rows without its screen: where the rows stand, how they are laid out
// for 20 or 30 gaps, how a series is scored, how long a tick of the series clock lasts
// and how the moving picture swings.
#include <QString>

#include <array>

namespace tallimo {

inline constexpr int aantalRijen = 10;

// Top of row i (0..9) in twips: two blocks of five with a wider space between them.
constexpr int rijTop(int i) { return i < 5 ? 1320 + 600 * i : 4440 + 600 * (i - 5); }

// How a row is laid out for the number of gaps in `txtAantal`: with "20" the third answer
// box is hidden and the last box stands in its place showing value 6; otherwise the third
// box is shown and the last box shows value 7 at its own place.
struct Schikking {
    bool derdeVak;   // txtAntwoord3 shown
    int laatsteLeft; // Left of txtWaarde7
    int laatsteSlot; // the value txtWaarde7 shows
};
Schikking schikking(const QString& aantal);

// One row as the check sees it: the answer key (values 4, 5, 6) and what was typed
// into the three answer boxes.
struct BordRij {
    std::array<QString, 3> sleutel;
    std::array<QString, 3> antwoord;
};

// The right gaps of a board: values 4 and 5 of every row, value 6 only when `aantal`
// is "30", each compared as exact text (so "07" is not 7, and "-8" is -8).
int telJuist(const std::array<BordRij, aantalRijen>& bord, const QString& aantal);

// Tick of the series clock in ms for the gaps (20 or 30) and the time choice: with
// 20 gaps 1, 2, 3 give 1000, 1500, 2000; with 30 gaps 2, 3, 4 give 2000, 3000, 4000.
// A choice outside the slider's range takes the nearest one, so a series always ticks.
int rijKlokInterval(int gaten, int tijd);

// The moving picture: 16 steps of 270 twips to the right, then 16 back; a climbing
// picture also goes 120 twips up while it moves right and down while it moves left.
struct Zwaai {
    int left = 0;
    int top = 0;
    int animatieStap = 0;
    bool naarRechts = true;
};
void zwaaiStap(Zwaai& zwaai, bool klimt);

} // namespace tallimo
