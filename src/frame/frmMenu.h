#pragma once
// The menu: the twelve parts of the program, each entered at its level a. Which parts
// there are, and how their buttons look, is the table of exercises/onderdelen.h.
#include "platform/form.h"

namespace tallimo {

struct Onderdeel;

class frmMenu : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    const DesignTable& design() const override;
    void wire() override;
    void formLoad() override;

private:
    void cmdKwabo_Click(const Onderdeel& onderdeel);
    void cmdEinde_Click();
};

// The screen that menu button `part` (1..12) opens: the long-lived level a of its module,
// or nullptr while that part is not built yet.
Form* onderdeelScherm(int part);

} // namespace tallimo
