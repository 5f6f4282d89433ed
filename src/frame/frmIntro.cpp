#include "frame/frmIntro.h"

#include "frame/frmStart.h"
#include "platform/onscreen.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QPointer>

namespace tallimo {

FormLook frmIntro::look() const { return {QString(), 0xE0E0E0, WindowStyle::Splash, QSize(7665, 6270)}; }

DesignTable frmIntro::design() const
{
    return {
        Ctl::frame("FrameIntro").at(240, 240, 7200, 5730).back(0xE0E0E0),
        Ctl::image("imgMovlex").in("FrameIntro").at(120, 240, 3255, 2175).storedPic("logo.png"),
        Ctl::label("Label3", "Tallimo").in("FrameIntro").at(3480, 240, 3600, 900).fore(0xFF0000).font(32.25, Bold).centred().sizedToText(),
        Ctl::label("lblVersion", "Versie 1.0").in("FrameIntro").at(4440, 1440, 1500, 300).fore(0x0000FF).font(12, Bold).centred().sizedToText(),
        Ctl::label("lblIntro1", " HET VOLGENDE SCHERM BEVAT INFORMATIE :").in("FrameIntro").at(600, 2880, 6375, 255).fore(0x0000FF).font(9.75, Bold),
        Ctl::label("lblIntro2", " DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).").in("FrameIntro").at(600, 3480, 6375, 255).fore(0x0000FF).font(9.75, Bold),
        Ctl::label("lblIntro3", " KLIK OP DE KNOP \"INFO MOLVEX\" VOOR UITLEG.").in("FrameIntro").at(600, 3720, 6375, 255).fore(0x0000FF).font(9.75, Bold),
        Ctl::label("lblIntro4", " WIL JE WETEN HOE HET PROGRAMMA WERKT ?").in("FrameIntro").at(600, 4200, 5055, 255).fore(0x0000FF).font(9.75, Bold),
        Ctl::label("lblIntro5", " DAN KLIK JE OP DE KNOP \"INFO PROGRAMMA\". ").in("FrameIntro").at(600, 4440, 5415, 255).fore(0x0000FF).font(9.75, Bold),
        Ctl::timer("Timer1", 3000, false), // switched on once the first frame is on the screen
    };
}

void frmIntro::wire()
{
    QPointer<FormTimer> counting = timer("Timer1");
    connect(counting, &FormTimer::tick, this, &frmIntro::Timer1_Timer);
    // The three seconds count from the moment the child sees the splash, or, where no frame
    // of it ever reaches the screen (a window manager that never maps it), from a while after
    // it was shown, so that the program still comes.
    whenOnScreen(window(), [counting] {
        if (counting)
            counting->setEnabled(true);
    });
}

void frmIntro::Timer1_Timer()
{
    Screens::get<frmStart>().show();
    unload();
}

} // namespace tallimo
