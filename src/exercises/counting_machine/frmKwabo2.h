#pragma once
// "TELMACHINE", level a: sums on the blackboard answered on the digit pad, a series of
// 10, 20 or 50, "2e poging", and the largest number chosen from 10 to 100 with the
// range slider or typed into its box.
#include "exercises/counting_machine/telmachine.h"

namespace tallimo {

class frmKwabo2 : public Telmachine {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    void wire() override;

    void laadExtra() override;
    void keuzesVrij(bool vrij) override;
    // The generators read the range accepted by the start click; at 10 operands go from 1.
    void trekOpgave() override;
};

} // namespace tallimo
