/*
 * Shows how the program works in a read-only text box; closing the page brings the start screen
 * back only when the start screen marked that it opened this page.
 */
#include "frame/frmInfo.h"

#include "frame/frmStart.h"
#include "frame/teksten.h"
#include "platform/screens.h"

namespace tallimo {

FormLook frmInfo::look() const { return {QStringLiteral("Uitleg over het programma TALLIMO"), 0xE0E0E0}; }

DesignTable frmInfo::design() const
{
    return {
        Ctl::textBox("Text1", infoTekst()).at(1560, 480, 9255, 6375).multi().locked().noTabStop()
            .fore(0xFF0000).back(0xFFFFC0).font(12, Bold),
        Ctl::button("cmdEinde", "&Sluiten").at(5400, 7440, 1455, 615).font(15.75),
    };
}

void frmInfo::wire() { onClick("cmdEinde", [this] { cmdEinde_Click(); }); }

void frmInfo::cmdEinde_Click()
{
    frmStart& start = Screens::get<frmStart>();
    // The start screen's hidden txtInfo holds "1" after its own info button opened this page and
    // hid it. Otherwise this click shows nothing new before unloading.
    if (start.text(QStringLiteral("txtInfo")) == QLatin1String("1"))
        start.show();
    unload();
}

} // namespace tallimo
