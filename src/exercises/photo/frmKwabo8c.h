#pragma once
// "ONTDEK DE FOTO", level c: the operation drawn for every exercise, M is 100; landscapes
// under the tiles; one clock of 60 ticks of 2 s for the series.
#include "exercises/photo/fotoniveau.h"

namespace tallimo {

class frmKwabo8c : public Fotoniveau {
    Q_OBJECT
protected:
    const Oefenopzet& opzet() const override;
    Fotoscherm scherm() const override { return Fotoscherm::C; }
    QString fotoStam() const override;
};

} // namespace tallimo
