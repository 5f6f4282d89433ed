#pragma once
// "FIGUURTJES TELLEN", level b: count two groups and work out their sum, difference,
// product or quotient, with "2e poging".
#include "exercises/figures/figuurniveau.h"

namespace tallimo {

class frmKwabo4b : public Figuurniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
