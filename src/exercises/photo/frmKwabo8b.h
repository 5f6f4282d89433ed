#pragma once
// "ONTDEK DE FOTO", level b: the child picks the operation, M is 100; animals under the tiles;
// one clock of 60 ticks of 1.5 s for the series.
#include "exercises/photo/fotoniveau.h"

namespace tallimo {

class frmKwabo8b : public Fotoniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    Fotoscherm scherm() const override { return Fotoscherm::B; }
    QString fotoStam() const override;
};

} // namespace tallimo
