#pragma once
// Keeps the list of every picture written, so that the resource file and the manifest
// are written from the same list as the pictures themselves.

#include "gifwriter.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace art {

class Catalogue {
public:
    explicit Catalogue(const QString& assetsDir);

    // A picture file of the folder Beeld, loaded by the program at run time: a JPEG when
    // its name ends in ".jpg", else a GIF.
    void beeld(const QString& name, const QImage& image, const QString& shows, const QString& usedBy,
               const GifOptions& options = {});
    // A picture stored with its screens (built into the program as a resource).
    void stored(const QString& name, const QImage& image, const QString& shows, const QString& usedBy);

    bool writeIndex();  // stored.qrc and MANIFEST.md
    int failures() const { return failures_; }

private:
    struct Item {
        QString folder, name, shows, usedBy;
        QSize size;
    };
    QString dir_;
    QList<Item> items_;
    int failures_ = 0;
};

constexpr int jpegQuality = 90;
// Returns an empty string on success, otherwise what went wrong.
QString writeJpeg(const QImage& image, const QString& path);

void makeFrameArt(Catalogue& c);
void makeExerciseArt(Catalogue& c);
void makePhotoArt(Catalogue& c);
void makeRowsArt(Catalogue& c);
void makeWordProblemArt(Catalogue& c);
void makeGeneratorArt(Catalogue& c);
void makeCountingArt(Catalogue& c);

}  // namespace art
