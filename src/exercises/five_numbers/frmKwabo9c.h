#pragma once
// "REEKSEN VAN VIJF", level c: the expression of level b on a blue-green board, the whole series of 10 or 20 against the clock.
#include "exercises/five_numbers/vijfniveau.h"

namespace tallimo {

class frmKwabo9c : public Vijfniveau {
    Q_OBJECT
protected:
    const Vijfopmaak& opmaak() const override;
    DesignTable design() const override;
};

} // namespace tallimo
