#pragma once
// "KNOPJES KIEZEN", level b: as level a, but the buttons never show their number; the help
// numbers along the edges stay, in other colours.
#include "exercises/hundred_square/kwaboniveau.h"

namespace tallimo {

class frmKwabo1b : public Kwaboniveau {
    Q_OBJECT
protected:
    DesignTable design() const override;
    const Kwabovorm& vorm() const override;
};

} // namespace tallimo
