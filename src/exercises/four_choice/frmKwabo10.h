#pragma once
// "KIES 1 VAN DE 4 OPLOSSINGEN", level a: a chosen operation, a series of 10, 20 or 50, and a second
// attempt with "2e poging".
#include "exercises/four_choice/vierkeuzeniveau.h"

namespace tallimo {

class frmKwabo10 : public Vierkeuzeniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    QString bordPrent() const override;
};

} // namespace tallimo
