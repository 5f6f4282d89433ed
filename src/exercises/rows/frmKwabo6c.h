#pragma once
// "ONVOLLEDIGE RIJEN", level c: each row multiplies and adds, from a first number of its own.
// Made anew on every visit.
#include "exercises/rows/rijenniveau.h"

namespace tallimo {

class frmKwabo6c : public Rijenniveau {
    Q_OBJECT
protected:
    const Rijenopzet& opzet() const override;
    DesignTable design() const override;
    RijRegel regel() const override { return RijRegel::C; }
};

} // namespace tallimo
