#pragma once
// The info page: how the program works, for the child and its parents.
#include "platform/form.h"

namespace tallimo {

class frmInfo : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;

private:
    void cmdEinde_Click();
};

} // namespace tallimo
