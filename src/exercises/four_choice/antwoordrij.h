#pragma once
// Where the result of a four-choice exercise goes, and what the other three answer
// buttons show. Four draws of Rnd(), in this order: the button of the result,
// Int(r x 4 + 1); then, from the lowest button up, one number Int(r x 99 + 1) for each
// other button. Nothing is compared: a number may equal the result or another one.
#include <QString>
#include <array>

namespace tallimo {

struct Antwoordrij {
    int plaats = 1;                      // 1..4: the button that shows the result
    std::array<QString, 4> opschriften;  // the captions of cmdAntwoord1 .. cmdAntwoord4
};

Antwoordrij trekAntwoordrij(const QString& resultaat);

} // namespace tallimo
