#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>

// The stored pictures live in the core library; a static library does not register its
// resources by itself, so the first use does.
static void registreerOpgeslagenPrenten() { Q_INIT_RESOURCE(stored); }

namespace tallimo {

namespace {
QString& folderOverride()
{
    static QString f;
    return f;
}
} // namespace

QString pictureFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld");
}

void setPictureFolder(const QString& folder) { folderOverride() = folder; }

QPixmap laadPicture(const QString& fileName)
{
    return QPixmap(pictureFolder() + QLatin1Char('/') + fileName);
}

QPixmap storedPicture(const QString& name)
{
    static const bool geregistreerd = (registreerOpgeslagenPrenten(), true);
    Q_UNUSED(geregistreerd);
    return QPixmap(QStringLiteral(":/stored/") + name);
}

QString dataPath(const QString& folder, const QString& fileName)
{
    return QDir::currentPath() + QLatin1Char('/') + folder + QLatin1Char('/') + fileName;
}

} // namespace tallimo
