#pragma once
// The rules that fill the ten number rows of "ONVOLLEDIGE RIJEN". Every R is the next
// value of Rnd(), taken in the order written in rijregels.cpp; a row takes all its draws
// before the next row takes any, so the same draws always give the same board.
#include <QString>

#include <array>
#include <optional>

namespace tallimo {

// Which rule fills the rows: level a by its chosen operation, level b, level c.
enum class RijRegel { Plus, Min, Maal, Deel, B, C };

// Level a's rule for `randomOperator` 1 "+", 2 "-", 3 "x", 4 ":" (anything else: none).
std::optional<RijRegel> regelVoorBewerking(int randomOperator);

// One filled row: the seven slots (empty where the rule writes nothing) and the two
// steps for the hidden boxes `txtGetal2` and `txtGetal1` (level a has no `txtGetal1`).
struct Rij {
    std::array<std::optional<int>, 7> waarde;
    int getal2 = 0;
    std::optional<int> getal1;

    // The text of slot j (1..7): plain decimal, a minus sign when negative, or empty.
    QString tekst(int j) const;
};

using Rijen = std::array<Rij, 10>;

// One row by `regel` with M the bound of the first value (unused by ":" and level c).
Rij vulRij(RijRegel regel, int M);
// Rows 0..9 in that order.
Rijen vulRijen(RijRegel regel, int M);

} // namespace tallimo
