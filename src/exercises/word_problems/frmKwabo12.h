#pragma once
// "BEANTWOORD DE REKENVRAAGJES", level a: sign and result, no clock.
#include "exercises/word_problems/rekenvraagjes.h"

namespace tallimo {

class frmKwabo12 : public Rekenvraagjes {
    Q_OBJECT
protected:
    const Vraagjesniveau& vraagjes() const override;
};

} // namespace tallimo
