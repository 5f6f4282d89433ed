// make_art: draws every picture of Tallimo's frame and first exercise modules.
//
//   make_art <assets folder>
//
// writes the GIF files of <assets>/Beeld, the PNG files of <assets>/stored with their
// resource file stored.qrc, and <assets>/stored/MANIFEST.md. Every run draws the same pictures.

#include "canvas.h"
#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace art {

Catalogue::Catalogue(const QString& assetsDir) : dir_(assetsDir) {
    QDir().mkpath(dir_ + QStringLiteral("/Beeld"));
    QDir().mkpath(dir_ + QStringLiteral("/stored"));
}

void Catalogue::beeld(const QString& name, const QImage& image, const QString& shows, const QString& usedBy,
                      const GifOptions& options) {
    const QString path = dir_ + QStringLiteral("/Beeld/") + name;
    const QString error = name.endsWith(QStringLiteral(".jpg")) ? writeJpeg(image, path) : writeGif(image, path, options);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make_art: %s\n", qPrintable(error));
        ++failures_;
        return;
    }
    items_.append({QStringLiteral("Beeld"), name, shows, usedBy, image.size()});
    std::printf("  Beeld/%-18s %4d x %d\n", qPrintable(name), image.width(), image.height());
}

void Catalogue::stored(const QString& name, const QImage& image, const QString& shows, const QString& usedBy) {
    const QString path = dir_ + QStringLiteral("/stored/") + name;
    // pictures without any transparent pixel are written without an alpha channel
    bool opaque = true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; opaque && y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) {
                opaque = false;
                break;
            }
    }
    const QImage out = opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb;
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(path));
        ++failures_;
        return;
    }
    items_.append({QStringLiteral("stored"), name, shows, usedBy, image.size()});
    std::printf("  stored/%-17s %4d x %d\n", qPrintable(name), image.width(), image.height());
}

QString writeJpeg(const QImage& image, const QString& path) {
    // Qt's own writer at a fixed quality: the same picture always gives the same bytes
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    return opaque.save(path, "JPG", jpegQuality) ? QString() : QStringLiteral("cannot write %1").arg(path);
}

bool Catalogue::writeIndex() {
    QFile qrc(dir_ + QStringLiteral("/stored/stored.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/stored\">\n";
    for (const Item& i : items_)
        if (i.folder == QStringLiteral("stored")) q << "    <file>" << i.name << "</file>\n";
    q << "</qresource>\n</RCC>\n";
    q.flush();
    qrc.close();

    QFile md(dir_ + QStringLiteral("/stored/MANIFEST.md"));
    if (!md.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream m(&md);
    m << "# Pictures\n\n"
         "Every file below is drawn by `tools/art` (see `tools/art/README.md`); do not edit them by hand, "
         "change the drawing and run the tool again.\n\n"
         "Sizes are the files' own pixel sizes. The screens stretch most pictures over their control "
         "(15 twips = 1 pixel); where that stretch is not even, the drawing is made slightly "
         "narrower or taller so that it looks right on the screen.\n";
    const struct {
        QString folder, title, intro;
    } parts[] = {
        {QStringLiteral("stored"), QStringLiteral("Stored with the screens (`assets/stored/`)"),
         QStringLiteral("PNG files built into the program by `stored.qrc`; the resource path is "
                        "`:/stored/` followed by the file name.")},
        {QStringLiteral("Beeld"), QStringLiteral("Picture files (`assets/Beeld/`)"),
         QStringLiteral("GIF files (one palette of at most 256 colours) and JPEG files (quality 90), installed "
                        "in the folder `Beeld` beside the executable and loaded by name at run time.")},
    };
    for (const auto& part : parts) {
        m << "\n## " << part.title << "\n\n" << part.intro << "\n\n";
        m << "| file | size | shows | used by |\n|---|---|---|---|\n";
        for (const Item& i : items_) {
            if (i.folder != part.folder) continue;
            const QString name = i.folder == QStringLiteral("stored") ? QStringLiteral("`:/stored/%1`").arg(i.name)
                                                                     : QStringLiteral("`%1`").arg(i.name);
            m << "| " << name << " | " << i.size.width() << " x " << i.size.height() << " | " << i.shows << " | "
              << i.usedBy << " |\n";
        }
    }
    m.flush();
    return true;
}

}  // namespace art

int main(int argc, char** argv) {
    // Drawing needs no screen: run on Qt's offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/make_art-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <assets folder>\n");
        return 2;
    }
    if (!art::loadFonts()) {
        std::fprintf(stderr, "make_art: the font Liberation Sans is missing (package fonts-liberation2)\n");
        return 1;
    }
    art::Catalogue catalogue(QString::fromLocal8Bit(argv[1]));
    std::printf("Drawing the frame's pictures\n");
    art::makeFrameArt(catalogue);
    std::printf("Drawing the exercise pictures\n");
    art::makeExerciseArt(catalogue);
    std::printf("Drawing the photos\n");
    art::makePhotoArt(catalogue);
    std::printf("Drawing the number rows' pictures\n");
    art::makeRowsArt(catalogue);
    std::printf("Drawing the word-problem pictures\n");
    art::makeWordProblemArt(catalogue);
    std::printf("Drawing the worksheet maker's pictures\n");
    art::makeGeneratorArt(catalogue);
    std::printf("Drawing the counting figures and their blackboards\n");
    art::makeCountingArt(catalogue);
    if (!catalogue.writeIndex()) {
        std::fprintf(stderr, "make_art: cannot write stored.qrc or MANIFEST.md\n");
        return 1;
    }
    return catalogue.failures() == 0 ? 0 : 1;
}
