#include "exercises/common/vertrek.h"

#include "frame/frmScore.h"
#include "frame/frmStart.h"

namespace tallimo {

void verlaat(Form& scherm, int scorePaar, Form& volgende, const QString& focus)
{
    if (scorePaar > 0)
        frmScore::geefScoreDoor(scorePaar, scherm);
    Form& getoond = navigeer(volgende);
    if (!focus.isEmpty())
        getoond.setFocusTo(focus);
    scherm.unload();
}

} // namespace tallimo
