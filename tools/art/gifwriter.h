#pragma once
// Writes a QImage as a GIF file: the colours are reduced to one palette of at most 256
// entries (median cut, refined by a few rounds of nearest-mean), and pixels that are
// mostly transparent share one transparent palette entry.

#include <QImage>
#include <QString>

namespace art {

struct GifOptions {
    bool dither = false;        // error diffusion, for large pictures with soft gradients
    double ditherStrength = 0.8;
};

// Returns an empty string on success, otherwise what went wrong.
QString writeGif(const QImage& image, const QString& path, const GifOptions& options = {});

}  // namespace art
