#pragma once
// "ONTBREKENDE DELEN", level a: the second operand is missing; the child types it, with a second
// attempt when "2e poging" is ticked.
#include "exercises/missing/ontbrekendgetal.h"

namespace tallimo {

class frmKwabo5 : public OntbrekendGetal {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    QString verborgenOperand() const override;
    QString bordPrent() const override;
};

} // namespace tallimo
