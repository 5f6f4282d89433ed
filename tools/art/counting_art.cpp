// The pictures of "FIGUURTJES TELLEN": six figures to count (an apple, a chick, a star, a
// compact disc, an orange and a cup of coffee), each large for the chosen-figure frame and
// the palette and small for the grid buttons, and the blackboard behind the grid.
#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QConicalGradient>
#include <QtMath>

namespace art {
namespace {

// Every figure is drawn on a plan of 100 x 100 and scaled to its file's size; the outlines
// are thick enough to stay clear on a 33-pixel grid button.
constexpr qreal plan = 100;
const QColor inkt(50, 35, 30);
constexpr qreal lijn = 5;

// Chooses which drawing figuur() makes; each enumerator has exactly one case in its switch.
enum class Figuur { Appel, Kuiken, Ster, Cd, Sinaas, Koffie };

// Fills the whole 100 x 100 plan with a pale blue vertical gradient before any figure is drawn, so
// each figure file has an opaque ground.
void tegel(QPainter& p)
{
    QLinearGradient g(0, 0, 0, plan);
    g.setColorAt(0, QColor(226, 241, 255));
    g.setColorAt(1, QColor(196, 224, 250));
    p.fillRect(QRectF(0, 0, plan, plan), g);
}

// A white highlight ellipse tilted -30 degrees about `c`; save and restore keep the translation
// and rotation away from whatever is drawn next.
void glans(QPainter& p, QPointF c, qreal rx, qreal ry, int alpha = 170)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    p.translate(c);
    p.rotate(-30);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

// A leaf that runs from `voet` along its own axis for `lengte`, turned by `hoek` degrees; two
// curves meet at both ends, and the upper one bulges further.
void blad(QPainter& p, QPointF voet, qreal lengte, qreal hoek)
{
    p.save();
    p.translate(voet);
    p.rotate(hoek);
    QPainterPath b;
    b.moveTo(0, 0);
    b.cubicTo(lengte * 0.3, -lengte * 0.45, lengte * 0.8, -lengte * 0.4, lengte, 0);
    b.cubicTo(lengte * 0.7, lengte * 0.35, lengte * 0.25, lengte * 0.3, 0, 0);
    fillOutlined(p, b, QColor(60, 170, 50), inkt, lijn * 0.7);
    p.restore();
}

// A red apple: two round shoulders with a dip for the brown stem, and a leaf.
void appel(QPainter& p)
{
    QPainterPath a;
    // The outline is a mirror image about x 50: it starts in the stem dip at (50, 30), goes over
    // the right shoulder to (90, 50), down to the bottom dip at (50, 88), and back up the left
    // side.
    a.moveTo(50, 30);
    a.cubicTo(62, 18, 90, 20, 90, 50);
    a.cubicTo(90, 74, 74, 93, 60, 91);
    a.cubicTo(55, 90, 52, 88, 50, 88);
    a.cubicTo(48, 88, 45, 90, 40, 91);
    a.cubicTo(26, 93, 10, 74, 10, 50);
    a.cubicTo(10, 20, 38, 18, 50, 30);
    QRadialGradient g(QPointF(38, 44), 55);
    g.setColorAt(0, QColor(255, 80, 70));
    g.setColorAt(1, QColor(190, 10, 25));
    fillOutlined(p, a, g, inkt, lijn);
    glans(p, QPointF(30, 46), 7, 12);
    // The stem and the leaf come after the body, so they lie over its outline.
    p.setPen(QPen(QColor(110, 65, 30), lijn * 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 32), QPointF(54, 10));
    blad(p, QPointF(55, 18), 26, -20);
}

// An orange: a perfect round ball with a dimpled peel and a small star-shaped navel on top.
void sinaas(QPainter& p)
{
    QPainterPath o;
    o.addEllipse(QPointF(50, 54), 39, 39);
    QRadialGradient g(QPointF(40, 44), 50);
    g.setColorAt(0, QColor(255, 190, 60));
    g.setColorAt(1, QColor(235, 120, 0));
    fillOutlined(p, o, g, inkt, lijn);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 100, 0, 150));
    Rng rng(42);
    for (int i = 0; i < 22; ++i) {
        // The square root of a uniform value spreads the dimples evenly over the disc's area
        // instead of crowding them at the centre; the fixed seed 42 gives both sizes the same
        // dimples.
        const qreal hoek = rng.range(0, 2 * M_PI), r = 30 * qSqrt(rng.next());
        p.drawEllipse(QPointF(50 + r * qCos(hoek), 56 + r * qSin(hoek)), 1.8, 1.8);
    }
    glans(p, QPointF(34, 42), 6, 10, 150);
    // The navel sits at y 17, just under the top of the peel at 54 - 39 = 15.
    fillOutlined(p, starPath(QPointF(50, 17), 6, 3, 5), QColor(120, 150, 40), inkt, lijn * 0.5);
    blad(p, QPointF(52, 16), 22, -35);
}

// A fluffy yellow chick with an orange beak and feet.
void kuiken(QPainter& p)
{
    const QColor geel(255, 215, 40);
    // The feet are drawn first, so the body, whose lower edge reaches y 89, covers the upper ends
    // of the legs.
    p.setPen(QPen(QColor(240, 120, 20), lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal x : {40.0, 58.0}) {
        p.drawLine(QPointF(x, 84), QPointF(x, 93));
        p.drawLine(QPointF(x - 6, 94), QPointF(x + 6, 94));
    }
    QPainterPath lijf;
    lijf.addEllipse(QPointF(52, 64), 32, 25);
    lijf.addEllipse(QPointF(38, 34), 22, 21);
    // Under the winding rule the overlap of head and body counts as inside; simplified() then
    // merges them into one outline with no seam between them.
    lijf.setFillRule(Qt::WindingFill);
    lijf = lijf.simplified();
    QRadialGradient g(QPointF(40, 40), 60);
    g.setColorAt(0, geel.lighter(115));
    g.setColorAt(1, QColor(245, 185, 0));
    fillOutlined(p, lijf, g, inkt, lijn);
    QPainterPath vleugel;
    vleugel.moveTo(50, 60);
    vleugel.cubicTo(62, 52, 78, 56, 76, 68);
    vleugel.cubicTo(68, 76, 56, 74, 50, 60);
    fillOutlined(p, vleugel, QColor(245, 190, 0), inkt, lijn * 0.7);
    QPainterPath bek;
    bek.moveTo(17, 34);
    bek.lineTo(5, 40);
    bek.lineTo(18, 44);
    bek.closeSubpath();
    fillOutlined(p, bek, QColor(250, 130, 20), inkt, lijn * 0.6);
    p.setPen(Qt::NoPen);
    // The eye, its highlight and the cheek have no outline and are drawn last, on top of the body
    // and the beak.
    p.setBrush(inkt);
    p.drawEllipse(QPointF(30, 30), 4.5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(28.8, 28.5), 1.5, 1.5);
    p.setBrush(QColor(255, 140, 120, 150));
    p.drawEllipse(QPointF(36, 42), 4, 3);
}

// A golden five-pointed star.
void ster(QPainter& p)
{
    const QPainterPath s = starPath(QPointF(50, 53), 46, 20, 5);
    QRadialGradient g(QPointF(44, 44), 50);
    g.setColorAt(0, QColor(255, 245, 140));
    g.setColorAt(1, QColor(250, 185, 0));
    p.save();
    QPen pen(inkt, lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The round join rounds the tips and notches of the star.
    p.setPen(pen);
    p.setBrush(g);
    p.drawPath(s);
    p.restore();
    glans(p, QPointF(40, 40), 4, 8, 160);
}

// A compact disc: a silver disc with a rainbow shimmer and the hole in the middle.
void cd(QPainter& p)
{
    const QPointF m(50, 50);
    QPainterPath schijf;
    schijf.addEllipse(m, 44, 44);
    schijf.addEllipse(m, 7, 7);
    // Odd-even filling leaves the inner circle unfilled, so the tile shows through the hole.
    schijf.setFillRule(Qt::OddEvenFill);
    // The conical gradient starts at 30 degrees and alternates silver with four tints every eighth
    // of a turn; it starts and ends on the same silver, so no seam shows where the sweep closes.
    QConicalGradient g(m, 30);
    g.setColorAt(0.00, QColor(235, 235, 245));
    g.setColorAt(0.12, QColor(150, 220, 255));
    g.setColorAt(0.25, QColor(235, 235, 245));
    g.setColorAt(0.37, QColor(255, 170, 230));
    g.setColorAt(0.50, QColor(235, 235, 245));
    g.setColorAt(0.62, QColor(255, 240, 140));
    g.setColorAt(0.75, QColor(235, 235, 245));
    g.setColorAt(0.87, QColor(160, 255, 180));
    g.setColorAt(1.00, QColor(235, 235, 245));
    fillOutlined(p, schijf, g, inkt, lijn);
    p.setPen(QPen(QColor(120, 120, 140), lijn * 0.6));
    p.setBrush(QColor(200, 205, 215));
    // The ring from radius 7 to 17 is painted over the shimmer, again with the hole left open.
    QPainterPath ring;
    ring.addEllipse(m, 17, 17);
    ring.addEllipse(m, 7, 7);
    ring.setFillRule(Qt::OddEvenFill);
    p.drawPath(ring);
    p.setPen(QPen(inkt, lijn * 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 7, 7);
}

// A cup of coffee on a saucer, with steam.
void koffie(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(130, 140, 160), lijn * 0.8, Qt::SolidLine, Qt::RoundCap));
    // The steam is drawn first, so nothing drawn later hides behind it.
    for (qreal x : {36.0, 52.0}) {
        QPainterPath damp;
        damp.moveTo(x, 28);
        damp.cubicTo(x - 7, 21, x + 7, 15, x, 7);
        p.drawPath(damp);
    }
    QPainterPath schotel;
    schotel.addEllipse(QPointF(48, 86), 42, 9);
    fillOutlined(p, schotel, QColor(240, 240, 245), inkt, lijn * 0.8);
    QPainterPath oor;
    oor.addEllipse(QPointF(76, 56), 14, 12);
    oor.addEllipse(QPointF(76, 56), 7, 5);
    // The handle is a ring with a hole; the cup drawn after it covers its left half and leaves a
    // loop beside the cup.
    oor.setFillRule(Qt::OddEvenFill);
    fillOutlined(p, oor, QColor(215, 40, 50), inkt, lijn * 0.8);
    QPainterPath kop;
    kop.moveTo(14, 36);
    kop.lineTo(82, 36);
    kop.cubicTo(82, 62, 72, 84, 48, 84);
    kop.cubicTo(24, 84, 14, 62, 14, 36);
    QLinearGradient g(14, 0, 82, 0);
    g.setColorAt(0, QColor(235, 60, 65));
    g.setColorAt(1, QColor(185, 20, 35));
    fillOutlined(p, kop, g, inkt, lijn);
    QPainterPath drank;
    // The surface of the coffee is an ellipse centred on the cup's top edge at y 36 to 37, so half
    // of it rises above that straight edge.
    drank.addEllipse(QPointF(48, 37), 32, 6);
    fillOutlined(p, drank, QColor(110, 60, 25), inkt, lijn * 0.7);
    glans(p, QPointF(26, 54), 3, 9, 140);
}

QImage figuur(Figuur f, int grootte)
{
    // Oversample 4 comes on top of the plan scale: for size 41 the plan is scaled by 0.41 and
    // painted into a 164 x 164 image.
    Canvas c(grootte, grootte, 4);
    QPainter& p = c.p();
    // From here on every figure function works in plan units from 0 to 100.
    p.scale(grootte / plan, grootte / plan);
    tegel(p);
    switch (f) {
    case Figuur::Appel: appel(p); break;
    case Figuur::Kuiken: kuiken(p); break;
    case Figuur::Ster: ster(p); break;
    case Figuur::Cd: cd(p); break;
    case Figuur::Sinaas: sinaas(p); break;
    case Figuur::Koffie: koffie(p); break;
    }
    return c.finish();
}

// The blackboard behind the grid: a writing surface in a wooden frame with a chalk tray,
// drawn on the square plan on which the screen shows it, then squeezed into 499 x 352.
// Outside the frame it is transparent.
QImage figuurbord(const QColor& vlak, uint32_t zaad)
{
    const int zijde = 457;
    Canvas c(zijde, zijde, 2);
    QPainter& p = c.p();
    const QColor hout(170, 105, 50);
    // The frame reaches down to y 440 and leaves the bottom for the chalk tray, which starts at y
    // 436 and so overlaps the frame's lower edge.
    const QRectF kader(3, 3, zijde - 6, zijde - 20);
    QLinearGradient hg(kader.topLeft(), kader.bottomRight());
    hg.setColorAt(0, hout.lighter(118));
    hg.setColorAt(1, hout.darker(115));
    fillOutlined(p, roundRect(kader, 8), hg, hout.darker(180), 1.6);
    // One stream feeds the grain and then the smudges, so changing the number of grain lines also
    // moves every smudge; each seed gives one fixed board.
    Rng rng(zaad);
    p.save();
    // The grain lines run from edge to edge and are clipped to the rounded frame, so none cross
    // its corners.
    p.setClipPath(roundRect(kader, 8));
    for (int i = 0; i < 36; ++i) {
        p.setPen(QPen(withAlpha(hout.darker(140), 80), 1.0));
        const qreal y = kader.top() + rng.next() * kader.height();
        p.drawLine(QPointF(kader.left(), y), QPointF(kader.right(), y + rng.range(-3, 3)));
    }
    p.restore();
    // the writing surface lies behind the whole grid (about 22 to 428 both ways)
    const QRectF bord(17, 17, zijde - 34, 418);
    // The light centre is 40 to the left of and 60 above the middle of the surface, and the
    // gradient spreads over a radius of 330.
    QRadialGradient sg(bord.center() + QPointF(-40, -60), 330);
    sg.setColorAt(0, vlak.lighter(120));
    sg.setColorAt(1, vlak.darker(110));
    p.fillRect(bord, sg);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const QPointF m(bord.left() + rng.range(0.1, 0.9) * bord.width(), bord.top() + rng.range(0.1, 0.9) * bord.height());
        QRadialGradient veeg(m, rng.range(30, 70));
        // Each smudge fades from a faint white (alpha 16) to nothing at its edge.
        veeg.setColorAt(0, QColor(255, 255, 255, 16));
        veeg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(veeg);
        p.drawEllipse(m, rng.range(40, 80), rng.range(12, 24));
    }
    p.setPen(QPen(hout.darker(170), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bord);
    // the chalk tray, a little wider than the frame
    const QRectF bak(0.5, zijde - 21, zijde - 1, 18);
    QLinearGradient bg(bak.topLeft(), bak.bottomLeft());
    bg.setColorAt(0, hout.lighter(130));
    bg.setColorAt(1, hout.darker(120));
    fillOutlined(p, roundRect(bak, 4), bg, hout.darker(180), 1.4);
    drawChalk(p, QPointF(300, zijde - 17), -3, 30);
    drawChalk(p, QPointF(340, zijde - 16), 4, 20, QColor(255, 240, 120));
    drawChalk(p, QPointF(368, zijde - 16), -2, 16, QColor(255, 170, 190));
    // The second scaling squeezes the square into the screen's proportions, after finish() has
    // already reduced the oversampling.
    return c.finish().scaled(499, 352, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

// Each figure is drawn three times: at 41 pixels for name.jpg, at 33 for name2.jpg, and again at
// 41 as a stored palette picture numbered 1 to 6 in the order of the figuren table.
void makeCountingArt(Catalogue& cat)
{
    const QString gebruik = QStringLiteral("FIGUURTJES TELLEN, levels a, b and c");
    const struct {
        Figuur f;
        const char* naam;
        const char* toont;
    } figuren[6] = {
        {Figuur::Appel, "appel", "a red apple with a stem and a leaf"},
        {Figuur::Kuiken, "kuiken", "a yellow chick"},
        {Figuur::Ster, "ster", "a golden star"},
        {Figuur::Cd, "cdrom", "a shimmering compact disc"},
        {Figuur::Sinaas, "sinaas", "a round orange with a dimpled peel"},
        {Figuur::Koffie, "koffie", "a red cup of coffee on a saucer, steaming"},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& f = figuren[i];
        // Every description ends in " on pale blue", which matches the ground painted by tegel.
        const QString toont = QString::fromLatin1(f.toont) + QStringLiteral(" on pale blue");
        cat.beeld(QString::fromLatin1(f.naam) + QStringLiteral(".jpg"), figuur(f.f, 41), toont,
                  gebruik + QStringLiteral(": the chosen figure (imgBeeld)"));
        cat.beeld(QString::fromLatin1(f.naam) + QStringLiteral("2.jpg"), figuur(f.f, 33), toont,
                  gebruik + QStringLiteral(": the figures on the grid buttons"));
        cat.stored(QStringLiteral("palet%1.png").arg(i + 1), figuur(f.f, 41), toont,
                   gebruik + QStringLiteral(": palette image img%1").arg(i + 1));
    }
    const struct {
        const char* naam;
        QColor vlak;
        const char* kleur;
    } borden[3] = {
        {"figuurbord_a.png", QColor(40, 110, 60), "green"},
        {"figuurbord_b.png", QColor(30, 110, 115), "teal"},
        {"figuurbord_c.png", QColor(107, 99, 99), "grey"},
    };
    // The boards use the seeds 300 to 302, and the letter of the level is 'a' + i.
    for (int i = 0; i < 3; ++i)
        cat.stored(QString::fromLatin1(borden[i].naam), figuurbord(borden[i].vlak, 300 + i),
                   QStringLiteral("a blackboard with a %1 writing surface in a wooden frame with a chalk tray, drawn "
                                  "square and squeezed; transparent outside the frame")
                       .arg(QString::fromLatin1(borden[i].kleur)),
                   QStringLiteral("FIGUURTJES TELLEN, level %1: Image4 behind the grid").arg(QChar(u'a' + i)));
}

}  // namespace art
