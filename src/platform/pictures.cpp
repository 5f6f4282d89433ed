#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

// The stored pictures live in the core library; a static library does not register its
// resources by itself, so the first use does.
static void registerStoredPictures() { Q_INIT_RESOURCE(stored); }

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

namespace {

uchar at(const QByteArray& d, qsizetype i) { return uchar(d[i]); }

// A GIF is whole when its blocks run on to the trailer byte.
bool wholeGif(const QByteArray& d)
{
    const qsizetype n = d.size();
    if (n < 13)
        return false;
    qsizetype p = 13;
    const auto skipColourTable = [&](uchar flags) {
        if (flags & 0x80)
            p += 3 * (qsizetype(1) << ((flags & 7) + 1));
    };
    const auto skipSubBlocks = [&] {
        while (p < n) {
            const uchar len = at(d, p++);
            if (len == 0)
                return true;
            p += len;
        }
        return false;
    };
    skipColourTable(at(d, 10));
    while (p < n) {
        switch (at(d, p++)) {
        case 0x3B: // trailer
            return true;
        case 0x21: // extension: its label, then sub-blocks
            ++p;
            if (!skipSubBlocks())
                return false;
            break;
        case 0x2C: // image: descriptor, colours, code size, then sub-blocks
            if (p + 9 > n)
                return false;
            p += 9;
            skipColourTable(at(d, p - 1));
            ++p;
            if (!skipSubBlocks())
                return false;
            break;
        default:
            return false;
        }
    }
    return false;
}

// A JPEG is whole when its segments and scans run on to the end-of-image marker.
bool wholeJpeg(const QByteArray& d)
{
    const qsizetype n = d.size();
    qsizetype p = 2; // after the start-of-image marker
    for (;;) {
        if (p >= n || at(d, p) != 0xFF)
            return false;
        while (p < n && at(d, p) == 0xFF)
            ++p;
        if (p >= n)
            return false;
        const uchar marker = at(d, p++);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (p + 2 > n)
            return false;
        const qsizetype length = (at(d, p) << 8) | at(d, p + 1);
        if (length < 2 || (p += length) > n)
            return false;
        if (marker == 0xDA) { // the coded data of a scan, up to the next marker
            while (p + 1 < n && !(at(d, p) == 0xFF && at(d, p + 1) != 0x00 && (at(d, p + 1) < 0xD0 || at(d, p + 1) > 0xD7)))
                ++p;
            if (p + 1 >= n)
                return false;
        }
    }
}

// Qt's readers show what they could decode of a cut-off file and fill the rest; a picture
// counts only when its file is whole.
bool wholePicture(const QByteArray& d)
{
    if (d.startsWith("GIF87a") || d.startsWith("GIF89a"))
        return wholeGif(d);
    if (d.startsWith("\xFF\xD8"))
        return wholeJpeg(d);
    return true; // other kinds: as far as their reader goes
}

PictureFailureHandler& failureHandler()
{
    static PictureFailureHandler h;
    return h;
}

} // namespace

void setPictureFailureHandler(PictureFailureHandler handler) { failureHandler() = std::move(handler); }

QPixmap loadPicture(const QString& fileName, IfMissing ifMissing)
{
    QFile file(pictureFolder() + QLatin1Char('/') + fileName);
    QPixmap picture;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        if (wholePicture(data))
            picture.loadFromData(data);
    }
    if (picture.isNull() && ifMissing == IfMissing::Tell && failureHandler())
        failureHandler()(fileName);
    return picture;
}

QPixmap storedPicture(const QString& name)
{
    static const bool registered = (registerStoredPictures(), true);
    Q_UNUSED(registered);
    // Read past QPixmap's own cache, which would keep every stored picture ever shown.
    return QPixmap::fromImage(QImage(QStringLiteral(":/stored/") + name));
}

QString dataPath(const QString& folder, const QString& fileName)
{
    return QDir::currentPath() + QLatin1Char('/') + folder + QLatin1Char('/') + fileName;
}

} // namespace tallimo
