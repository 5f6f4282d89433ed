#pragma once
// "REKENBLAADJES", level b: as level a, but every answer is checked once.
#include "exercises/common/oefenniveau.h"

namespace tallimo {

class frmKwabo3b : public Oefenniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
};

} // namespace tallimo
