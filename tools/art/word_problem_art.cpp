// The pictures beside the word problems: the teacher with her pointer and red book
// (level a), a blue bird on a branch (level b) and a boy with cap and school bag who
// shows two fingers (level c). All on a transparent ground: on the screen they stand
// behind the buttons and the score.

#include "canvas.h"
#include "catalogue.h"
#include "figures.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Turns an open line into a closed outline of the given width, with round caps and joins.
// simplified() merges the places where the stroke overlaps itself, so fillOutlined traces one
// outer edge without inner seams.
QPainterPath stroke(const QPainterPath& line, qreal width) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(line).simplified();
}

// Produces a straight rod from a to b with rounded ends, the same width along its length.
QPainterPath segment(QPointF a, QPointF b, qreal width) {
    QPainterPath line(a);
    line.lineTo(b);
    return stroke(line, width);
}

// A book seen from the front, slightly turned: cover, a strip of pages, a title band.
void drawBook(QPainter& p, QPointF centre, qreal w, qreal h, qreal angle, QColor cover) {
    // The book is drawn in a frame moved to centre and turned by angle degrees, so r is centred on
    // the origin. save and restore keep that transform away from the caller.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-w / 2, -h / 2, w, h);
    // The page block is the cover rectangle shifted 6% of w right and 4% of h down, so a strip of
    // pages shows below and to the right of the cover drawn next.
    fillOutlined(p, roundRect(r.adjusted(w * 0.06, h * 0.04, w * 0.06, h * 0.04), 2), QColor(250, 246, 230),
                 QColor(160, 150, 130), 0.9);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, cover.darker(120));
    g.setColorAt(0.15, cover);
    g.setColorAt(1, cover.lighter(112));
    fillOutlined(p, roundRect(r, 2.5), g, cover.darker(165), 1.1);
    // The darker spine strip lies at 8% of the width, is 6% wide and runs the full height.
    p.fillRect(QRectF(r.left() + w * 0.08, r.top(), w * 0.06, h), cover.darker(135));
    fillOutlined(p, roundRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.22, w * 0.56, h * 0.18), 1.5),
                 QColor(255, 236, 150), QColor(190, 150, 60), 0.7);
    p.setPen(QPen(QColor(190, 150, 60), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The line sits at 31% of the height, the vertical middle of the title band, which spans 22%
    // to 40%.
    p.drawLine(QPointF(r.left() + w * 0.36, r.top() + h * 0.31), QPointF(r.left() + w * 0.76, r.top() + h * 0.31));
    p.restore();
}

// Round glasses over the eyes of a head drawn by drawHead (no tilt).
void drawGlasses(QPainter& p, const Pose& pose, QColor frame) {
    // All sizes scale with the head radius, and the pen never gets thinner than 1.2. The lenses
    // sit at ±0.36r and end at 0.12r and 0.6r from the middle. That is where the bridge starts and
    // where the side arms begin.
    const qreal r = pose.headR;
    p.save();
    p.translate(pose.head);
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(QPen(frame, qMax<qreal>(1.2, r * 0.08)));
    for (int side = -1; side <= 1; side += 2) p.drawEllipse(QPointF(side * r * 0.36, r * 0.08), r * 0.24, r * 0.22);
    p.setBrush(Qt::NoBrush);
    QPainterPath bridge(QPointF(-r * 0.12, r * 0.04));
    bridge.quadTo(0, -r * 0.04, r * 0.12, r * 0.04);
    p.drawPath(bridge);
    p.drawLine(QPointF(-r * 0.6, r * 0.04), QPointF(-r * 0.9, -r * 0.02));
    p.drawLine(QPointF(r * 0.6, r * 0.04), QPointF(r * 0.9, -r * 0.02));
    p.restore();
}

// Drawing order sets the layering. The shadow and bun come first, then the legs, then the skirt
// over the thighs, then the torso over the waistband. The book comes next, then one arm over the
// book, then the pointer, then the other arm over the pointer, then the head and glasses.
QImage teacher() {
    const int w = 239, h = 215;
    Canvas c(w, h, 3);
    QPainter& p = c.p();

    Outfit o;
    o.skin = QColor(252, 212, 180);
    o.hair = QColor(150, 72, 36);
    o.shirt = QColor(120, 84, 200);
    o.trousers = QColor(40, 150, 150);  // the skirt
    o.shoes = QColor(150, 40, 60);
    o.hairStyle = HairStyle::Curly;

    Pose k;
    k.headR = 21;
    k.head = QPointF(124, 36);
    k.neck = QPointF(124, 61);
    k.hip = QPointF(125, 136);
    k.shoulderW = 50;
    k.hipW = 42;
    k.lElbow = QPointF(90, 78);
    k.lHand = QPointF(70, 56);
    k.rElbow = QPointF(158, 106);
    k.rHand = QPointF(150, 124);
    k.lKnee = QPointF(116, 174);
    k.lFoot = QPointF(112, 205);
    k.rKnee = QPointF(136, 174);
    k.rFoot = QPointF(140, 205);
    k.lookX = -0.8;
    k.lookY = -0.3;

    // soft shadow on the floor
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30, 45));
    p.drawEllipse(QPointF(126, 208), 40, 5);

    // the bun behind her head
    QPainterPath bun;
    bun.addEllipse(QPointF(k.head.x() + 4, k.head.y() - k.headR * 1.05), k.headR * 0.5, k.headR * 0.42);
    fillOutlined(p, bun, o.hair, o.hair.darker(150), 1.1);

    // bare legs under a skirt down to the knees
    Outfit legs = o;
    legs.skirt = false;
    legs.trousers = o.skin;
    drawLegs(p, k, legs);
    QPainterPath skirt;
    // The skirt runs from a waist 42 wide, 14 above the hip, out to 78 wide at 36 below. The hem's
    // control point dips to 45 below for a curved edge.
    skirt.moveTo(k.hip.x() - 21, k.hip.y() - 14);
    skirt.lineTo(k.hip.x() + 21, k.hip.y() - 14);
    skirt.quadTo(k.hip.x() + 33, k.hip.y() + 14, k.hip.x() + 39, k.hip.y() + 36);
    skirt.quadTo(k.hip.x(), k.hip.y() + 45, k.hip.x() - 39, k.hip.y() + 36);
    skirt.quadTo(k.hip.x() - 33, k.hip.y() + 14, k.hip.x() - 21, k.hip.y() - 14);
    fillOutlined(p, skirt, o.trousers, o.trousers.darker(150), 1.2);
    p.setPen(QPen(o.trousers.darker(125), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Each pleat starts at 60% of its hem offset, so the three lines fan outward towards the hem.
    for (qreal dx : {-14.0, 0.0, 14.0})
        p.drawLine(QPointF(k.hip.x() + dx * 0.6, k.hip.y() - 4), QPointF(k.hip.x() + dx, k.hip.y() + 36));

    drawTorso(p, k, o);
    // a white collar and three buttons on the blouse
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150));
    // The three buttons sit 16, 34 and 52 px below the neck, 1 px right of its centre.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(k.neck.x() + 1, k.neck.y() + 16 + i * 18), 2.2, 2.2);

    // the red book against her side, held by her hand
    drawBook(p, QPointF(161, 116), 30, 40, 8, QColor(214, 40, 44));
    drawArm(p, k, o, false);

    // the pointer in her raised hand, up to the corner
    const QPointF tip(14, 10);
    // pointAt(1.18) extends the line from the tip through the hand 18% further. With tip (14,10)
    // and hand (70,56) the butt lands at about (80.08,64.28), so the rod sticks out past the fist.
    const QPointF butt = QLineF(tip, k.lHand).pointAt(1.18);
    fillOutlined(p, segment(butt, tip, 4.2), QColor(196, 140, 80), QColor(120, 80, 40), 1.0);
    // The dark tip covers the first 8% of the rod from the tip, about 6.8 px here. It is slightly
    // wider than the rod, so it caps it cleanly.
    fillOutlined(p, segment(QLineF(tip, butt).pointAt(0.08), tip, 4.6), QColor(60, 60, 70), QColor(30, 30, 40), 0.9);
    // This arm is drawn after the pointer, so its hand covers the rod where the rod passes through
    // it.
    drawArm(p, k, o, true);

    drawHead(p, k, o, Mood::Happy);
    drawGlasses(p, k, QColor(50, 40, 90));
    return c.finish();
}

// Drawing order sets the layering. The branch, leaves, tail and feet come first, and the body is
// drawn over their roots. The belly, tuft, wing, eye, cheek, beak and notes follow on top of it.
QImage bird() {
    const int w = 207, h = 183;
    Canvas c(w, h, 3);
    QPainter& p = c.p();

    // the branch, with a twig and leaves
    const QColor bark(140, 92, 52), barkLine(92, 58, 30);
    QPainterPath branch(QPointF(-4, 150));
    // The branch starts at x -4 and ends at 211, past both edges of the 207-wide canvas, so it
    // runs off the picture on both sides.
    branch.cubicTo(QPointF(60, 140), QPointF(130, 146), QPointF(211, 128));
    fillOutlined(p, stroke(branch, 11), bark, barkLine, 1.3);
    QPainterPath twig(QPointF(160, 138));
    twig.quadTo(QPointF(176, 154), QPointF(196, 162));
    fillOutlined(p, stroke(twig, 5), bark, barkLine, 1.1);
    p.setPen(QPen(bark.lighter(130), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 146), QPointF(44, 144));
    p.drawLine(QPointF(150, 138), QPointF(176, 133));
    // Each leaf is drawn in a frame moved to its base and turned by angle, so it points along +x
    // for len. The quadratic control points at ±0.32 len give a largest half-width of 0.16 len.
    // The midrib runs from 10% to 85% of the length.
    const auto leaf = [&](QPointF base, qreal angle, qreal len, QColor col) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        QPainterPath l(QPointF(0, 0));
        l.quadTo(QPointF(len * 0.5, -len * 0.32), QPointF(len, 0));
        l.quadTo(QPointF(len * 0.5, len * 0.32), QPointF(0, 0));
        fillOutlined(p, l, col, col.darker(150), 1.0);
        p.setPen(QPen(col.darker(135), 0.9));
        p.drawLine(QPointF(len * 0.1, 0), QPointF(len * 0.85, 0));
        p.restore();
    };
    leaf(QPointF(26, 146), 120, 26, QColor(110, 190, 80));
    leaf(QPointF(40, 144), 200, 24, QColor(90, 175, 70));
    leaf(QPointF(186, 158), 60, 22, QColor(110, 190, 80));
    leaf(QPointF(196, 162), -20, 22, QColor(90, 175, 70));
    leaf(QPointF(176, 134), -70, 24, QColor(120, 200, 90));

    const QColor blue(50, 120, 220), blueLine(24, 64, 140);
    // tail feathers behind the body
    for (int i = 0; i < 3; ++i) {
        QPainterPath f(QPointF(70, 112));
        // The three feathers use 150, 164 and 178 degrees. The sine term is negated and then
        // shifted down by 26. At 150 degrees the end is near (24.97,118), and at 178 degrees near
        // (18.03,136.6).
        const qreal a = qDegreesToRadians(150.0 + i * 14.0);
        const QPointF end(70 + qCos(a) * 52, 112 + qSin(a) * -40 + 26);
        f.quadTo(QLineF(QPointF(70, 112), end).pointAt(0.5) + QPointF(0, -10), end);
        // Each feather is 2 px narrower and somewhat darker than the one before, from width 14
        // down to 10.
        fillOutlined(p, stroke(f, 14 - i * 2), blue.darker(115 + i * 8), blueLine, 1.1);
    }
    // feet on the branch
    p.setPen(QPen(QColor(230, 130, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The legs run from y 124 to 140 and then split into two toes. The body, whose bottom edge is
    // at y 132, is drawn later and covers their tops.
    for (qreal x : {96.0, 116.0}) {
        p.drawLine(QPointF(x, 124), QPointF(x, 140));
        p.drawLine(QPointF(x, 140), QPointF(x - 6, 145));
        p.drawLine(QPointF(x, 140), QPointF(x + 6, 145));
    }
    // the round body and head in one
    QPainterPath body;
    body.addEllipse(QPointF(106, 88), 48, 44);
    QRadialGradient bg(QPointF(96, 70), 64);
    bg.setColorAt(0, blue.lighter(135));
    bg.setColorAt(1, blue);
    fillOutlined(p, body, bg, blueLine, 1.6);
    // the light belly
    QPainterPath belly;
    belly.addEllipse(QPointF(118, 106), 28, 22);
    p.save();
    // The clip trims whatever part of the belly ellipse crosses the body's edge, so the belly
    // stays inside the outline.
    p.setClipPath(body);
    fillOutlined(p, belly, QColor(225, 240, 255), QColor(150, 190, 235), 1.0);
    p.restore();
    // a tuft on top
    QPainterPath tuft(QPointF(104, 46));
    tuft.quadTo(QPointF(100, 28), QPointF(112, 24));
    tuft.quadTo(QPointF(108, 34), QPointF(116, 46));
    tuft.closeSubpath();
    fillOutlined(p, tuft, blue, blueLine, 1.2);
    // the wing
    QPainterPath wing(QPointF(72, 80));
    wing.cubicTo(QPointF(80, 64), QPointF(112, 80), QPointF(108, 108));
    wing.cubicTo(QPointF(96, 116), QPointF(74, 106), QPointF(72, 80));
    fillOutlined(p, wing, blue.darker(125), blueLine, 1.3);
    p.setPen(QPen(blue.darker(150), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(82, 88), QPointF(100, 100));
    p.drawLine(QPointF(80, 96), QPointF(96, 106));
    // eye and shine
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The eye is built in layers: a white ball, then a dark pupil shifted towards the beak, then a
    // small shine.
    p.drawEllipse(QPointF(128, 72), 11, 12);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(131, 73), 6.5, 7.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(133, 70), 2.4, 2.4);
    // cheek
    p.setBrush(QColor(255, 130, 150, 120));
    p.drawEllipse(QPointF(136, 90), 7, 4.5);
    // the beak, open in a little song
    QPainterPath upper(QPointF(146, 78));
    upper.quadTo(QPointF(166, 80), QPointF(174, 88));
    upper.lineTo(QPointF(148, 90));
    upper.closeSubpath();
    QPainterPath lower(QPointF(148, 91));
    lower.lineTo(QPointF(168, 94));
    lower.quadTo(QPointF(158, 101), QPointF(146, 98));
    lower.closeSubpath();
    // The lower half of the beak is drawn first so the upper half overlaps it where they meet.
    fillOutlined(p, lower, QColor(240, 150, 40), QColor(170, 90, 20), 1.1);
    fillOutlined(p, upper, QColor(255, 180, 50), QColor(170, 90, 20), 1.1);
    // two notes of its song
    p.setPen(QPen(QColor(230, 60, 120), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(230, 60, 120));
    // Each note is a filled head with a stem drawn in the same colour. Only the first note has the
    // short flag.
    p.drawEllipse(QPointF(180, 56), 4.5, 3.5);
    p.drawLine(QPointF(184, 56), QPointF(184, 38));
    p.drawLine(QPointF(184, 38), QPointF(192, 42));
    p.setPen(QPen(QColor(60, 170, 90), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(60, 170, 90));
    p.drawEllipse(QPointF(164, 30), 4.0, 3.2);
    p.drawLine(QPointF(168, 30), QPointF(168, 14));
    return c.finish();
}

// A hand showing two fingers (a V), seen from the palm side, pointing up.
void drawTwoFingers(QPainter& p, QPointF palm, qreal r, const Outfit& o) {
    // The outline width scales with r but never goes below 0.9.
    const QColor line = o.skin.darker(145);
    const qreal lw = qMax<qreal>(0.9, r * 0.14);
    // The finger bases sit ±0.35r sideways and 0.4r above the palm centre. Subtracting 90 makes 0
    // degrees point straight up, so the fingers lean 14 degrees left and 12 degrees right. Each is
    // 1.55r long and 0.62r thick.
    for (qreal angle : {-14.0, 12.0}) {
        const QPointF base = palm + QPointF(angle < 0 ? -r * 0.35 : r * 0.35, -r * 0.4);
        const qreal a = qDegreesToRadians(angle - 90);
        const QPointF end = base + QPointF(qCos(a), qSin(a)) * r * 1.55;
        fillOutlined(p, segment(base, end, r * 0.62), o.skin, line, lw);
    }
    QPainterPath hand;
    // The palm is drawn after the fingers and covers their bases. The thumb comes last so it lies
    // across the palm.
    hand.addEllipse(palm, r * 0.9, r * 0.82);
    fillOutlined(p, hand, o.skin, line, lw);
    // the thumb folded over the other fingers
    fillOutlined(p, segment(palm + QPointF(-r * 0.75, r * 0.1), palm + QPointF(r * 0.1, -r * 0.05), r * 0.5), o.skin,
                 line, lw);
}

// Drawing order sets the layering. The bag comes first, behind the torso, and the straps go over
// the torso. Then come one arm, the raised arm and its hand, the head and finally the cap. The hip
// lies at y 150, below the 135-high canvas, so the torso runs off the bottom edge.
QImage boyWithSchoolBag() {
    const int w = 191, h = 135;
    Canvas c(w, h, 3);
    QPainter& p = c.p();

    Outfit o;
    o.skin = QColor(240, 196, 150);
    o.hair = QColor(70, 45, 25);
    o.shirt = QColor(60, 170, 90);
    o.hairStyle = HairStyle::Short;

    Pose k;
    k.headR = 25;
    k.head = QPointF(96, 42);
    k.neck = QPointF(96, 70);
    k.hip = QPointF(98, 150);
    k.shoulderW = 62;
    k.hipW = 54;
    k.lElbow = QPointF(50, 90);
    k.lHand = QPointF(42, 58);
    k.rElbow = QPointF(136, 108);
    k.rHand = QPointF(128, 128);
    k.lookX = -0.4;

    // the school bag on his back, showing beside him
    const QColor bag(40, 110, 210), bagLine(20, 60, 130);
    // The bag body comes first, then a lighter flap over its top, a yellow clasp, and a darker
    // front pocket lower down.
    fillOutlined(p, roundRect(QRectF(112, 64, 62, 66), 9), bag, bagLine, 1.4);
    fillOutlined(p, roundRect(QRectF(118, 64, 56, 30), 8), bag.lighter(120), bagLine, 1.2);
    fillOutlined(p, roundRect(QRectF(150, 86, 10, 12), 2), QColor(255, 210, 60), QColor(170, 130, 20), 1.0);
    fillOutlined(p, roundRect(QRectF(126, 104, 40, 18), 4), bag.darker(115), bagLine, 1.0);
    // a little star sticker on the flap
    fillOutlined(p, starPath(QPointF(132, 78), 6, 2.6), QColor(255, 220, 60), QColor(200, 150, 20), 0.8);

    drawTorso(p, k, o);
    // the straps over both shoulders
    const QColor strap = bag.darker(120);
    for (int side = -1; side <= 1; side += 2) {
        // Each strap starts 18 px to one side of the neck and curves slightly outward before
        // ending 70 px lower.
        QPainterPath s(QPointF(k.neck.x() + side * 18, k.neck.y() + 2));
        s.quadTo(QPointF(k.neck.x() + side * 22, k.neck.y() + 30), QPointF(k.neck.x() + side * 20, k.neck.y() + 70));
        fillOutlined(p, stroke(s, 8), strap, bagLine, 1.1);
    }
    drawArm(p, k, o, false);

    // the raised arm, its hand showing two fingers
    Pose raised = k;
    // The raised arm stops 85% of the way from elbow to hand. Here that is (43.2,62.8), short of
    // k.lHand, where drawTwoFingers then draws the hand over the arm's end.
    raised.lHand = QLineF(k.lElbow, k.lHand).pointAt(0.85);
    drawArm(p, raised, o, true);
    drawTwoFingers(p, k.lHand, limbWidth(k) * 0.7, o);

    drawHead(p, k, o, Mood::Happy);
    // the cap: a red dome with a visor over the forehead
    p.save();
    // The cap is drawn in the head's own frame, with sizes in head radii.
    p.translate(k.head);
    const qreal r = k.headR;
    const QColor cap(220, 46, 46), capLine(140, 24, 24);
    QPainterPath dome;
    dome.moveTo(-r * 1.02, -r * 0.3);
    // Both control points sit at -1.95r, so the dome's peak reaches about -1.54r. That is where
    // the seam line starts and the button sits.
    dome.cubicTo(-r * 1.1, -r * 1.95, r * 1.1, -r * 1.95, r * 1.02, -r * 0.3);
    dome.closeSubpath();
    fillOutlined(p, dome, cap, capLine, 1.3);
    p.setPen(QPen(cap.darker(125), 1.0));
    p.drawLine(QPointF(0, -r * 1.5), QPointF(0, -r * 0.32));
    QPainterPath visor;
    // The visor reaches further out on the left (-1.12r) than on the right (0.3r), so it sticks
    // out to one side.
    visor.moveTo(-r * 1.0, -r * 0.34);
    visor.quadTo(-r * 0.2, -r * 0.5, r * 0.3, -r * 0.3);
    visor.quadTo(-r * 0.1, -r * 0.02, -r * 1.12, -r * 0.14);
    visor.closeSubpath();
    fillOutlined(p, visor, cap.darker(112), capLine, 1.2);
    QPainterPath button;
    button.addEllipse(QPointF(0, -r * 1.53), r * 0.1, r * 0.07);
    fillOutlined(p, button, cap.lighter(130), capLine, 0.9);
    p.restore();
    return c.finish();
}

}  // namespace

// The three pictures are drawn one after another, and each is passed to stored together with its
// file name and two descriptive strings.
void makeWordProblemArt(Catalogue& cat) {
    cat.stored(QStringLiteral("juf.png"), teacher(),
               QStringLiteral("a cartoon teacher with glasses and her hair in a bun, a pointer raised in one hand and a "
                              "red book in the other; transparent ground"),
               QStringLiteral("`pic1` of `frmKwabo12`"));
    cat.stored(QStringLiteral("vogel.png"), bird(),
               QStringLiteral("a round blue bird singing on a leafy branch, two music notes; transparent ground"),
               QStringLiteral("`pic1` of `frmKwabo12b`"));
    cat.stored(QStringLiteral("boekentas.png"), boyWithSchoolBag(),
               QStringLiteral("a cartoon boy in a red cap with a blue school bag on his back, showing two fingers; "
                              "transparent ground"),
               QStringLiteral("`pic1` of `frmKwabo12c`"));
}

}  // namespace art
