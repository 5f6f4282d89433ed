#pragma once
// Pictures: files of the folder Beeld beside the executable, and pictures stored with
// the screens (built in as resources under ":/stored/").
#include <QPixmap>
#include <QString>

namespace tallimo {

// The folder Beeld beside the executable (tests may point it elsewhere).
QString pictureFolder();
void setPictureFolder(const QString& folder); // empty: back to the default

// Loads Beeld/<fileName>; a missing, unreadable or cut-off file gives a null pixmap.
QPixmap laadPicture(const QString& fileName);

// A picture stored with a screen, by resource name ("logo.png").
QPixmap storedPicture(const QString& name);

// The data folders under the current working directory.
QString dataPath(const QString& folder, const QString& fileName);

} // namespace tallimo
