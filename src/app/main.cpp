// Tallimo: arithmetic from 0 to 100 for young children.
#include "frame/frmIntro.h"
#include "frame/prentjes.h"
#include "platform/desktop.h"
#include "platform/printer.h"
#include "platform/screens.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    tallimo::prepareDesktopEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends on its end screen

    QTranslator qtDutch;
    if (qtDutch.load(QLocale(QLocale::Dutch, QLocale::Belgium), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtDutch);

    tallimo::meldOntbrekendePrentjes();
    tallimo::Screens::get<tallimo::frmIntro>().show();
    const int rc = app.exec();
    // The window is gone: the screens and their music end, then the printing, within a few
    // seconds whatever the printing system does, while the application object is still there.
    tallimo::Screens::reset();
    tallimo::endPrinting();
    // The process exits with `rc`: at once, without its exit handlers, when a thread of the
    // printing is still inside a file of a home folder that hangs (platform/exit_gate.h).
    return rc;
}
