#pragma once
// The print dialog over a sheet: results shown or not, print the sheet, back to the maker.
// Made anew every time it opens, as a window of the sheet it prints.
#include "platform/form.h"
#include "platform/printer.h"

namespace tallimo {

class frmPrint : public Form {
    Q_OBJECT
protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void chkUitkomst_Click(bool aan);
    void cmdPrint_Click();
    void afgedrukt(PrintResult antwoord);
    void cmdEinde_Click();
};

} // namespace tallimo
