#pragma once
// "ONTDEK DE FOTO", level a: the child picks the operation and the maximum with the slider;
// cars under the tiles; no clock.
#include "exercises/photo/fotoniveau.h"

namespace tallimo {

class frmKwabo8 : public Fotoniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    Fotoscherm scherm() const override { return Fotoscherm::A; }
    QString fotoStam() const override;
};

} // namespace tallimo
