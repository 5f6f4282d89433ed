#include "exercises/common/vertrek.h"

#include "frame/frmScore.h"
#include "frame/frmStart.h"

namespace tallimo {

void verlaat(Form& scherm, int scorePaar, Form& volgende, const QString& focus)
{
    // First the old screen's timers: the next screen's load may open a box, and no tick of
    // the screen being left may come under it.
    scherm.stopTimers();
    if (scorePaar > 0)
        frmScore::geefScoreDoor(scorePaar, scherm);
    Form& getoond = navigeer(volgende);
    if (!focus.isEmpty())
        getoond.setFocusTo(focus);
    scherm.unload();
}

} // namespace tallimo
