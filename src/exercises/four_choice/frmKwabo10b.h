#pragma once
// "KIES 1 VAN DE 4 OPLOSSINGEN", level b: a chosen operation, a series of 10 or 20, one check
// per exercise, and one clock of 60 ticks for the whole series.
#include "exercises/four_choice/vierkeuzeniveau.h"

namespace tallimo {

class frmKwabo10b : public Vierkeuzeniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    QString bordPrent() const override;
};

} // namespace tallimo
