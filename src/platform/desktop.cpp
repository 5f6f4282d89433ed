#include "platform/desktop.h"

#include <QByteArray>
#include <QtGlobal>

namespace tallimo {

void prepareDesktopEnvironment()
{
    if (!qEnvironmentVariableIsSet("GDK_GL"))
        qputenv("GDK_GL", QByteArrayLiteral("disable"));
}

} // namespace tallimo
