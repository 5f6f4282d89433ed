#pragma once
// "TELMACHINE", level c: numbers up to 100 and one check per answer.
#include "exercises/counting_machine/telmachine.h"

namespace tallimo {

class frmKwabo2c : public Telmachine {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
