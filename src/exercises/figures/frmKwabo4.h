#pragma once
// "FIGUURTJES TELLEN", level a: count one group of 0 to 99 figures, with "2e poging".
#include "exercises/figures/figuurniveau.h"

namespace tallimo {

class frmKwabo4 : public Figuurniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    void laadAfbeeldingen() override {} // no operation buttons
    void trekOpgave() override;         // maakOefening

private:
    void maakOefening();
};

} // namespace tallimo
