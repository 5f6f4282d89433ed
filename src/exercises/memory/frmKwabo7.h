#pragma once
// "GEHEUGEN GEBRUIKEN", level a: a blue board, the maximum chosen with a slider, no clock.
#include "exercises/memory/geheugenniveau.h"

namespace tallimo {

class frmKwabo7 : public Geheugenniveau {
    Q_OBJECT
protected:
    const Geheugen& geheugen() const override;
    DesignTable design() const override;
};

} // namespace tallimo
