#pragma once
// "REEKSEN VAN VIJF", level a: N1 + N2 + N3 + N4 + N5, every number 1 .. 19, on a green board.
#include "exercises/five_numbers/vijfniveau.h"

namespace tallimo {

class frmKwabo9 : public Vijfniveau {
    Q_OBJECT
protected:
    const Vijfopmaak& opmaak() const override;
    DesignTable design() const override;
};

} // namespace tallimo
