#pragma once
// Pictures: files of the folder Beeld beside the executable, and pictures stored with
// the screens (built in as resources under ":/stored/").
#include <QPixmap>
#include <QString>
#include <functional>

namespace tallimo {

// The folder Beeld beside the executable (tests may point it elsewhere).
QString pictureFolder();
void setPictureFolder(const QString& folder); // empty: back to the default

// Loads Beeld/<fileName>; a missing, unreadable or cut-off file gives a null pixmap and is
// reported to the handler below, unless the caller loads it quietly (a picture whose absence
// the screen takes in its stride without telling anyone, such as a hidden photo).
enum class IfMissing { Tell, Quiet };
QPixmap loadPicture(const QString& fileName, IfMissing ifMissing = IfMissing::Tell);

// Told of every picture file that loadPicture could not load; none at first.
using PictureFailureHandler = std::function<void(const QString& fileName)>;
void setPictureFailureHandler(PictureFailureHandler handler);

// A picture stored with a screen, by resource name ("logo.png").
QPixmap storedPicture(const QString& name);

// The data folders under the current working directory.
QString dataPath(const QString& folder, const QString& fileName);

} // namespace tallimo
