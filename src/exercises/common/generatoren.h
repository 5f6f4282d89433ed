#pragma once
// The draw rules of the four operations: two operands from the maximum M and the lower
// bound lo, and the expected result. Every r is the next value of Rnd(), taken in the
// order written below; the order is part of each rule.
namespace tallimo {

struct Opgave {
    int a = 0;         // first operand
    int b = 0;         // second operand
    int oplossing = 0; // a op b
};

// a + b < M: a from lo to M - 1, b so that the sum stays within M; a sum of M or more
// is drawn again from the a just drawn and b from lo to M/2 (nearest, ties to even).
// Needs M > 2 lo (else no such sum exists): throws std::invalid_argument otherwise.
Opgave trekOptelling(int M, int lo);
// a - b from 1 to M - lo: b not below a makes a = M and draws b once more.
Opgave trekAftrekking(int M, int lo);
// a x b within M: a from lo to M/2, b from 2 to Int(M / a).
Opgave trekVermenigvuldiging(int M, int lo);
// a : b whole: a from lo to M, divisors drawn (in single precision) until one divides a.
Opgave trekDeling(int M, int lo);

// The operation of an exercise on a level that draws it: Int(r x 4 + 1), 1 to 4.
int trekBewerking();

} // namespace tallimo
