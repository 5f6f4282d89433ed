#pragma once
// "REKENBLAADJES", level c: 10 or 20 sums against the clock, with numbers up to 10 or
// up to 100, the time for the whole series chosen on the slider; one check per answer.
#include "exercises/common/oefenniveau.h"

namespace tallimo {

class frmKwabo3c : public Oefenniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    void wire() override;

    void laadExtra() override;
    void keuzesVrij(bool vrij) override;
    void naTelkeuze() override;
    void initialiseerExtra() override; // txtMaximum by chkAantal
    void naEindbericht() override;     // also the time bar back to empty

private:
    void chkAantal_Click();
    void HScroll1_Change();
};

} // namespace tallimo
