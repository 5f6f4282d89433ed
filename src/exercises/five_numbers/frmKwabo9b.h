#pragma once
// "REEKSEN VAN VIJF", level b: N1 x N2 + N3 + N4 x N5 as a staircase on a black board.
#include "exercises/five_numbers/vijfniveau.h"

namespace tallimo {

class frmKwabo9b : public Vijfniveau {
    Q_OBJECT
protected:
    const Vijfopmaak& opmaak() const override;
    DesignTable design() const override;
};

} // namespace tallimo
