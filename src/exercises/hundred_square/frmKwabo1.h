#pragma once
// "KNOPJES KIEZEN", level a: the number of a button shows while the pointer is over it, and
// help numbers stand along two edges of the square; "2e poging" gives a second try.
#include "exercises/hundred_square/kwaboniveau.h"

namespace tallimo {

class frmKwabo1 : public Kwaboniveau {
    Q_OBJECT
protected:
    DesignTable design() const override;
    const Kwabovorm& vorm() const override;
};

} // namespace tallimo
