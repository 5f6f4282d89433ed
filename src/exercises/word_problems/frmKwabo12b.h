#pragma once
// "BEANTWOORD DE REKENVRAAGJES", level b: sign and result, against the clock.
#include "exercises/word_problems/rekenvraagjes.h"

namespace tallimo {

class frmKwabo12b : public Rekenvraagjes {
    Q_OBJECT
protected:
    const Vraagjesniveau& vraagjes() const override;
};

} // namespace tallimo
