#pragma once
// The end screen: thanks the child by name and ends the program 3500 ms after it opens.
#include "platform/form.h"

#include <functional>

namespace tallimo {

class frmEinde : public Form {
    Q_OBJECT
public:
    // Shows the end screen with the start screen's name (or "vriendje"), as every opener does.
    static void openMetNaam();

    // What ending the program does (tests put a recorder here).
    static void setProgramEnd(std::function<void()> end);

protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void Timer1_Timer();
};

} // namespace tallimo
