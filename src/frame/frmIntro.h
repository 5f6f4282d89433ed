#pragma once
// The splash: stands three seconds from its first frame on the screen (a busy computer
// may paint it late, or slowly), then opens the start screen. A splash that never reaches
// the screen counts from ten seconds after it was shown.
#include "platform/form.h"

namespace tallimo {

class frmIntro : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;

private:
    void Timer1_Timer();
};

} // namespace tallimo
