#pragma once
// "ONVOLLEDIGE RIJEN", level b: each row alternates a rising and a falling step from a start number the child chooses.
// Made anew on every visit.
#include "exercises/rows/rijenniveau.h"

namespace tallimo {

class frmKwabo6b : public Rijenniveau {
    Q_OBJECT
protected:
    const Rijenopzet& opzet() const override;
    DesignTable design() const override;
    RijRegel regel() const override { return RijRegel::B; }
};

} // namespace tallimo
