// The moving pictures of "ONVOLLEDIGE RIJEN": a football, a hot-air balloon with two
// children in its basket, and a bunch of balloons, each on a transparent ground.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Converts an angle in degrees and a radius around c into a point. Qt's y axis points down, so 0
// degrees is to the right, -90 is straight up and angles grow clockwise on screen.
QPointF polar(QPointF c, qreal r, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return c + QPointF(qCos(a) * r, qSin(a) * r);
}

// Builds a closed five-corner path of circumradius r around c. The first corner sits at turn-90
// degrees, which is straight up when turn is 0, and each later corner is 72 degrees further on.
// With the default squash of 1 the result is a regular pentagon.
QPainterPath pentagon(QPointF c, qreal r, qreal turn, qreal squashTowards = 0, qreal squash = 1) {
    QPainterPath p;
    for (int i = 0; i < 5; ++i) {
        QPointF v = polar(c, r, turn - 90 + i * 72);
        if (squash != 1) {
            // foreshortened towards the rim: shrink the part along the direction to the centre
            const qreal a = qDegreesToRadians(squashTowards);
            const QPointF d(qCos(a), qSin(a));
            const QPointF rel = v - c;
            const qreal along = rel.x() * d.x() + rel.y() * d.y();
            // Subtracting d*along*(1-squash) leaves squash*along along d. For example, with along
            // 10 and squash 0.55 the corner moves 4.5 back towards c, and its position across d
            // stays the same.
            v -= d * along * (1 - squash);
        }
        if (i == 0)
            p.moveTo(v);
        else
            p.lineTo(v);
    }
    p.closeSubpath();
    return p;
}

// ---------------------------------------------------------------- football

QImage football() {
    const int w = 119, h = 111;
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    // The centre is the middle of the 119x111 canvas. A radius of 52 spans y 3.5 to 107.5, which
    // leaves room for the 2.2 downward shadow offset.
    const QPointF centre(59.5, 55.5);
    const qreal R = 52;
    QPainterPath ball;
    ball.addEllipse(centre, R, R);

    // a soft shadow below, then the white leather with a shaded edge
    dropShadow(p, ball, QPointF(1.6, 2.2), QColor(40, 60, 40, 90));
    // The gradient is centred up and to the left, with a radius of 1.5R, so the brightest leather
    // is upper left and the grey-blue stop shows only towards the lower right edge.
    QRadialGradient leather(centre + QPointF(-R * 0.35, -R * 0.4), R * 1.5);
    leather.setColorAt(0, Qt::white);
    leather.setColorAt(0.55, QColor(240, 244, 250));
    leather.setColorAt(1, QColor(170, 180, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(leather);
    p.drawPath(ball);

    // Clipping to the ball cuts off the seams and rim patches that reach past the edge. The
    // restore removes the clip before the shine and outline, which must cover the whole ellipse.
    p.save();
    p.setClipPath(ball);
    const QColor patch(34, 38, 52);
    // inner is both the circumradius of the centre patch and the start radius of the seams, so
    // each seam begins exactly at a corner of that patch.
    const qreal inner = R * 0.3;
    const qreal turn = 8;
    // seams from the centre patch to the rim patches, and between the rim patches
    p.setPen(QPen(QColor(120, 128, 145), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Each direction a is the same angle as one corner of the centre pentagon. The seam runs out
    // to 0.62R and then forks 20 degrees each way to 1.05R, past the rim, where the clip trims it.
    for (int i = 0; i < 5; ++i) {
        const qreal a = turn - 90 + i * 72;
        p.drawLine(polar(centre, inner, a), polar(centre, R * 0.62, a));
        p.drawLine(polar(centre, R * 0.62, a), polar(centre, R * 1.05, a - 20));
        p.drawLine(polar(centre, R * 0.62, a), polar(centre, R * 1.05, a + 20));
    }
    // the centre patch and five patches foreshortened at the rim
    QRadialGradient dark(centre + QPointF(-R * 0.2, -R * 0.25), R);
    dark.setColorAt(0, patch.lighter(170));
    dark.setColorAt(1, patch);
    fillOutlined(p, pentagon(centre, inner, turn), dark, patch.darker(140), 1.0);
    for (int i = 0; i < 5; ++i) {
        // Adding 180 degrees to a corner direction points midway between the two opposite corners.
        // With turn 8 the corners lie at -82, -10, 62, 134 and 206 degrees, and the rim patches at
        // 98, 170, 242, 314 and 26.
        const qreal a = turn + 90 + i * 72; // between the centre patch's corners
        // Each rim patch is centred at 0.93R, so part of it lies beyond the rim and is clipped. It
        // is turned by a+90 so that its first corner points outward along a, and squashed to 0.55
        // along that same radial direction.
        fillOutlined(p, pentagon(polar(centre, R * 0.93, a), R * 0.27, a + 90, a, 0.55), dark, patch.darker(140), 1.0);
    }
    p.restore();

    // a shine and the outline
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centre + QPointF(-R * 0.45, -R * 0.5), R * 0.16, R * 0.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 66, 84), 1.6));
    p.drawPath(ball);
    return c.finish();
}

// ---------------------------------------------------------------- hot-air balloon

QPainterPath envelope(QPointF top, qreal halfWidth, qreal height) {
    // round at the top, narrowing to the mouth above the basket
    const qreal x = top.x(), y = top.y();
    QPainterPath e;
    e.moveTo(x, y);
    // The crown's control points sit 1.35 half-widths out at the top height, which rounds it. The
    // sides then close in to a mouth 0.26 half-widths either side of centre. With the values used
    // here the mouth spans x 36.06 to 58.94 at y 102.
    e.cubicTo(x + halfWidth * 1.35, y, x + halfWidth * 1.1, y + height * 0.62, x + halfWidth * 0.26, y + height);
    e.lineTo(x - halfWidth * 0.26, y + height);
    e.cubicTo(x - halfWidth * 1.1, y + height * 0.62, x - halfWidth * 1.35, y, x, y);
    e.closeSubpath();
    return e;
}

// Drawing order sets the layering. The ropes come first and the children next, then the basket,
// which covers the children's hips (hip y 135 to 136 lies inside the basket's top edge at 128).
// The envelope is drawn after them.
QImage hotAirBalloon() {
    const int w = 95, h = 159;
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    const QPointF top(47.5, 2);
    const qreal half = 44, height = 100;
    const QPainterPath env = envelope(top, half, height);

    // the ropes behind the children and in front of the basket's back
    const qreal mouthY = top.y() + height;
    // The basket spans x 30 to 65 and y 128 to 154. The ropes end 1 px inside its top corners.
    const QRectF basket(30, 128, 35, 26);
    p.setPen(QPen(QColor(110, 80, 50), 1.0));
    p.drawLine(QPointF(top.x() - half * 0.26, mouthY - 1), QPointF(basket.left() + 1, basket.top()));
    p.drawLine(QPointF(top.x() + half * 0.26, mouthY - 1), QPointF(basket.right() - 1, basket.top()));

    // two children in the basket, waving
    const Outfit girl{QColor(255, 214, 170), QColor(240, 170, 50), QColor(240, 90, 150), QColor(),
                      QColor(60, 80, 170), QColor(90, 60, 40), QColor(90, 180, 255), HairStyle::Pigtails, false};
    const Outfit boy{QColor(205, 145, 100), QColor(60, 40, 30), QColor(50, 170, 90), QColor(255, 230, 80),
                     QColor(40, 60, 140), QColor(90, 60, 40), QColor(), HairStyle::Curly, false};
    // Builds a pose from the head position alone. waveLeft mirrors the arms, so one hand rises 7
    // above the head centre and the other drops 14 below it. For example, head (39.5,117) with
    // waveLeft gives hands at (28.5,110) and (43.5,131).
    auto child = [&](QPointF head, bool waveLeft) {
        Pose k;
        k.headR = 7.2;
        k.head = head;
        k.neck = head + QPointF(0, 6.8);
        k.hip = head + QPointF(0, 19);
        k.shoulderW = 13;
        k.hipW = 11;
        k.lElbow = head + QPointF(waveLeft ? -9 : -6, waveLeft ? 1 : 10);
        k.lHand = head + QPointF(waveLeft ? -11 : -4, waveLeft ? -7 : 14);
        k.rElbow = head + QPointF(waveLeft ? 6 : 9, waveLeft ? 10 : 1);
        k.rHand = head + QPointF(waveLeft ? 4 : 11, waveLeft ? 14 : -7);
        return k;
    };
    const Pose left = child(QPointF(39.5, 117), true);
    const Pose right = child(QPointF(56, 116), false);
    // Each child gets torso, arms, then head, so the head lies over the arm roots. The girl is
    // drawn first, so the boy overlaps her where they meet.
    for (const auto& [pose, outfit] : {std::pair{left, girl}, std::pair{right, boy}}) {
        drawTorso(p, pose, outfit);
        drawArm(p, pose, outfit, true);
        drawArm(p, pose, outfit, false);
        drawHead(p, pose, outfit, Mood::Happy);
    }

    // the wicker basket
    QPainterPath b = roundRect(basket, 3);
    QLinearGradient wicker(basket.topLeft(), basket.bottomLeft());
    wicker.setColorAt(0, QColor(214, 150, 80));
    wicker.setColorAt(1, QColor(160, 100, 45));
    fillOutlined(p, b, wicker, QColor(105, 62, 28), 1.1);
    // The clip ends the weave lines at the rounded corners. Horizontal lines fall every 5 px from
    // y 133 and vertical lines every 6 px from x 34. The vertical lines start 4 px below the top,
    // clear of the rim band.
    p.save();
    p.setClipPath(b);
    p.setPen(QPen(QColor(130, 80, 35), 0.8));
    for (qreal y = basket.top() + 5; y < basket.bottom(); y += 5) p.drawLine(QPointF(basket.left(), y), QPointF(basket.right(), y));
    for (qreal x = basket.left() + 4; x < basket.right(); x += 6) p.drawLine(QPointF(x, basket.top() + 4), QPointF(x, basket.bottom()));
    p.restore();
    // The rim band is 3 px wider than the basket and starts 1 px above it. It is drawn after the
    // restore, so it overhangs both sides.
    fillOutlined(p, roundRect(QRectF(basket.left() - 1.5, basket.top() - 1, basket.width() + 3, 4.5), 2), QColor(190, 120, 55),
                 QColor(105, 62, 28), 1.0);

    // the envelope in bright gores
    const QColor gores[] = {QColor(235, 60, 60), QColor(255, 205, 40), QColor(60, 150, 235), QColor(255, 205, 40),
                            QColor(235, 60, 60), QColor(255, 205, 40), QColor(60, 150, 235)};
    p.save();
    p.setClipPath(env);
    // n indexes gores, so it must not exceed the seven entries of that array.
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // gores narrow towards the top and the mouth: curved bands around the middle
        const qreal x0 = top.x() - half * 1.2 + i * (half * 2.4 / n);
        const qreal x1 = x0 + half * 2.4 / n;
        // bend keeps only 20% of a point's horizontal offset from the centre, so all band edges
        // converge near the crown and the mouth. For example, bend(-5.3) is about 36.94.
        auto bend = [&](qreal x) { return top.x() + (x - top.x()) * 0.2; };
        QPainterPath g;
        g.moveTo(bend(x0), top.y() - 2);
        // Each band runs from 2 above the top to 2 below the mouth, so the envelope clip, not the
        // band, forms the outer shape. The middle control point pushes the edge a further quarter
        // of its offset away from the centre, which curves the band.
        g.cubicTo(x0 - (top.x() - x0) * 0.25, top.y() + height * 0.3, x0, top.y() + height * 0.7, bend(x0), mouthY + 2);
        g.lineTo(bend(x1), mouthY + 2);
        g.cubicTo(x1, top.y() + height * 0.7, x1 - (top.x() - x1) * 0.25, top.y() + height * 0.3, bend(x1), top.y() - 2);
        g.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(gores[i]);
        p.drawPath(g);
    }
    // a band of little stars round the middle
    p.setBrush(Qt::white);
    // The five stars sit at 14 px steps from 28 left of centre to 28 right, at half the envelope's
    // height. They are still inside the envelope clip.
    for (int i = 0; i < 5; ++i) p.drawPath(starPath(QPointF(top.x() - 28 + i * 14, top.y() + height * 0.5), 3.4, 1.5));
    // light from the upper left
    QRadialGradient light(top + QPointF(-half * 0.45, height * 0.25), half * 1.6);
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 40, 70));
    p.setBrush(light);
    p.drawRect(QRectF(0, 0, w, h));
    // The clip is removed before the outline so the full stroke shows. The mouth band is drawn
    // last and covers the outline's bottom edge.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 40, 40), 1.4));
    p.drawPath(env);
    // the mouth
    fillOutlined(p, roundRect(QRectF(top.x() - half * 0.3, mouthY - 2, half * 0.6, 5), 2), QColor(150, 90, 40),
                 QColor(90, 50, 20), 1.0);
    return c.finish();
}

// ---------------------------------------------------------------- bunch of balloons

void partyBalloon(QPainter& p, QPointF c, qreal rx, qreal ry, QColor colour) {
    // The knot triangle runs from 0.95ry to 1.2ry below the centre and is drawn before the body,
    // which covers its top. Its base at 1.2ry is where balloonBunch starts each string.
    QPainterPath knot;
    knot.moveTo(c + QPointF(0, ry * 0.95));
    knot.lineTo(c + QPointF(-rx * 0.2, ry * 1.2));
    knot.lineTo(c + QPointF(rx * 0.2, ry * 1.2));
    knot.closeSubpath();
    fillOutlined(p, knot, colour, colour.darker(160), 0.9);
    QPainterPath b;
    b.moveTo(c + QPointF(0, ry));
    // Two mirrored cubics run from the bottom point up to the top point and back. Their control
    // points reach 1.15rx out at the top, which makes the body fuller at the top than at the
    // bottom.
    b.cubicTo(c + QPointF(rx * 1.05, ry * 0.75), c + QPointF(rx * 1.15, -ry * 1.0), c + QPointF(0, -ry));
    b.cubicTo(c + QPointF(-rx * 1.15, -ry * 1.0), c + QPointF(-rx * 1.05, ry * 0.75), c + QPointF(0, ry));
    b.closeSubpath();
    QRadialGradient g(c + QPointF(-rx * 0.35, -ry * 0.4), ry * 1.5);
    g.setColorAt(0, colour.lighter(155));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(130));
    fillOutlined(p, b, g, colour.darker(160), 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.save();
    // The highlight is drawn in a frame moved to the upper left and turned by -30 degrees, which
    // tilts the small oval. save and restore keep that transform away from the caller.
    p.translate(c + QPointF(-rx * 0.45, -ry * 0.45));
    p.rotate(-30);
    p.drawEllipse(QPointF(0, 0), rx * 0.14, ry * 0.26);
    p.restore();
}

// Drawing order sets the layering. The strings come first, so every balloon covers them, and the
// balloons follow in array order, so later entries overlap earlier ones. The bow and knot come
// last, on top.
QImage balloonBunch() {
    const int w = 95, h = 159;
    Canvas c(w, h, 4);
    QPainter& p = c.p();
    const QPointF hand(47.5, 136);
    struct B {
        QPointF at;
        QColor colour;
    };
    const B balloons[] = {
        {{22, 58}, QColor(60, 150, 235)},  {{72, 56}, QColor(60, 185, 80)},  {{47, 28}, QColor(240, 70, 70)},
        {{30, 90}, QColor(255, 200, 40)},  {{66, 90}, QColor(170, 90, 210)}, {{48, 66}, QColor(255, 130, 40)},
    };
    const qreal rx = 17, ry = 21;
    // strings first, all meeting at the bow
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(100, 95, 90), 0.9));
    for (const B& b : balloons) {
        const QPointF from = b.at + QPointF(0, ry * 1.2);
        QPainterPath s;
        s.moveTo(from);
        // The control points sit 40% of the drop away from each end, shifted 3 px sideways in
        // opposite directions, for a slight S curve. For the red balloon the string starts at
        // (47,53.2), the drop is 82.8 and the control points are (44,86.32) and (50.5,102.88).
        s.cubicTo(from + QPointF(-3, (hand.y() - from.y()) * 0.4), hand + QPointF(3, -(hand.y() - from.y()) * 0.4), hand);
        p.drawPath(s);
    }
    for (const B& b : balloons) partyBalloon(p, b.at, rx, ry, b.colour);
    // the bow and the string's end
    p.setPen(QPen(QColor(100, 95, 90), 1.0));
    // The loose end hangs 20 px below the knot. It is drawn before the bow so the bow covers its
    // top.
    p.drawLine(hand, hand + QPointF(-2, 20));
    const QColor ribbon(235, 60, 120);
    QPainterPath bow;
    bow.moveTo(hand);
    // Each loop is one cubic that leaves the hand point and returns to it, first on the left and
    // then on the right.
    bow.cubicTo(hand + QPointF(-10, -7), hand + QPointF(-12, 5), hand);
    bow.cubicTo(hand + QPointF(10, -7), hand + QPointF(12, 5), hand);
    fillOutlined(p, bow, ribbon, ribbon.darker(150), 0.9);
    QPainterPath tails;
    tails.moveTo(hand);
    tails.lineTo(hand + QPointF(-6, 9));
    tails.lineTo(hand + QPointF(-3, 9.5));
    tails.closeSubpath();
    tails.moveTo(hand);
    tails.lineTo(hand + QPointF(6, 9));
    tails.lineTo(hand + QPointF(3, 9.5));
    tails.closeSubpath();
    fillOutlined(p, tails, ribbon, ribbon.darker(150), 0.8);
    QPainterPath knot;
    knot.addEllipse(hand, 2, 2);
    fillOutlined(p, knot, ribbon.lighter(120), ribbon.darker(150), 0.7);
    return c.finish();
}

}  // namespace

// The three pictures are drawn one after another, and each is passed to stored together with its
// file name and two descriptive strings.
void makeRowsArt(Catalogue& cat) {
    cat.stored(QStringLiteral("voetbal.png"), football(),
               QStringLiteral("a black and white football with a shine, transparent ground"),
               QStringLiteral("`img1` of `frmKwabo6` (the moving picture)"));
    cat.stored(QStringLiteral("luchtballon.png"), hotAirBalloon(),
               QStringLiteral("a hot-air balloon in red, yellow and blue with a band of white stars, two waving "
                              "children in its wicker basket, transparent ground"),
               QStringLiteral("`img1` of `frmKwabo6b` (the moving picture)"));
    cat.stored(QStringLiteral("ballonnen.png"), balloonBunch(),
               QStringLiteral("a bunch of six coloured balloons on strings tied with a pink bow, transparent ground"),
               QStringLiteral("`img1` of `frmKwabo6c` (the moving picture)"));
}

}  // namespace art
