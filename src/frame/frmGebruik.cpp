/*
 * Shows the terms of use in a read-only text box beneath the logo and a heading; the one button
 * returns to the start screen.
 */
#include "frame/frmGebruik.h"

#include "frame/frmStart.h"
#include "frame/teksten.h"
#include "platform/screens.h"

namespace tallimo {

FormLook frmGebruik::look() const { return {QStringLiteral("MOLVEX - Uw partner in educatieve software"), 0xE0E0E0}; }

DesignTable frmGebruik::design() const
{
    return {
        Ctl::image("imgMolvex").at(360, 240, 3240, 2220).storedPic("logo.png"),
        Ctl::label("lblGebruik", "GEBRUIKSOVEREENKOMST").at(360, 2760, 4455, 495).fore(0xFF0000).font(14.25, Bold | Underline),
        Ctl::textBox("Text2", gebruiksovereenkomst()).at(360, 3360, 11535, 3735).multi().locked().noTabStop()
            .fore(0x000000).back(0xFFFFC0),
        Ctl::button("cmdSluit", "Ik heb de overeenkomst gelezen en ga &akkoord").at(4680, 7440, 3375, 615)
            .font(9.75, Bold).noTabStop(),
    };
}

void frmGebruik::wire() { onClick("cmdSluit", [this] { cmdSluit_Click(); }); }

void frmGebruik::cmdSluit_Click()
{
    // The start screen is shown through navigeer first, and only then does this page unload
    // itself.
    navigeer(Screens::get<frmStart>());
    unload();
}

} // namespace tallimo
