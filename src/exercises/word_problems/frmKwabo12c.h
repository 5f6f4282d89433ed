#pragma once
// "BEANTWOORD DE REKENVRAAGJES", level c: sign, second number and result, against the clock.
#include "exercises/word_problems/rekenvraagjes.h"

namespace tallimo {

class frmKwabo12c : public Rekenvraagjes {
    Q_OBJECT
protected:
    const Vraagjesniveau& vraagjes() const override;
};

} // namespace tallimo
