#pragma once
// "KNOPJES KIEZEN", level c: no help numbers and no second try; every check ends its
// exercise, silently, and the series length may be changed at any moment.
#include "exercises/hundred_square/kwaboniveau.h"

namespace tallimo {

class frmKwabo1c : public Kwaboniveau {
    Q_OBJECT
protected:
    DesignTable design() const override;
    const Kwabovorm& vorm() const override;
};

} // namespace tallimo
