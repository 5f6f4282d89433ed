#pragma once
// "GEHEUGEN GEBRUIKEN", level c: a grey board, exercises up to 100, a clock of 60 ticks
// of 2 seconds that counts down from 90.
#include "exercises/memory/geheugenniveau.h"

namespace tallimo {

class frmKwabo7c : public Geheugenniveau {
    Q_OBJECT
protected:
    const Geheugen& geheugen() const override;
    DesignTable design() const override;
};

} // namespace tallimo
