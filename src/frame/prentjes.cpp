#include "frame/prentjes.h"

#include "frame/teksten.h"
#include "platform/messages.h"
#include "platform/pictures.h"

#include <QDir>

namespace tallimo {

void meldOntbrekendePrentjes()
{
    setPictureFailureHandler([gemeld = false](const QString& bestand) mutable {
        if (gemeld)
            return;
        gemeld = true; // before the box: pictures of the screen behind it fail meanwhile
        msgBox(QDir(pictureFolder()).exists() ? prentjeOntbreekt(bestand) : mapBeeldOntbreekt(), kadertekst::foutjeTitel);
    });
}

} // namespace tallimo
