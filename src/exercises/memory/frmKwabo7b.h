#pragma once
// "GEHEUGEN GEBRUIKEN", level b: a green board, the maximum and the time chosen with
// sliders, a clock of 60 ticks of 1, 2 or 3 seconds.
#include "exercises/memory/geheugenniveau.h"

namespace tallimo {

class frmKwabo7b : public Geheugenniveau {
    Q_OBJECT
protected:
    const Geheugen& geheugen() const override;
    DesignTable design() const override;
};

} // namespace tallimo
