/*
 * Sets two process-wide defaults that must hold before Qt starts: GTK without OpenGL unless the
 * user chose otherwise, and SIGPIPE ignored.
 */
#include "platform/desktop.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>

namespace tallimo {

void prepareDesktopEnvironment()
{
    if (!qEnvironmentVariableIsSet("GDK_GL"))
        qputenv("GDK_GL", QByteArrayLiteral("disable"));
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace tallimo
