#include "generator/frmPrint.h"

#include "frame/frmStart.h"
#include "generator/frmGenerator.h"
#include "generator/oefenblad.h"
#include "generator/teksten.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/screens.h"

#include <QCheckBox>

namespace tallimo {

namespace T = generatortekst;

FormLook frmPrint::look() const { return {T::afdrukken, 0xE0E0E0, WindowStyle::Dialog, {3510, 2565}}; }

DesignTable frmPrint::design() const
{
    return {
        Ctl::label("lblTop", T::printerAan).at(120, 120, 0, 0).sizedToText().fore(0xFF0000).font(12, Bold),
        Ctl::check("chkUitkomst", T::metUitkomst).at(120, 480, 3375, 375).fore(0x0000C0).font(12, Bold),
        Ctl::label("Label1", T::wacht).at(120, 960, 3300, 645).fore(0xFF0000).font(12, Bold),
        Ctl::button("cmdPrint", T::afdrukKnop).at(120, 1800, 1575, 615).font(14.25),
        Ctl::button("cmdEinde", T::sluitKnop).at(1800, 1800, 1575, 615).font(14.25),
        Ctl::hiddenText("txtForm"),
    };
}

void frmPrint::wire()
{
    connect(ctl<QCheckBox>("chkUitkomst"), &QCheckBox::toggled, this, [this](bool aan) { chkUitkomst_Click(aan); });
    onClick("cmdPrint", [this] { cmdPrint_Click(); });
    onClick("cmdEinde", [this] { cmdEinde_Click(); });
}

void frmPrint::formLoad() { setText("txtForm", Screens::get<frmStart>().text("txtForm")); }

void frmPrint::chkUitkomst_Click(bool aan)
{
    if (Oefenblad* blad = bladVoorCode(text("txtForm")); blad && blad->isLoaded())
        blad->toonUitkomsten(aan);
}

void frmPrint::cmdPrint_Click()
{
    Oefenblad* blad = bladVoorCode(text("txtForm"));
    if (!blad || !blad->isLoaded())
        return;
    // One sheet per press: the button takes no press until the printing system has answered.
    // The focus waits on the dialog itself, not on "Sluiten", and comes back with the answer.
    if (window()->focusWidget() == control("cmdPrint"))
        window()->setFocus();
    setEnabled("cmdPrint", false);
    printPage({T::documentNaam, formExtent(*blad), formPage(*blad)}, this, [this](PrintResult antwoord) { afgedrukt(antwoord); });
}

// The printing system's answer, told in the dialog that asked; one closed meanwhile tells nothing.
void frmPrint::afgedrukt(PrintResult antwoord)
{
    if (!isLoaded())
        return;
    setEnabled("cmdPrint", true);
    if (window()->focusWidget() == window())
        setFocusTo("cmdPrint");
    switch (antwoord) {
    case PrintResult::NoPrinter: msgBox(T::geenPrinter, oefentekst::oeps); break;
    case PrintResult::Failed: msgBox(T::mislukt, oefentekst::oeps); break;
    case PrintResult::Printed:
    case PrintResult::Cancelled: break; // a printed page, or the user's own choice: nothing to tell
    }
}

void frmPrint::cmdEinde_Click()
{
    navigeer(Screens::get<frmGenerator>());
    unload();
    Screens::get<frmGeneratorA>().unload();
    Screens::get<frmGeneratorB>().unload();
    Screens::get<frmGeneratorC>().unload();
}

} // namespace tallimo
