#include "frame/frmMenu.h"

#include "exercises/counting_machine/frmKwabo2.h"
#include "exercises/hundred_square/frmKwabo1.h"
#include "exercises/missing/frmKwabo5.h"
#include "exercises/sheets/frmKwabo3.h"
#include "frame/frmStart.h"
#include "generator/frmGenerator.h"
#include "frame/muziek.h"
#include "platform/pictures.h"
#include "platform/screens.h"

#include <QLabel>

namespace tallimo {

Form* onderdeelScherm(int part)
{
    switch (part) {
    case 1: return &Screens::get<frmKwabo1>();
    case 2: return &Screens::get<frmKwabo2>();
    case 3: return &Screens::get<frmKwabo3>();
    case 5: return &Screens::get<frmKwabo5>();
    case 11: return &Screens::get<frmGenerator>();
    default: return nullptr; // not built yet: the button does nothing
    }
}

FormLook frmMenu::look() const { return {QStringLiteral("TALLIMO"), 0xFFE0C0}; }

const DesignTable& frmMenu::design() const
{
    auto part = [](const char* name, const char* caption, QRgb face, int left, int top, int width) {
        return Ctl::button(name, caption).at(left, top, width, 615).back(face).font(14.25, Bold);
    };
    // The order of the part buttons is the focus order.
    static const DesignTable t = {
        Ctl::label("lblReken", "Tallimo : rekenen van 0 tot 100.").at(360, 0, 11295, 615).fore(0x000080).font(26.25, Bold),
        Ctl::label("lblHoeveel", "Klik op de knop van het onderdeel waarmee je wil beginnen.")
            .at(360, 600, 10695, 495).fore(0x0000C0).font(18, Bold),
        Ctl::image("img1").at(360, 1080, 5895, 6495),
        Ctl::image("img2").at(6000, 1080, 5775, 6495),
        muziekKnop(),
        part("cmdKwabo1", "Knopjes kiezen", 0xFFC0C0, 1800, 1320, 2415),
        part("cmdKwabo3", "Rekenblaadjes", 0xC0FFC0, 840, 2760, 2295),
        part("cmdKwabo2", "Telmachine", 0x00FFFF, 240, 4200, 1815),
        part("cmdKwabo4", "Figuurtjes tellen", 0xFFFFC0, 8040, 1320, 2535),
        part("cmdKwabo5", "Ontbrekend ?", 0x00FF00, 9000, 2760, 2175),
        part("cmdKwabo7", "Geheugen", 0xFF00FF, 10080, 4200, 1695),
        part("cmdKwabo6", "Volledige rijen", 0xFF8080, 2760, 6600, 2295),
        part("cmdKwabo8", "Ontdek de foto's", 0xFFC080, 4800, 3960, 2655),
        part("cmdKwabo10", "1 van de 4", 0xC0FFFF, 5280, 2760, 1695),
        part("cmdKwabo9", "Reeksen van 5", 0xFFC0FF, 7200, 6600, 2295),
        part("cmdKwabo11", "Zelf oefenen ?", 0xFFFF00, 3600, 5280, 2295),
        part("cmdKwabo12", "Rekenvraagjes", 0x8080FF, 6240, 5280, 2295).defaultButton(),
        Ctl::button("cmdEinde", "&Sluiten").at(5400, 7440, 1455, 615).font(15.75).noTabStop(),
    };
    return t;
}

void frmMenu::wire()
{
    for (int n = 1; n <= 12; ++n)
        onClick(QStringLiteral("cmdKwabo%1").arg(n), [this, n] { cmdKwabo_Click(n); });
    onClick("cmdEinde", [this] { cmdEinde_Click(); });
    onClick("cmdMediaPlayer", [] { muziekAanUit(); });
}

void frmMenu::formLoad()
{
    lbl("img1")->setPixmap(laadPicture(QStringLiteral("ladder3.gif")));
    lbl("img2")->setPixmap(laadPicture(QStringLiteral("ladder3b.gif")));
    setFocusTo("cmdMediaPlayer");
}

void frmMenu::cmdKwabo_Click(int part)
{
    Form* target = onderdeelScherm(part);
    if (!target)
        return;
    Form& shown = navigeer(*target);
    if (part == 12)
        shown.setFocusTo(QStringLiteral("txtAntwoord1"));
    unload();
}

void frmMenu::cmdEinde_Click()
{
    navigeer(Screens::get<frmStart>());
    unload();
}

} // namespace tallimo
