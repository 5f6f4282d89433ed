#pragma once
// "REKENBLAADJES", level a: column sums with the operation chosen by the child, a
// series of 10, 20 or 50, and a second attempt with "2e poging".
#include "exercises/common/oefenniveau.h"

namespace tallimo {

class frmKwabo3 : public Oefenniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
