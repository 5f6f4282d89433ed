#pragma once
// The agreement page: the maker's terms of use.
#include "platform/form.h"

namespace tallimo {

class frmGebruik : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;

private:
    void cmdSluit_Click();
};

} // namespace tallimo
