#pragma once
// The rules of an expression of five whole numbers: its form, the range of each number,
// the draw and the value. Pure: the draw takes its five r values from the program-wide
// generator, in the order N1 .. N5, and nothing else.
#include <QString>
#include <array>

namespace tallimo {

enum class Vijfvorm {
    Som,  // N1 + N2 + N3 + N4 + N5, every number 1 .. 19
    Trap, // N1 x N2 + N3 + N4 x N5, N3 1 .. 19 and the others 1 .. 7
};

using Vijf = std::array<int, 5>;

// M of each number: it is drawn as Int(r x M + 1).
Vijf bereiken(Vijfvorm vorm);

// Int(r x M + 1): a number 1 .. M for 0 <= r < 1.
int getalUit(float r, int M);

// The five numbers of a new expression: five values of Rnd(), N1 first.
Vijf trekVijf(Vijfvorm vorm);

// The value of the expression.
int waarde(Vijfvorm vorm, const Vijf& n);

// The check compares text with text, exactly: "07", " 7" and "7,0" are not "7".
inline bool juistAntwoord(const QString& getypt, const QString& verwacht) { return getypt == verwacht; }

} // namespace tallimo
