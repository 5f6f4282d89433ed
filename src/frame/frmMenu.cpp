/*
 * Builds the menu from the onderdelen() table, with one button per part, named, placed and
 * coloured from that part's row, plus the music button and a close button. A part's button shows
 * that part's long-lived first screen through navigeer, can give one of its controls the focus,
 * and then unloads the menu. Sluiten goes back to the start screen.
 */
#include "frame/frmMenu.h"

#include "frame/frmStart.h"
#include "frame/muziek.h"
#include "frame/onderdeel.h"
#include "platform/pictures.h"
#include "platform/screens.h"

#include <QLabel>

namespace tallimo {

namespace {
// design() and wire() both derive the button name from the part's nummer, so they meet on the same
// control: part 3 gives cmdKwabo3.
QString knop(const Onderdeel& o) { return QStringLiteral("cmdKwabo%1").arg(o.nummer); }
} // namespace

FormLook frmMenu::look() const { return {QStringLiteral("TALLIMO"), 0xFFE0C0}; }

DesignTable frmMenu::design() const
{
    // The table is built by a lambda that is called at once, because the part buttons are appended
    // in a loop in table order.
    return [] {
        DesignTable t = {
            Ctl::label("lblReken", "Tallimo : rekenen van 0 tot 100.").at(360, 0, 11295, 615).fore(0x000080).font(26.25, Bold),
            Ctl::label("lblHoeveel", "Klik op de knop van het onderdeel waarmee je wil beginnen.")
                .at(360, 600, 10695, 495).fore(0x0000C0).font(18, Bold),
            Ctl::image("img1").at(360, 1080, 5895, 6495),
            Ctl::image("img2").at(6000, 1080, 5775, 6495),
            muziekKnop(),
        };
        // The order of the part buttons is the focus order.
        for (const Onderdeel& o : onderdelen()) {
            ControlDef b = Ctl::button(knop(o), o.opschrift).at(o.links, o.boven, o.breedte, 615).back(o.kleur).font(14.25, Bold);
            if (o.standaard)
                b.defaultButton();
            t.push_back(b);
        }
        t.push_back(Ctl::button("cmdEinde", "&Sluiten").at(5400, 7440, 1455, 615).font(15.75).noTabStop());
        return t;
    }();
}

void frmMenu::wire()
{
    for (const Onderdeel& o : onderdelen())
        onClick(knop(o), [this, &o] { cmdKwabo_Click(o); });
    onClick("cmdEinde", [this] { cmdEinde_Click(); });
    onClick("cmdMediaPlayer", [] { muziekAanUit(); });
}

void frmMenu::formLoad()
{
    setPictureFile("img1", QStringLiteral("ladder3.gif"));
    setPictureFile("img2", QStringLiteral("ladder3b.gif"));
    // On opening the focus starts on the music button, while Enter still presses the part marked
    // standaard.
    setFocusTo("cmdMediaPlayer");
}

void frmMenu::cmdKwabo_Click(const Onderdeel& onderdeel)
{
    Form& shown = navigeer(*onderdeel.scherm());
    // With an empty focus the opened screen keeps whatever focus it set for itself.
    if (!onderdeel.focus.isEmpty())
        shown.setFocusTo(onderdeel.focus);
    unload();
}

void frmMenu::cmdEinde_Click()
{
    navigeer(Screens::get<frmStart>());
    unload();
}

} // namespace tallimo
