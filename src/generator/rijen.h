#pragma once
// The rows of the worksheet maker, apart from its screen: the three sizes, where a row's
// boxes stand and what its result is.
#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>

namespace tallimo {

// One size of worksheet: 10, 20 or 40 rows.
struct Rijmaat {
    char letter;       // of its control names: txtWaardeA1, cmdGenereerA, frmGeneratorA
    int rijen;
    QRgb kleur;        // the ground of its row boxes
    const char* optie; // its count option
    const char* aantal; // the text of txtAantal
    int minimum;       // the slider's lowest value with this size
    const char* code;  // the size code in txtForm
};

inline constexpr Rijmaat maten[3] = {
    {'A', 10, 0xC0FFFF, "opt10", "10", 10, "1"},
    {'B', 20, 0xFFC0FF, "opt20", "20", 30, "2"},
    {'C', 40, 0xC0C0FF, "opt50", "40", 50, "3"},
};

// The five boxes of a row, left to right.
enum class Rijvak { Waarde1, Operator, Waarde2, Gelijk, Resultaat };

// The place (twips) of a box of row i of size `maat` (0, 1, 2) on the generator: blocks of
// five rows 240 apart, the rows from 20 on of the 40-size 2040 further right.
QRect rijPlaats(int maat, int i, Rijvak vak);

// The result of a row from the texts of its two value boxes: a whole number of each, the
// operation (":" a real division), made whole by rounding half to even. Nothing when the
// texts are no whole numbers, on a division by 0 or beyond a 16-bit number.
std::optional<int> rijUitkomst(int code, const QString& eerste, const QString& tweede);

} // namespace tallimo
