/*
 * Provides the drawing helpers that every picture uses. A Canvas paints into an image oversampled
 * on each side, through a painter that is prescaled by the same factor, so callers draw in
 * final-picture coordinates; finish() ends painting and scales the image down smoothly. The free
 * functions build paths (centred text, stars, rounded rectangles) and paint them inside
 * save/restore, so pen and brush never carry over to the caller. stickerText combines centredText,
 * a path stroker and dropShadow into rimmed lettering, and Rng gives a repeatable number stream
 * for scattered decorations. All drawing through Canvas::p() must happen before finish().
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPathStroker>
#include <QtMath>

namespace art {

Canvas::Canvas(int width, int height, int oversample, QColor fill)
    : w_(width), h_(height), os_(oversample), big_(width * oversample, height * oversample, QImage::Format_ARGB32_Premultiplied) {
    big_.fill(fill);
    painter_.begin(&big_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    // Because of this scale, a point given as (10, 10) lands on pixel (40, 40) at oversample 4, so
    // callers never deal with the larger size.
    painter_.scale(os_, os_);
}

Canvas::~Canvas() {
    // Ends painting when finish() was never called, so the painter never outlives the image it
    // paints on.
    if (painter_.isActive()) painter_.end();
}

QImage Canvas::finish() {
    // The painter must end before big_ is read; after this, drawing through p() has no active
    // device.
    if (painter_.isActive()) painter_.end();
    // At oversample 1 the picture is returned as drawn; otherwise smooth scaling averages each
    // oversampled block, which smooths the edges.
    QImage out = os_ == 1 ? big_ : big_.scaled(w_, h_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out = out.convertToFormat(QImage::Format_ARGB32);
    // 3780 dots per metre is 96 dots per inch (3780 / 39.37).
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

bool loadFonts() {
    const char* files[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                           "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
    // Both font directories are tried and any failure of addApplicationFont is ignored; success is
    // judged only by the family that the font database resolves.
    for (const char* f : files) QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    QFont f(QStringLiteral("Liberation Sans"));
    return QFontInfo(f).family() == QStringLiteral("Liberation Sans");
}

QFont sans(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    // The pixel size is rounded and kept at least 1: 23.76 becomes 24, and 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    // addText puts the baseline at y 0, so the translate below centres the ink's bounding box and
    // not the line metrics.
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width) {
    p.save();
    p.setBrush(fill);
    // A width of zero or less gives the fill with no outline at all.
    if (width > 0)
        p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, QColor shadow) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawPath(path.translated(offset));
    p.restore();
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Each channel is interpolated linearly: mixing (214, 234, 255) towards (60, 110, 190) at t
    // 0.22 gives red 214 - 154 x 0.22, about 180.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal turnDegrees) {
    QPainterPath path;
    // There are 2 x points vertices that alternate the outer and inner radius, stepping 180 /
    // points degrees from straight up (-90, as y grows downwards); five points give steps of 36
    // degrees.
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(-90.0 + turnDegrees + i * 180.0 / points);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath roundRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void stickerText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& colour,
                 qreal rotateDegrees, qreal rim, qreal stretchY) {
    // The glyphs are centred on the origin first, so the rotation and the stretch act about the
    // text's own centre before it moves to `centre`.
    QPainterPath glyphs = centredText(text, font, QPointF(0, 0));
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotateDegrees);
    // The mapping applies the last call first: the text is stretched along its own vertical axis,
    // then rotated, then moved.
    t.scale(1.0, stretchY);
    glyphs = t.map(glyphs);
    p.save();
    // shadow, white rim, colour, and a light shine on the upper part
    QPainterPathStroker rimStroke;
    // A stroke straddles the outline, so a width of rim x 2 reaches `rim` outside the glyphs;
    // united with the glyphs, it becomes the white rim.
    rimStroke.setWidth(rim * 2);
    rimStroke.setJoinStyle(Qt::RoundJoin);
    rimStroke.setCapStyle(Qt::RoundCap);
    const QPainterPath outline = (rimStroke.createStroke(glyphs) + glyphs).simplified();
    // The shadow lies under the rim; the default rim of 3 shifts it by (2.1, 2.7).
    dropShadow(p, outline, QPointF(rim * 0.7, rim * 0.9), QColor(120, 70, 30, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(outline);
    const QRectF b = glyphs.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, colour.lighter(125));
    g.setColorAt(0.55, colour);
    g.setColorAt(1.0, colour.darker(115));
    p.setBrush(g);
    // The dark outline grows with the rim but never goes below 0.8; a rim of 3 gives 0.9.
    p.setPen(QPen(colour.darker(150), qMax<qreal>(0.8, rim * 0.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyphs);
    p.restore();
}

double Rng::next() {
    // xorshift32
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // The top 24 of the 32 state bits are divided by 2^24, which gives a value in [0, 1) that a
    // double holds exactly.
    return (s_ >> 8) / double(1u << 24);
}

}  // namespace art
