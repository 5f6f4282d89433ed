// The hidden pictures of "ONTDEK DE FOTO": three open sports cars, three animals and three
// landscapes. Each fills its whole frame, so that every one of the 24 tiles (6 x 4) that
// cover it uncovers a piece worth seeing: sky and sun above, the subject in the middle,
// flowers, stones or waves in the front.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Size in pixels of every photo; all scene coordinates below are in these units, with y growing
// downward.
constexpr int W = 532;
constexpr int H = 451;

// ---------------------------------------------------------------- shared pieces

void sky(QPainter& p, QColor top, QColor bottom, qreal until = H) {
    // Fills the full width from y 0 down to until, with the top colour at 0 and the bottom colour
    // at until; the default until covers the whole picture.
    QLinearGradient g(0, 0, 0, until);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, until), g);
}

// A rolling band of land from y (at its highest) to the bottom of the picture.
void hill(QPainter& p, qreal y, qreal amplitude, qreal phase, qreal waves, QColor top, QColor bottom) {
    QPainterPath path;
    // The path starts and ends on the bottom edge, so the band fills everything below its wavy
    // top.
    path.moveTo(0, H);
    // The top edge is sampled every 4 pixels and lies between y and y + amplitude, highest where
    // the cosine is 1; waves counts full periods across W. Example: phase 0 and waves 2 put crests
    // at x 0, 266 and 532 and troughs at 133 and 399. Since 532 is a multiple of 4, the last
    // sample falls exactly on x = W.
    for (int x = 0; x <= W; x += 4)
        path.lineTo(x, y + amplitude * (1 - qCos(phase + x * waves * 2 * M_PI / W)) / 2);
    path.lineTo(W, H);
    path.closeSubpath();
    // The gradient starts at the band's highest point, y, and runs to the bottom, so its colours
    // do not depend on amplitude.
    QLinearGradient g(0, y, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    fillOutlined(p, path, g, top.darker(125), 1.2);
}

void tree(QPainter& p, QPointF base, qreal h, QColor crown) {
    const QColor bark(130, 85, 45);
    // The trunk is 0.14h wide and rises 0.55h above base; the crown's three ellipses sit higher
    // and overlap its top.
    fillOutlined(p, roundRect(QRectF(base.x() - h * 0.07, base.y() - h * 0.55, h * 0.14, h * 0.55), h * 0.03), bark,
                 bark.darker(140), 1.2);
    QPainterPath leaves;
    leaves.addEllipse(base + QPointF(0, -h * 0.72), h * 0.3, h * 0.28);
    leaves.addEllipse(base + QPointF(-h * 0.2, -h * 0.58), h * 0.22, h * 0.2);
    leaves.addEllipse(base + QPointF(h * 0.2, -h * 0.58), h * 0.22, h * 0.2);
    // Winding fill plus simplified merges the three overlapping ellipses into one outline, so the
    // outline goes around the union and not across the overlaps.
    leaves.setFillRule(Qt::WindingFill);
    leaves = leaves.simplified();
    // The lighter centre lies up and to the left in the crown and fades to the plain crown colour
    // within 0.45h.
    QRadialGradient g(base + QPointF(-h * 0.1, -h * 0.8), h * 0.45);
    g.setColorAt(0, crown.lighter(130));
    g.setColorAt(1, crown);
    fillOutlined(p, leaves, g, crown.darker(150), 1.4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 40));
    // The test looks only at the crown's green channel; every tree drawn in this file passes it,
    // with greens of 150, 160 and 180.
    if (crown.green() > 140) {  // a few apples on the lighter trees
        p.drawEllipse(base + QPointF(-h * 0.12, -h * 0.66), h * 0.035, h * 0.035);
        p.drawEllipse(base + QPointF(h * 0.15, -h * 0.75), h * 0.035, h * 0.035);
        p.drawEllipse(base + QPointF(h * 0.02, -h * 0.55), h * 0.035, h * 0.035);
    }
    p.restore();
}

void pine(QPainter& p, QPointF base, qreal h, QColor green) {
    fillOutlined(p, QPainterPath([&] {
                     QPainterPath t;
                     t.addRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.2, h * 0.1, h * 0.2));
                     return t;
                 }()),
                 QColor(110, 70, 40), QColor(70, 45, 25), 1);
    // Three triangular tiers, each starting lower, ending lower and spreading wider than the one
    // before. They are drawn in that order, so each lower tier covers the base of the one above,
    // and lighter(100 + 10i) makes the lower tiers lighter. Example: h 100 gives tiers spanning
    // 100–50, 78–35 and 56–20 pixels above base, with half-widths 20, 28 and 36.
    for (int i = 0; i < 3; ++i) {
        const qreal top = base.y() - h * (1.0 - i * 0.22);
        const qreal bottom = base.y() - h * (0.5 - i * 0.15);
        const qreal half = h * (0.2 + i * 0.08);
        QPainterPath t;
        t.moveTo(base.x(), top);
        t.lineTo(base.x() + half, bottom);
        t.lineTo(base.x() - half, bottom);
        t.closeSubpath();
        fillOutlined(p, t, green.lighter(100 + 10 * i), green.darker(150), 1.2);
    }
}

void bird(QPainter& p, QPointF c, qreal s) {
    p.save();
    p.setPen(QPen(QColor(50, 50, 70), qMax<qreal>(1.2, s * 0.18), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath w;
    w.moveTo(c + QPointF(-s, -s * 0.3));
    w.quadTo(c + QPointF(-s * 0.5, -s * 0.7), c);
    w.quadTo(c + QPointF(s * 0.5, -s * 0.7), c + QPointF(s, -s * 0.3));
    p.drawPath(w);
    p.restore();
}

void butterfly(QPainter& p, QPointF c, qreal s, QColor wings) {
    QPainterPath w;
    // The two upper wings (radii 0.55s by 0.45s) and two smaller lower ones go into one path and
    // are outlined together. The translucent spots and the body are then drawn over them without a
    // pen.
    w.addEllipse(c + QPointF(-s * 0.55, -s * 0.35), s * 0.55, s * 0.45);
    w.addEllipse(c + QPointF(s * 0.55, -s * 0.35), s * 0.55, s * 0.45);
    w.addEllipse(c + QPointF(-s * 0.4, s * 0.3), s * 0.38, s * 0.3);
    w.addEllipse(c + QPointF(s * 0.4, s * 0.3), s * 0.38, s * 0.3);
    fillOutlined(p, w, wings, wings.darker(160), 1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-s * 0.6, -s * 0.4), s * 0.18, s * 0.15);
    p.drawEllipse(c + QPointF(s * 0.6, -s * 0.4), s * 0.18, s * 0.15);
    p.setBrush(QColor(60, 40, 30));
    p.drawRoundedRect(QRectF(c.x() - s * 0.1, c.y() - s * 0.5, s * 0.2, s * 1.1), s * 0.1, s * 0.1);
    p.restore();
}

void flowers(QPainter& p, qreal y, qreal h, int count, uint32_t seed) {
    // Places count flowers in equal columns across W, one per column. Each is shifted by a fixed
    // 0.2 plus rng.range(0, 0.6) column widths, and lowered by rng.range(0, h · 0.5). Example:
    // count 9 makes columns about 59 pixels wide.
    Rng rng(seed);
    const QColor colours[] = {QColor(240, 70, 90), QColor(255, 200, 40), QColor(160, 90, 220), QColor(255, 140, 40),
                              QColor(70, 140, 240), QColor(255, 255, 255)};
    for (int i = 0; i < count; ++i) {
        const qreal x = (i + 0.2 + rng.range(0, 0.6)) * W / count;
        // Each flower's size is h scaled by rng.range(0.7, 1.0), and its colour is one of the six
        // above, chosen by rng.pick(6).
        drawFlower(p, QPointF(x, y + rng.range(0, h * 0.5)), h * rng.range(0.7, 1.0), colours[rng.pick(6)]);
    }
}

void grassTufts(QPainter& p, qreal y0, qreal y1, int count, QColor green, uint32_t seed) {
    Rng rng(seed);
    p.save();
    p.setPen(QPen(green.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Each tuft is three strokes from one random base point, leaning 4 pixels left, straight
        // up and 4 pixels right, each 8 pixels tall plus rng.range(0, 5).
        const QPointF b(rng.range(0, W), rng.range(y0, y1));
        for (int k = -1; k <= 1; ++k) p.drawLine(b, b + QPointF(k * 4, -8 - rng.range(0, 5)));
    }
    p.restore();
}

// ---------------------------------------------------------------- the sports car

struct CarLook {
    // Main paint of the body, graded lighter above and darker below; the wheel hubs and the small
    // part above the body line use it too.
    QColor body;
    // Colour of the band painted across the body, clipped to the body's outline.
    QColor stripe;
    // Seat colour; the headrests take lighter(115) of it and both are outlined darker(160).
    QColor seats;
};

// An open two-seater seen from the side, facing right; `ground` is the point of the road
// under the middle of the car, `length` its length in pixels.
void roadster(QPainter& p, QPointF ground, qreal length, const CarLook& look) {
    // Everything below runs between save and restore, so the translation, the scale, the clip, the
    // pen and the brush all end with the car.
    p.save();
    p.translate(ground);
    // The car is drawn in its own frame: the origin is on the road under the middle of the car, y
    // is negative upward, and the car is about 300 units long, scaled by u = length / 300.
    // Example: length 330 gives u 1.1, so the headrests' top at −128 ends about 141 pixels above
    // ground.
    const qreal u = length / 300.0;
    p.scale(u, u);

    // shadow on the road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A flat translucent ellipse 320 units wide, centred just under y 0, where the tyres touch the
    // road.
    p.drawEllipse(QPointF(0, 2), 160, 9);

    // seats and headrests behind the body line
    const QColor seat = look.seats;
    // Seats, windscreen and steering wheel come before the body, so the body, filled later, hides
    // their lower parts below its top line at about y −76.
    for (qreal x : {-78.0, -30.0}) {
        fillOutlined(p, roundRect(QRectF(x - 14, -112, 30, 46), 12), seat, seat.darker(160), 2.5);
        fillOutlined(p, roundRect(QRectF(x - 8, -128, 20, 20), 8), seat.lighter(115), seat.darker(160), 2.5);
    }
    // windscreen
    QPainterPath glass;
    glass.moveTo(18, -76);
    glass.lineTo(0, -122);
    glass.lineTo(10, -124);
    glass.lineTo(36, -76);
    glass.closeSubpath();
    fillOutlined(p, glass, QColor(190, 230, 255, 190), QColor(60, 70, 90), 3);
    // steering wheel
    p.setPen(QPen(QColor(40, 40, 45), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, -96), QPointF(6, -76));
    p.drawEllipse(QPointF(-10, -98), 3, 9);

    // body
    QPainterPath body;
    // The outline runs from the tail at x −152, over the rear deck, along the low middle line,
    // over the bonnet to the nose near x 156 and back along the sill at about y −22.
    body.moveTo(-152, -30);
    body.cubicTo(-156, -56, -150, -72, -128, -78);
    body.lineTo(-100, -80);
    body.cubicTo(-96, -74, -12, -72, 20, -78);
    body.lineTo(70, -76);
    body.cubicTo(115, -72, 140, -64, 150, -50);
    body.cubicTo(156, -40, 156, -30, 150, -24);
    body.lineTo(-146, -22);
    body.closeSubpath();
    QPainterPath arches;
    arches.addEllipse(QPointF(-92, -30), 40, 40);
    arches.addEllipse(QPointF(98, -30), 40, 40);
    // Subtracting two circles of radius 40 around x −92 and 98 cuts the arches. The tyres drawn
    // later have radius 32, so a gap of about 8 units shows around each.
    body = body.subtracted(arches);
    // The gradient spans y −82 to −20, roughly the body's height, lightest at the top and darkest
    // at the sill.
    QLinearGradient paint(0, -82, 0, -20);
    paint.setColorAt(0, look.body.lighter(135));
    paint.setColorAt(0.45, look.body);
    paint.setColorAt(1, look.body.darker(135));
    fillOutlined(p, body, paint, look.body.darker(200), 3);
    // racing stripe, door, lights, mirror, handle
    p.save();
    // Clipping to the body keeps the stripe, a rectangle wider than the car, inside the outline
    // and out of the arches; the restore drops the clip again.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(look.stripe);
    p.drawRect(QRectF(-160, -60, 320, 9));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.body.darker(190), 2.5));
    QPainterPath door;
    // Two separate strokes, one at each end of the door; the brush is cleared first so the path is
    // only stroked.
    door.moveTo(-48, -74);
    door.lineTo(-50, -30);
    door.moveTo(38, -76);
    door.lineTo(44, -30);
    p.drawPath(door);
    fillOutlined(p, roundRect(QRectF(-14, -48, 18, 5), 2.5), QColor(220, 220, 225), QColor(90, 90, 100), 1.5);
    QPainterPath lamp;
    lamp.addEllipse(QPointF(140, -58), 10, 8);
    fillOutlined(p, lamp, QColor(255, 250, 200), QColor(120, 110, 60), 2);
    QPainterPath tail;
    tail.addRoundedRect(QRectF(-156, -66, 10, 14), 4, 4);
    fillOutlined(p, tail, QColor(240, 40, 40), QColor(120, 20, 20), 2);
    fillOutlined(p, roundRect(QRectF(30, -92, 16, 10), 4), look.body, look.body.darker(200), 2);
    // bumpers
    fillOutlined(p, roundRect(QRectF(138, -32, 22, 8), 4), QColor(210, 210, 215), QColor(100, 100, 110), 1.5);
    fillOutlined(p, roundRect(QRectF(-162, -32, 20, 8), 4), QColor(210, 210, 215), QColor(100, 100, 110), 1.5);

    // wheels
    for (qreal x : {-92.0, 98.0}) {
        QPainterPath tyre;
        tyre.addEllipse(QPointF(x, -32), 32, 32);
        fillOutlined(p, tyre, QColor(40, 40, 45), QColor(15, 15, 20), 2);
        QRadialGradient rim(QPointF(x - 5, -37), 22);
        rim.setColorAt(0, QColor(250, 250, 255));
        rim.setColorAt(1, QColor(160, 165, 175));
        QPainterPath disc;
        disc.addEllipse(QPointF(x, -32), 19, 19);
        fillOutlined(p, disc, rim, QColor(90, 95, 105), 2);
        p.setPen(QPen(QColor(120, 125, 135), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            const qreal a = qDegreesToRadians(i * 72.0);
            p.drawLine(QPointF(x, -32), QPointF(x + 16 * qCos(a), -32 + 16 * qSin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(look.body);
        p.drawEllipse(QPointF(x, -32), 5, 5);
    }
    // Undoes the translate and scale, so the rest of the scene is drawn in picture coordinates
    // again.
    p.restore();
}

void road(QPainter& p, qreal top, qreal bottom, QColor asphalt) {
    // Fills the band from top to bottom, lighter at the top, and adds 4-pixel light lines inside
    // both borders. A row of 40 by 6 dashes every 70 pixels runs along the middle. Example: top
    // 265 and bottom 345 put the dashes at y 302 to 308, starting at x 10.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, asphalt.lighter(115));
    g.setColorAt(1, asphalt);
    p.fillRect(QRectF(0, top, W, bottom - top), g);
    p.fillRect(QRectF(0, top, W, 4), QColor(230, 230, 230));
    p.fillRect(QRectF(0, bottom - 4, W, 4), QColor(230, 230, 230));
    for (int x = 10; x < W; x += 70) p.fillRect(QRectF(x, (top + bottom) / 2 - 3, 40, 6), QColor(255, 225, 60));
}

// ---------------------------------------------------------------- roadsters

QImage roadsterCountry() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // Layers are painted back to front, each covering what came before. The sky stops at 250, but
    // the far hill from 150 fills down to the bottom anyway; trees, farm, road and car follow,
    // then a front hill, grass, flowers and a butterfly over the lower edge.
    sky(p, QColor(90, 170, 245), QColor(200, 235, 255), 250);
    drawSun(p, QPointF(455, 62), 34);
    drawCloud(p, QPointF(110, 60), 120);
    drawCloud(p, QPointF(300, 40), 90);
    bird(p, QPointF(220, 95), 9);
    bird(p, QPointF(245, 82), 7);
    hill(p, 150, 70, 0.6, 1.3, QColor(130, 200, 90), QColor(80, 160, 70));
    hill(p, 195, 50, 2.2, 1.0, QColor(100, 185, 75), QColor(60, 140, 55));
    tree(p, QPointF(60, 255), 120, QColor(60, 150, 60));
    tree(p, QPointF(470, 250), 110, QColor(90, 180, 70));
    tree(p, QPointF(330, 225), 70, QColor(60, 150, 60));
    // a red-roofed farm on the far hill
    fillOutlined(p, roundRect(QRectF(170, 176, 56, 40), 2), QColor(250, 240, 220), QColor(120, 100, 80), 1.5);
    QPainterPath roof;
    roof.moveTo(164, 178);
    roof.lineTo(198, 152);
    roof.lineTo(232, 178);
    roof.closeSubpath();
    fillOutlined(p, roof, QColor(210, 60, 50), QColor(120, 30, 25), 1.5);
    fillOutlined(p, roundRect(QRectF(190, 194, 14, 22), 2), QColor(140, 90, 50), QColor(80, 50, 30), 1);
    // The road spans y 265 to 345, and the car's ground point at 330 lies below its dashed middle
    // at 305, so the wheels stand on the nearer lane.
    road(p, 265, 345, QColor(90, 92, 100));
    roadster(p, QPointF(262, 330), 330, {QColor(220, 35, 40), QColor(255, 255, 255), QColor(215, 170, 110)});
    // The front hill begins at y 352, leaving a thin strip of the second hill visible below the
    // road's edge at 345.
    hill(p, 352, 10, 0, 2, QColor(120, 200, 80), QColor(70, 150, 55));
    grassTufts(p, 360, 445, 40, QColor(90, 170, 60), 11);
    flowers(p, 395, 46, 9, 5);
    butterfly(p, QPointF(420, 370), 12, QColor(255, 170, 40));
    return c.finish();
}

QImage roadsterCity() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    sky(p, QColor(120, 190, 250), QColor(220, 240, 255), 280);
    drawCloud(p, QPointF(420, 55), 110);
    drawCloud(p, QPointF(90, 35), 80);
    // houses along the street, each its own colour, with windows
    const struct {
        qreal x, w, h;
        QColor wall, roof;
    } houses[] = {{-10, 100, 170, QColor(250, 200, 120), QColor(190, 70, 50)},
                  {90, 90, 210, QColor(150, 200, 240), QColor(60, 90, 160)},
                  {180, 110, 150, QColor(250, 160, 170), QColor(170, 60, 80)},
                  {290, 95, 230, QColor(200, 230, 150), QColor(80, 140, 60)},
                  {385, 80, 180, QColor(255, 230, 130), QColor(200, 120, 40)},
                  {465, 80, 200, QColor(210, 180, 240), QColor(120, 80, 170)}};
    // Every wall rests on street, and the widths make neighbouring walls touch: −10 + 100 = 90, 90
    // + 90 = 180, and so on up to 465 + 80 = 545. The row therefore runs past both edges of the
    // picture.
    const qreal street = 275;
    for (const auto& h : houses) {
        const QRectF wall(h.x, street - h.h, h.w, h.h);
        fillOutlined(p, roundRect(wall, 2), h.wall, h.wall.darker(150), 1.6);
        QPainterPath roof;  // a stepped gable
        // The roof triangle rises 36 pixels above the wall and overhangs it by 4 pixels on each
        // side.
        roof.moveTo(h.x - 4, wall.top());
        roof.lineTo(h.x + h.w / 2, wall.top() - 36);
        roof.lineTo(h.x + h.w + 4, wall.top());
        roof.closeSubpath();
        fillOutlined(p, roof, h.roof, h.roof.darker(150), 1.6);
        // Windows start 18 pixels below the wall top and repeat every 44 pixels while y stays
        // above street − 60. Across, they start 14 pixels inside the wall and repeat every 34
        // pixels while a 22-pixel slot still fits. Example: the house at x 90, 210 tall, has its
        // top at 65 and gets rows at 83, 127 and 171 and columns at 104 and 138, six windows.
        for (qreal y = wall.top() + 18; y < street - 60; y += 44)
            for (qreal x = h.x + 14; x + 22 < h.x + h.w; x += 34) {
                fillOutlined(p, roundRect(QRectF(x, y, 20, 26), 2), QColor(190, 225, 255), QColor(80, 80, 100), 1.4);
                // Each pane gets a vertical and a horizontal bar through its middle.
                p.setPen(QPen(QColor(80, 80, 100), 1));
                p.drawLine(QPointF(x + 10, y), QPointF(x + 10, y + 26));
                p.drawLine(QPointF(x, y + 13), QPointF(x + 20, y + 13));
            }
        // The door is centred on the wall, 24 by 42, resting on the street, in a darker shade of
        // the roof colour.
        fillOutlined(p, roundRect(QRectF(h.x + h.w / 2 - 12, street - 42, 24, 42), 3), h.roof.darker(120),
                     h.roof.darker(180), 1.4);
    }
    // a flower box and a street lamp
    p.setPen(QPen(QColor(60, 60, 70), 5, Qt::SolidLine, Qt::RoundCap));
    // The post rises from 280 to 150, then an arm reaches 22 pixels right to hold the lamp box.
    p.drawLine(QPointF(40, 280), QPointF(40, 150));
    p.drawLine(QPointF(40, 150), QPointF(62, 150));
    fillOutlined(p, roundRect(QRectF(54, 150, 20, 14), 5), QColor(255, 240, 150), QColor(60, 60, 70), 2);
    // pavement and road
    p.fillRect(QRectF(0, street, W, 18), QColor(200, 195, 185));
    p.setPen(QPen(QColor(160, 155, 145), 1.2));
    for (int x = 0; x < W; x += 30) p.drawLine(QPointF(x, street), QPointF(x, street + 18));
    road(p, street + 18, 380, QColor(80, 82, 92));
    // Length 320 gives the car a scale of about 1.07.
    roadster(p, QPointF(250, 365), 320, {QColor(255, 205, 20), QColor(30, 30, 30), QColor(150, 40, 40)});
    // front pavement with a cat and flower pots
    p.fillRect(QRectF(0, 380, W, H - 380), QColor(205, 200, 190));
    p.setPen(QPen(QColor(165, 160, 150), 1.2));
    for (int x = 0; x < W; x += 40) p.drawLine(QPointF(x, 380), QPointF(x - 20, H));
    p.drawLine(QPointF(0, 415), QPointF(W, 415));
    // Two trapezoid pots at x 40 and 470, each with three flowers. The middle flower is 6 pixels
    // taller, because the bool k == 0 counts as 1, and has its own colour.
    for (qreal x : {40.0, 470.0}) {
        QPainterPath pot;
        pot.moveTo(x - 22, 400);
        pot.lineTo(x + 22, 400);
        pot.lineTo(x + 16, 440);
        pot.lineTo(x - 16, 440);
        pot.closeSubpath();
        fillOutlined(p, pot, QColor(200, 100, 60), QColor(120, 60, 30), 1.5);
        for (int k = -1; k <= 1; ++k)
            drawFlower(p, QPointF(x + k * 12, 402), 34 + 6 * (k == 0), k == 0 ? QColor(240, 60, 80) : QColor(160, 90, 220));
    }
    // a sitting cat
    QPainterPath cat;
    // Body, head and the two ear triangles are merged by winding fill and simplified into one
    // silhouette. The tail is stroked afterwards from inside the body's edge, so it lies over the
    // body.
    cat.addEllipse(QPointF(330, 420), 22, 18);
    cat.addEllipse(QPointF(345, 396), 14, 13);
    QPainterPath ears;
    ears.moveTo(335, 388);
    ears.lineTo(337, 372);
    ears.lineTo(346, 384);
    ears.moveTo(346, 384);
    ears.lineTo(356, 372);
    ears.lineTo(358, 390);
    cat.addPath(ears);
    cat.setFillRule(Qt::WindingFill);
    fillOutlined(p, cat.simplified(), QColor(120, 120, 130), QColor(50, 50, 60), 1.6);
    p.setPen(QPen(QColor(50, 50, 60), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tailPath;
    tailPath.moveTo(310, 430);
    tailPath.quadTo(290, 420, 296, 400);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tailPath);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 220, 90));
    // The eyes are drawn last, without a pen, over the head.
    p.drawEllipse(QPointF(340, 395), 2.5, 3);
    p.drawEllipse(QPointF(351, 395), 2.5, 3);
    return c.finish();
}

void cactus(QPainter& p, QPointF base, qreal h) {
    // The trunk is 0.2h wide and h tall. Each arm is an upright rounded bar joined to the trunk by
    // a horizontal bar, with the left arm lower than the right, and winding fill with simplified
    // merges the five pieces into one outline.
    const QColor g(70, 160, 80);
    QPainterPath c;
    c.addRoundedRect(QRectF(base.x() - h * 0.1, base.y() - h, h * 0.2, h), h * 0.1, h * 0.1);
    c.addRoundedRect(QRectF(base.x() - h * 0.38, base.y() - h * 0.72, h * 0.14, h * 0.36), h * 0.07, h * 0.07);
    c.addRect(QRectF(base.x() - h * 0.3, base.y() - h * 0.44, h * 0.25, h * 0.1));
    c.addRoundedRect(QRectF(base.x() + h * 0.22, base.y() - h * 0.85, h * 0.14, h * 0.4), h * 0.07, h * 0.07);
    c.addRect(QRectF(base.x() + h * 0.05, base.y() - h * 0.55, h * 0.24, h * 0.1));
    c.setFillRule(Qt::WindingFill);
    fillOutlined(p, c.simplified(), g, g.darker(160), 1.5);
    p.save();
    p.setPen(QPen(g.darker(130), 1));
    // A single rib line runs down the middle, from just under the top to 4 pixels above the base;
    // the small bloom ellipse is centred on the very top.
    p.drawLine(QPointF(base.x(), base.y() - h * 0.95), QPointF(base.x(), base.y() - 4));
    p.restore();
    QPainterPath bloom;
    bloom.addEllipse(QPointF(base.x(), base.y() - h), h * 0.07, h * 0.05);
    fillOutlined(p, bloom, QColor(255, 110, 160), QColor(180, 50, 90), 1);
}

QImage roadsterDesert() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // Three-stop gradient over the top 240 pixels only; the sand drawn later covers the rest.
    QLinearGradient dusk(0, 0, 0, 240);
    dusk.setColorAt(0, QColor(110, 80, 190));
    dusk.setColorAt(0.5, QColor(250, 120, 110));
    dusk.setColorAt(1, QColor(255, 200, 110));
    p.fillRect(QRectF(0, 0, W, 240), dusk);
    // a big low sun and a few stars still out
    QRadialGradient sun(QPointF(300, 200), 80);
    sun.setColorAt(0, QColor(255, 250, 190));
    sun.setColorAt(0.6, QColor(255, 210, 90));
    sun.setColorAt(1, QColor(255, 170, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(300, 200), 80, 80);
    for (QPointF s : {QPointF(40, 30), QPointF(130, 60), QPointF(200, 22), QPointF(420, 40), QPointF(500, 80),
                      QPointF(470, 18)})
        fillOutlined(p, starPath(s, 6, 2.6), QColor(255, 250, 210), QColor(255, 250, 210), 0);
    // table mountains
    QPainterPath mesa;
    // Both mesas are closed subpaths of one path. The right one runs to x 545, past the right
    // edge, so it has no visible end there.
    mesa.moveTo(-10, 240);
    mesa.lineTo(20, 150);
    mesa.lineTo(120, 140);
    mesa.lineTo(150, 200);
    mesa.lineTo(200, 205);
    mesa.lineTo(215, 240);
    mesa.closeSubpath();
    mesa.moveTo(360, 240);
    mesa.lineTo(390, 170);
    mesa.lineTo(470, 160);
    mesa.lineTo(500, 120);
    mesa.lineTo(545, 118);
    mesa.lineTo(545, 240);
    mesa.closeSubpath();
    QLinearGradient rock(0, 120, 0, 240);
    rock.setColorAt(0, QColor(215, 110, 70));
    rock.setColorAt(1, QColor(160, 70, 60));
    fillOutlined(p, mesa, rock, QColor(110, 50, 40), 1.6);
    // sand
    QLinearGradient sand(0, 235, 0, H);
    sand.setColorAt(0, QColor(240, 190, 120));
    sand.setColorAt(1, QColor(225, 160, 90));
    // The sand starts at 235, 5 pixels above the mesas' base at 240, so no sky shows between them.
    p.fillRect(QRectF(0, 235, W, H - 235), sand);
    // The two large cacti stand at y 290 and 285, at or just above the road's top edge. The small
    // one at 250 is drawn before the road, higher up the sand.
    cactus(p, QPointF(70, 290), 110);
    cactus(p, QPointF(470, 285), 90);
    cactus(p, QPointF(250, 250), 40);
    road(p, 290, 370, QColor(70, 70, 80));
    roadster(p, QPointF(275, 355), 330, {QColor(30, 110, 230), QColor(255, 200, 40), QColor(230, 225, 210)});
    // stones and small cacti in front
    Rng rng(7);
    for (int i = 0; i < 9; ++i) {
        QPainterPath stone;
        const QPointF at(20 + i * 60 + rng.range(0, 30), 395 + rng.range(0, 40));
        stone.addEllipse(at, rng.range(9, 18), rng.range(6, 10));
        fillOutlined(p, stone, QColor(170, 140, 120), QColor(110, 90, 80), 1.2);
    }
    cactus(p, QPointF(150, 445), 55);
    cactus(p, QPointF(400, 445), 50);
    drawFlower(p, QPointF(300, 440), 36, QColor(255, 90, 120));
    return c.finish();
}

// ---------------------------------------------------------------- animals

QImage elephant() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // The sky stops at 260, but the savanna hill from 235 fills everything below it.
    sky(p, QColor(255, 180, 90), QColor(255, 235, 160), 260);
    drawSun(p, QPointF(90, 70), 36);
    bird(p, QPointF(300, 60), 10);
    bird(p, QPointF(330, 45), 8);
    bird(p, QPointF(360, 70), 9);
    // savanna grass
    hill(p, 235, 25, 1.0, 1.5, QColor(220, 190, 90), QColor(190, 160, 70));
    // an umbrella tree
    p.setPen(QPen(QColor(110, 70, 40), 12, Qt::SolidLine, Qt::RoundCap));
    // A thick trunk line and two thinner branches, then a flat crown of three ellipses merged into
    // one outline, drawn over the branch tips.
    p.drawLine(QPointF(450, 280), QPointF(445, 150));
    p.setPen(QPen(QColor(110, 70, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(446, 170), QPointF(410, 128));
    p.drawLine(QPointF(446, 165), QPointF(490, 125));
    QPainterPath crown;
    crown.addEllipse(QPointF(450, 115), 95, 28);
    crown.addEllipse(QPointF(400, 122), 50, 20);
    crown.addEllipse(QPointF(500, 120), 45, 20);
    crown.setFillRule(Qt::WindingFill);
    fillOutlined(p, crown.simplified(), QColor(90, 150, 60), QColor(50, 100, 40), 1.6);

    // the elephant, facing left
    const QColor skin(150, 155, 170), line(80, 85, 100);
    // The legs are drawn first and the body covers their tops, because the legs start at y 260,
    // inside the body ellipse spanning 160 to 330.
    QPainterPath legs;
    for (qreal x : {170.0, 215.0, 300.0, 345.0}) legs.addRoundedRect(QRectF(x, 260, 40, 110), 14, 14);
    fillOutlined(p, legs, skin.darker(110), line, 2);
    QPainterPath body;
    body.addEllipse(QPointF(265, 245), 125, 85);
    fillOutlined(p, body, skin, line, 2.2);
    p.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(388, 230), QPointF(405, 265));  // tail
    // The head path is built here but filled only after the trunk, so the head covers the trunk's
    // root; the ear and then the tusk are drawn on top of it.
    QPainterPath head;
    head.addEllipse(QPointF(150, 205), 62, 58);
    // the trunk curling up in front
    QPainterPath trunk;
    trunk.moveTo(110, 215);
    trunk.cubicTo(85, 260, 90, 320, 70, 330);
    trunk.cubicTo(55, 335, 48, 320, 60, 312);
    trunk.cubicTo(72, 300, 70, 260, 125, 235);
    trunk.closeSubpath();
    fillOutlined(p, trunk, skin, line, 2.2);
    fillOutlined(p, head, skin, line, 2.2);
    QPainterPath ear;
    ear.addEllipse(QPointF(200, 205), 48, 58);
    fillOutlined(p, ear, QColor(235, 160, 170), line, 2.2);
    QPainterPath tusk;
    tusk.moveTo(118, 238);
    tusk.quadTo(100, 262, 82, 260);
    tusk.quadTo(98, 250, 110, 232);
    tusk.closeSubpath();
    fillOutlined(p, tusk, QColor(255, 252, 235), QColor(150, 140, 110), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(132, 190), 6, 7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(134, 188), 2, 2);
    p.setPen(QPen(line, 1.5));
    // Three short wrinkle lines across the trunk at y 270, 285 and 300.
    for (qreal y : {270.0, 285.0, 300.0}) p.drawLine(QPointF(88, y), QPointF(100, y + 3));
    // front grass and flowers
    hill(p, 360, 14, 0, 3, QColor(200, 175, 80), QColor(170, 140, 60));
    grassTufts(p, 350, 445, 55, QColor(180, 150, 60), 23);
    flowers(p, 405, 40, 6, 13);
    butterfly(p, QPointF(470, 330), 13, QColor(80, 160, 255));
    return c.finish();
}

void fish(QPainter& p, QPointF c, qreal s, QColor colour, bool left) {
    // Draws in a local frame centred on c; when left is set, x is mirrored and the fish faces
    // left. The tail is filled before the body, whose ellipse covers the tail's root. Example: s
    // 22 gives a body 44 by 26.4 and a tail reaching 33 behind the centre.
    p.save();
    p.translate(c);
    if (left) p.scale(-1, 1);
    QPainterPath f;
    f.addEllipse(QPointF(0, 0), s, s * 0.6);
    QPainterPath tail;
    tail.moveTo(-s * 0.8, 0);
    tail.lineTo(-s * 1.5, -s * 0.55);
    tail.lineTo(-s * 1.5, s * 0.55);
    tail.closeSubpath();
    fillOutlined(p, tail, colour.darker(115), colour.darker(170), 1.2);
    fillOutlined(p, f, colour, colour.darker(170), 1.2);
    // A white band across the body, then an eye white with its pupil set slightly forward of it.
    p.setPen(QPen(Qt::white, s * 0.15));
    p.drawLine(QPointF(-s * 0.1, -s * 0.5), QPointF(-s * 0.1, s * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, -s * 0.12), s * 0.18, s * 0.18);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(s * 0.55, -s * 0.12), s * 0.09, s * 0.09);
    p.restore();
}

QImage turtle() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // One gradient fills the whole frame, so the water has no separate sky.
    QLinearGradient sea(0, 0, 0, H);
    sea.setColorAt(0, QColor(80, 200, 240));
    sea.setColorAt(0.7, QColor(20, 110, 190));
    sea.setColorAt(1, QColor(15, 80, 150));
    p.fillRect(QRectF(0, 0, W, H), sea);
    // light rays from the surface
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 35));
    // Five translucent slanted bands 110 pixels apart. Each is 50 wide at the top edge and 30 wide
    // at y 330, where it has moved 50 pixels to the left.
    for (int i = 0; i < 5; ++i) {
        QPainterPath ray;
        ray.moveTo(40 + i * 110, 0);
        ray.lineTo(90 + i * 110, 0);
        ray.lineTo(20 + i * 110, 330);
        ray.lineTo(-10 + i * 110, 330);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // sandy floor with seaweed, coral and a starfish
    hill(p, 360, 25, 1.5, 1.2, QColor(240, 215, 150), QColor(210, 180, 120));
    p.setBrush(Qt::NoBrush);
    // Seven weeds, 80 pixels apart, each one thick stroke curving up from y 400 to 240, 265 or 290
    // according to i mod 3.
    for (int i = 0; i < 7; ++i) {
        const qreal x = 20 + i * 80;
        p.setPen(QPen(QColor(40, 160, 80), 9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath weed;
        weed.moveTo(x, 400);
        weed.cubicTo(x - 25, 340, x + 25, 300, x - 5, 240 + (i % 3) * 25);
        p.drawPath(weed);
    }
    QPainterPath coral;
    // Odd bars start 40 higher and are 40 longer, so all five end at y 410. The wide base bar and
    // the five bars are merged into one outline.
    for (int k = 0; k < 5; ++k) coral.addRoundedRect(QRectF(380 + k * 14, 330 - (k % 2) * 40, 12, 80 + (k % 2) * 40), 6, 6);
    coral.addRoundedRect(QRectF(375, 390, 80, 20), 8, 8);
    coral.setFillRule(Qt::WindingFill);
    fillOutlined(p, coral.simplified(), QColor(255, 120, 130), QColor(180, 60, 80), 1.6);
    fillOutlined(p, starPath(QPointF(120, 410), 24, 11, 5, 12), QColor(255, 150, 60), QColor(190, 90, 30), 1.6);
    QPainterPath shell;
    shell.addEllipse(QPointF(300, 420), 18, 12);
    fillOutlined(p, shell, QColor(255, 230, 240), QColor(190, 140, 160), 1.4);

    // the turtle, swimming to the right
    const QColor skin(120, 190, 110), line(50, 100, 50);
    // The flippers come first, so the shell, filled later, covers their inner ends.
    QPainterPath flippers;
    flippers.addEllipse(QPointF(330, 150), 60, 20);
    flippers.addEllipse(QPointF(330, 275), 55, 18);
    flippers.addEllipse(QPointF(175, 160), 38, 14);
    flippers.addEllipse(QPointF(175, 262), 38, 14);
    flippers.setFillRule(Qt::WindingFill);
    fillOutlined(p, flippers.simplified(), skin, line, 2);
    QPainterPath head;
    head.addEllipse(QPointF(420, 205), 40, 30);
    fillOutlined(p, head, skin, line, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 20));
    p.drawEllipse(QPointF(432, 196), 6, 7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(434, 194), 2, 2);
    p.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(428, 215);
    smile.quadTo(442, 224, 456, 212);
    p.drawPath(smile);
    QPainterPath shellBody;
    // The shell ellipse spans x 135 to 385 and covers the flippers' inner ends. The head spans 380
    // to 460, so the shell also overlaps the head's back edge.
    shellBody.addEllipse(QPointF(260, 210), 125, 80);
    QRadialGradient g(QPointF(240, 180), 140);
    g.setColorAt(0, QColor(190, 140, 70));
    g.setColorAt(1, QColor(130, 85, 40));
    fillOutlined(p, shellBody, g, QColor(80, 50, 25), 2.4);
    // the plates of the shell
    p.setPen(QPen(QColor(90, 60, 30), 2.4));
    p.setBrush(QColor(210, 165, 90));
    // The five plates share the pen and brush set just above. Each is a hexagon with radii 30
    // across and 24 down, and its first vertex at angle 0, straight to the right of its centre.
    for (QPointF at : {QPointF(260, 205), QPointF(195, 190), QPointF(325, 190), QPointF(215, 240), QPointF(305, 240)}) {
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            const qreal a = qDegreesToRadians(i * 60.0);
            const QPointF pt = at + QPointF(30 * qCos(a), 24 * qSin(a));
            if (i == 0)
                hex.moveTo(pt);
            else
                hex.lineTo(pt);
        }
        hex.closeSubpath();
        p.drawPath(hex);
    }
    // fish and bubbles all around
    fish(p, QPointF(70, 70), 22, QColor(255, 170, 30), false);
    fish(p, QPointF(470, 60), 18, QColor(255, 90, 90), true);
    fish(p, QPointF(90, 300), 16, QColor(250, 230, 60), false);
    fish(p, QPointF(480, 330), 20, QColor(190, 110, 240), true);
    fish(p, QPointF(230, 60), 14, QColor(255, 130, 200), false);
    p.setBrush(QColor(255, 255, 255, 90));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    for (QPointF b : {QPointF(470, 170), QPointF(480, 145), QPointF(475, 120), QPointF(360, 40), QPointF(150, 120),
                      QPointF(30, 200), QPointF(510, 250)})
        p.drawEllipse(b, 6, 6);
    return c.finish();
}

QImage owl() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // Night gradient over the full height.
    sky(p, QColor(20, 30, 90), QColor(70, 70, 160));
    // moon and stars
    QPainterPath moon;
    moon.addEllipse(QPointF(440, 80), 48, 48);
    QPainterPath bite;
    bite.addEllipse(QPointF(465, 65), 42, 42);
    fillOutlined(p, moon.subtracted(bite), QColor(255, 240, 150), QColor(220, 190, 90), 1.5);
    Rng rng(31);
    // 22 stars at random points between 10 and W − 10 across and 10 and 250 down, each with a
    // random size.
    for (int i = 0; i < 22; ++i) {
        const QPointF s(rng.range(10, W - 10), rng.range(10, 250));
        fillOutlined(p, starPath(s, rng.range(3, 7), 1.6 + rng.range(0, 1)), QColor(255, 250, 200), QColor(255, 250, 200), 0);
    }
    // a dark hill with a little house whose windows glow
    hill(p, 330, 40, 0.4, 1.1, QColor(40, 80, 70), QColor(20, 50, 45));
    fillOutlined(p, roundRect(QRectF(400, 330, 60, 40), 2), QColor(90, 70, 110), QColor(40, 30, 50), 1.5);
    QPainterPath roof;
    roof.moveTo(394, 332);
    roof.lineTo(430, 305);
    roof.lineTo(466, 332);
    roof.closeSubpath();
    fillOutlined(p, roof, QColor(120, 50, 60), QColor(60, 25, 30), 1.5);
    fillOutlined(p, roundRect(QRectF(412, 342, 14, 14), 2), QColor(255, 220, 100), QColor(40, 30, 50), 1);
    fillOutlined(p, roundRect(QRectF(436, 342, 14, 14), 2), QColor(255, 220, 100), QColor(40, 30, 50), 1);
    // the tree and its branch across the picture
    const QColor bark(110, 75, 50);
    // The trunk runs from y −10 to H + 10, past both edges, so its rounded ends stay outside the
    // frame.
    fillOutlined(p, roundRect(QRectF(20, -10, 70, H + 20), 20), bark, bark.darker(160), 2);
    QPainterPath branch;
    // The branch is a band about 22 pixels thick between two matching curves, reaching from the
    // trunk at x 80 to about 404.
    branch.moveTo(80, 262);
    branch.cubicTo(200, 250, 320, 268, 400, 250);
    branch.lineTo(404, 266);
    branch.cubicTo(320, 286, 200, 272, 80, 284);
    branch.closeSubpath();
    fillOutlined(p, branch, bark, bark.darker(160), 2);
    QPainterPath hole;
    hole.addEllipse(QPointF(55, 150), 18, 26);
    fillOutlined(p, hole, QColor(40, 25, 20), bark.darker(170), 1.5);
    for (QPointF l : {QPointF(330, 240), QPointF(380, 236), QPointF(150, 246), QPointF(110, 60), QPointF(95, 380)}) {
        QPainterPath leaf;
        leaf.addEllipse(l, 16, 8);
        fillOutlined(p, leaf, QColor(90, 170, 80), QColor(40, 100, 40), 1.2);
    }

    // the owl on the branch
    const QPointF o(240, 185);
    const QColor feathers(170, 120, 80), line(90, 60, 35);
    // Both ear tufts are in one path and are filled before the body, which covers their lower
    // parts.
    QPainterPath tufts;
    tufts.moveTo(o + QPointF(-52, -70));
    tufts.lineTo(o + QPointF(-60, -108));
    tufts.lineTo(o + QPointF(-25, -82));
    tufts.moveTo(o + QPointF(52, -70));
    tufts.lineTo(o + QPointF(60, -108));
    tufts.lineTo(o + QPointF(25, -82));
    fillOutlined(p, tufts, feathers, line, 2);
    QPainterPath bodyPath;
    bodyPath.addEllipse(o + QPointF(0, 5), 68, 82);
    fillOutlined(p, bodyPath, feathers, line, 2.4);
    QPainterPath belly;
    belly.addEllipse(o + QPointF(0, 35), 44, 48);
    fillOutlined(p, belly, QColor(240, 215, 170), line, 1.5);
    p.setPen(QPen(QColor(190, 150, 110), 2, Qt::SolidLine, Qt::RoundCap));
    // Three rows of three small chevrons on the belly, with odd rows shifted 10 pixels right.
    // Example: row 0 with k −1 puts the tip at o + (−25, 18), that is (215, 203).
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            const QPointF v = o + QPointF(k * 20 + (row % 2) * 10 - 5, 18 + row * 18);
            p.drawLine(v + QPointF(-5, -3), v);
            p.drawLine(v, v + QPointF(5, -3));
        }
    // Side −1 and 1 mirror the wing, eye, iris, pupil, highlight and foot. The iris, pupil and
    // highlight sit at 24, 23 and 21 from the middle against the eye's 26, so the gaze leans
    // inward.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.addEllipse(o + QPointF(side * 62, 20), 20, 50);
        fillOutlined(p, wing, feathers.darker(115), line, 2);
        QPainterPath eye;
        eye.addEllipse(o + QPointF(side * 26, -30), 24, 24);
        fillOutlined(p, eye, Qt::white, line, 2);
        QPainterPath iris;
        iris.addEllipse(o + QPointF(side * 24, -28), 14, 14);
        fillOutlined(p, iris, QColor(255, 190, 40), QColor(180, 110, 20), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(o + QPointF(side * 23, -27), 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(o + QPointF(side * 21, -30), 2.5, 2.5);
        // feet on the branch
        fillOutlined(p, roundRect(QRectF(o.x() + side * 22 - 9, 258, 18, 10), 4), QColor(240, 170, 40), QColor(150, 90, 20), 1.2);
    }
    QPainterPath beak;
    beak.moveTo(o + QPointF(-9, -12));
    beak.lineTo(o + QPointF(9, -12));
    beak.lineTo(o + QPointF(0, 6));
    beak.closeSubpath();
    fillOutlined(p, beak, QColor(250, 170, 40), QColor(160, 90, 20), 1.5);
    // fireflies and front grass
    p.setPen(Qt::NoPen);
    // Each firefly's glow fades to transparent at radius 10, the same radius as its disc, so no
    // edge shows.
    for (QPointF f : {QPointF(150, 340), QPointF(330, 390), QPointF(490, 420), QPointF(200, 420), QPointF(500, 230)}) {
        QRadialGradient glow(f, 10);
        glow.setColorAt(0, QColor(255, 255, 150, 230));
        glow.setColorAt(1, QColor(255, 255, 150, 0));
        p.setBrush(glow);
        p.drawEllipse(f, 10, 10);
    }
    // Grass tufts, then four flowers of alternating colour along y 445.
    grassTufts(p, 380, 450, 50, QColor(60, 120, 70), 41);
    for (int i = 0; i < 4; ++i)
        drawFlower(p, QPointF(150 + i * 100, 445), 30, i % 2 ? QColor(200, 160, 255) : QColor(255, 255, 255));
    return c.finish();
}

// ---------------------------------------------------------------- landscapes

QImage mountains() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    sky(p, QColor(100, 180, 250), QColor(210, 240, 255), 230);
    drawSun(p, QPointF(60, 55), 30);
    drawCloud(p, QPointF(300, 45), 100);
    bird(p, QPointF(170, 80), 8);
    // Three peaks as triangles from a base at y 250 up to top; half is their half-width at the
    // base.
    const struct {
        qreal x, top, half;
        QColor rock;
    } peaks[] = {{100, 80, 150, QColor(130, 140, 170)}, {290, 50, 170, QColor(110, 120, 155)}, {460, 95, 140, QColor(140, 130, 165)}};
    for (const auto& m : peaks) {
        QPainterPath hillPath;
        hillPath.moveTo(m.x - m.half, 250);
        hillPath.lineTo(m.x, m.top);
        hillPath.lineTo(m.x + m.half, 250);
        hillPath.closeSubpath();
        fillOutlined(p, hillPath, m.rock, m.rock.darker(150), 1.6);
        QPainterPath snow;
        // d is 30% of the peak's height and k its half-width per pixel of height, so the points at
        // x ± d·k, top + d lie on the sides. The inner points at 0.4, 1.05 and 0.5 give the snow a
        // ragged lower edge. Example: the middle peak (top 50, half 170) has d 60 and k 0.85, so
        // the cap meets its sides at x 239 and 341, y 110.
        const qreal d = (250 - m.top) * 0.3, k = m.half / (250 - m.top);
        snow.moveTo(m.x, m.top);
        snow.lineTo(m.x + d * k, m.top + d);
        snow.lineTo(m.x + d * k * 0.4, m.top + d * 0.8);
        snow.lineTo(m.x, m.top + d * 1.05);
        snow.lineTo(m.x - d * k * 0.5, m.top + d * 0.8);
        snow.lineTo(m.x - d * k, m.top + d);
        snow.closeSubpath();
        fillOutlined(p, snow, QColor(255, 255, 255), QColor(180, 190, 210), 1.2);
    }
    // This hill's top lies between 215 and 250 and it fills downward, so it hides the triangles'
    // flat bases at 250.
    hill(p, 215, 35, 2.0, 1.4, QColor(120, 190, 90), QColor(80, 150, 60));
    // the lake with the mountains mirrored faintly
    QPainterPath lake;
    lake.addEllipse(QPointF(290, 300), 210, 48);
    QLinearGradient water(0, 255, 0, 350);
    water.setColorAt(0, QColor(80, 160, 230));
    water.setColorAt(1, QColor(40, 110, 200));
    fillOutlined(p, lake, water, QColor(30, 90, 150), 1.6);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::SolidLine, Qt::RoundCap));
    // Six short ripple strokes, 50 pixels apart, at three heights that repeat.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(140 + i * 50, 290 + (i % 3) * 12), QPointF(165 + i * 50, 290 + (i % 3) * 12));
    // a sailing boat on the lake
    QPainterPath hull;
    hull.moveTo(260, 300);
    hull.lineTo(320, 300);
    hull.lineTo(308, 314);
    hull.lineTo(272, 314);
    hull.closeSubpath();
    fillOutlined(p, hull, QColor(200, 60, 50), QColor(110, 30, 25), 1.4);
    QPainterPath sail;
    sail.moveTo(292, 246);
    sail.lineTo(292, 298);
    sail.lineTo(322, 298);
    sail.closeSubpath();
    fillOutlined(p, sail, Qt::white, QColor(120, 120, 140), 1.4);
    // pine forests left and right
    for (int i = 0; i < 4; ++i) pine(p, QPointF(15 + i * 32, 300 + (i % 2) * 14), 90 + (i % 2) * 20, QColor(40, 120, 70));
    for (int i = 0; i < 4; ++i) pine(p, QPointF(420 + i * 34, 305 + (i % 2) * 12), 95 + (i % 2) * 15, QColor(40, 120, 70));
    hill(p, 345, 16, 0.3, 2, QColor(110, 190, 80), QColor(70, 150, 55));
    grassTufts(p, 360, 445, 40, QColor(90, 170, 60), 53);
    flowers(p, 400, 42, 8, 17);
    // a deer's favourite: mushrooms
    for (qreal x : {110.0, 420.0}) {
        fillOutlined(p, roundRect(QRectF(x - 6, 410, 12, 22), 4), QColor(250, 245, 230), QColor(150, 140, 120), 1.2);
        QPainterPath cap;
        cap.moveTo(x - 22, 414);
        cap.quadTo(x, 380, x + 22, 414);
        cap.closeSubpath();
        fillOutlined(p, cap, QColor(230, 50, 50), QColor(130, 30, 30), 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 8, 404), 3, 3);
        p.drawEllipse(QPointF(x + 7, 400), 3, 3);
    }
    return c.finish();
}

QImage beach() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    // The sky stops at 200, and the sea band from 190 to 310 overlaps it by 10 pixels.
    sky(p, QColor(70, 170, 250), QColor(190, 230, 255), 200);
    drawSun(p, QPointF(470, 60), 34);
    drawCloud(p, QPointF(140, 50), 110);
    bird(p, QPointF(300, 70), 10);
    bird(p, QPointF(330, 90), 8);
    // sea with waves
    QLinearGradient sea(0, 190, 0, 300);
    sea.setColorAt(0, QColor(30, 120, 200));
    sea.setColorAt(1, QColor(80, 190, 220));
    p.fillRect(QRectF(0, 190, W, 120), sea);
    p.setPen(QPen(QColor(255, 255, 255, 190), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Four rows of short white arcs, 30 wide and 80 apart, starting at y 210 and 22 pixels apart;
    // odd rows are shifted 40 pixels right.
    for (int row = 0; row < 4; ++row)
        for (int x = (row % 2) * 40; x < W; x += 80) {
            QPainterPath wave;
            const qreal y = 210 + row * 22;
            wave.moveTo(x, y);
            wave.quadTo(x + 15, y - 8, x + 30, y);
            p.drawPath(wave);
        }
    // a sailing boat
    QPainterPath hull;
    hull.moveTo(90, 220);
    hull.lineTo(180, 220);
    hull.lineTo(165, 240);
    hull.lineTo(105, 240);
    hull.closeSubpath();
    fillOutlined(p, hull, QColor(250, 250, 250), QColor(80, 80, 100), 1.5);
    // Both sails are closed triangles in one path, filled and outlined together.
    QPainterPath sail;
    sail.moveTo(135, 130);
    sail.lineTo(135, 216);
    sail.lineTo(180, 216);
    sail.closeSubpath();
    sail.moveTo(130, 140);
    sail.lineTo(130, 216);
    sail.lineTo(95, 216);
    sail.closeSubpath();
    fillOutlined(p, sail, QColor(255, 90, 80), QColor(140, 40, 40), 1.5);
    // lighthouse on its rock
    QPainterPath rocks;
    rocks.addEllipse(QPointF(420, 250), 80, 30);
    fillOutlined(p, rocks, QColor(140, 130, 125), QColor(80, 75, 70), 1.5);
    QPainterPath tower;
    tower.moveTo(400, 245);
    tower.lineTo(410, 110);
    tower.lineTo(440, 110);
    tower.lineTo(450, 245);
    tower.closeSubpath();
    fillOutlined(p, tower, Qt::white, QColor(90, 90, 100), 1.6);
    p.save();
    // The red bands are clipped to the tapered tower. Starting at 130 and repeating every 46
    // pixels, they fall at 130, 176 and 222, each 22 tall.
    p.setClipPath(tower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    for (qreal y = 130; y < 250; y += 46) p.drawRect(QRectF(390, y, 70, 22));
    p.restore();
    fillOutlined(p, roundRect(QRectF(404, 84, 42, 28), 3), QColor(255, 230, 100), QColor(90, 90, 100), 1.6);
    QPainterPath cap;
    cap.moveTo(398, 86);
    cap.lineTo(425, 62);
    cap.lineTo(452, 86);
    cap.closeSubpath();
    fillOutlined(p, cap, QColor(220, 40, 40), QColor(120, 20, 20), 1.6);
    // sand
    hill(p, 290, 20, 2.0, 1.2, QColor(250, 225, 160), QColor(235, 200, 130));
    // parasol, towel, bucket and spade, a crab, shells
    p.setPen(QPen(QColor(120, 90, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // The pole is drawn before the shade, so the shade covers its top.
    p.drawLine(QPointF(120, 400), QPointF(140, 290));
    // The shade is a curve closed by a straight chord. The three wedges fanning from (140, 250)
    // are clipped to it and alternate with its own colour.
    QPainterPath shade;
    shade.moveTo(60, 300);
    shade.quadTo(140, 230, 225, 292);
    shade.closeSubpath();
    fillOutlined(p, shade, QColor(255, 200, 40), QColor(170, 120, 20), 1.6);
    p.save();
    p.setClipPath(shade);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 70, 90));
    for (int i = 0; i < 3; ++i) {
        QPainterPath seg;
        seg.moveTo(140, 250);
        seg.lineTo(60 + i * 60, 310);
        seg.lineTo(90 + i * 60, 310);
        seg.closeSubpath();
        p.drawPath(seg);
    }
    p.restore();
    fillOutlined(p, roundRect(QRectF(170, 360, 150, 50), 4), QColor(80, 170, 240), QColor(40, 100, 160), 1.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five white stripes, 12 wide every 28 pixels, across the towel.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(180 + i * 28, 360, 12, 50));
    p.restore();
    QPainterPath bucket;
    bucket.moveTo(360, 380);
    bucket.lineTo(400, 380);
    bucket.lineTo(394, 425);
    bucket.lineTo(366, 425);
    bucket.closeSubpath();
    fillOutlined(p, bucket, QColor(60, 190, 90), QColor(30, 110, 50), 1.5);
    p.setPen(QPen(QColor(240, 90, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(415, 430), QPointF(430, 370));
    // Body and two claws are merged into one outline before the eyes go on top.
    QPainterPath crab;
    crab.addEllipse(QPointF(480, 400), 24, 16);
    crab.addEllipse(QPointF(452, 382), 9, 7);
    crab.addEllipse(QPointF(508, 382), 9, 7);
    crab.setFillRule(Qt::WindingFill);
    fillOutlined(p, crab.simplified(), QColor(240, 80, 60), QColor(140, 30, 20), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(473, 394), 3, 3);
    p.drawEllipse(QPointF(487, 394), 3, 3);
    fillOutlined(p, starPath(QPointF(60, 420), 18, 8, 5, 20), QColor(255, 150, 60), QColor(190, 90, 30), 1.4);
    QPainterPath shell;
    shell.addEllipse(QPointF(260, 435), 12, 8);
    shell.addEllipse(QPointF(520, 440), 10, 7);
    fillOutlined(p, shell, QColor(255, 225, 235), QColor(190, 140, 160), 1.2);
    return c.finish();
}

void windmill(QPainter& p, QPointF base, qreal h) {
    // The tower narrows from 0.44h wide at its base to 0.26h at 0.8h up, where the cap and the hub
    // sit.
    QPainterPath tower;
    tower.moveTo(base + QPointF(-h * 0.22, 0));
    tower.lineTo(base + QPointF(-h * 0.13, -h * 0.8));
    tower.lineTo(base + QPointF(h * 0.13, -h * 0.8));
    tower.lineTo(base + QPointF(h * 0.22, 0));
    tower.closeSubpath();
    fillOutlined(p, tower, QColor(150, 100, 70), QColor(80, 50, 30), 1.6);
    QPainterPath cap;
    cap.addEllipse(base + QPointF(0, -h * 0.82), h * 0.16, h * 0.1);
    fillOutlined(p, cap, QColor(70, 60, 60), QColor(30, 25, 25), 1.5);
    fillOutlined(p, roundRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.16, h * 0.1, h * 0.16), h * 0.03),
                 QColor(90, 60, 40), QColor(40, 25, 15), 1.2);
    fillOutlined(p, roundRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.5, h * 0.08, h * 0.08), 2), QColor(255, 230, 140),
                 QColor(40, 25, 15), 1.2);
    const QPointF hub = base + QPointF(0, -h * 0.8);
    // Each sail is drawn in a frame moved to the hub and rotated by 20 + 90i degrees, between save
    // and restore so the rotations do not add up. In that frame the sail is a rectangle 0.14h wide
    // along +x from 0.04h to 0.59h, with cross bars every 0.08h and a spar down its middle.
    // Example: h 190 gives sails about 104 pixels long.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(hub);
        p.rotate(20 + i * 90);
        QPainterPath sail;
        sail.addRect(QRectF(h * 0.04, -h * 0.07, h * 0.55, h * 0.14));
        fillOutlined(p, sail, QColor(250, 245, 235), QColor(110, 80, 60), 1.4);
        p.setPen(QPen(QColor(110, 80, 60), 1));
        for (qreal x = h * 0.1; x < h * 0.58; x += h * 0.08) p.drawLine(QPointF(x, -h * 0.07), QPointF(x, h * 0.07));
        p.drawLine(QPointF(h * 0.04, 0), QPointF(h * 0.59, 0));
        p.restore();
    }
    // The boss is drawn after the sails, so it covers their inner ends at the hub.
    QPainterPath boss;
    boss.addEllipse(hub, h * 0.04, h * 0.04);
    fillOutlined(p, boss, QColor(70, 60, 60), QColor(30, 25, 25), 1);
}

void tulip(QPainter& p, QPointF base, qreal h, QColor colour) {
    p.save();
    // The stem is 0.7h tall, with a pen 0.08h wide but never thinner than 1.2.
    p.setPen(QPen(QColor(60, 140, 50), qMax<qreal>(1.2, h * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + QPointF(0, -h * 0.7));
    p.restore();
    QPainterPath cup;
    const QPointF t = base + QPointF(0, -h * 0.7);
    // The cup's top edge zigzags into three points, the middle one highest at 0.32h above the stem
    // top. Its bottom is a curve bulging below the stem top.
    cup.moveTo(t + QPointF(-h * 0.18, 0));
    cup.lineTo(t + QPointF(-h * 0.2, -h * 0.3));
    cup.lineTo(t + QPointF(-h * 0.08, -h * 0.2));
    cup.lineTo(t + QPointF(0, -h * 0.32));
    cup.lineTo(t + QPointF(h * 0.08, -h * 0.2));
    cup.lineTo(t + QPointF(h * 0.2, -h * 0.3));
    cup.lineTo(t + QPointF(h * 0.18, 0));
    cup.quadTo(t + QPointF(0, h * 0.12), t + QPointF(-h * 0.18, 0));
    fillOutlined(p, cup, colour, colour.darker(160), 1);
}

QImage tulipFields() {
    Canvas c(W, H, 2);
    QPainter& p = c.p();
    sky(p, QColor(110, 190, 250), QColor(225, 245, 255), 220);
    // a rainbow behind the mill
    const QColor bands[] = {QColor(240, 60, 60), QColor(255, 150, 40), QColor(255, 230, 60), QColor(90, 200, 90),
                            QColor(70, 140, 240), QColor(150, 90, 210)};
    p.setBrush(Qt::NoBrush);
    // Six arcs with the radius falling 9 per band and a pen 9 wide, so neighbouring bands touch;
    // all are centred at (200, 230). drawArc takes angles in sixteenths of a degree, so 180 * 16
    // covers the upper half circle. The hill drawn next from y 190 hides the ends near y 230.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(withAlpha(bands[i], 170), 9, Qt::SolidLine, Qt::FlatCap));
        const qreal r = 250 - i * 9;
        p.drawArc(QRectF(200 - r, 230 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    drawCloud(p, QPointF(460, 60), 100);
    drawCloud(p, QPointF(70, 40), 90);
    bird(p, QPointF(260, 40), 9);
    hill(p, 190, 30, 0.2, 1.2, QColor(130, 200, 100), QColor(90, 160, 70));
    windmill(p, QPointF(400, 245), 190);
    tree(p, QPointF(60, 240), 80, QColor(70, 160, 70));
    tree(p, QPointF(245, 228), 60, QColor(90, 180, 80));
    // the striped fields, each stripe a colour of tulips, running to the front
    const QColor tulips[] = {QColor(240, 50, 60), QColor(255, 210, 40), QColor(250, 120, 180), QColor(255, 140, 40),
                             QColor(170, 80, 210), QColor(255, 255, 255)};
    // A plain green ground from 245 down shows through the 4-pixel gaps between the stripes.
    p.fillRect(QRectF(0, 245, W, H - 245), QColor(110, 180, 80));
    for (int s = 0; s < 6; ++s) {
        // Stripes are 30 tall every 34 pixels from 250; the last, s 5, spans 420 to 450, just
        // inside H.
        const qreal y0 = 250 + s * 34, y1 = y0 + 30;
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, mix(tulips[s], QColor(110, 180, 80), 0.35));
        g.setColorAt(1, mix(tulips[s], QColor(110, 180, 80), 0.55));
        p.fillRect(QRectF(0, y0, W, y1 - y0), g);
        // Tulips stand on each stripe's bottom edge and grow taller and sparser toward the front.
        // Example: s 0 gives 16-pixel tulips every 12 pixels from x 8, and s 5 gives 41-pixel
        // tulips every 32 pixels from x 18.
        const qreal h = 16 + s * 5;
        for (qreal x = 8 + (s % 2) * 10; x < W; x += 12 + s * 4) tulip(p, QPointF(x, y1), h, tulips[s]);
    }
    return c.finish();
}

}  // namespace

void makePhotoArt(Catalogue& cat) {
    // Each name ends in .jpg, so Catalogue::beeld writes it with writeJpeg and not writeGif. The
    // three used-by strings get the photo number 1 to 3 through arg. The calls run in this order,
    // which is also the order in which beeld records its items.
    const QString car = QStringLiteral("`imgBeeld` of `frmKwabo8` (photo %1, under the tiles)");
    const QString animal = QStringLiteral("`imgBeeld` of `frmKwabo8b` (photo %1, under the tiles)");
    const QString land = QStringLiteral("`imgBeeld` of `frmKwabo8c` (photo %1, under the tiles)");
    cat.beeld(QStringLiteral("roadster1.jpg"), roadsterCountry(),
              QStringLiteral("a red open two-seat sports car on a country road; hills, a farm, apple trees, flowers"), car.arg(1));
    cat.beeld(QStringLiteral("roadster2.jpg"), roadsterCity(),
              QStringLiteral("a yellow open two-seat sports car in a street of coloured houses; flower pots and a cat"), car.arg(2));
    cat.beeld(QStringLiteral("roadster3.jpg"), roadsterDesert(),
              QStringLiteral("a blue open two-seat sports car on a desert road at sunset; table mountains and cacti"), car.arg(3));
    cat.beeld(QStringLiteral("dier1.jpg"), elephant(),
              QStringLiteral("an elephant on the savanna under an umbrella tree, birds and a butterfly"), animal.arg(1));
    cat.beeld(QStringLiteral("dier2.jpg"), turtle(),
              QStringLiteral("a sea turtle swimming among fish, seaweed, coral and a starfish"), animal.arg(2));
    cat.beeld(QStringLiteral("dier3.jpg"), owl(),
              QStringLiteral("an owl on a branch at night; moon, stars, fireflies and a little house"), animal.arg(3));
    cat.beeld(QStringLiteral("landschap1.jpg"), mountains(),
              QStringLiteral("snowy mountains over a lake with a sailing boat, pine woods, flowers and mushrooms"), land.arg(1));
    cat.beeld(QStringLiteral("landschap2.jpg"), beach(),
              QStringLiteral("a beach with a lighthouse, a sailing boat, a parasol, a bucket and a crab"), land.arg(2));
    cat.beeld(QStringLiteral("landschap3.jpg"), tulipFields(),
              QStringLiteral("a windmill with a rainbow behind it over striped tulip fields"), land.arg(3));
}

}  // namespace art
