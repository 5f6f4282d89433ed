#pragma once
// "TELMACHINE", level b: as level a with the largest number fixed at 100.
#include "exercises/counting_machine/telmachine.h"

namespace tallimo {

class frmKwabo2b : public Telmachine {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
