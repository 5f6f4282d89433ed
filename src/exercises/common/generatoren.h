#pragma once
// The draw rules of the four operations: two operands from the maximum M and the lower
// bound lo, and the expected result. Every r is the next value of Rnd(), taken in the
// order written below; the order is part of each rule.
#include <optional>

namespace tallimo {

struct Opgave {
    int a = 0;         // first operand
    int b = 0;         // second operand
    int oplossing = 0; // a op b
};

// How an addition repairs a first pair whose sum reaches M: a new a = Int(r x (M - a - lo) + lo),
// with the a named below, then a new b from lo to M/2 (nearest, ties to even).
enum class Herstel {
    VanLaatsteA, // repeated until the sum is below M, each time from the a just drawn
    VanEersteA,  // repeated until the sum is below M, each time from the a of the first draw
    Eenmaal,     // one new pair from the first a, not tested again: the sum may stay at M or above
};

// a + b: a from lo to M - 1, b so that the sum stays within M; a sum of M or more is
// repaired as herstel says. A repair that repeats needs M > 2 lo (else no such sum
// exists and it would never end): without that room the call is a slip of the caller's
// parameters, told as a program fault, and gives no exercise (it draws nothing).
std::optional<Opgave> trekOptelling(int M, int lo, Herstel herstel = Herstel::VanLaatsteA);
// a - b from 1 to M - lo: b not below a makes a = M and draws b once more.
Opgave trekAftrekking(int M, int lo);
// a x b within M: a from lo to M/2, b from 2 to Int(M / a).
Opgave trekVermenigvuldiging(int M, int lo);
// a : b whole: a from lo to M, divisors drawn until one divides a; the divisor's
// Int(r x n + k) is formed in single precision unless the caller asks for double.
enum class Precisie { Enkel, Dubbel };
Opgave trekDeling(int M, int lo, Precisie deler = Precisie::Enkel);

// One exercise of the second draw rule, with the sign of its operation.
struct Oefening : Opgave {
    const char *teken = ""; // "+", "-", "x" or ":"
};

// The second draw rule, for M from 10 to 100 and the operations 1 "+" .. 4 ":". Additions
// and subtractions start at 10 above M 20 (else 2 for "+", 1 for "-"); every draw is formed
// in double precision. The addition repairs from its first a, repeated (Herstel::VanEersteA)
// or once (Herstel::Eenmaal); the subtraction draws b from 10 (or 1) to a - 1. An operation
// code outside 1..4 draws nothing and gives an empty exercise. An addition repeated without
// room (M 4 or less) gives no exercise, as trekOptelling does.
std::optional<Oefening> trekOefening(int M, int bewerking, Herstel herstel);

// The operation of an exercise on a level that draws it: Int(r x 4 + 1), 1 to 4.
int trekBewerking();

} // namespace tallimo
