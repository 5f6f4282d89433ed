// Pictures of the worksheet maker "ZELF OEFENBLAADJES MAKEN": the child proudly holding
// up a printed sheet of sums.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {
namespace {

const QColor kInk(50, 50, 70);

// A printed worksheet: a white page with a header line and four sums, two of them ticked.
void worksheet(QPainter& p, const QRectF& page, qreal turnDegrees) {
    // The translate and rotate turn the page about its own centre; restore at the end undoes them
    // and the pen, brush and font changes, so later drawing is unaffected.
    p.save();
    p.translate(page.center());
    p.rotate(turnDegrees);
    // After the translate, the page is laid out around the origin, so every coordinate below is
    // relative to its centre.
    const QRectF r(-page.width() / 2, -page.height() / 2, page.width(), page.height());
    QPainterPath sheet = roundRect(r, 4);
    dropShadow(p, sheet, QPointF(4, 5), QColor(150, 90, 40, 70));
    fillOutlined(p, sheet, Qt::white, QColor(170, 170, 190), 1.4);
    // a folded corner
    QPainterPath fold;
    // The fold is a 16 by 16 triangle in the top-right corner. The dotted name line stops 24 short
    // of the right edge, so it ends before the fold.
    fold.moveTo(r.right() - 16, r.top());
    fold.lineTo(r.right(), r.top() + 16);
    fold.lineTo(r.right() - 16, r.top() + 16);
    fold.closeSubpath();
    fillOutlined(p, fold, QColor(228, 228, 240), QColor(170, 170, 190), 1.0);

    // the name line and the heading
    p.setPen(QPen(QColor(150, 150, 170), 1.4, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 12, r.top() + 18), QPointF(r.right() - 24, r.top() + 18));
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The heading runs to 55% of the width. On a 150-wide page it ends 82.5 from the left, leaving
    // room for the star at 112.
    p.drawLine(QPointF(r.left() + 12, r.top() + 34), QPointF(r.left() + r.width() * 0.55, r.top() + 34));

    const struct {
        const char* sum;
        bool ticked;
    } rows[] = {{"3 + 4 = 7", true}, {"9 - 5 = 4", true}, {"2 x 6 = ...", false}, {"8 : 2 = ...", false}};
    QFont f = sans(15, true);
    p.setFont(f);
    // Text baselines fall at 58, 85, 112 and 139 below the top, which fits the 150-high page drawn
    // here.
    qreal y = r.top() + 58;
    for (const auto& row : rows) {
        p.setPen(kInk);
        p.drawText(QPointF(r.left() + 14, y), QString::fromLatin1(row.sum));
        if (row.ticked) {
            QPainterPath tick;
            // The tick spans from 15 above to 1 above the baseline, so it lines up with its sum's
            // text.
            tick.moveTo(r.right() - 26, y - 7);
            tick.lineTo(r.right() - 20, y - 1);
            tick.lineTo(r.right() - 9, y - 15);
            p.setPen(QPen(QColor(40, 170, 70), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick is an open path, so no brush is set. The star below sets its own brush.
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        y += 27;
    }
    // a gold star sticker beside the heading
    QPainterPath star = starPath(QPointF(r.right() - 38, r.top() + 30), 11, 5, 5, -8);
    p.setPen(QPen(QColor(200, 130, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(star);
    p.restore();
}

QImage kidWithSheet() {
    const int w = 400, h = 435;
    Canvas c(w, h, 2);
    QPainter& p = c.p();

    // a light warm ground with soft round spots, to sit well on the peach screen
    QRadialGradient ground(QPointF(220, 190), 330);
    ground.setColorAt(0, QColor(255, 251, 240));
    ground.setColorAt(1, QColor(255, 232, 204));
    p.fillRect(QRectF(0, 0, w, h), ground);
    Rng rng(17);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // The three colours take turns by i % 3, so the 26 spots split 9, 9 and 8.
        const QColor spot = i % 3 == 0 ? QColor(255, 200, 150, 90) : i % 3 == 1 ? QColor(180, 220, 255, 90)
                                                                               : QColor(200, 240, 190, 90);
        p.setBrush(spot);
        const qreal r = rng.range(4, 11);
        // Spot centres stay at y ≤ h - 70 = 365, above the grass, which starts near y 380–398.
        p.drawEllipse(QPointF(rng.range(10, w - 10), rng.range(10, h - 70)), r, r);
    }
    // the floor
    QLinearGradient floor(0, 392, 0, h);
    floor.setColorAt(0, QColor(190, 225, 150));
    floor.setColorAt(1, QColor(150, 200, 110));
    QPainterPath grass;
    grass.moveTo(0, 396);
    grass.quadTo(w * 0.5, 380, w, 398);
    grass.lineTo(w, h);
    grass.lineTo(0, h);
    grass.closeSubpath();
    fillOutlined(p, grass, floor, QColor(120, 175, 90), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 60, 60));
    // The flat shadow is centred between the feet at x 228 and 284, just below their y of 404.
    p.drawEllipse(QPointF(252, 412), 74, 9);

    Outfit o;
    o.skin = QColor(240, 196, 150);
    o.hair = QColor(60, 40, 30);
    o.shirt = QColor(60, 175, 95);
    o.stripe = QColor(255, 255, 255);
    o.trousers = QColor(240, 150, 40);
    o.shoes = QColor(200, 60, 60);
    o.hairStyle = HairStyle::Curly;
    Pose k;
    k.headR = 50;
    k.head = QPointF(250, 170);
    k.neck = QPointF(252, 218);
    k.hip = QPointF(254, 320);
    k.shoulderW = 84;
    k.hipW = 70;
    k.lElbow = QPointF(170, 196);
    k.lHand = QPointF(138, 150);
    k.rElbow = QPointF(318, 292);
    k.rHand = QPointF(334, 250);
    k.lKnee = QPointF(236, 362);
    k.lFoot = QPointF(228, 404);
    k.rKnee = QPointF(274, 362);
    k.rFoot = QPointF(284, 404);
    k.lookX = -0.6;
    k.lookY = -0.3;
    k.tilt = -8;
    // The drawing order sets the overlap. The pencil comes before the hand at k.rHand, so that
    // hand covers it. The other arm goes over the head, and the sheet over that arm.
    drawLegs(p, k, o);
    drawTorso(p, k, o);
    drawArm(p, k, o, false);
    drawPencil(p, QPointF(344, 200), 98, 78);
    drawHand(p, k.rHand, limbWidth(k) * 0.62, o);
    drawHead(p, k, o, Mood::Happy);
    drawArm(p, k, o, true);
    worksheet(p, QRectF(28, 20, 150, 150), -7);
    // This hand is drawn after the sheet so it lies on the page. The point (138, 150) falls inside
    // the sheet's box of x 28–178 and y 20–170.
    drawHand(p, k.lHand, limbWidth(k) * 0.62, o);

    // a little sparkle of pride
    for (const QPointF at : {QPointF(196, 40), QPointF(214, 70), QPointF(360, 120)}) {
        // The pen is cleared on every pass because nothing after the loop relies on it.
        QPainterPath s = starPath(at, 8, 3, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(s);
    }
    return c.finish();
}

}  // namespace

void makeGeneratorArt(Catalogue& cat) {
    GifOptions smooth;
    smooth.dither = true;
    // The 6000 × 6525 twip target has the same aspect as the 400 × 435 canvas (6000·435 =
    // 6525·400), so the stretch does not distort the picture.
    cat.beeld(QStringLiteral("kwabokind.gif"), kidWithSheet(),
              QStringLiteral("a cheerful boy holding up a printed sheet of sums, a pencil in his other hand, on a light warm ground"),
              QStringLiteral("`pic1` of `frmGenerator` (stretched over 6000 x 6525 twips)"), smooth);
}

}  // namespace art
