// Pictures of the exercise modules: right/wrong faces, level stars, the sheets of
// "REKENBLAADJES", the blackboards of "ONTBREKENDE DELEN", the child at the blackboard
// of "TELMACHINE" with its digit pad, wipe button and operation buttons.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// ---------------------------------------------------------------- faces

QImage face(bool happy) {
    // Drawn at 32 x 32 with oversample 8, so the face is painted on 256 x 256 pixels before it is
    // scaled down.
    Canvas c(32, 32, 8);
    QPainter& p = c.p();
    QRadialGradient ground(QPointF(12, 10), 26);
    ground.setColorAt(0, QColor(90, 150, 245));
    ground.setColorAt(1, QColor(30, 80, 190));
    p.fillRect(QRectF(0, 0, 32, 32), ground);
    QRadialGradient skin(QPointF(13, 12), 15);
    skin.setColorAt(0, QColor(255, 248, 140));
    skin.setColorAt(0.7, QColor(255, 215, 40));
    skin.setColorAt(1, QColor(250, 185, 20));
    QPainterPath head;
    head.addEllipse(QPointF(16, 16.3), 12.6, 12.6);
    // The shadow is drawn first and shifted by (0.6, 0.9), so the head covers all of it except a
    // thin crescent at the lower right.
    dropShadow(p, head, QPointF(0.6, 0.9), QColor(10, 30, 90, 110));
    fillOutlined(p, head, skin, QColor(190, 120, 10), 0.9);
    const QColor ink(90, 50, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(11.9, 13.2), 1.55, 2.2);
    p.drawEllipse(QPointF(20.1, 13.2), 1.55, 2.2);
    p.setBrush(Qt::white);
    // Each highlight sits above and to the right of its pupil's centre, on top of the dark eye.
    p.drawEllipse(QPointF(12.3, 12.5), 0.55, 0.55);
    p.drawEllipse(QPointF(20.5, 12.5), 0.55, 0.55);
    // Half-transparent pink cheeks below the outer corners of the eyes.
    p.setBrush(QColor(255, 120, 90, 110));
    p.drawEllipse(QPointF(8.6, 18.4), 2.0, 1.3);
    p.drawEllipse(QPointF(23.4, 18.4), 2.0, 1.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    // Because y grows downwards, a control point below the ends (25.6 against 18.6) bends the
    // mouth into a smile, and one above them (18.4 against 23.2) bends it into a frown.
    if (happy) {
        mouth.moveTo(10.2, 18.6);
        mouth.quadTo(16, 25.6, 21.8, 18.6);
        p.drawPath(mouth);
    } else {
        mouth.moveTo(11.0, 23.2);
        mouth.quadTo(16, 18.4, 21.0, 23.2);
        p.drawPath(mouth);
        // sad brows and a small tear
        p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.6, 9.6), QPointF(13.4, 8.6));
        p.drawLine(QPointF(22.4, 9.6), QPointF(18.6, 8.6));
        QPainterPath tear;
        tear.moveTo(21.2, 15.6);
        tear.quadTo(22.9, 18.4, 21.2, 19.0);
        tear.quadTo(19.5, 18.4, 21.2, 15.6);
        fillOutlined(p, tear, QColor(150, 210, 255), QColor(40, 110, 200), 0.5);
    }
    return c.finish();
}

// ---------------------------------------------------------------- stars

// The stars after the first `gold` are white, or grey when `greyUnlit` is set.
QImage starRow(int w, int h, int gold, bool greyUnlit = false) {
    // Each of the three stars gets a third of the width on a green gradient ground with a dark
    // border and a light line along the top.
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(95, 200, 90));
    ground.setColorAt(1, QColor(35, 140, 55));
    p.fillRect(QRectF(0, 0, w, h), ground);
    p.setPen(QPen(QColor(25, 105, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setPen(QPen(QColor(160, 230, 140, 150), 1));
    p.drawLine(QPointF(2.5, 2.5), QPointF(w - 2.5, 2.5));
    // The radius is the smaller of a sixth of the width and half the height, times 0.86: for 172 x
    // 58 that is min(28.7, 29) x 0.86, about 24.7, and for 119 x 41 it is about 17.1.
    const qreal r = qMin(w / 6.0, h / 2.0) * 0.86;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 1/6, 3/6 and 5/6 of the width, moved down by 6 percent of the
        // radius.
        const QPointF centre(w * (1 + 2 * i) / 6.0, h / 2.0 + r * 0.06);
        QPainterPath star = starPath(centre, r, r * 0.47);
        QPainterPathStroker round;
        round.setWidth(r * 0.14);
        round.setJoinStyle(Qt::RoundJoin);
        // Uniting the star with a round-joined stroke 0.14 r wide fattens it by 0.07 r and rounds
        // every tip and notch; simplified() makes one outline that the shadow and the fill both
        // use.
        star = (star + round.createStroke(star)).simplified();
        dropShadow(p, star, QPointF(r * 0.06, r * 0.09), QColor(10, 70, 20, 120));
        // Star i is gold while i < gold: gold 0 lights none and 3 or more lights all three.
        const bool lit = i < gold;
        QLinearGradient g(centre + QPointF(0, -r), centre + QPointF(0, r));
        if (lit) {
            g.setColorAt(0, QColor(255, 246, 150));
            g.setColorAt(0.5, QColor(255, 210, 30));
            g.setColorAt(1, QColor(240, 160, 10));
        } else if (greyUnlit) {
            g.setColorAt(0, QColor(200, 204, 210));
            g.setColorAt(1, QColor(140, 146, 155));
        } else {
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(222, 228, 235));
        }
        // Grey unlit stars get a darker rim than white ones.
        const QColor unlitRim = greyUnlit ? QColor(85, 92, 100) : QColor(130, 140, 150);
        // The outline width grows with the star but stays at least 1 pixel.
        fillOutlined(p, star, g, lit ? QColor(185, 110, 0) : unlitRim, qMax<qreal>(1.0, r * 0.06));
        // a shine on the upper left arm
        QPainterPath shine;
        shine.moveTo(centre + QPointF(-r * 0.42, -r * 0.12));
        shine.quadTo(centre + QPointF(-r * 0.2, -r * 0.3), centre + QPointF(-r * 0.05, -r * 0.62));
        // The shine is strongest on white stars (alpha 230), less strong on gold (170) and weakest
        // on grey (120).
        p.setPen(QPen(QColor(255, 255, 255, lit ? 170 : greyUnlit ? 120 : 230), r * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
    }
    return c.finish();
}

// ---------------------------------------------------------------- signs and buttons

enum class Op { Plus, Minus, Times, Divide };

// Each operation has one colour, used for its tile, its keys and its sign; black is returned only
// for a value outside the four enumerators.
QColor opColour(Op op) {
    switch (op) {
    case Op::Plus: return QColor(232, 72, 60);
    case Op::Minus: return QColor(40, 120, 225);
    case Op::Times: return QColor(40, 165, 75);
    case Op::Divide: return QColor(150, 80, 205);
    }
    return Qt::black;
}

// The sign as a shape: bars and dots rather than letters, so it reads clearly when small.
QPainterPath signPath(Op op, QPointF c, qreal size) {
    // The bar thickness is 28 percent of the size: on a 33-pixel tile the size is 18.48 and the
    // bars are about 5.2 thick.
    const qreal t = size * 0.28;
    QPainterPath path;
    // Each bar is a rounded rectangle centred on c, with corners of 0.35 times the thickness.
    auto bar = [&](qreal wdt, qreal hgt) {
        QPainterPath b;
        b.addRoundedRect(QRectF(c.x() - wdt / 2, c.y() - hgt / 2, wdt, hgt), t * 0.35, t * 0.35);
        return b;
    };
    switch (op) {
    case Op::Plus: path = bar(size, t).united(bar(t, size)); break;
    case Op::Minus: path = bar(size, t); break;
    case Op::Times: {
        // The cross is a plus made 5 percent larger and turned 45 degrees about c: moving c to the
        // origin, rotating and moving back keeps the centre fixed.
        QPainterPath plus = bar(size * 1.05, t).united(bar(t, size * 1.05));
        QTransform tr;
        tr.translate(c.x(), c.y());
        tr.rotate(45);
        tr.translate(-c.x(), -c.y());
        path = tr.map(plus);
        break;
    }
    // The division sign is only two dots, 0.3 times the size above and below c, with no bar
    // between them.
    case Op::Divide:
        path.addEllipse(QPointF(c.x(), c.y() - size * 0.3), t * 0.62, t * 0.62);
        path.addEllipse(QPointF(c.x(), c.y() + size * 0.3), t * 0.62, t * 0.62);
        break;
    }
    // simplified() merges overlapping bars into one outline, so an outline or a chalk stroke along
    // it draws no lines inside the crossing.
    return path.simplified();
}

enum class Key { Plain, Lit, Chosen };

// A rounded key face filling a w x h button, with transparent corners.
void keyFace(QPainter& p, int w, int h, const QColor& base, Key look) {
    // The 0.8 inset keeps the 1.3-wide outline (0.65 on each side) inside the image; outside the
    // rounded body the corners stay transparent.
    const QRectF r(0.8, 0.8, w - 1.6, h - 1.6);
    // The corner radius is 24 percent of the height, about 7.9 on a 33-pixel key.
    const qreal radius = h * 0.24;
    QPainterPath body = roundRect(r, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A lit key reverses the usual gradient, dark at the top and light at the bottom.
    if (look == Key::Lit) {
        // pressed in: darker at the top, as if the key sank
        g.setColorAt(0, base.darker(118));
        g.setColorAt(0.35, base);
        g.setColorAt(1, base.lighter(112));
    } else {
        g.setColorAt(0, base.lighter(118));
        g.setColorAt(0.55, base);
        g.setColorAt(1, base.darker(118));
    }
    // Plain keys get a lighter outline (darker by 165) than lit and chosen keys (darker by 190).
    fillOutlined(p, body, g, base.darker(look == Key::Plain ? 165 : 190), 1.3);
    p.save();
    // Clipping to the body keeps the inner line off the outline and out of the transparent
    // corners.
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    if (look == Key::Lit) {
        p.setPen(QPen(QColor(0, 0, 0, 70), 2.2));
        // The body outline, shifted by (0.9, 1.3) and clipped, leaves a dark band inside the top
        // and left edges only.
        p.drawPath(roundRect(r.translated(0.9, 1.3), radius));
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.4));
        p.drawPath(roundRect(r.adjusted(1.4, 1.4, -1.4, -1.4), radius - 1.2));
    }
    p.restore();
}

QImage operationTile(Op op, int w, int h) {
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    keyFace(p, w, h, opColour(op), Key::Plain);
    // The sign fills 56 percent of the height, 18.5 pixels on a 33-pixel tile, in white with a
    // soft shadow.
    const QPainterPath sign = signPath(op, QPointF(w / 2.0, h / 2.0), h * 0.56);
    dropShadow(p, sign, QPointF(0.7, 0.9), QColor(0, 0, 0, 80));
    fillOutlined(p, sign, Qt::white, opColour(op).darker(170), 1.0);
    return c.finish();
}

QImage operationKey(Op op, int w, int h, bool chosen) {
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    const QColor colour = opColour(op);
    if (chosen) {
        // the chosen operation: a full-colour key with a sunny rim
        keyFace(p, w, h, QColor(255, 215, 50), Key::Chosen);
        // The inner face is inset 4 pixels on each side, with a smaller radius of 0.17 h.
        QPainterPath inner = roundRect(QRectF(4, 4, w - 8, h - 8), h * 0.17);
        QLinearGradient g(0, 4, 0, h - 4);
        g.setColorAt(0, colour.lighter(120));
        g.setColorAt(1, colour.darker(110));
        fillOutlined(p, inner, g, colour.darker(160), 1.0);
        const QPainterPath sign = signPath(op, QPointF(w / 2.0, h / 2.0), h * 0.5);
        dropShadow(p, sign, QPointF(0.7, 0.9), QColor(0, 0, 0, 90));
        fillOutlined(p, sign, Qt::white, colour.darker(170), 1.0);
    } else {
        keyFace(p, w, h, QColor(236, 238, 242), Key::Plain);
        // The unchosen sign is larger (0.58 h against 0.5 h) and drawn in the operation's colour
        // on a light key, without a shadow.
        const QPainterPath sign = signPath(op, QPointF(w / 2.0, h / 2.0), h * 0.58);
        fillOutlined(p, sign, colour, colour.darker(150), 1.0);
    }
    return c.finish();
}

QColor digitColour(int d) {
    static const QColor colours[10] = {QColor(200, 40, 60),  QColor(230, 90, 30),  QColor(200, 140, 0),
                                       QColor(60, 150, 40),  QColor(0, 140, 140),  QColor(30, 100, 210),
                                       QColor(110, 70, 200), QColor(190, 50, 160), QColor(160, 80, 40),
                                       QColor(40, 60, 160)};
    // The colour is picked by d % 10; the digit pad asks only for 0 to 9.
    return colours[d % 10];
}

QImage digitKey(int d, int w, int h, bool pressed) {
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    keyFace(p, w, h, pressed ? QColor(255, 205, 60) : QColor(236, 238, 242), pressed ? Key::Lit : Key::Plain);
    // For a 33-pixel key the font is 23.76 pixels, which sans() rounds to 24.
    const QFont f = sans(h * 0.72);
    // A pressed key moves the digit 0.6 to the right and 0.9 down; together with the reversed
    // gradient of Key::Lit this makes it look pressed in.
    const QPointF centre(w / 2.0 + (pressed ? 0.6 : 0), h / 2.0 + (pressed ? 0.9 : 0));
    const QPainterPath glyph = centredText(QString::number(d), f, centre);
    const QColor colour = pressed ? digitColour(d).darker(125) : digitColour(d);
    // Only unpressed digits get a shadow; pressed ones get a colour 25 percent darker instead.
    if (!pressed) dropShadow(p, glyph, QPointF(0.6, 0.8), QColor(0, 0, 0, 50));
    fillOutlined(p, glyph, colour, colour.darker(140), 0.6);
    return c.finish();
}

QImage wipeKey() {
    // A fixed 64 x 35 button, unlike the other keys, whose size is passed in; it is
    // square-cornered and has no keyFace.
    const int w = 64, h = 35;
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(222, 222, 222));
    g.setColorAt(1, QColor(176, 176, 180));
    p.fillRect(QRectF(0, 0, w, h), g);
    // raised edges
    p.setPen(QPen(QColor(250, 250, 250), 1.2));
    p.drawLine(QPointF(0.6, h - 1), QPointF(0.6, 0.6));
    p.drawLine(QPointF(0.6, 0.6), QPointF(w - 1, 0.6));
    p.setPen(QPen(QColor(120, 120, 126), 1.2));
    p.drawLine(QPointF(w - 0.6, 0.6), QPointF(w - 0.6, h - 0.6));
    p.drawLine(QPointF(w - 0.6, h - 0.6), QPointF(0.6, h - 0.6));
    // The bold 22-pixel word is moved 0.3 pixels down from the exact centre.
    const QPainterPath word = centredText(QStringLiteral("WIS"), sans(22), QPointF(w / 2.0, h / 2.0 + 0.3));
    // The shadow is white and shifted down and to the right, behind a dark blue word.
    dropShadow(p, word, QPointF(0.8, 0.9), QColor(255, 255, 255, 200));
    fillOutlined(p, word, QColor(20, 60, 200), QColor(10, 35, 130), 0.6);
    return c.finish();
}

// ---------------------------------------------------------------- chalk

void chalkStroke(QPainter& p, const QPainterPath& path, qreal width, int alpha, QColor colour = Qt::white) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // A wide, faint pass (1.7 times the width at half alpha) and then the full line shifted by
    // (0.3, -0.2) give soft chalk edges; alpha 120 gives a 60-alpha halo.
    p.setPen(QPen(withAlpha(colour, alpha / 2), width * 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(withAlpha(colour, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.3, -0.2));
    p.restore();
}

void chalkSun(QPainter& p, QPointF c, qreal r, int alpha, QColor colour = QColor(255, 240, 150)) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    // Eight rays at 45-degree steps run from 1.35 r to 1.8 r, apart from the ring: r 18 gives rays
    // from 24.3 to 32.4.
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        path.moveTo(c + QPointF(qCos(a) * r * 1.35, qSin(a) * r * 1.35));
        path.lineTo(c + QPointF(qCos(a) * r * 1.8, qSin(a) * r * 1.8));
    }
    // The ring and the rays are in one path, so a single chalkStroke draws the whole sun.
    chalkStroke(p, path, 2.0, alpha, colour);
}

void chalkFlower(QPainter& p, QPointF base, qreal hgt, int alpha, QColor petals) {
    QPainterPath stem;
    stem.moveTo(base);
    // The stem rises three quarters of hgt with a slight bend, and a leaf branches off at 0.3 hgt.
    stem.quadTo(base + QPointF(hgt * 0.12, -hgt * 0.5), base + QPointF(0, -hgt * 0.75));
    stem.moveTo(base + QPointF(0.02 * hgt, -hgt * 0.3));
    stem.quadTo(base + QPointF(hgt * 0.3, -hgt * 0.45), base + QPointF(hgt * 0.32, -hgt * 0.28));
    chalkStroke(p, stem, 2.0, alpha, QColor(170, 235, 150));
    QPainterPath head;
    // The head is centred 0.85 hgt above the base; hgt 70 puts it 59.5 above, with six petals of
    // radius 6.3 spaced 9.8 from the centre.
    const QPointF c = base + QPointF(0, -hgt * 0.85);
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(i * 60.0);
        head.addEllipse(c + QPointF(qCos(a) * hgt * 0.14, qSin(a) * hgt * 0.14), hgt * 0.09, hgt * 0.09);
    }
    chalkStroke(p, head, 1.8, alpha, petals);
    QPainterPath heart;
    heart.addEllipse(c, hgt * 0.05, hgt * 0.05);
    // The yellow heart of the flower is stroked last, over the petals.
    chalkStroke(p, heart, 2.0, alpha, QColor(255, 240, 150));
}

void chalkStar(QPainter& p, QPointF c, qreal r, int alpha, QColor colour = Qt::white) {
    chalkStroke(p, starPath(c, r, r * 0.45), 1.8, alpha, colour);
}

void chalkText(QPainter& p, const QString& text, QPointF c, qreal size, int alpha, QColor colour = Qt::white,
               qreal rot = 0) {
    // Regular weight, centred on the origin so that the rotation turns the text about its own
    // centre; it is then filled with no outline.
    QPainterPath t = centredText(text, sans(size, false), QPointF(0, 0));
    QTransform tr;
    tr.translate(c.x(), c.y());
    tr.rotate(rot);
    t = tr.map(t);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(colour, alpha));
    p.drawPath(t);
    p.restore();
}

void chalkHeart(QPainter& p, QPointF c, qreal s, int alpha, QColor colour) {
    QPainterPath h;
    // The heart runs from a point 0.9 s below c, and two cubic halves meet at the notch 0.35 s
    // above c: s 16 puts the point 14.4 below and the notch 5.6 above.
    h.moveTo(c + QPointF(0, s * 0.9));
    h.cubicTo(c + QPointF(-s * 1.4, -s * 0.1), c + QPointF(-s * 0.6, -s * 1.1), c + QPointF(0, -s * 0.35));
    h.cubicTo(c + QPointF(s * 0.6, -s * 1.1), c + QPointF(s * 1.4, -s * 0.1), c + QPointF(0, s * 0.9));
    chalkStroke(p, h, 1.8, alpha, colour);
}

// A slate surface with a soft light in the middle and a few wiped smudges.
void slate(QPainter& p, const QRectF& r, const QColor& colour, uint32_t seed) {
    // The light spot sits 10 percent of the width to the left and 15 percent of the height above
    // the centre, and the gradient reaches 0.75 of the longer side.
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.1, -r.height() * 0.15), qMax(r.width(), r.height()) * 0.75);
    g.setColorAt(0, colour.lighter(118));
    g.setColorAt(1, colour.darker(112));
    p.fillRect(r, g);
    // Fixed seeds give every board the same smudges on every run.
    Rng rng(seed);
    p.save();
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    // Nine smudges, each a flat ellipse 8 to 20 percent of the width long, turned up to 20 degrees
    // either way about its own centre and clipped to the surface.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(r.left() + rng.range(0.05, 0.95) * r.width(), r.top() + rng.range(0.05, 0.95) * r.height());
        const qreal rw = rng.range(0.08, 0.2) * r.width(), rh = rng.range(0.03, 0.08) * r.height();
        QRadialGradient s(c, rw);
        s.setColorAt(0, QColor(255, 255, 255, 14));
        s.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(s);
        p.save();
        p.translate(c);
        p.rotate(rng.range(-20, 20));
        p.translate(-c);
        // The smudge's height is rh x 2.5, so one drawn 0.08 of a 351-pixel height tall is about
        // 70 pixels high.
        p.drawEllipse(c, rw, rh * 2.5);
        p.restore();
    }
    p.restore();
    // inner shadow along the top and left edge
    QLinearGradient top(r.topLeft(), r.topLeft() + QPointF(0, 6));
    top.setColorAt(0, QColor(0, 0, 0, 90));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 6), top);
    QLinearGradient left(r.topLeft(), r.topLeft() + QPointF(5, 0));
    left.setColorAt(0, QColor(0, 0, 0, 70));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(r.left(), r.top(), 5, r.height()), left);
}

// A wooden (or painted) frame filling `outer`, with its grain.
void boardFrame(QPainter& p, const QRectF& outer, const QColor& colour, bool grain, uint32_t seed) {
    // The frame is the whole outer rectangle with corners of radius 6; the surface painted later
    // covers its middle.
    QPainterPath frame = roundRect(outer, 6);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0, colour.lighter(115));
    g.setColorAt(1, colour.darker(112));
    fillOutlined(p, frame, g, colour.darker(170), 1.4);
    if (grain) {
        // Grain is added only when `grain` is set: 40 lines alternate, even i horizontal and odd i
        // vertical, so there are 20 of each.
        Rng rng(seed);
        p.save();
        p.setClipPath(frame);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 40; ++i) {
            const bool horizontal = i % 2 == 0;
            p.setPen(QPen(withAlpha(colour.darker(135), 90), 0.8));
            QPainterPath line;
            if (horizontal) {
                const qreal y = outer.top() + rng.next() * outer.height();
                line.moveTo(outer.left(), y);
                // Each grain line is a cubic that wanders up to 2 pixels at its control points and
                // up to 1 at its far end.
                line.cubicTo(outer.left() + outer.width() * 0.3, y + rng.range(-2, 2), outer.left() + outer.width() * 0.7,
                             y + rng.range(-2, 2), outer.right(), y + rng.range(-1, 1));
            } else {
                const qreal x = outer.left() + rng.next() * outer.width();
                line.moveTo(x, outer.top());
                line.cubicTo(x + rng.range(-2, 2), outer.top() + outer.height() * 0.3, x + rng.range(-2, 2),
                             outer.top() + outer.height() * 0.7, x + rng.range(-1, 1), outer.bottom());
            }
            p.drawPath(line);
        }
        p.restore();
    }
    // a light along the upper edge
    p.save();
    // A faint white line follows the whole rounded outline, inset by 1.5 with a radius of 5.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 5));
    p.restore();
}

void sponge(QPainter& p, const QRectF& r, QColor colour) {
    // The sponge's corner radius is 30 percent of its height.
    QPainterPath s = roundRect(r, r.height() * 0.3);
    fillOutlined(p, s, colour, colour.darker(150), 1.0);
    p.save();
    p.setClipPath(s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(115));
    // The fixed seed 7 gives every sponge the same ten pores.
    Rng rng(7);
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(QPointF(r.left() + rng.next() * r.width(), r.top() + rng.next() * r.height()), 1.1, 1.1);
    // the felt
    p.setBrush(QColor(90, 90, 100));
    // The felt is the bottom 30 percent of the sponge, clipped to its rounded body.
    p.drawRect(QRectF(r.left(), r.bottom() - r.height() * 0.3, r.width(), r.height() * 0.3));
    p.restore();
}

// ---------------------------------------------------------------- the blackboards of "ONTBREKENDE DELEN"

struct BoardLook {
    // The surface and frame colours, whether the frame gets grain, and the variant, which chooses
    // the seeds and the doodles.
    QColor surface, frame;
    bool wood;
    int variant;
};

QImage missingPartBoard(const BoardLook& look) {
    const int w = 503, h = 399;
    // The surround colour fills what the rounded corners of the frame leave uncovered.
    Canvas c(w, h, 2, QColor(255, 224, 192));
    QPainter& p = c.p();
    const QRectF outer(0.5, 0.5, w - 1, h - 1);
    // The seeds 11 + variant for the grain and 100 + variant for the slate give each variant its
    // own texture.
    boardFrame(p, outer, look.frame, look.wood, 11 + look.variant);
    // The surface spans 13 to 490 across and 13 to 364 down; the tray below it runs from 366 to
    // 380.
    const QRectF surface(13, 13, w - 26, 351);
    slate(p, surface, look.surface, 100 + look.variant);
    p.setPen(QPen(look.frame.darker(160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(surface);
    // the chalk tray along the bottom
    const QRectF tray(6, 366, w - 12, 14);
    QPainterPath trayPath = roundRect(tray, 3);
    QLinearGradient tg(tray.topLeft(), tray.bottomLeft());
    tg.setColorAt(0, look.frame.lighter(130));
    tg.setColorAt(1, look.frame.darker(115));
    fillOutlined(p, trayPath, tg, look.frame.darker(170), 1.2);
    drawChalk(p, QPointF(360, 363), -4, 26);
    drawChalk(p, QPointF(392, 364), 3, 18, QColor(255, 240, 120));
    drawChalk(p, QPointF(414, 364), -2, 14, QColor(255, 170, 190));
    // The sponge, from y 356 to 371, lies across the top edge of the tray and over the bottom of
    // the surface.
    sponge(p, QRectF(78, 356, 58, 15), QColor(80, 150, 230));

    // chalk doodles, kept in the margins beside the sum
    const int a = 120;
    switch (look.variant) {
    case 0:
        chalkSun(p, QPointF(440, 62), 18, a);
        chalkFlower(p, QPointF(430, 345), 70, a, QColor(255, 190, 220));
        chalkFlower(p, QPointF(462, 345), 52, a, QColor(190, 220, 255));
        chalkStar(p, QPointF(52, 56), 16, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(78, 104), 9, a);
        chalkText(p, QStringLiteral("1 2 3"), QPointF(58, 330), 20, a, QColor(200, 235, 255));
        break;
    case 1:
        chalkHeart(p, QPointF(440, 70), 16, a, QColor(255, 170, 200));
        chalkHeart(p, QPointF(470, 110), 9, a, QColor(255, 200, 220));
        chalkStar(p, QPointF(448, 300), 14, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(470, 336), 8, a);
        chalkSun(p, QPointF(56, 62), 14, a);
        chalkText(p, QStringLiteral("a b c"), QPointF(58, 330), 20, a, QColor(200, 255, 210));
        break;
    default:
        // The sign outlines from signPath are traced in chalk instead of filled, at size 30.
        chalkStroke(p, signPath(Op::Plus, QPointF(440, 64), 30), 2.0, a, QColor(255, 190, 190));
        chalkStroke(p, signPath(Op::Minus, QPointF(462, 140), 30), 2.0, a, QColor(190, 220, 255));
        chalkStroke(p, signPath(Op::Times, QPointF(438, 218), 30), 2.0, a, QColor(200, 245, 190));
        chalkStroke(p, signPath(Op::Divide, QPointF(462, 300), 30), 2.0, a, QColor(235, 205, 255));
        chalkStar(p, QPointF(54, 60), 14, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(66, 320), 11, a);
        break;
    }
    return c.finish();
}

// ---------------------------------------------------------------- the blackboards of "REEKSEN VAN VIJF"

// 761 x 385, shown unstretched over 11415 x 5775 twips. The numbers, the signs, the red
// "?", the yellow answer box and its white line stand on the board down to just above the
// ledge, so the whole surface stays plain; a few chalk doodles keep to the lower right
// corner, which the screens leave free.
QImage fiveNumberBoard(const QColor& surfaceColour, const QColor& wood, int variant) {
    // Seeds 31 + variant for the grain and 130 + variant for the slate.
    const int w = 761, h = 385;
    Canvas c(w, h, 2, QColor(255, 224, 192));
    QPainter& p = c.p();
    boardFrame(p, QRectF(0.5, 0.5, w - 1, h - 1), wood, true, 31 + variant);
    // The surface spans 12 to 749 across and 12 to 352 down; the ledge runs from 355 to 369.
    const QRectF surface(12, 12, w - 24, 340);
    slate(p, surface, surfaceColour, 130 + variant);
    p.setPen(QPen(wood.darker(170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(surface);
    // the ledge with chalk and the sponge
    const QRectF ledge(5, 355, w - 10, 14);
    QLinearGradient lg(ledge.topLeft(), ledge.bottomLeft());
    lg.setColorAt(0, wood.lighter(135));
    lg.setColorAt(1, wood.darker(118));
    fillOutlined(p, roundRect(ledge, 3), lg, wood.darker(170), 1.2);
    drawChalk(p, QPointF(560, 352), -5, 30);
    drawChalk(p, QPointF(598, 353), 4, 20, QColor(255, 240, 120));
    drawChalk(p, QPointF(624, 353), -2, 16, QColor(255, 170, 190));
    drawChalk(p, QPointF(646, 353), 3, 14, QColor(170, 220, 255));
    // Only variant 1 gets a yellow sponge; the others get blue.
    sponge(p, QRectF(110, 343, 70, 17), variant == 1 ? QColor(250, 200, 60) : QColor(80, 150, 230));

    // Doodles are at alpha 110 and stay between x 660 and 738 and y 300 and 344.
    const int a = 110;
    switch (variant) {
    case 0:
        chalkFlower(p, QPointF(700, 344), 60, a, QColor(255, 190, 220));
        chalkFlower(p, QPointF(728, 344), 44, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(660, 300), 9, a, QColor(255, 240, 150));
        break;
    case 1:
        chalkHeart(p, QPointF(705, 305), 12, a, QColor(255, 170, 200));
        chalkStar(p, QPointF(735, 330), 9, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(672, 334), 6, a);
        break;
    default:
        chalkSun(p, QPointF(712, 305), 11, a);
        chalkStar(p, QPointF(672, 334), 8, a, QColor(200, 255, 210));
        chalkStar(p, QPointF(738, 338), 6, a);
        break;
    }
    return c.finish();
}

// ---------------------------------------------------------------- the blackboards of "KIES 1 VAN DE 4 OPLOSSINGEN"

// Four small chalk answer buttons in a column, the one at `chosen` ringed.
void chalkChoices(QPainter& p, QPointF topLeft, int chosen, int alpha, const QColor& colour) {
    // Boxes of 34 x 18 at steps of 26 make a column 96 high; a chosen index outside 0 to 3 rings
    // no box.
    for (int i = 0; i < 4; ++i) {
        const QRectF r(topLeft.x(), topLeft.y() + i * 26, 34, 18);
        QPainterPath box = roundRect(r, 4);
        chalkStroke(p, box, 1.6, alpha, colour);
        if (i == chosen) {
            QPainterPath ring;
            // The ring, 27 by 14 around the box's centre, is wider than the 34 x 18 box, so it
            // encircles it.
            ring.addEllipse(r.center(), 27, 14);
            chalkStroke(p, ring, 1.8, alpha, QColor(255, 240, 150));
        }
    }
}

// Shown at its own size (7785 x 6345 twips, 519 x 423 pixels) under the column sum: the
// slate reaches from 13 to 506 across and 13 to 375 down, so the sum (about 150 to 360
// across, 55 to 340 down) stands on it; the chalk drawings keep to the margins.
QImage fourChoiceBoard(const BoardLook& look) {
    const int w = 519, h = 423;
    Canvas c(w, h, 2, QColor(255, 224, 192));
    QPainter& p = c.p();
    // Seeds 21 + variant for the grain and 200 + variant for the slate.
    boardFrame(p, QRectF(0.5, 0.5, w - 1, h - 1), look.frame, look.wood, 21 + look.variant);
    const QRectF surface(13, 13, w - 26, 362);
    slate(p, surface, look.surface, 200 + look.variant);
    p.setPen(QPen(look.frame.darker(160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(surface);
    // The tray runs from 379 to 394, just under the surface, which ends at 375.
    const QRectF tray(6, 379, w - 12, 15);
    QLinearGradient tg(tray.topLeft(), tray.bottomLeft());
    tg.setColorAt(0, look.frame.lighter(130));
    tg.setColorAt(1, look.frame.darker(115));
    fillOutlined(p, roundRect(tray, 3), tg, look.frame.darker(170), 1.2);
    drawChalk(p, QPointF(380, 376), -3, 26);
    drawChalk(p, QPointF(412, 377), 4, 18, QColor(255, 240, 120));
    drawChalk(p, QPointF(436, 377), -2, 14, QColor(170, 220, 255));
    sponge(p, QRectF(70, 369, 58, 15), QColor(230, 110, 170));

    const int a = 120;
    // Variants 0 and 1 have their own layouts; any other value draws the four chalk signs at size
    // 28 down the left margin.
    switch (look.variant) {
    case 0:
        chalkText(p, QStringLiteral("1 2 3 4"), QPointF(72, 44), 18, a, QColor(200, 235, 255));
        chalkStar(p, QPointF(48, 110), 15, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(92, 150), 8, a);
        chalkFlower(p, QPointF(60, 345), 70, a, QColor(255, 190, 220));
        // The answer boxes always stand at x 440 to 474, starting at y 60, in the right margin.
        chalkChoices(p, QPointF(440, 60), 2, a, QColor(255, 190, 255));
        chalkSun(p, QPointF(460, 300), 16, a);
        break;
    case 1:
        chalkHeart(p, QPointF(56, 60), 15, a, QColor(255, 170, 200));
        chalkHeart(p, QPointF(90, 98), 8, a, QColor(255, 200, 220));
        chalkText(p, QStringLiteral("?"), QPointF(62, 220), 44, a, QColor(255, 200, 160));
        chalkStar(p, QPointF(70, 330), 12, a, QColor(255, 240, 150));
        chalkChoices(p, QPointF(440, 60), 0, a, QColor(190, 255, 200));
        chalkFlower(p, QPointF(465, 350), 66, a, QColor(190, 220, 255));
        break;
    default:
        chalkStroke(p, signPath(Op::Plus, QPointF(50, 62), 28), 2.0, a, QColor(255, 190, 190));
        chalkStroke(p, signPath(Op::Minus, QPointF(88, 130), 28), 2.0, a, QColor(190, 220, 255));
        chalkStroke(p, signPath(Op::Times, QPointF(50, 200), 28), 2.0, a, QColor(200, 245, 190));
        chalkStroke(p, signPath(Op::Divide, QPointF(88, 270), 28), 2.0, a, QColor(235, 205, 255));
        chalkChoices(p, QPointF(440, 60), 3, a, QColor(255, 230, 170));
        chalkStar(p, QPointF(462, 300), 15, a, QColor(255, 240, 150));
        chalkStar(p, QPointF(488, 340), 8, a);
        break;
    }
    return c.finish();
}

// ---------------------------------------------------------------- notepad sheets of "REKENBLAADJES"

// The sheet is shown stretched over 7665 x 7305 twips (511 x 487 pixels), so it is drawn
// on a 537 x 512 plan and squeezed into 537 x 406: on the screen its rings come out round.
QImage notepad(const QColor& page, bool transparentSurround, int sticker) {
    const int w = 537, h = 406;
    const qreal planH = 512;
    Canvas c(w, h, 2, transparentSurround ? QColor(Qt::transparent) : QColor(255, 224, 192));
    QPainter& p = c.p();
    // The vertical scale is 406 / 512, about 0.79, so every coordinate below is on the 537 x 512
    // plan.
    p.scale(1.0, h / planH);
    // The sheet spans 24 to 514 across and 36 to 498 down.
    const QRectF sheet(24, 36, 490, 462);
    QPainterPath body = roundRect(sheet, 12);
    // The shadow is a little stronger on an opaque surround (alpha 70) than on a transparent one
    // (60).
    dropShadow(p, body, QPointF(5, 7), QColor(120, 70, 30, transparentSurround ? 60 : 70));
    // the pages underneath, just visible
    fillOutlined(p, roundRect(sheet.translated(3, 4), 12), page.darker(108), page.darker(135), 1.0);
    fillOutlined(p, body, page, page.darker(140), 1.3);
    // squared paper
    p.save();
    // The clip starts 40 below the sheet's top, so the strip with the holes and the spiral stays
    // free of squares.
    p.setClipPath(roundRect(sheet.adjusted(2, 40, -2, -2), 10));
    const QColor grid = mix(page, QColor(60, 110, 190), 0.22);
    p.setPen(QPen(withAlpha(grid, 150), 0.9));
    // The vertical lines start at x 34 and the horizontal ones at y 80, 20 apart.
    for (qreal x = sheet.left() + 10; x < sheet.right(); x += 20) p.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
    for (qreal y = sheet.top() + 44; y < sheet.bottom(); y += 20) p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    // the red margin
    p.setPen(QPen(QColor(230, 80, 90, 190), 1.6));
    // The red margin at x 90 crosses the squares, inside the same clip.
    p.drawLine(QPointF(90, sheet.top()), QPointF(90, sheet.bottom()));
    p.restore();
    // holes and the spiral
    for (int i = 0; i < 15; ++i) {
        // Fifteen holes from x 50 to 486.8, 31.2 apart, all at y 60.
        const qreal x = 50 + i * 31.2;
        const QPointF hole(x, 60);
        p.save();
        // In Clear mode the hole is erased to full transparency through the sheet, the pages and
        // the shadow; the brush only needs to be opaque. Otherwise the hole is painted in the
        // surround colour.
        if (transparentSurround) p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(transparentSurround ? QColor(Qt::black) : QColor(255, 224, 192));
        p.drawEllipse(hole, 5.5, 5.5);
        p.restore();
        p.setPen(QPen(page.darker(150), 0.9));
        p.setBrush(Qt::NoBrush);
        // The rim of each hole is drawn after the restore, in normal mode.
        p.drawEllipse(hole, 5.5, 5.5);
        QPainterPath coil;
        coil.moveTo(x - 1, 62);
        // Each coil leaves just beside its hole, rises to y 20 above the sheet's top edge at 36,
        // and comes back down to y 34.
        coil.cubicTo(x - 10, 50, x - 8, 20, x + 2, 20);
        coil.cubicTo(x + 9, 20, x + 8, 30, x + 6, 34);
        // Three passes of decreasing width (dark, middle, then light and slightly shifted) give a
        // rounded wire.
        p.setPen(QPen(QColor(95, 100, 110), 5.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil);
        p.setPen(QPen(QColor(190, 196, 205), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil);
        p.setPen(QPen(QColor(245, 248, 252), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil.translated(-0.8, -0.5));
    }
    // a sticker in the bottom corner, away from the sum
    const QPointF s(470, 450);
    // Sticker 0 is a star, 1 is a heart, and any other value is a rainbow.
    if (sticker == 0) {
        QPainterPath star = starPath(s, 22, 10);
        QPainterPathStroker round;
        round.setWidth(4);
        round.setJoinStyle(Qt::RoundJoin);
        // As with the level stars, a round-joined stroke 4 wide fattens the star and rounds its
        // tips.
        star = (star + round.createStroke(star)).simplified();
        dropShadow(p, star, QPointF(1.5, 2), QColor(0, 0, 0, 50));
        fillOutlined(p, star, QColor(255, 205, 40), QColor(200, 130, 0), 1.5);
    } else if (sticker == 1) {
        QPainterPath heart;
        heart.moveTo(s + QPointF(0, 19));
        heart.cubicTo(s + QPointF(-30, -2), s + QPointF(-12, -24), s + QPointF(0, -8));
        heart.cubicTo(s + QPointF(12, -24), s + QPointF(30, -2), s + QPointF(0, 19));
        dropShadow(p, heart, QPointF(1.5, 2), QColor(0, 0, 0, 50));
        fillOutlined(p, heart, QColor(255, 95, 130), QColor(190, 40, 80), 1.5);
    } else {
        // a rainbow between two clouds: nothing that could pass for a face beside the
        // right and wrong faces of the screen
        const QColor bands[] = {QColor(235, 70, 60), QColor(250, 160, 40), QColor(250, 220, 50), QColor(80, 180, 80),
                                QColor(70, 140, 230)};
        const QPointF foot = s + QPointF(0, 12);
        QPainterPath bow;
        bow.addEllipse(foot, 26, 24);
        QPainterPath cut;
        // The rectangle covers everything from the foot down 30 pixels, so subtracting it keeps
        // only the upper half of each ellipse.
        cut.addRect(QRectF(foot.x() - 30, foot.y(), 60, 30));
        dropShadow(p, bow.subtracted(cut), QPointF(1.5, 2), QColor(0, 0, 0, 45));
        for (int i = 0; i < 5; ++i) {
            QPainterPath band;
            // Each band is the ring between two ellipses 3.6 apart, from 26 x 24 inwards, so the
            // fifth band ends at 8 x 6.
            band.addEllipse(foot, 26 - i * 3.6, 24 - i * 3.6);
            QPainterPath inner;
            inner.addEllipse(foot, 26 - (i + 1) * 3.6, 24 - (i + 1) * 3.6);
            p.fillPath(band.subtracted(inner).subtracted(cut), bands[i]);
        }
        for (qreal dx : {-22.0, 22.0}) {
            QPainterPath cloud;
            // With the winding rule the overlapping puffs and the base fill as one shape, which
            // simplified() turns into a single outline.
            cloud.setFillRule(Qt::WindingFill);
            cloud.addEllipse(foot + QPointF(dx - 7, -1), 7, 6);
            cloud.addEllipse(foot + QPointF(dx + 6, -1), 7, 6);
            cloud.addEllipse(foot + QPointF(dx, -5), 8, 8);
            cloud.addRoundedRect(QRectF(foot.x() + dx - 13, foot.y() - 3, 26, 8), 4, 4);
            cloud = cloud.simplified();
            fillOutlined(p, cloud, Qt::white, QColor(150, 170, 200), 1.2);
        }
    }
    return c.finish();
}

// ---------------------------------------------------------------- the child at the blackboard of "TELMACHINE"

struct Colouring {
    // The colours that change between the three versions; the chair colour is used for the chair,
    // and the rest go into the Outfit.
    QColor shirt, stripe, trousers, shoes, chair;
};

QImage childAtBoard(const Colouring& col) {
    // The warm surround colour is covered everywhere by the wall and the floor painted next.
    const int w = 467, h = 408;
    Canvas c(w, h, 2, QColor(255, 240, 220));
    QPainter& p = c.p();
    // Wall and floor. The screen puts the count options, "2e poging" and the range under
    // the board, on the left (x below 305, y from 236 down to 396): there the wall is
    // plain, without the dotted pattern and without the skirting or the floor.
    const qreal floorTop = 399;
    QLinearGradient wall(0, 0, 0, floorTop);
    wall.setColorAt(0, QColor(255, 244, 222));
    wall.setColorAt(1, QColor(255, 232, 200));
    p.fillRect(QRectF(0, 0, w, floorTop), wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 170, 90));
    const QRectF plain(0, 236, 305, floorTop - 236);
    // Dots are 36 apart, with every other row shifted by 18; a dot is skipped inside the plain
    // area enlarged by 6 on the left, top and right, so the row at y 234 falls in 230 to 399 and
    // loses its dots left of x 311.
    for (int y = 18; y < 380; y += 36)
        for (int x = (y / 36) % 2 ? 18 : 0; x < w; x += 36)
            if (!plain.adjusted(-6, -6, 6, 0).contains(QPointF(x, y))) p.drawEllipse(QPointF(x, y), 3, 3);
    QLinearGradient floor(0, floorTop, 0, h);
    floor.setColorAt(0, QColor(220, 160, 100));
    floor.setColorAt(1, QColor(196, 132, 76));
    p.fillRect(QRectF(0, floorTop, w, h - floorTop), floor);
    // A white skirting strip 3 high runs just above the floor line.
    p.fillRect(QRectF(0, floorTop - 3, w, 3), QColor(255, 250, 240));
    p.setPen(QPen(QColor(200, 170, 140), 1));
    p.drawLine(QPointF(0, floorTop), QPointF(w, floorTop));

    // a window on the left
    {
        const QRectF win(10, 30, 50, 110);
        QPainterPath frame = roundRect(win, 4);
        fillOutlined(p, frame, Qt::white, QColor(180, 160, 140), 1.2);
        QLinearGradient sky(win.topLeft(), win.bottomLeft());
        sky.setColorAt(0, QColor(140, 200, 255));
        sky.setColorAt(1, QColor(210, 240, 255));
        const QRectF glass = win.adjusted(5, 5, -5, -5);
        p.fillRect(glass, sky);
        p.save();
        // The hill is clipped to the glass, so its overshoot past the right edge is cut off.
        p.setClipRect(glass);
        QPainterPath hill;
        hill.moveTo(glass.left(), glass.bottom());
        hill.quadTo(glass.left() + 12, glass.bottom() - 34, glass.right() + 4, glass.bottom() - 22);
        hill.lineTo(glass.right(), glass.bottom());
        hill.closeSubpath();
        fillOutlined(p, hill, QColor(120, 200, 100), QColor(80, 160, 70), 0.8);
        drawSun(p, QPointF(glass.left() + 14, glass.top() + 16), 6);
        p.restore();
        // The glazing bars are drawn after the restore, so they cross over the glass and the hill.
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(win.center().x(), glass.top()), QPointF(win.center().x(), glass.bottom()));
        p.drawLine(QPointF(glass.left(), win.center().y()), QPointF(glass.right(), win.center().y()));
    }

    // the blackboard; the sum will stand on it between x 117 and 271, y 15 and 205
    boardFrame(p, QRectF(66, 0, 258, 234), QColor(190, 125, 65), true, 5);
    slate(p, QRectF(76, 8, 238, 216), QColor(38, 92, 66), 3);
    p.setPen(QPen(QColor(90, 55, 25), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(76, 8, 238, 216));
    chalkStar(p, QPointF(92, 26), 8, 110, QColor(255, 240, 150));
    chalkSun(p, QPointF(296, 28), 7, 110);
    // The tray, 58 to 332, is wider than the frame on both sides.
    const QRectF tray(58, 223, 274, 10);
    QLinearGradient tg(tray.topLeft(), tray.bottomLeft());
    tg.setColorAt(0, QColor(215, 160, 100));
    tg.setColorAt(1, QColor(160, 100, 50));
    fillOutlined(p, roundRect(tray, 3), tg, QColor(110, 65, 30), 1.0);
    drawChalk(p, QPointF(120, 221), -3, 16);
    drawChalk(p, QPointF(142, 222), 2, 11, QColor(255, 200, 220));
    sponge(p, QRectF(232, 212, 34, 11), QColor(80, 150, 230));

    // the chair: back first, the child stands on the seat
    const QColor chair = col.chair;
    const QColor chairLine = chair.darker(165);
    // The back posts and the back come first, so the seat drawn later covers their lower ends.
    for (qreal x : {426.0, 444.0}) {
        QPainterPath post = roundRect(QRectF(x - 4, 196, 8, 104), 3);
        fillOutlined(p, post, chair.darker(108), chairLine, 1.1);
    }
    QPainterPath back = roundRect(QRectF(414, 200, 44, 40), 8);
    fillOutlined(p, back, chair, chairLine, 1.2);
    for (qreal x : {346.0, 436.0}) {
        QPainterPath leg = roundRect(QRectF(x - 4, 300, 8, 104), 3);
        fillOutlined(p, leg, chair.darker(112), chairLine, 1.1);
    }
    // The thinner, darker legs at 360 and 424 are shorter than the outer legs and stop higher up.
    for (qreal x : {360.0, 424.0}) {
        QPainterPath leg = roundRect(QRectF(x - 3.5, 304, 7, 94), 3);
        fillOutlined(p, leg, chair.darker(130), chairLine, 1.0);
    }
    QPainterPath rung = roundRect(QRectF(346, 356, 90, 5), 2);
    fillOutlined(p, rung, chair.darker(115), chairLine, 1.0);
    // The seat's top at y 286 is where the feet of the child stand (y 288).
    QPainterPath seat;
    seat.moveTo(340, 300);
    seat.lineTo(356, 286);
    seat.lineTo(432, 286);
    seat.lineTo(448, 300);
    seat.closeSubpath();
    fillOutlined(p, seat, chair.lighter(115), chairLine, 1.2);
    QPainterPath seatFront = roundRect(QRectF(338, 299, 112, 9), 3);
    fillOutlined(p, seatFront, chair, chairLine, 1.2);
    // soft shadow of the chair on the floor
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30, 50));
    // A soft ellipse under the chair at y 404, on the floor below the floor line at 399.
    p.drawEllipse(QPointF(392, 404), 62, 5);

    // the child, turned towards the board, writing the answer
    Outfit o;
    o.skin = QColor(255, 214, 176);
    o.hair = QColor(110, 62, 28);
    o.shirt = col.shirt;
    o.stripe = col.stripe;
    o.trousers = col.trousers;
    o.shoes = col.shoes;
    o.hairStyle = HairStyle::Short;
    Pose k;
    k.headR = 28;
    k.head = QPointF(384, 128);
    k.neck = QPointF(388, 160);
    k.hip = QPointF(392, 236);
    k.shoulderW = 52;
    k.hipW = 44;
    k.lElbow = QPointF(334, 172);
    // The left hand reaches x 300, inside the slate's right edge at 314, so it touches the board.
    k.lHand = QPointF(300, 170);
    k.rElbow = QPointF(424, 200);
    k.rHand = QPointF(432, 228);
    k.lKnee = QPointF(380, 262);
    k.lFoot = QPointF(374, 288);
    k.rKnee = QPointF(404, 262);
    k.rFoot = QPointF(410, 288);
    k.lookX = -1;
    k.lookY = 0.4;
    k.tilt = -6;
    // Legs, torso and both arms come first, then the chalk, then the left hand again over the
    // chalk so that it sits in the fingers, and the head last, over everything else.
    drawLegs(p, k, o);
    drawTorso(p, k, o);
    drawArm(p, k, o, false);
    drawArm(p, k, o, true);
    drawChalk(p, QPointF(293, 166), -35, 13);
    drawHand(p, k.lHand, limbWidth(k) * 0.62, o);
    drawHead(p, k, o, Mood::Happy);
    return c.finish();
}

}  // namespace

void makeExerciseArt(Catalogue& cat) {
    const QString levels = QStringLiteral("every exercise level");
    // The right and wrong faces and the star rows are stored with the screens; the keys and boards
    // further down go to the Beeld folder.
    cat.stored(QStringLiteral("goed.png"), face(true), QStringLiteral("smiling yellow face on a blue ground (right answer)"),
               QStringLiteral("`imgGoed` of %1, shown through `imgImage`").arg(levels));
    cat.stored(QStringLiteral("fout.png"), face(false), QStringLiteral("sad yellow face with a tear on a blue ground (wrong answer)"),
               QStringLiteral("`imgFout` of %1, shown through `imgImage`").arg(levels));

    // The three star rows differ by a pixel in size (172 x 58, 171 x 59, 171 x 58); the grey
    // versions are smaller at 119 x 41.
    cat.stored(QStringLiteral("sterren1.png"), starRow(172, 58, 1),
               QStringLiteral("three stars on green, the first gold, two white (level a)"),
               QStringLiteral("level mark of `frmKwabo1`, `frmKwabo2`, `frmKwabo3`, `frmKwabo5`, `frmKwabo8`, `frmKwabo9`, `frmKwabo10`, `frmKwabo12`; `Image2` of `frmKwabo6`"));
    cat.stored(QStringLiteral("sterren2.png"), starRow(171, 59, 2),
               QStringLiteral("three stars on green, two gold, one white (level b)"),
               QStringLiteral("level mark of `frmKwabo1b`, `frmKwabo2b`, `frmKwabo3b`, `frmKwabo5b`, `frmKwabo8b`, `frmKwabo9b`, `frmKwabo10b`, `frmKwabo12b`; `Image2` of `frmKwabo6b`"));
    cat.stored(QStringLiteral("sterren3.png"), starRow(171, 58, 3), QStringLiteral("three gold stars on green (level c)"),
               QStringLiteral("level mark of `frmKwabo1c`, `frmKwabo2c`, `frmKwabo3c`, `frmKwabo5c`, `frmKwabo7c`, `frmKwabo8c`, `frmKwabo9c`, `frmKwabo10c`, `frmKwabo12c`; `Image2` of `frmKwabo6c`"));
    cat.stored(QStringLiteral("sterren1grijs.png"), starRow(119, 41, 1, true),
               QStringLiteral("three stars on green, the first gold, two grey (level a)"),
               QStringLiteral("level mark `Image2` of `frmKwabo7`"));
    cat.stored(QStringLiteral("sterren2grijs.png"), starRow(119, 41, 2, true),
               QStringLiteral("three stars on green, two gold, one grey (level b)"),
               QStringLiteral("level mark `Image2` of `frmKwabo7b`"));

    cat.stored(QStringLiteral("blad_a.png"), notepad(QColor(214, 234, 255), false, 0),
               QStringLiteral("pale blue spiral notepad page on squared paper, a star sticker in the corner"),
               QStringLiteral("`Image1` of `frmKwabo3` (sheet behind the column sum)"));
    cat.stored(QStringLiteral("blad_b.png"), notepad(QColor(255, 222, 234), false, 1),
               QStringLiteral("pale pink spiral notepad page on squared paper, a heart sticker in the corner"),
               QStringLiteral("`Image1` of `frmKwabo3b`"));
    cat.stored(QStringLiteral("blad_c.png"), notepad(QColor(255, 246, 190), true, 2),
               QStringLiteral("pale yellow spiral notepad page, transparent surround, a rainbow sticker in the corner"),
               QStringLiteral("`Image1` of `frmKwabo3c`"));

    // The fields are, in order, shirt, stripe, trousers, shoes and chair.
    const Colouring a{QColor(228, 70, 58), QColor(255, 150, 120), QColor(46, 104, 200), QColor(90, 60, 40), QColor(246, 196, 48)};
    const Colouring b{QColor(60, 165, 85), QColor(150, 220, 120), QColor(120, 76, 190), QColor(70, 50, 40), QColor(240, 136, 40)};
    const Colouring cc{QColor(40, 140, 220), QColor(255, 225, 90), QColor(30, 150, 150), QColor(120, 40, 40), QColor(214, 68, 60)};
    cat.stored(QStringLiteral("telbord_a.png"), childAtBoard(a),
               QStringLiteral("child standing on a yellow chair writing on a blackboard (red shirt, blue trousers); plain wall under the board, where the screen's choices stand"),
               QStringLiteral("`Image1` of `frmKwabo2`; the sum stands on the board"));
    cat.stored(QStringLiteral("telbord_b.png"), childAtBoard(b),
               QStringLiteral("the same drawing: green shirt, purple trousers, orange chair"),
               QStringLiteral("`Image1` of `frmKwabo2b`"));
    cat.stored(QStringLiteral("telbord_c.png"), childAtBoard(cc),
               QStringLiteral("the same drawing: blue and yellow striped shirt, teal trousers, red chair"),
               QStringLiteral("`Image1` of `frmKwabo2c`"));
    cat.stored(QStringLiteral("wis.png"), wipeKey(), QStringLiteral("the word \"WIS\" in blue capitals on a grey face"),
               QStringLiteral("picture of the wipe button `cmdWissen` of the digit pad (`frmKwabo2`, `frmKwabo2b`, `frmKwabo2c`)"));

    // operation buttons of the sheets, missing-part and four-choice modules (735 x 495 twips)
    const struct {
        Op op;
        const char* tile;
        const char* key;
        const char* words;
        const char* colour;
    } ops[] = {{Op::Plus, "knop+c.gif", "knop+", "plus sign", "red"},
               {Op::Minus, "knop-c.gif", "knop-", "minus sign", "blue"},
               {Op::Times, "knopxc.gif", "knopx", "times sign (x)", "green"},
               {Op::Divide, "knop=c.gif", "knop=", "division sign (:)", "purple"}};
    const QString tileUse = QStringLiteral("`%1` of `frmKwabo3`, `frmKwabo3b`, `frmKwabo3c`, `frmKwabo5`, `frmKwabo5b`, `frmKwabo5c`, `frmKwabo6`, `frmKwabo7`, `frmKwabo7b`, `frmKwabo7c`, `frmKwabo8`, `frmKwabo8b`, `frmKwabo10`, `frmKwabo10b`, `frmGenerator`");
    // buttons lines up with ops by index and fills the %1 of tileUse and keyUse.
    const char* buttons[] = {"cmdPlus", "cmdMin", "cmdMaal", "cmdDeel"};
    for (int i = 0; i < 4; ++i) {
        // The tiles are 49 x 33 and named from the ops table.
        cat.beeld(QString::fromLatin1(ops[i].tile), operationTile(ops[i].op, 49, 33),
                  QStringLiteral("white %1 on a %2 rounded key").arg(QString::fromLatin1(ops[i].words),
                                                                      QString::fromLatin1(ops[i].colour)),
                  tileUse.arg(QString::fromLatin1(buttons[i])));
    }
    // operation buttons of the counting machine (975 x 495 twips): normal and chosen
    const QString keyUse = QStringLiteral("`%1` of `frmKwabo2`, `frmKwabo2b`, `frmKwabo2c`, %2");
    for (int i = 0; i < 4; ++i) {
        const QString base = QString::fromLatin1(ops[i].key);
        // For each operation the name with "b.gif" is the normal key and the plain ".gif" name is
        // the chosen one, both 65 x 33.
        cat.beeld(base + QStringLiteral("b.gif"), operationKey(ops[i].op, 65, 33, false),
                  QStringLiteral("%1 %2 on a light key").arg(QString::fromLatin1(ops[i].colour), QString::fromLatin1(ops[i].words)),
                  keyUse.arg(QString::fromLatin1(buttons[i]), QStringLiteral("normal")));
        cat.beeld(base + QStringLiteral(".gif"), operationKey(ops[i].op, 65, 33, true),
                  QStringLiteral("white %1 on a %2 key with a yellow rim").arg(QString::fromLatin1(ops[i].words), QString::fromLatin1(ops[i].colour)),
                  keyUse.arg(QString::fromLatin1(buttons[i]), QStringLiteral("chosen")));
    }
    // digit pad (975 x 495 twips)
    for (int d = 0; d < 10; ++d) {
        // The digit keys follow the same naming: "knop0<d>b.gif" is normal and "knop0<d>.gif" is
        // pressed.
        cat.beeld(QStringLiteral("knop0%1b.gif").arg(d), digitKey(d, 65, 33, false),
                  QStringLiteral("digit %1 in colour on a light key").arg(d),
                  QStringLiteral("`cmdCijfer(%1)` of the digit pad, normal").arg(d));
        cat.beeld(QStringLiteral("knop0%1.gif").arg(d), digitKey(d, 65, 33, true),
                  QStringLiteral("digit %1 on a yellow, pressed-in key").arg(d),
                  QStringLiteral("`cmdCijfer(%1)` of the digit pad, the digit clicked last").arg(d));
    }

    // Only the blackboards below pass these options with dither set; the keys and tiles use the
    // default options.
    GifOptions smooth;
    smooth.dither = true;
    // Each call passes a BoardLook of surface, frame, grain and variant; the variant sets both the
    // seeds and the doodles.
    cat.beeld(QStringLiteral("schoolbord4.gif"), missingPartBoard({QColor(34, 88, 62), QColor(190, 125, 65), true, 0}),
              QStringLiteral("green blackboard in a wooden frame, chalk sun, flowers and stars in the margins"),
              QStringLiteral("`pic1` of `frmKwabo5` (missing operand, level a)"), smooth);
    cat.beeld(QStringLiteral("schoolbord4c.gif"), missingPartBoard({QColor(30, 70, 88), QColor(70, 130, 210), false, 1}),
              QStringLiteral("blue-grey blackboard in a blue frame, chalk hearts, stars and a sun in the margins"),
              QStringLiteral("`pic1` of `frmKwabo5b` (missing operand, level b)"), smooth);
    cat.beeld(QStringLiteral("schoolbord4b.gif"), missingPartBoard({QColor(40, 44, 50), QColor(205, 80, 66), false, 2}),
              QStringLiteral("dark slate blackboard in a red frame, the four signs in coloured chalk in the right margin"),
              QStringLiteral("`pic1` of `frmKwabo5c` (missing sign, level c)"), smooth);

    // Variants 0 to 2 give seeds 31 to 33 for the grain and 130 to 132 for the slate.
    cat.stored(QStringLiteral("bord9a.png"), fiveNumberBoard(QColor(32, 92, 58), QColor(176, 112, 58), 0),
               QStringLiteral("green blackboard in a wooden frame, chalk and a blue sponge on its ledge, chalk flowers in the lower right corner"),
               QStringLiteral("`imgBord` of `frmKwabo9` (five numbers added)"));
    cat.stored(QStringLiteral("bord9b.png"), fiveNumberBoard(QColor(34, 36, 40), QColor(150, 96, 52), 1),
               QStringLiteral("black blackboard in a wooden frame, chalk and a yellow sponge on its ledge, a chalk heart and stars in the lower right corner"),
               QStringLiteral("`imgBord` of `frmKwabo9b` (the staircase of five numbers)"));
    cat.stored(QStringLiteral("bord9c.png"), fiveNumberBoard(QColor(22, 78, 88), QColor(190, 128, 70), 2),
               QStringLiteral("blue-green blackboard in a wooden frame, chalk and a blue sponge on its ledge, a chalk sun and stars in the lower right corner"),
               QStringLiteral("`imgBord` of `frmKwabo9c` (the staircase against the clock)"));
    // fourChoiceBoard variants 0 to 2 give the three levels their own doodles, and each has a
    // different answer box ringed (2, 0 and 3).
    cat.beeld(QStringLiteral("schoolbord24.gif"), fourChoiceBoard({QColor(36, 92, 60), QColor(186, 120, 62), true, 0}),
              QStringLiteral("green blackboard in a wooden frame; chalk \"1 2 3 4\", stars, a flower, a sun and four little "
                             "answer boxes, one ringed, in the margins"),
              QStringLiteral("`pic1` of `frmKwabo10` (four-choice sums, level a)"), smooth);
    cat.beeld(QStringLiteral("schoolbord25.gif"), fourChoiceBoard({QColor(30, 64, 96), QColor(214, 120, 40), false, 1}),
              QStringLiteral("blue blackboard in an orange frame; chalk hearts, a question mark, a star, a flower and four "
                             "little answer boxes in the margins"),
              QStringLiteral("`pic1` of `frmKwabo10b` (four-choice sums, level b)"), smooth);
    cat.beeld(QStringLiteral("schoolbord26.gif"), fourChoiceBoard({QColor(44, 40, 56), QColor(130, 80, 170), false, 2}),
              QStringLiteral("dark slate blackboard in a purple frame; the four signs in coloured chalk, stars and four "
                             "little answer boxes in the margins"),
              QStringLiteral("`pic1` of `frmKwabo10c` (four-choice sums, level c)"), smooth);
}

}  // namespace art
