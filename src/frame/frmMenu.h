#pragma once
// The menu: the twelve parts of the program, each entered at its level a. Which parts
// there are, and how their buttons look, is the program's table of
// frame/onderdeel.h.
#include "platform/form.h"

namespace tallimo {

struct Onderdeel;

class frmMenu : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void cmdKwabo_Click(const Onderdeel& onderdeel);
    void cmdEinde_Click();
};

} // namespace tallimo
