// Pictures of the frame: the start and end screens' homework picture, the menu's
// background, the maker's logo, the start screen's number decorations and the score
// board's puzzled child.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Shared palette for the numbers, ladder tags, balloons and flowers in all the pictures below.
const QColor kRed(232, 72, 60), kOrange(245, 140, 40), kYellow(240, 190, 20), kGreen(60, 170, 75),
    kTeal(20, 160, 160), kBlue(40, 115, 220), kPurple(150, 85, 210), kPink(230, 80, 160);

// A four-pointed sparkle. Each side is a quadratic curve whose control point is the centre c,
// which pulls the sides inward and leaves sharp points. The outline is 0.08 r wide and at least
// 0.6.
void sparkle(QPainter& p, QPointF c, qreal r, QColor colour) {
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    fillOutlined(p, s, colour, colour.darker(130), qMax<qreal>(0.6, r * 0.08));
}

// Fills r with a top-to-bottom wood gradient and draws board lines whose gap widens downward by 9
// + 2.2 i. That puts lines at top + 9, 20.2, 33.6, 49.2 and so on, until y passes the bottom.
void floorPlanks(QPainter& p, const QRectF& r, QColor wood) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, wood.lighter(108));
    g.setColorAt(1, wood.darker(108));
    p.fillRect(r, g);
    p.setPen(QPen(wood.darker(122), 1));
    qreal y = r.top();
    for (int i = 0; y < r.bottom(); ++i) {
        y += 9 + i * 2.2;
        // Each row gets vertical joints every 260 units, starting 60 or 190 in on alternate rows
        // so the joints are staggered. Each joint spans the row just closed, from y minus its gap
        // down to y.
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        // plank joints
        for (qreal x = r.left() + (i % 2 ? 60 : 190); x < r.right(); x += 260)
            p.drawLine(QPointF(x, y - 9 - i * 2.2), QPointF(x, y));
    }
}

// A gradient wall with a dot every 34 units, first row 16 below the top. Odd rows are shifted 17
// so the dots fall in a diamond pattern.
void dottedWall(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor dots) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(dots);
    for (qreal y = r.top() + 16; y < r.bottom() - 4; y += 34)
        for (qreal x = r.left() + (int((y - r.top()) / 34) % 2 ? 17 : 0); x < r.right() + 4; x += 34)
            p.drawEllipse(QPointF(x, y), 2.8, 2.8);
    p.restore();
}

// ---------------------------------------------------------------- huiswerk.gif

void windowWithCurtains(QPainter& p, const QRectF& win) {
    // The frame is a rounded white rect, and the glass is inset 7 inside it.
    QPainterPath frame = roundRect(win, 5);
    fillOutlined(p, frame, Qt::white, QColor(190, 165, 140), 1.4);
    const QRectF glass = win.adjusted(7, 7, -7, -7);
    QLinearGradient sky(glass.topLeft(), glass.bottomLeft());
    sky.setColorAt(0, QColor(120, 190, 250));
    sky.setColorAt(1, QColor(205, 238, 255));
    p.fillRect(glass, sky);
    p.save();
    // Clipping to the glass keeps the hill, sun and cloud inside the pane; the hill's far end at
    // glass.right() + 10 is cut off by it.
    p.setClipRect(glass);
    QPainterPath hill;
    hill.moveTo(glass.left(), glass.bottom());
    hill.quadTo(glass.left() + glass.width() * 0.3, glass.bottom() - 40, glass.right() + 10, glass.bottom() - 18);
    hill.lineTo(glass.right(), glass.bottom());
    hill.closeSubpath();
    fillOutlined(p, hill, QColor(125, 200, 95), QColor(85, 160, 70), 1.0);
    drawSun(p, QPointF(glass.right() - 28, glass.top() + 26), 13);
    drawCloud(p, QPointF(glass.left() + 38, glass.top() + 30), 46);
    p.restore();
    // The glazing bars cross at the window centre, over the scene.
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(QPointF(win.center().x(), glass.top()), QPointF(win.center().x(), glass.bottom()));
    p.drawLine(QPointF(glass.left(), win.center().y()), QPointF(glass.right(), win.center().y()));
    // curtains
    for (int side = 0; side < 2; ++side) {
        // The curtains hang 12 outside each side of the window. dir mirrors the right one, so its
        // 30-wide top and curved inner edge run leftward. Each spans 8 above the window to 14
        // below it.
        const qreal x0 = side == 0 ? win.left() - 12 : win.right() + 12;
        const qreal dir = side == 0 ? 1 : -1;
        QPainterPath c;
        c.moveTo(x0, win.top() - 8);
        c.lineTo(x0 + dir * 30, win.top() - 8);
        c.cubicTo(x0 + dir * 22, win.top() + 40, x0 + dir * 6, win.top() + 70, x0 + dir * 16, win.bottom() + 14);
        c.lineTo(x0, win.bottom() + 14);
        c.closeSubpath();
        const QColor cc(240, 110, 100);
        fillOutlined(p, c, cc, cc.darker(140), 1.2);
        p.save();
        // Translucent white dots, clipped to the curtain shape, pattern the cloth.
        p.setClipPath(c);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        for (qreal y = win.top(); y < win.bottom() + 14; y += 14)
            for (qreal x = x0 - 30; x < x0 + 30; x += 12) p.drawEllipse(QPointF(x + (int(y) % 28 ? 6 : 0), y), 2.2, 2.2);
        p.restore();
    }
    // The rod is painted last so it lies over the curtain tops, reaching 18 beyond the window on
    // each side.
    QPainterPath rod = roundRect(QRectF(win.left() - 18, win.top() - 12, win.width() + 36, 6), 3);
    fillOutlined(p, rod, QColor(170, 110, 60), QColor(110, 65, 30), 1.0);
}

// The strap is stroked twice, 7 wide and dark, then 4.5 wide and lighter on top, which gives an
// outlined band. It is painted before the body, so the body hides its ends.
void schoolBag(QPainter& p, const QRectF& r) {
    const QColor bag(60, 150, 225);
    QPainterPath strap;
    strap.moveTo(r.left() + r.width() * 0.3, r.top() + 8);
    strap.cubicTo(r.left() + r.width() * 0.3, r.top() - 22, r.left() + r.width() * 0.7, r.top() - 22,
                  r.left() + r.width() * 0.7, r.top() + 8);
    p.setPen(QPen(bag.darker(150), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strap);
    p.setPen(QPen(bag.darker(115), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strap);
    QPainterPath body = roundRect(r, 16);
    fillOutlined(p, body, bag, bag.darker(160), 1.6);
    // The flap covers the top 45% of the bag, and its lower edge bows down to 55% at the middle.
    QPainterPath flap;
    flap.moveTo(r.left() + 4, r.top() + 14);
    flap.quadTo(r.left() + 4, r.top() + 2, r.left() + 16, r.top() + 2);
    flap.lineTo(r.right() - 16, r.top() + 2);
    flap.quadTo(r.right() - 4, r.top() + 2, r.right() - 4, r.top() + 14);
    flap.lineTo(r.right() - 4, r.top() + r.height() * 0.45);
    flap.quadTo(r.center().x(), r.top() + r.height() * 0.55, r.left() + 4, r.top() + r.height() * 0.45);
    flap.closeSubpath();
    fillOutlined(p, flap, bag.lighter(115), bag.darker(160), 1.4);
    // The buckle straddles the flap's lower edge.
    QPainterPath buckle = roundRect(QRectF(r.center().x() - 9, r.top() + r.height() * 0.42, 18, 14), 3);
    fillOutlined(p, buckle, QColor(255, 210, 50), QColor(190, 130, 20), 1.2);
    QPainterPath pocket = roundRect(QRectF(r.left() + 14, r.top() + r.height() * 0.66, r.width() - 28, r.height() * 0.26), 8);
    fillOutlined(p, pocket, bag.darker(110), bag.darker(160), 1.2);
    sparkle(p, QPointF(r.left() + 24, r.top() + r.height() * 0.3), 6, QColor(255, 230, 90));
}

// A 496 by 443 picture: wall above y 334, floorboards below, and a skirting strip from 326 to 335.
// Painting order does the layering. First the chair back, then the child's torso, then the desk
// top, which hides the lower body, so the legs are never drawn. Next come the exercise book,
// books, apple and pencil pot, then the arms on the desk, the held pencil, the right hand again so
// it wraps over that pencil, and the head last.
QImage homework() {
    const int w = 496, h = 443;
    Canvas c(w, h, 2);
    QPainter& p = c.p();
    dottedWall(p, QRectF(0, 0, w, 334), QColor(255, 246, 224), QColor(255, 228, 190), QColor(255, 214, 168, 110));
    floorPlanks(p, QRectF(0, 334, w, h - 334), QColor(222, 166, 105));
    p.fillRect(QRectF(0, 326, w, 9), QColor(255, 250, 240));
    p.setPen(QPen(QColor(205, 175, 145), 1));
    p.drawLine(QPointF(0, 335), QPointF(w, 335));
    windowWithCurtains(p, QRectF(30, 30, 128, 118));
    schoolBag(p, QRectF(36, 346, 92, 80));

    // the chair behind the child
    const QColor chair(80, 160, 230);
    // The chair back is painted before the torso so the child sits in front of it.
    QPainterPath back = roundRect(QRectF(266, 196, 112, 96), 22);
    fillOutlined(p, back, chair, chair.darker(160), 1.6);
    fillOutlined(p, roundRect(QRectF(280, 208, 84, 70), 16), chair.lighter(118), chair.darker(130), 1.0);

    Outfit o;
    o.skin = QColor(255, 216, 180);
    o.hair = QColor(122, 62, 26);
    o.shirt = QColor(255, 140, 66);
    o.stripe = QColor(255, 214, 74);
    o.bow = QColor(45, 180, 232);
    o.hairStyle = HairStyle::Pigtails;
    // Pose coordinates are in picture units. lookY 1 turns the eyes down toward the exercise book.
    Pose k;
    k.headR = 50;
    k.head = QPointF(322, 172);
    k.neck = QPointF(322, 220);
    k.hip = QPointF(322, 304);
    k.shoulderW = 90;
    k.hipW = 76;
    k.lElbow = QPointF(262, 284);
    k.lHand = QPointF(292, 291);
    k.rElbow = QPointF(390, 280);
    k.rHand = QPointF(350, 288);
    k.lookX = -0.2;
    k.lookY = 1;
    k.tilt = 7;
    // Only the torso is painted here; the arms and head wait until the desk is drawn.
    drawTorso(p, k, o);

    // the desk, seen from the front with a little of its top
    const QColor wood(205, 140, 80);
    QPainterPath top;
    // The desk top is a trapezoid, wider at the front (156 to 492) than at the back (178 to 472),
    // and lighter toward the front.
    top.moveTo(178, 268);
    top.lineTo(472, 268);
    top.lineTo(492, 302);
    top.lineTo(156, 302);
    top.closeSubpath();
    QLinearGradient tg(0, 268, 0, 302);
    tg.setColorAt(0, wood.lighter(112));
    tg.setColorAt(1, wood.lighter(128));
    fillOutlined(p, top, tg, wood.darker(160), 1.5);
    // floor shadow and legs
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30, 55));
    // A floor shadow under the desk, then two legs running from y 310 to 434.
    p.drawEllipse(QPointF(324, 432), 176, 9);
    for (qreal x : {164.0, 470.0}) fillOutlined(p, roundRect(QRectF(x, 310, 15, 124), 4), wood.darker(110), wood.darker(170), 1.4);
    QPainterPath apron = roundRect(QRectF(154, 300, 340, 16), 4);
    fillOutlined(p, apron, wood, wood.darker(160), 1.5);
    QPainterPath drawer = roundRect(QRectF(376, 314, 98, 56), 5);
    fillOutlined(p, drawer, wood.darker(104), wood.darker(160), 1.4);
    fillOutlined(p, roundRect(QRectF(384, 322, 82, 40), 4), wood.lighter(108), wood.darker(140), 1.0);
    QPainterPath knob;
    knob.addEllipse(QPointF(425, 342), 6, 6);
    fillOutlined(p, knob, QColor(255, 205, 70), QColor(180, 120, 20), 1.2);

    // the open exercise book with its sums
    QPainterPath book;
    // The exercise book is a trapezoid, 120 wide at the back and 140 at the front.
    book.moveTo(262, 272);
    book.lineTo(382, 272);
    book.lineTo(392, 298);
    book.lineTo(252, 298);
    book.closeSubpath();
    dropShadow(p, book, QPointF(2, 2), QColor(100, 60, 20, 70));
    fillOutlined(p, book, QColor(255, 255, 250), QColor(150, 140, 130), 1.2);
    p.setPen(QPen(QColor(120, 170, 230, 170), 0.8));
    // The ruled lines follow the slanted sides, with the inset falling from 10 at the top edge to
    // 0 at the bottom. For i 1, y is 278.5 and the inset 7.5, so the line runs from 259.5 to
    // 384.5.
    for (int i = 1; i < 4; ++i) {
        const qreal y = 272 + i * 6.5;
        const qreal inset = 10 * (1 - (y - 272) / 26.0);
        p.drawLine(QPointF(252 + inset, y), QPointF(392 - inset, y));
    }
    p.setPen(QPen(QColor(160, 150, 140), 1.2));
    // The spine runs between the two pages.
    p.drawLine(QPointF(322, 272), QPointF(322, 298));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 120));
    // centredText returns a path, so the sums are filled with the brush and no pen.
    p.drawPath(centredText(QStringLiteral("3+4=7"), sans(9.5), QPointF(296, 283)));
    p.drawPath(centredText(QStringLiteral("5+5=10"), sans(9.5), QPointF(356, 290)));
    p.restore();

    // books, apple and pencil pot on the desk
    const struct {
        QRectF r;
        QColor c;
    } books[] = {{QRectF(184, 272, 68, 17), QColor(225, 70, 60)},
                 {QRectF(190, 257, 60, 15), QColor(70, 170, 80)},
                 {QRectF(186, 243, 64, 14), QColor(70, 120, 220)}};
    // The books stack from the bottom up, each with a pale page strip near its right end and a
    // lighter title line.
    for (const auto& b : books) {
        fillOutlined(p, roundRect(b.r, 3), b.c, b.c.darker(160), 1.3);
        p.fillRect(QRectF(b.r.right() - 9, b.r.top() + 3, 6, b.r.height() - 6), QColor(255, 252, 240));
        p.setPen(QPen(b.c.lighter(150), 1.4));
        p.drawLine(QPointF(b.r.left() + 6, b.r.center().y()), QPointF(b.r.right() - 14, b.r.center().y()));
    }
    {
        QPainterPath apple;
        // The apple is two overlapping ellipses, fused by WindingFill plus simplified into one
        // outline.
        apple.addEllipse(QPointF(212, 232), 11, 10);
        apple.addEllipse(QPointF(224, 232), 11, 10);
        apple.setFillRule(Qt::WindingFill);
        apple = apple.simplified();
        fillOutlined(p, apple, QColor(235, 60, 55), QColor(160, 30, 30), 1.2);
        p.setPen(QPen(QColor(110, 70, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(218, 223), QPointF(220, 215));
        QPainterPath leaf;
        leaf.moveTo(220, 218);
        leaf.quadTo(228, 208, 236, 214);
        leaf.quadTo(228, 222, 220, 218);
        fillOutlined(p, leaf, QColor(100, 190, 70), QColor(60, 130, 40), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawEllipse(QPointF(208, 228), 3, 2);
    }
    // These pencils stand tip down inside the pot's area and rise upward. The pot is painted after
    // them, so it hides their tips and only the shafts and erasers show above it.
    drawPencil(p, QPointF(440, 252), -100, 46, QColor(60, 170, 80));
    drawPencil(p, QPointF(452, 252), -78, 50, QColor(230, 70, 150));
    drawPencil(p, QPointF(446, 252), -90, 42, QColor(40, 120, 230));
    QPainterPath pot = roundRect(QRectF(430, 244, 34, 44), 6);
    fillOutlined(p, pot, QColor(255, 205, 60), QColor(190, 130, 20), 1.4);
    p.setPen(QPen(QColor(255, 240, 160), 3));
    // A light band across the pot.
    p.drawLine(QPointF(431, 262), QPointF(463, 262));

    // arms on the desk, pencil in hand, then the head
    drawArm(p, k, o, true);
    drawArm(p, k, o, false);
    // This pencil's tip rests on the exercise book, and the pencil rises up and to the right
    // through the right hand.
    drawPencil(p, QPointF(340, 296), -62, 48, QColor(255, 200, 40));
    // The right hand is painted again over the pencil so the pencil appears held.
    drawHand(p, k.rHand, limbWidth(k) * 0.62, o);
    drawHead(p, k, o, Mood::Happy);

    // numbers floating around
    const struct {
        const char* text;
        QPointF at;
        qreal size;
        QColor colour;
        qreal rot;
    } numbers[] = {{"1", QPointF(212, 64), 50, kRed, -12},  {"+", QPointF(262, 44), 38, kOrange, 8},
                   {"7", QPointF(330, 50), 44, kGreen, 6},  {"2", QPointF(418, 62), 52, kBlue, 10},
                   {"=", QPointF(472, 120), 36, kPurple, 0}, {"5", QPointF(410, 158), 44, kPink, -8},
                   {"3", QPointF(226, 158), 42, kTeal, 9},   {"x", QPointF(176, 214), 34, kOrange, -6},
                   {"10", QPointF(82, 214), 40, kPurple, 8}, {"4", QPointF(56, 292), 36, kGreen, -10},
                   {"9", QPointF(176, 110), 30, kYellow, 14}};
    // Each number is set at 1.3 times its size, turned by rot, with a 3.2 rim.
    for (const auto& n : numbers)
        stickerText(p, QString::fromLatin1(n.text), sans(n.size * 1.3), n.at, n.colour, n.rot, 3.2);
    sparkle(p, QPointF(372, 30), 7, QColor(255, 215, 60));
    sparkle(p, QPointF(458, 206), 6, QColor(255, 215, 60));
    sparkle(p, QPointF(130, 176), 6, QColor(255, 215, 60));
    sparkle(p, QPointF(260, 110), 5, QColor(255, 215, 60));
    return c.finish();
}

// ---------------------------------------------------------------- ladder3.gif / ladder3b.gif

void ladder(QPainter& p, QPointF footL, QPointF footR, QPointF topL, QPointF topR, int rungs, uint32_t seed) {
    // Rungs, rails and numbered discs are painted in three passes, so each layer covers the one
    // before.
    const QColor wood(196, 136, 78);
    Rng rng(seed);
    const QColor tags[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink, kRed, kOrange};
    for (int i = 0; i < rungs; ++i) {
        // Rungs sit at t = (i + 0.6) / (rungs + 0.2) along both rails. For 10 rungs, t runs from
        // 0.059 to 0.941, so no rung lies on a rail end.
        const qreal t = (i + 0.6) / (rungs + 0.2);
        const QPointF a = footL + (topL - footL) * t, b = footR + (topR - footR) * t;
        // Each rung is a 5-wide, round-capped stroke turned into a filled path. Rungs come before
        // the rails so the rails cover their ends.
        QPainterPathStroker s;
        s.setWidth(5);
        s.setCapStyle(Qt::RoundCap);
        QPainterPath line;
        line.moveTo(a);
        line.lineTo(b);
        fillOutlined(p, s.createStroke(line), wood.lighter(110), wood.darker(160), 1.0);
        (void)rng;
    }
    // The rails, 8 wide, are painted over the rungs.
    for (const auto& [f, t] : {std::pair{footL, topL}, std::pair{footR, topR}}) {
        QPainterPathStroker s;
        s.setWidth(8);
        s.setCapStyle(Qt::RoundCap);
        QPainterPath line;
        line.moveTo(f);
        line.lineTo(t);
        fillOutlined(p, s.createStroke(line), wood, wood.darker(165), 1.3);
    }
    // A second pass over the same t values puts a numbered disc of radius 9 on the middle of each
    // rung, above the rails. The label is i + 1, set in a smaller font from 10 up, and the colour
    // cycles through tags by i % 10.
    for (int i = 0; i < rungs; ++i) {
        const qreal t = (i + 0.6) / (rungs + 0.2);
        const QPointF a = footL + (topL - footL) * t, b = footR + (topR - footR) * t;
        const QPointF m = (a + b) / 2;
        QPainterPath disc;
        disc.addEllipse(m, 9, 9);
        const QColor tc = tags[i % 10];
        fillOutlined(p, disc, tc, tc.darker(160), 1.1);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(centredText(QString::number(i + 1), sans(i + 1 >= 10 ? 10 : 12), m));
        p.restore();
    }
}

void balloon(QPainter& p, QPointF c, qreal r, QColor colour, const QString& text) {
    // The string is painted first, then the knot, then the body, which covers the top of the knot.
    // The string runs from 1.15 r to 2.8 r below the centre, and the label is white at 1.1 r with
    // a highlight to its upper left.
    QPainterPath string;
    string.moveTo(c + QPointF(0, r * 1.15));
    string.cubicTo(c + QPointF(-r * 0.4, r * 1.8), c + QPointF(r * 0.4, r * 2.2), c + QPointF(0, r * 2.8));
    p.setPen(QPen(QColor(120, 110, 100), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    QPainterPath b;
    b.addEllipse(c, r * 0.9, r * 1.1);
    QPainterPath knot;
    knot.moveTo(c + QPointF(0, r * 1.05));
    knot.lineTo(c + QPointF(-r * 0.18, r * 1.3));
    knot.lineTo(c + QPointF(r * 0.18, r * 1.3));
    knot.closeSubpath();
    fillOutlined(p, knot, colour, colour.darker(150), 1.0);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    fillOutlined(p, b, g, colour.darker(150), 1.2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(centredText(text, sans(r * 1.1), c + QPointF(0, r * 0.05)));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.55), r * 0.16, r * 0.26);
    p.restore();
}

// Builds a climbing pose in multiples of r about the head. The neck is 0.95 r below the head and
// the hip 2.55 r below, both hands are raised above the head centre, and the right foot sits a
// step lower than the left. waving moves the right elbow out to 1.7 r and the hand to 2.1 r. For
// head (66, 296) and r 18, the neck is at y 313.1 and the hip at 341.9.
Pose climber(QPointF head, qreal r, bool waving) {
    Pose k;
    k.headR = r;
    k.head = head;
    k.neck = head + QPointF(0, r * 0.95);
    k.hip = head + QPointF(0, r * 2.55);
    k.shoulderW = r * 1.8;
    k.hipW = r * 1.5;
    k.lElbow = head + QPointF(-r * 1.15, r * 0.3);
    k.lHand = head + QPointF(-r * 0.95, -r * 0.85);
    if (waving) {
        k.rElbow = head + QPointF(r * 1.7, r * 0.5);
        k.rHand = head + QPointF(r * 2.1, -r * 0.45);
    } else {
        k.rElbow = head + QPointF(r * 1.15, r * 0.3);
        k.rHand = head + QPointF(r * 0.95, -r * 0.85);
    }
    k.lKnee = head + QPointF(-r * 0.7, r * 3.1);
    k.lFoot = head + QPointF(-r * 0.75, r * 3.75);
    k.rKnee = head + QPointF(r * 0.7, r * 3.25);
    k.rFoot = head + QPointF(r * 0.6, r * 4.0);
    return k;
}

// A 761 by 433 scene that makeFrameArt splits into two overlapping halves, so anything between x
// 376 and 393 appears in both. Layer order is sky, sun, small clouds, hills, ladders, big clouds
// over the ladder tops, balloons, flowers, then the children.
QImage menuScene() {
    const int w = 761, h = 433;
    Canvas c(w, h, 2);
    QPainter& p = c.p();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(186, 226, 255));
    sky.setColorAt(0.75, QColor(232, 246, 255));
    p.fillRect(QRectF(0, 0, w, h), sky);
    drawSun(p, QPointF(385, 46), 21);
    drawCloud(p, QPointF(250, 96), 58, QColor(255, 255, 255));
    drawCloud(p, QPointF(560, 150), 50, QColor(255, 255, 255));

    // hills
    QPainterPath far;
    // The far hills are flat-coloured, and the near hills in front of them get a vertical
    // gradient.
    far.moveTo(0, 318);
    far.cubicTo(160, 268, 300, 300, 420, 296);
    far.cubicTo(560, 290, 650, 262, w, 300);
    far.lineTo(w, h);
    far.lineTo(0, h);
    far.closeSubpath();
    fillOutlined(p, far, QColor(176, 222, 150), QColor(140, 195, 120), 1.2);
    QPainterPath near;
    near.moveTo(0, 372);
    near.cubicTo(180, 340, 330, 372, 470, 360);
    near.cubicTo(600, 350, 680, 338, w, 356);
    near.lineTo(w, h);
    near.lineTo(0, h);
    near.closeSubpath();
    QLinearGradient ng(0, 340, 0, h);
    ng.setColorAt(0, QColor(140, 205, 110));
    ng.setColorAt(1, QColor(112, 180, 88));
    fillOutlined(p, near, ng, QColor(95, 160, 80), 1.2);

    // two number ladders up to the clouds
    ladder(p, QPointF(26, 440), QPointF(92, 440), QPointF(56, 62), QPointF(104, 62), 10, 1);
    ladder(p, QPointF(669, 440), QPointF(735, 440), QPointF(657, 62), QPointF(705, 62), 10, 2);
    drawCloud(p, QPointF(76, 44), 132);
    drawCloud(p, QPointF(686, 44), 132);

    balloon(p, QPointF(290, 176), 14, kRed, QStringLiteral("5"));
    balloon(p, QPointF(506, 78), 14, kBlue, QStringLiteral("8"));
    balloon(p, QPointF(200, 208), 12, kGreen, QStringLiteral("3"));

    // flowers in the grass
    const struct {
        qreal x, y, hgt;
        QColor c;
    } flowers[] = {{138, 420, 28, kPink},   {156, 428, 20, kYellow}, {330, 400, 26, kRed},   {352, 410, 20, kPurple},
                   {420, 398, 24, kOrange}, {446, 406, 18, kPink},   {620, 420, 24, kBlue},  {640, 428, 18, kYellow},
                   {196, 358, 18, kRed},    {560, 352, 18, kPurple}, {12, 428, 20, kOrange}, {752, 430, 20, kPink}};
    // Flowers at x 12 and 752 sit close to the picture's edges.
    for (const auto& f : flowers) drawFlower(p, QPointF(f.x, f.y), f.hgt, f.c);

    // two children climbing
    Outfit left;
    left.shirt = QColor(240, 90, 80);
    left.trousers = QColor(60, 110, 200);
    left.hair = QColor(150, 85, 35);
    left.hairStyle = HairStyle::Pigtails;
    // With a skirt, drawLegs paints the skirt in the trousers colour and the legs in skin.
    left.skirt = true;
    left.trousers = QColor(150, 90, 210);
    left.bow = QColor(255, 210, 60);
    // The children sit at x 66 and 688, on their ladders, with r 18.
    drawKid(p, climber(QPointF(66, 296), 18, false), left, Mood::Happy);
    Outfit right;
    right.shirt = QColor(60, 170, 110);
    right.stripe = QColor(255, 235, 120);
    right.trousers = QColor(50, 90, 170);
    right.skin = QColor(205, 150, 105);
    right.hair = QColor(45, 32, 25);
    right.hairStyle = HairStyle::Curly;
    // The boy's waving pose raises his right arm away from the ladder.
    drawKid(p, climber(QPointF(688, 296), 18, true), right, Mood::Happy);
    return c.finish();
}

// ---------------------------------------------------------------- logo.png

// The logo is shown stretched over 3255 x 2175 twips (217 x 145 pixels): it is drawn on a
// 360 x 240 plan and squeezed into 360 x 204, so that it comes out right on the screen.
QImage logo() {
    // Everything is laid out on a 360 by 240 plan. Scaling y by 204 / 240 = 0.85 squeezes it onto
    // the 204-pixel-high image.
    const int w = 360, h = 204;
    const qreal planH = 240;
    Canvas c(w, h, 3);
    QPainter& p = c.p();
    p.scale(1.0, h / planH);
    // The card is inset 3 so its 4-wide outline stays inside the image.
    const QRectF card(3, 3, w - 6, planH - 6);
    QPainterPath cardPath = roundRect(card, 24);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(255, 240, 205));
    fillOutlined(p, cardPath, g, QColor(240, 140, 40), 4);
    p.save();
    // Clipping to the card cuts off the hill, whose ellipse centred at y 250 extends past the
    // card's bottom at 237.
    p.setClipPath(cardPath);
    // the little mole, peeping out of its hill with a pencil
    QPainterPath hill;
    // The hill path is built here but filled after the face, so it covers the lower body. The
    // pencil and paws are painted over the hill.
    hill.addEllipse(QPointF(92, 250), 96, 52);
    QLinearGradient hg(0, 200, 0, 250);
    hg.setColorAt(0, QColor(170, 110, 60));
    hg.setColorAt(1, QColor(130, 80, 40));
    const QColor fur(110, 84, 72);
    QPainterPath body;
    body.addEllipse(QPointF(92, 150), 54, 66);
    QRadialGradient bg(QPointF(76, 120), 80);
    bg.setColorAt(0, fur.lighter(135));
    bg.setColorAt(1, fur);
    fillOutlined(p, body, bg, fur.darker(160), 2.2);
    QPainterPath belly;
    belly.addEllipse(QPointF(92, 178), 34, 36);
    fillOutlined(p, belly, QColor(205, 175, 150), QColor(160, 125, 100), 1.4);
    // glasses, eyes and a big pink nose
    for (int side = -1; side <= 1; side += 2) {
        // Each eye is a translucent lens, a pupil, a catchlight and then the lens rim; the bridge
        // drawn after the loop joins the two rims.
        const QPointF e(92 + side * 20, 118);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(e, 14, 14);
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(e + QPointF(0, 2), 4.5, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(1.5, -0.5), 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 90, 200), 3));
        p.drawEllipse(e, 14, 14);
    }
    p.setPen(QPen(QColor(40, 90, 200), 3));
    p.drawLine(QPointF(86, 116), QPointF(98, 116));
    QPainterPath nose;
    nose.addEllipse(QPointF(92, 145), 14, 10);
    fillOutlined(p, nose, QColor(255, 140, 160), QColor(200, 80, 110), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(87, 141), 4, 2.6);
    p.setPen(QPen(QColor(60, 40, 35), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(80, 158);
    smile.quadTo(92, 168, 104, 158);
    p.drawPath(smile);
    p.setPen(QPen(QColor(60, 40, 35, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Three whiskers on each side fan out from beside the nose.
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(92 + side * 17, 147 + i * 4), QPointF(92 + side * 38, 144 + i * 8));
    fillOutlined(p, hill, hg, QColor(100, 60, 30), 2);
    // The pencil's tip is at (134, 228), pointing slightly left of straight up.
    drawPencil(p, QPointF(134, 228), -98, 66, QColor(255, 200, 40));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath paw;
        paw.addEllipse(QPointF(92 + side * 36, 200), 15, 11);
        fillOutlined(p, paw, QColor(255, 170, 180), QColor(200, 100, 120), 1.6);
    }
    p.restore();

    // the name, one bouncing colour per letter
    const QString name = QStringLiteral("Molvex");
    // One colour per letter: the array holds six, matching the six characters of the string.
    const QColor colours[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    QFont f = sans(60);
    // fit the name between the mole and the right edge of the card
    f.setPixelSize(qFloor(60 * 170.0 / QFontMetricsF(f).horizontalAdvance(name)));
    const QFontMetricsF fm(f);
    const qreal total = fm.horizontalAdvance(name);
    // Letters are placed one by one from the left edge of a line centred on x 262. Each is centred
    // on its own advance, alternately 4 up or 4 down and turned -5 or +5 degrees.
    qreal x = 262 - total / 2;
    for (int i = 0; i < name.size(); ++i) {
        const qreal adv = fm.horizontalAdvance(name.at(i));
        const QPointF at(x + adv / 2, 104 + (i % 2 ? 4 : -4));
        stickerText(p, QString(name.at(i)), f, at, colours[i], i % 2 ? 5 : -5, 3.5);
        x += adv;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 150));
    p.drawPath(centredText(QStringLiteral("educatieve software"), sans(17), QPointF(262, 166)));
    for (int i = 0; i < 3; ++i) {
        // Three stars sit 26 apart. Adding a 2-wide, round-joined stroke to each star and
        // simplifying rounds off its points.
        QPainterPath star = starPath(QPointF(236 + i * 26, 200), 9, 4.2);
        QPainterPathStroker round;
        round.setWidth(2);
        round.setJoinStyle(Qt::RoundJoin);
        star = (star + round.createStroke(star)).simplified();
        fillOutlined(p, star, QColor(255, 205, 40), QColor(200, 130, 0), 1.2);
    }
    return c.finish();
}

// ---------------------------------------------------------------- getallen1.png / getallen2.png

struct Scattered {
    const char* text;
    QPointF at;
    qreal size;
    QColor colour;
    qreal rot;
};

// Paints each item as a sticker, then each sparkle. stretchY goes to stickerText and is applied to
// the sparkles as a vertical scale about their own centre: translating first, then scaling, keeps
// each sparkle at its point.
QImage scatteredNumbers(int w, int h, qreal stretchY, std::initializer_list<Scattered> items,
                        std::initializer_list<QPointF> sparkles) {
    Canvas c(w, h, 3);
    QPainter& p = c.p();
    for (const Scattered& s : items)
        stickerText(p, QString::fromLatin1(s.text), sans(s.size * 1.3), s.at, s.colour, s.rot, 3.0, stretchY);
    for (const QPointF& s : sparkles) {
        p.save();
        p.translate(s);
        p.scale(1, stretchY);
        sparkle(p, QPointF(0, 0), 6, QColor(255, 210, 50));
        p.restore();
    }
    return c.finish();
}

// ---------------------------------------------------------------- puzzel.png

QImage puzzled() {
    // A 497 by 473 picture. The glow ellipse fades to fully transparent at its rim, and two soft
    // floor shadows sit under the child and the box.
    const int w = 497, h = 473;
    Canvas c(w, h, 2);
    QPainter& p = c.p();
    QRadialGradient glow(QPointF(250, 250), 245);
    glow.setColorAt(0, QColor(255, 250, 215, 255));
    glow.setColorAt(0.75, QColor(255, 244, 200, 200));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(250, 250), 245, 235);
    p.setBrush(QColor(150, 90, 40, 50));
    p.drawEllipse(QPointF(180, 446), 80, 10);
    p.drawEllipse(QPointF(388, 452), 100, 10);

    // the open box
    const QColor card(218, 165, 95);
    // The back flap and dark inside come first. The question marks follow them, and the front and
    // side flaps are painted over those.
    QPainterPath backFlap;
    backFlap.moveTo(322, 306);
    backFlap.lineTo(450, 306);
    backFlap.lineTo(440, 262);
    backFlap.lineTo(332, 262);
    backFlap.closeSubpath();
    fillOutlined(p, backFlap, card.lighter(108), card.darker(160), 1.6);
    QPainterPath inside;
    inside.moveTo(302, 334);
    inside.lineTo(470, 334);
    inside.lineTo(450, 306);
    inside.lineTo(322, 306);
    inside.closeSubpath();
    fillOutlined(p, inside, QColor(120, 78, 36), card.darker(170), 1.6);

    // question marks flying out of the box
    drawQuestionMark(p, QPointF(372, 222), 46, kRed, -8);
    drawQuestionMark(p, QPointF(430, 228), 36, kBlue, 14);
    drawQuestionMark(p, QPointF(474, 248), 26, kGreen, 20);

    QPainterPath front = roundRect(QRectF(302, 334, 168, 112), 3);
    QLinearGradient fg(0, 334, 0, 446);
    fg.setColorAt(0, card);
    fg.setColorAt(1, card.darker(112));
    fillOutlined(p, front, fg, card.darker(165), 1.8);
    // A translucent tape strip runs down the front of the box.
    p.fillRect(QRectF(372, 334, 28, 112), QColor(235, 200, 140, 200));
    QPainterPath leftFlap;
    leftFlap.moveTo(302, 334);
    leftFlap.lineTo(322, 306);
    leftFlap.lineTo(284, 280);
    leftFlap.lineTo(262, 306);
    leftFlap.closeSubpath();
    fillOutlined(p, leftFlap, card.darker(106), card.darker(165), 1.6);
    QPainterPath rightFlap;
    rightFlap.moveTo(470, 334);
    rightFlap.lineTo(450, 306);
    rightFlap.lineTo(482, 286);
    rightFlap.lineTo(494, 314);
    rightFlap.closeSubpath();
    fillOutlined(p, rightFlap, card.darker(106), card.darker(165), 1.6);
    // a printed question mark on the box
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 40, 180));
    // Two printed question marks in translucent brown on the box front.
    p.drawPath(centredText(QStringLiteral("?"), sans(56), QPointF(336, 392)));
    p.drawPath(centredText(QStringLiteral("?"), sans(56), QPointF(436, 392)));

    // the puzzled child
    Outfit o;
    o.skin = QColor(206, 150, 104);
    o.hair = QColor(50, 34, 26);
    o.shirt = QColor(146, 96, 214);
    o.trousers = QColor(52, 112, 210);
    o.shoes = QColor(230, 70, 60);
    o.hairStyle = HairStyle::Curly;
    Pose k;
    k.headR = 52;
    k.head = QPointF(172, 178);
    k.neck = QPointF(174, 230);
    k.hip = QPointF(176, 336);
    k.shoulderW = 94;
    k.hipW = 78;
    k.lElbow = QPointF(94, 220);
    k.lHand = QPointF(116, 146);
    k.rElbow = QPointF(242, 300);
    k.rHand = QPointF(280, 312);
    k.lKnee = QPointF(160, 392);
    k.lFoot = QPointF(150, 438);
    k.rKnee = QPointF(196, 392);
    k.rFoot = QPointF(206, 438);
    k.lookX = 1;
    k.lookY = 0.3;
    k.tilt = 9;
    // Order is legs, torso, right arm, head, then the left arm. The left hand, at (116, 146), is
    // raised to the head and is painted last, so it lies over the hair.
    drawLegs(p, k, o);
    drawTorso(p, k, o);
    drawArm(p, k, o, false);
    drawHead(p, k, o, Mood::Puzzled);
    drawArm(p, k, o, true);
    // scratching lines beside the hand
    p.setPen(QPen(QColor(120, 90, 60, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three short arcs beside the hand, each stepping down 12 and slightly outward.
    for (int i = 0; i < 3; ++i) {
        QPainterPath arc;
        arc.moveTo(90 - i * 2, 120 + i * 12);
        arc.quadTo(80 - i * 3, 128 + i * 12, 84 - i * 2, 138 + i * 12);
        p.drawPath(arc);
    }
    // question marks around the head
    drawQuestionMark(p, QPointF(82, 64), 50, kBlue, -14);
    drawQuestionMark(p, QPointF(252, 70), 62, kOrange, 12);
    drawQuestionMark(p, QPointF(286, 170), 38, kGreen, 20);
    drawQuestionMark(p, QPointF(170, 40), 30, kPink, 4);
    return c.finish();
}

}  // namespace

// Renders each picture and hands it to the catalogue with a file name, a description and where it
// is used. The two GIF images go through beeld with dithering switched on, and the PNGs go through
// stored.
void makeFrameArt(Catalogue& cat) {
    GifOptions smooth;
    smooth.dither = true;
    cat.beeld(QStringLiteral("huiswerk.gif"), homework(),
              QStringLiteral("a girl happily doing her sums at her desk, coloured numbers floating around her"),
              QStringLiteral("`pic1` of `frmStart` (stretched over 7440 x 6645 twips) and `imgKind` of `frmEinde`"), smooth);

    // The menu scene is rendered once and split into columns 0 to 392 and 376 to 760. The halves
    // overlap by 17 pixels: 393 + 385 = 778 = 761 + 17.
    const QImage scene = menuScene();
    cat.beeld(QStringLiteral("ladder3.gif"), scene.copy(0, 0, 393, 433),
              QStringLiteral("left half of the menu scene: a number ladder up to a cloud, a girl climbing it, hills and flowers"),
              QStringLiteral("`img1` of `frmMenu` (5895 x 6495 twips)"), smooth);
    cat.beeld(QStringLiteral("ladder3b.gif"), scene.copy(376, 0, 385, 433),
              QStringLiteral("right half of the menu scene: the second ladder with a waving boy; overlaps the left half by 17 pixels"),
              QStringLiteral("`img2` of `frmMenu` (5775 x 6495 twips)"), smooth);

    // logo() already squeezes its plan vertically, so the image is stored as rendered.
    cat.stored(QStringLiteral("logo.png"), logo(),
               QStringLiteral("the maker's logo: a mole with glasses and a pencil, the name \"Molvex\" and \"educatieve software\""),
               QStringLiteral("`imgMovlex` of `frmIntro` and `imgMolvex` of `frmGebruik`"));
    // getallen1 is shown stretched over 2775 x 3135 twips: its numbers are drawn taller to come out right
    cat.stored(QStringLiteral("getallen1.png"),
               scatteredNumbers(202, 272, 1.19,
                                {{"3", QPointF(44, 42), 48, kRed, -12},
                                 {"7", QPointF(122, 34), 40, kBlue, 10},
                                 {"1", QPointF(176, 96), 38, kGreen, -6},
                                 {"5", QPointF(86, 114), 54, kOrange, 8},
                                 {"9", QPointF(152, 172), 46, kPurple, -10},
                                 {"2", QPointF(44, 196), 44, kTeal, 12},
                                 {"8", QPointF(116, 238), 44, kPink, -8},
                                 {"+", QPointF(178, 246), 30, kYellow, 0},
                                 {"0", QPointF(24, 116), 26, kYellow, 10}},
                                {QPointF(160, 128), QPointF(70, 152), QPointF(186, 28), QPointF(22, 254)}),
               QStringLiteral("scattered coloured numbers 0 to 9 and a plus, transparent ground"),
               QStringLiteral("`pic2` of `frmStart`"));
    // This set is stretched less than getallen1's, at 1.055 against 1.19.
    cat.stored(QStringLiteral("getallen2.png"),
               scatteredNumbers(169, 207, 1.055,
                                {{"4", QPointF(40, 40), 46, kGreen, 10},
                                 {"6", QPointF(120, 44), 48, kRed, -8},
                                 {"0", QPointF(78, 106), 42, kBlue, 6},
                                 {"=", QPointF(142, 118), 28, kOrange, 0},
                                 {"1", QPointF(30, 158), 44, kPurple, -10},
                                 {"2", QPointF(112, 170), 50, kOrange, 8}},
                                {QPointF(150, 84), QPointF(20, 96), QPointF(70, 192), QPointF(160, 196)}),
               QStringLiteral("scattered coloured numbers, transparent ground"), QStringLiteral("`pic3` of `frmStart`"));
    cat.stored(QStringLiteral("puzzel.png"), puzzled(),
               QStringLiteral("a puzzled boy scratching his head beside an open box, question marks flying out; soft round light ground, transparent corners"),
               QStringLiteral("`img1` of `frmScore`, shown until the results appear"));
}

}  // namespace art
