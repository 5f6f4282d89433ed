#pragma once
// Drawing helpers shared by every picture: an oversampled canvas, the lettering font,
// outlined shapes, stars, and a small fixed random sequence for scattered decorations.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace art {

// A surface drawn at `oversample` times its final size; finish() scales it down smoothly.
// Drawing coordinates are always those of the final picture.
class Canvas {
public:
    Canvas(int width, int height, int oversample = 2, QColor fill = Qt::transparent);
    ~Canvas();
    QPainter& p() { return painter_; }
    int width() const { return w_; }
    int height() const { return h_; }
    QImage finish();

private:
    int w_, h_, os_;
    QImage big_;
    QPainter painter_;
};

// Liberation Sans (the Arial metric twin), bold unless asked otherwise, sized in pixels.
QFont sans(qreal pixelSize, bool bold = true);
bool loadFonts();

// The outline of `text` placed so that its ink is centred on `centre`.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre);

// Fill a shape and draw its outline.
void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width);
// Fill a shape with a darker copy of itself shifted by `offset` underneath (a soft drop shadow).
void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, QColor shadow);

QColor mix(const QColor& a, const QColor& b, qreal t);  // t = 0 gives a, 1 gives b
QColor withAlpha(QColor c, int alpha);

// A star with `points` tips; the corners are rounded when it is filled and stroked with a round join.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5, qreal turnDegrees = 0);

// A rounded rectangle as a path.
QPainterPath roundRect(const QRectF& r, qreal radius);

// Text drawn as a coloured shape with a white rim and a soft shadow: the lettering of the decorations.
void stickerText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& colour,
                 qreal rotateDegrees = 0, qreal rim = 3, qreal stretchY = 1.0);

// A small deterministic random sequence, so that every run draws the same picture.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed) {}
    double next();  // 0 <= r < 1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int pick(int n) { return int(next() * n); }

private:
    uint32_t s_;
};

}  // namespace art
