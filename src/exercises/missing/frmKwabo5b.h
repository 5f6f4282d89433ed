#pragma once
// "ONTBREKENDE DELEN", level b: the first operand is missing; one check per answer.
#include "exercises/missing/ontbrekendgetal.h"

namespace tallimo {

class frmKwabo5b : public OntbrekendGetal {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    QString verborgenOperand() const override;
    QString bordPrent() const override;
};

} // namespace tallimo
