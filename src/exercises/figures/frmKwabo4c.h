#pragma once
// "FIGUURTJES TELLEN", level c: as level b with one check per exercise and the
// controls of the right-hand column higher.
#include "exercises/figures/figuurniveau.h"

namespace tallimo {

class frmKwabo4c : public Figuurniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
