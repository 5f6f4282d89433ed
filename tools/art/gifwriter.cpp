/*
 * Saves an image as one GIF frame with a single global palette. Pixels with alpha of at least 128
 * are counted into a histogram of distinct RGB values, which makePalette reduces by median cut and
 * four rounds of nearest-mean refinement. Pixels below 128 all keep index 0, which is then
 * reserved and marked transparent in a graphics control extension. Opaque pixels are mapped with
 * nearest, either once per distinct colour through a cache or, when dithering is asked for and the
 * colours did not fit exactly, per pixel with Floyd–Steinberg error diffusion. Failures come back
 * as a message string.
 */
#include "gifwriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace art {
namespace {

struct Entry {
    int c[3];
    double n;
};

// A half-open range [begin, end) of the entry vector; splitting sorts only inside that range, so
// each box's colours stay contiguous.
struct Box {
    int begin;
    int end;
    double sse;  // summed squared distance to the box mean, weighted by pixel count
};

// Per channel, the weighted sum of squares minus the squared weighted sum over the total weight,
// added over the three channels. Example: red 0 with weight 1 and red 4 with weight 3 (other
// channels equal) give n 4, s 12 and q 48, so 48 − 144/4 = 12. n is a divisor, so callers pass
// only non-empty ranges.
double boxSse(const std::vector<Entry>& e, int b, int en) {
    double n = 0, s[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    for (int i = b; i < en; ++i) {
        n += e[i].n;
        for (int k = 0; k < 3; ++k) {
            s[k] += e[i].n * e[i].c[k];
            q[k] += e[i].n * double(e[i].c[k]) * e[i].c[k];
        }
    }
    double sse = 0;
    for (int k = 0; k < 3; ++k) sse += q[k] - s[k] * s[k] / n;
    return sse;
}

using Colour = std::array<int, 3>;

// Linear search over squared channel differences weighted 2 for red, 4 for green and 3 for blue.
// Only a strictly smaller distance replaces the best, so ties keep the lower index. Example: (10,
// 0, 0) scores 200 against (0, 0, 0) and 100 against (10, 5, 0), giving index 1.
int nearest(const std::vector<Colour>& pal, double r, double g, double b) {
    int best = 0;
    double bestD = std::numeric_limits<double>::max();
    for (int i = 0; i < int(pal.size()); ++i) {
        const double dr = r - pal[i][0], dg = g - pal[i][1], db = b - pal[i][2];
        const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Reorders e in place while splitting. Each round splits the box with the largest sse among those
// holding two or more colours. Every final box contributes its rounded weighted mean, and the
// entries are then moved four times to the weighted mean of the colours nearest to them.
std::vector<Colour> makePalette(std::vector<Entry>& e, int maxColours) {
    std::vector<Colour> pal;
    if (int(e.size()) <= maxColours) {
        for (const Entry& x : e) pal.push_back({x.c[0], x.c[1], x.c[2]});
        return pal;
    }
    std::vector<Box> boxes{{0, int(e.size()), boxSse(e, 0, int(e.size()))}};
    while (int(boxes.size()) < maxColours) {
        int pick = -1;
        for (int i = 0; i < int(boxes.size()); ++i)
            if (boxes[i].end - boxes[i].begin > 1 && (pick < 0 || boxes[i].sse > boxes[pick].sse)) pick = i;
        if (pick < 0) break;
        Box box = boxes[pick];
        // split along the channel with the widest spread, at the weighted median
        double n = 0, s[3] = {0, 0, 0}, q[3] = {0, 0, 0};
        for (int i = box.begin; i < box.end; ++i) {
            n += e[i].n;
            for (int k = 0; k < 3; ++k) {
                s[k] += e[i].n * e[i].c[k];
                q[k] += e[i].n * double(e[i].c[k]) * e[i].c[k];
            }
        }
        int ch = 0;
        double best = -1;
        for (int k = 0; k < 3; ++k) {
            const double var = q[k] - s[k] * s[k] / n;
            if (var > best) {
                best = var;
                ch = k;
            }
        }
        // Ties on the chosen channel fall back to full RGB order, and distinct entries never
        // compare equal, so the split does not depend on how earlier sorts left the range.
        std::sort(e.begin() + box.begin, e.begin() + box.end, [ch](const Entry& a, const Entry& b) {
            if (a.c[ch] != b.c[ch]) return a.c[ch] < b.c[ch];
            if (a.c[0] != b.c[0]) return a.c[0] < b.c[0];
            if (a.c[1] != b.c[1]) return a.c[1] < b.c[1];
            return a.c[2] < b.c[2];
        });
        // Walks to the weighted median but stops one short of the end, so cut lies in [begin + 1,
        // end − 1] and both halves are non-empty. Example: weights 5, 1, 1, 1 (n 8) reach 5 ≥ 4 at
        // once and cut after the first colour.
        double acc = 0;
        int cut = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            acc += e[i].n;
            cut = i + 1;
            if (acc >= n / 2) break;
        }
        boxes[pick] = {box.begin, cut, boxSse(e, box.begin, cut)};
        boxes.push_back({cut, box.end, boxSse(e, cut, box.end)});
    }
    for (const Box& b : boxes) {
        double n = 0, s[3] = {0, 0, 0};
        for (int i = b.begin; i < b.end; ++i) {
            n += e[i].n;
            for (int k = 0; k < 3; ++k) s[k] += e[i].n * e[i].c[k];
        }
        pal.push_back({int(std::lround(s[0] / n)), int(std::lround(s[1] / n)), int(std::lround(s[2] / n))});
    }
    // a few rounds of nearest-mean refinement
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> sum(pal.size(), {0, 0, 0, 0});
        for (const Entry& x : e) {
            const int i = nearest(pal, x.c[0], x.c[1], x.c[2]);
            for (int k = 0; k < 3; ++k) sum[i][k] += x.n * x.c[k];
            sum[i][3] += x.n;
        }
        for (size_t i = 0; i < pal.size(); ++i)
            if (sum[i][3] > 0)
                for (int k = 0; k < 3; ++k) pal[i][k] = int(std::lround(sum[i][k] / sum[i][3]));
    }
    return pal;
}

}  // namespace

QString writeGif(const QImage& source, const QString& path, const GifOptions& options) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();

    bool anyTransparent = false;
    std::unordered_map<uint32_t, double> hist;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha below 128 counts as transparent; every other pixel is treated as opaque and
            // its alpha is dropped.
            if (qAlpha(row[x]) < 128) {
                anyTransparent = true;
                continue;
            }
            hist[row[x] & 0xFFFFFFu] += 1;
        }
    }
    std::vector<Entry> entries;
    entries.reserve(hist.size());
    for (const auto& [rgb, n] : hist) entries.push_back({{int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255)}, n});
    // unordered_map iteration order is unspecified, so sorting by RGB gives the palette step a
    // fixed input order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.c[0], a.c[1], a.c[2]) < std::tie(b.c[0], b.c[1], b.c[2]);
    });
    const int offset = anyTransparent ? 1 : 0;  // the transparent entry is index 0
    // An image with no opaque pixel, including an empty one, gets a single black entry instead of
    // an empty palette.
    std::vector<Colour> pal = entries.empty() ? std::vector<Colour>{{0, 0, 0}} : makePalette(entries, 256 - offset);

    std::vector<GifByteType> pixels(size_t(w) * h, 0);
    const bool exact = int(entries.size()) <= 256 - offset;
    if (options.dither && !exact) {
        // Two rows of error, chosen by row parity, each w + 2 cells wide so that x −1 and x w are
        // spill cells for the edge pixels; at shifts x by one.
        std::vector<float> err(size_t(w + 2) * 2 * 3, 0.f);
        auto at = [&](int row, int x, int k) -> float& { return err[(size_t(row & 1) * (w + 2) + (x + 1)) * 3 + k]; };
        const float s = float(options.ditherStrength);
        for (int y = 0; y < h; ++y) {
            // Clears the next row's buffer, which still holds errors from the row before this one.
            for (int x = -1; x <= w; ++x)
                for (int k = 0; k < 3; ++k) at(y + 1, x, k) = 0.f;
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qAlpha(row[x]) < 128) continue;
                const float v[3] = {std::clamp(qRed(row[x]) + at(y, x, 0), 0.f, 255.f),
                                    std::clamp(qGreen(row[x]) + at(y, x, 1), 0.f, 255.f),
                                    std::clamp(qBlue(row[x]) + at(y, x, 2), 0.f, 255.f)};
                const int i = nearest(pal, v[0], v[1], v[2]);
                pixels[size_t(y) * w + x] = GifByteType(i + offset);
                for (int k = 0; k < 3; ++k) {
                    // The error is scaled by ditherStrength and spread 7/16 right, 3/16 below
                    // left, 5/16 below and 1/16 below right. Example: v 100, entry 90 and strength
                    // 0.8 give e 8, passing on 3.5, 1.5, 2.5 and 0.5.
                    const float e = (v[k] - pal[i][k]) * s;
                    at(y, x + 1, k) += e * 7.f / 16.f;
                    at(y + 1, x - 1, k) += e * 3.f / 16.f;
                    at(y + 1, x, k) += e * 5.f / 16.f;
                    at(y + 1, x + 1, k) += e * 1.f / 16.f;
                }
            }
        }
    } else {
        std::unordered_map<uint32_t, int> cache;
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qAlpha(row[x]) < 128) continue;
                const uint32_t key = row[x] & 0xFFFFFFu;
                auto it = cache.find(key);
                if (it == cache.end())
                    it = cache.emplace(key, nearest(pal, qRed(row[x]), qGreen(row[x]), qBlue(row[x]))).first;
                pixels[size_t(y) * w + x] = GifByteType(it->second + offset);
            }
        }
    }

    // GIF colour tables hold a power of two from 2 to 256 entries, so bits is the smallest
    // exponent, at least 1, whose power covers used. Example: 5 used entries give bits 3 and an
    // 8-entry table.
    int used = int(pal.size()) + offset;
    int bits = 1;
    while ((1 << bits) < used) ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    if (!map) return QStringLiteral("no memory for the palette");
    for (int i = 0; i < (1 << bits); ++i) map->Colors[i] = {0, 0, 0};
    if (anyTransparent) map->Colors[0] = {255, 255, 255};
    for (size_t i = 0; i < pal.size(); ++i)
        map->Colors[i + offset] = {GifByteType(pal[i][0]), GifByteType(pal[i][1]), GifByteType(pal[i][2])};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(GifErrorString(error)));
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    if (ok && anyTransparent) {
        GraphicsControlBlock gcb;
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = 0;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, &pixels[size_t(y) * w], w) == GIF_OK;
    // The error is read before EGifCloseFile, which frees the gif structure.
    const int writeError = gif->Error;
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    if (!ok) return QStringLiteral("cannot write %1: %2").arg(path, QString::fromUtf8(GifErrorString(writeError)));
    return {};
}

}  // namespace art
