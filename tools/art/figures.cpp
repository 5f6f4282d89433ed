/*
 * Draws cartoon children and small props with QPainter, building each shape as a QPainterPath and
 * handing it to fillOutlined with a fill and a darker outline colour. A Pose supplies joint points
 * and sizes in picture coordinates, and an Outfit supplies colours and hair style. Every part
 * scales from pose.headR through limbWidth and lineW, so one set of proportions serves any size.
 * Parts paint over one another, so call order decides what is in front: drawKid paints legs,
 * torso, both arms, then head, and scenes can call the parts one by one to put objects between
 * them. Functions that change the transform, pen or clip wrap the change in save and restore.
 */
#include "figures.h"

#include "canvas.h"

#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

namespace art {
namespace {

// Turns a polyline through pts into a filled outline of the given width. The points are joined
// with lines, a stroker with round caps and joins builds the thick shape, and simplified merges
// the overlaps at the joints into a single outline. An empty pts gives an empty path.
QPainterPath limbPath(std::initializer_list<QPointF> pts, qreal width) {
    QPainterPath line;
    // The first point starts the subpath with moveTo, and every later point continues it with
    // lineTo.
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            line.moveTo(pt);
        else
            line.lineTo(pt);
        first = false;
    }
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(line).simplified();
}

// Outline width grows with the head but never drops below 0.9. A headR of 30 gives 1.65, while a
// headR of 10 gives 0.55, which is raised to 0.9.
qreal lineW(const Pose& pose) { return qMax<qreal>(0.9, pose.headR * 0.055); }

// Shoulder joint for one arm. It sits half the shoulder width out from the neck, pulled back in by
// 0.45 limb widths so the sleeve's round end stays within the torso, and 0.55 limb widths below
// the neck. With the defaults shoulderW 44 and headR 30 (limb 12.6), that is 16.33 to each side
// and 6.93 down.
QPointF shoulder(const Pose& pose, bool left) {
    const qreal dx = pose.shoulderW / 2 - limbWidth(pose) * 0.45;
    return QPointF(pose.neck.x() + (left ? -dx : dx), pose.neck.y() + limbWidth(pose) * 0.55);
}

}  // namespace

// Limb thickness is 0.42 of the head radius, which is 12.6 for the default headR of 30; arms,
// hands, legs and shoes all scale from it.
qreal limbWidth(const Pose& pose) { return pose.headR * 0.42; }

void drawLegs(QPainter& p, const Pose& pose, const Outfit& o) {
    // Legs are 10% thicker than arms.
    const qreal w = limbWidth(pose) * 1.1;
    const qreal lw = lineW(pose);
    // Each leg starts a quarter of hipW to the side of the hip centre and 0.3 w above it, so the
    // torso or skirt painted later hides the leg's round top.
    const QPointF lh(pose.hip.x() - pose.hipW * 0.25, pose.hip.y() - w * 0.3);
    const QPointF rh(pose.hip.x() + pose.hipW * 0.25, pose.hip.y() - w * 0.3);
    // Under a skirt the legs are bare and take the skin colour, and the trousers colour moves to
    // the skirt.
    const QColor legColour = o.skirt ? o.skin : o.trousers;
    for (int side = 0; side < 2; ++side) {
        const QPointF hip = side == 0 ? lh : rh;
        const QPointF knee = side == 0 ? pose.lKnee : pose.rKnee;
        const QPointF foot = side == 0 ? pose.lFoot : pose.rFoot;
        // shoe first, so the leg covers its back
        const qreal dir = (foot.x() >= pose.hip.x()) ? 1 : -1;
        QPainterPath shoe;
        shoe.addEllipse(QPointF(foot.x() + dir * w * 0.35, foot.y() + w * 0.05), w * 0.85, w * 0.5);
        // Bare legs under a skirt are drawn at 0.8 w instead of the full trouser width.
        fillOutlined(p, limbPath({hip, knee, foot}, o.skirt ? w * 0.8 : w), legColour, legColour.darker(150), lw);
        if (o.skirt) {
            // socks
            QPainterPath sock = limbPath({QLineF(knee, foot).pointAt(0.55), foot}, w * 0.85);
            fillOutlined(p, sock, Qt::white, QColor(170, 170, 190), lw);
        }
        // The shoe is filled after the leg and any sock, so it lies over the foot end of the leg.
        fillOutlined(p, shoe, o.shoes, o.shoes.darker(160), lw);
    }
    // The skirt is painted after both legs so it covers their tops. It is a trapezoid that is hipW
    // wide at 0.8 w above the hip and 1.7 hipW wide at 1.1 w below it, with a hem that bows down
    // to 1.4 w below the hip.
    if (o.skirt) {
        QPainterPath skirt;
        const qreal top = pose.hip.y() - w * 0.8;
        skirt.moveTo(pose.hip.x() - pose.hipW * 0.5, top);
        skirt.lineTo(pose.hip.x() + pose.hipW * 0.5, top);
        skirt.lineTo(pose.hip.x() + pose.hipW * 0.85, pose.hip.y() + w * 1.1);
        skirt.quadTo(pose.hip.x(), pose.hip.y() + w * 1.4, pose.hip.x() - pose.hipW * 0.85, pose.hip.y() + w * 1.1);
        skirt.closeSubpath();
        fillOutlined(p, skirt, o.trousers, o.trousers.darker(150), lw);
    }
}

// The torso runs from shoulderW wide at the neck to hipW wide at the hip. Rounded shoulders curve
// out from 0.2 sw either side of the neck, and the hem dips hipW times 0.12 below the hip. Neck
// and hip may differ in x, so the body can lean.
void drawTorso(QPainter& p, const Pose& pose, const Outfit& o) {
    const qreal sw = pose.shoulderW, hw = pose.hipW;
    const qreal nx = pose.neck.x(), ny = pose.neck.y(), hx = pose.hip.x(), hy = pose.hip.y();
    QPainterPath t;
    t.moveTo(nx - sw * 0.2, ny);
    t.quadTo(nx - sw / 2, ny, nx - sw / 2, ny + sw * 0.3);
    t.lineTo(hx - hw / 2, hy);
    t.quadTo(hx, hy + hw * 0.12, hx + hw / 2, hy);
    t.lineTo(nx + sw / 2, ny + sw * 0.3);
    t.quadTo(nx + sw / 2, ny, nx + sw * 0.2, ny);
    t.closeSubpath();
    const qreal lw = lineW(pose);
    // neck
    QPainterPath neck;
    // The neck is 0.36 headR wide and reaches 0.35 headR above the neck point, into where the head
    // will be painted. It is filled before the shirt so the shirt covers its bottom.
    neck.addRoundedRect(QRectF(nx - pose.headR * 0.18, ny - pose.headR * 0.35, pose.headR * 0.36, pose.headR * 0.5),
                        pose.headR * 0.1, pose.headR * 0.1);
    fillOutlined(p, neck, o.skin, o.skin.darker(140), lw);
    fillOutlined(p, t, o.shirt, o.shirt.darker(150), lw);
    // An invalid stripe colour, which is the Outfit default, leaves the shirt plain.
    if (o.stripe.isValid()) {
        p.save();
        // Clipping to the torso keeps the stripes inside the shirt. The rectangles start at nx -
        // sw and are widened by twice the neck-to-hip x offset, so a leaning torso is still
        // crossed from edge to edge.
        p.setClipPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(o.stripe);
        // The neck-to-hip height is cut into five bands, and bands 1 and 3 are painted, each 0.8
        // of a band tall. For neck y 220 and hip y 304 the band is 16.8, giving stripes at y 236.8
        // and 270.4 that are 13.44 tall.
        const qreal band = (hy - ny) / 5.0;
        for (int i = 1; i < 5; i += 2) p.drawRect(QRectF(nx - sw, ny + band * i, sw * 2 + qAbs(hx - nx) * 2, band * 0.8));
        p.restore();
        // The stripes paint over the shirt outline, so the outline is stroked again on top of
        // them.
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(o.shirt.darker(150), lw));
        p.drawPath(t);
        p.restore();
    }
    // round collar
    QPainterPath collar;
    // The collar curves from 0.32 headR left of the neck to 0.32 headR right of it, dipping 0.38
    // headR, and starts 0.5 below ny so it sits on the shirt. It is stroked in a lighter shirt
    // colour at 1.6 line widths.
    collar.moveTo(nx - pose.headR * 0.32, ny + 0.5);
    collar.quadTo(nx, ny + pose.headR * 0.38, nx + pose.headR * 0.32, ny + 0.5);
    p.save();
    p.setPen(QPen(o.shirt.lighter(140), lw * 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(collar);
    p.restore();
}

// A skin disc of radius r, whose outline is 0.18 r wide and never narrower than 0.9.
void drawHand(QPainter& p, QPointF at, qreal r, const Outfit& o) {
    QPainterPath h;
    h.addEllipse(at, r, r);
    fillOutlined(p, h, o.skin, o.skin.darker(145), qMax<qreal>(0.9, r * 0.18));
}

// The sleeve is a limb path from the computed shoulder through the elbow to the cuff, in the shirt
// colour. The hand disc, 0.62 limb widths across in radius, is painted after it and covers the
// cuff end.
void drawArm(QPainter& p, const Pose& pose, const Outfit& o, bool left) {
    const qreal w = limbWidth(pose);
    const QPointF s = shoulder(pose, left);
    const QPointF e = left ? pose.lElbow : pose.rElbow;
    const QPointF h = left ? pose.lHand : pose.rHand;
    // the sleeve ends a little before the hand
    const QPointF cuff = QLineF(e, h).pointAt(0.82);
    fillOutlined(p, limbPath({s, e, cuff}, w), o.shirt, o.shirt.darker(150), lineW(pose));
    drawHand(p, h, w * 0.62, o);
}

// Draws in a frame centred on pose.head and turned by pose.tilt, so every coordinate below is a
// multiple of r about the head centre, with y growing downward. The final restore undoes the
// frame. Layers go back hair, ears, face, hair cap, shine, eyes and brows, cheeks, nose, then
// mouth.
void drawHead(QPainter& p, const Pose& pose, const Outfit& o, Mood mood) {
    const qreal r = pose.headR;
    const qreal lw = lineW(pose);
    p.save();
    p.translate(pose.head);
    p.rotate(pose.tilt);

    const QColor hairLine = o.hair.darker(150);
    // hair behind the head
    if (o.hairStyle == HairStyle::Pigtails) {
        // side runs -1 then 1, mirroring each piece to the left and the right.
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath tail;
            // The pigtail ellipses sit 1.12 r out, beyond the face edge, so only their outer parts
            // show once the face is painted over them.
            tail.addEllipse(QPointF(side * r * 1.12, r * 0.22), r * 0.36, r * 0.5);
            fillOutlined(p, tail, o.hair, hairLine, lw);
            QPainterPath bow;
            // A bow is two triangles that meet at b and point apart by 0.22 r, set above the
            // pigtail.
            const QPointF b(side * r * 0.98, -r * 0.22);
            bow.moveTo(b);
            bow.lineTo(b + QPointF(-r * 0.22, -r * 0.16));
            bow.lineTo(b + QPointF(-r * 0.22, r * 0.16));
            bow.closeSubpath();
            bow.moveTo(b);
            bow.lineTo(b + QPointF(r * 0.22, -r * 0.16));
            bow.lineTo(b + QPointF(r * 0.22, r * 0.16));
            bow.closeSubpath();
            fillOutlined(p, bow, o.bow, o.bow.darker(150), lw * 0.8);
        }
    } else if (o.hairStyle == HairStyle::Curly) {
        QPainterPath back;
        // Eleven circles lie on an arc from 170° to 370° in 20° steps. With y downward, 270° is
        // straight up, so the circles ring the top and sides of the head. WindingFill plus
        // simplified fuses them into one outline with no seams between circles.
        for (int i = 0; i <= 10; ++i) {
            const qreal a = qDegreesToRadians(170.0 + i * 20.0);
            back.addEllipse(QPointF(qCos(a) * r * 0.92, qSin(a) * r * 0.9 - r * 0.02), r * 0.32, r * 0.32);
        }
        back.setFillRule(Qt::WindingFill);
        back = back.simplified();
        fillOutlined(p, back, o.hair, hairLine, lw);
    }

    // ears
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath ear;
        ear.addEllipse(QPointF(side * r * 0.95, r * 0.1), r * 0.2, r * 0.24);
        fillOutlined(p, ear, o.skin, o.skin.darker(140), lw);
    }
    // face
    QPainterPath face;
    // The face is slightly flatter than a circle, at 0.98 r tall.
    face.addEllipse(QPointF(0, 0), r, r * 0.98);
    fillOutlined(p, face, o.skin, o.skin.darker(140), lw);

    // hair cap with a fringe
    {
        // region covers everything above a wavy fringe line at fy, plus side strips that reach
        // down to 0.05 r below the centre from 0.9 r outward. Intersecting it with a cap ellipse a
        // little larger than the face leaves hair on top and down the sides.
        QPainterPath region;
        // With pigtails the fringe starts slightly lower.
        const qreal fy = (o.hairStyle == HairStyle::Pigtails) ? -r * 0.28 : -r * 0.32;
        region.moveTo(-r * 1.3, r * 0.05);
        region.lineTo(-r * 0.9, r * 0.05);
        region.lineTo(-r * 0.8, fy);
        const int bumps = 5;
        // Five bumps of 0.32 r each span -0.8 r to 0.8 r. Each bows down by 0.1 r, or by 0.16 r
        // for odd i, multiplied by 1.2 for curly hair. For r 50 with pigtails, fy is -14 and the
        // first bump's control point is at y -9.
        for (int i = 0; i < bumps; ++i) {
            const qreal x0 = -r * 0.8 + i * (r * 1.6 / bumps);
            const qreal x1 = x0 + r * 1.6 / bumps;
            region.quadTo((x0 + x1) / 2, fy + r * ((i % 2) ? 0.16 : 0.1) * (o.hairStyle == HairStyle::Curly ? 1.2 : 1), x1, fy);
        }
        region.lineTo(r * 0.9, r * 0.05);
        region.lineTo(r * 1.3, r * 0.05);
        region.lineTo(r * 1.3, -r * 1.5);
        region.lineTo(-r * 1.3, -r * 1.5);
        region.closeSubpath();
        QPainterPath cap;
        cap.addEllipse(QPointF(0, -r * 0.04), r * 1.05, r * 1.04);
        QPainterPath hair = cap.intersected(region);
        // Short hair adds a tuft whose control point rises to 1.45 r above the centre, well above
        // the cap.
        if (o.hairStyle == HairStyle::Short) {
            QPainterPath tuft;
            tuft.moveTo(-r * 0.15, -r * 0.95);
            tuft.quadTo(r * 0.05, -r * 1.45, r * 0.3, -r * 1.25);
            tuft.quadTo(r * 0.12, -r * 1.15, r * 0.18, -r * 0.95);
            tuft.closeSubpath();
            hair = hair.united(tuft);
        }
        if (o.hairStyle == HairStyle::Curly) {
            // Seven curls start at 200° and step by 23.3°, ending near 340°, so they ring the
            // crown; each one is united into the hair path.
            for (int i = 0; i < 7; ++i) {
                const qreal a = qDegreesToRadians(200.0 + i * 23.3);
                QPainterPath curl;
                curl.addEllipse(QPointF(qCos(a) * r * 0.82, qSin(a) * r * 0.8), r * 0.24, r * 0.24);
                hair = hair.united(curl);
            }
        }
        fillOutlined(p, hair.simplified(), o.hair, hairLine, lw);
        // a soft shine on the hair
        QPainterPath shine;
        shine.moveTo(-r * 0.55, -r * 0.62);
        shine.quadTo(-r * 0.3, -r * 0.88, r * 0.05, -r * 0.9);
        // The shine is a half-transparent, lighter hair stroke. Its pen and brush changes are
        // undone by the function's final restore.
        p.setPen(QPen(withAlpha(o.hair.lighter(160), 150), lw * 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
    }

    // eyes
    const QColor ink(60, 40, 30);
    const qreal ex = r * 0.36, ey = r * 0.08;
    // lookX and lookY, each in -1 to 1, move the pupils by at most 0.05 r. For r 50, lookX -0.2
    // and lookY 1 give an offset of (-0.5, 2.5).
    const QPointF look(pose.lookX * r * 0.05, pose.lookY * r * 0.05);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF c(side * ex, ey);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Busy replaces the open eyes with a downward-bowed lid arc and ignores the look offset.
        if (mood == Mood::Busy) {
            // eyes looking down at the work: closed arcs
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, lw * 1.6, Qt::SolidLine, Qt::RoundCap));
            QPainterPath lid;
            lid.moveTo(c + QPointF(-r * 0.12, 0));
            lid.quadTo(c + QPointF(0, r * 0.1), c + QPointF(r * 0.12, 0));
            p.drawPath(lid);
        } else {
            // The pupil is an ink oval, and the white dot up and to the right of it is the
            // catchlight.
            p.drawEllipse(c + look, r * 0.1, r * 0.13);
            p.setBrush(Qt::white);
            p.drawEllipse(c + look + QPointF(r * 0.035, -r * 0.05), r * 0.035, r * 0.035);
        }
        // eyebrows
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(o.hair.darker(130), lw * 1.3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath brow;
        qreal lift = 0;
        // Puzzled raises the picture-left brow by 0.1 r and lowers the right one by 0.03 r. The
        // left brow's outer end gets only 30% of its lift, so that brow slants.
        if (mood == Mood::Puzzled) lift = (side < 0) ? -r * 0.1 : r * 0.03;
        brow.moveTo(c + QPointF(-r * 0.12, -r * 0.24 + lift));
        brow.quadTo(c + QPointF(0, -r * 0.32 + lift), c + QPointF(r * 0.12, -r * 0.24 + lift * (side < 0 ? 0.3 : 1)));
        p.drawPath(brow);
    }
    // cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 90));
    // The cheeks are translucent pink ovals at ±0.56 r.
    p.drawEllipse(QPointF(-r * 0.56, r * 0.36), r * 0.16, r * 0.11);
    p.drawEllipse(QPointF(r * 0.56, r * 0.36), r * 0.16, r * 0.11);
    // nose
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(o.skin.darker(140), lw * 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(-r * 0.05, r * 0.26);
    nose.quadTo(0, r * 0.32, r * 0.06, r * 0.26);
    p.drawPath(nose);
    // mouth
    const QColor mouthDark(170, 50, 60);
    // Happy draws a closed open mouth between a shallow upper curve and a deep lower curve, with a
    // tongue clipped to that shape. Clipping is switched off again afterwards.
    if (mood == Mood::Happy) {
        QPainterPath m;
        m.moveTo(-r * 0.3, r * 0.44);
        m.quadTo(0, r * 0.5, r * 0.3, r * 0.44);
        m.quadTo(0, r * 0.9, -r * 0.3, r * 0.44);
        m.closeSubpath();
        fillOutlined(p, m, mouthDark, QColor(120, 40, 40), lw);
        QPainterPath tongue;
        tongue.addEllipse(QPointF(0, r * 0.64), r * 0.12, r * 0.06);
        p.setClipPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 130, 140));
        p.drawPath(tongue);
        p.setClipping(false);
    } else if (mood == Mood::Busy) {
        QPainterPath m;
        m.moveTo(-r * 0.2, r * 0.5);
        m.quadTo(0, r * 0.62, r * 0.2, r * 0.48);
        p.setPen(QPen(QColor(120, 40, 40), lw * 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
        // the tip of the tongue in the corner: concentrating
        QPainterPath tongue;
        tongue.addEllipse(QPointF(r * 0.2, r * 0.55), r * 0.07, r * 0.08);
        fillOutlined(p, tongue, QColor(255, 120, 130), QColor(170, 60, 70), lw * 0.8);
    } else {
        // puzzled: a small wavy mouth
        QPainterPath m;
        // Every mood other than Happy and Busy lands here: a cubic curve that dips and rises into
        // a wavy line.
        m.moveTo(-r * 0.2, r * 0.55);
        m.cubicTo(-r * 0.08, r * 0.45, r * 0.05, r * 0.65, r * 0.2, r * 0.5);
        p.setPen(QPen(QColor(120, 40, 40), lw * 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
    }
    p.restore();
}

// Paints the parts back to front. A scene that needs something between two parts calls the parts
// one by one instead.
void drawKid(QPainter& p, const Pose& pose, const Outfit& o, Mood mood) {
    drawLegs(p, pose, o);
    drawTorso(p, pose, o);
    drawArm(p, pose, o, true);
    drawArm(p, pose, o, false);
    drawHead(p, pose, o, mood);
}

void drawPencil(QPainter& p, QPointF tip, qreal angleDegrees, qreal length, QColor body) {
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    const qreal w = length * 0.14;
    const qreal lw = qMax<qreal>(0.7, w * 0.12);
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(length * 0.2, -w / 2);
    wood.lineTo(length * 0.2, w / 2);
    wood.closeSubpath();
    fillOutlined(p, wood, QColor(245, 210, 160), QColor(150, 110, 70), lw);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(length * 0.07, -w * 0.18);
    lead.lineTo(length * 0.07, w * 0.18);
    lead.closeSubpath();
    fillOutlined(p, lead, QColor(60, 60, 70), QColor(60, 60, 70), lw * 0.5);
    QPainterPath shaft;
    shaft.addRect(QRectF(length * 0.2, -w / 2, length * 0.65, w));
    fillOutlined(p, shaft, body, body.darker(150), lw);
    p.setPen(QPen(body.lighter(130), lw));
    // A lighter line above the middle of the shaft gives it a highlight.
    p.drawLine(QPointF(length * 0.2, -w * 0.15), QPointF(length * 0.85, -w * 0.15));
    QPainterPath band;
    band.addRect(QRectF(length * 0.85, -w / 2, length * 0.05, w));
    fillOutlined(p, band, QColor(200, 200, 210), QColor(120, 120, 130), lw);
    QPainterPath rubber;
    rubber.addRoundedRect(QRectF(length * 0.9, -w / 2, length * 0.1, w), w * 0.3, w * 0.3);
    fillOutlined(p, rubber, QColor(255, 140, 160), QColor(180, 80, 100), lw);
    p.restore();
}

// Chalk is a rounded bar centred on centre, 0.28 of its length thick and turned by angleDegrees.
// Its outline is 0.1 w wide and never narrower than 0.6.
void drawChalk(QPainter& p, QPointF centre, qreal angleDegrees, qreal length, QColor colour) {
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    const qreal w = length * 0.28;
    QPainterPath c;
    c.addRoundedRect(QRectF(-length / 2, -w / 2, length, w), w * 0.4, w * 0.4);
    fillOutlined(p, c, colour, colour.darker(135), qMax<qreal>(0.6, w * 0.1));
    p.restore();
}

void drawQuestionMark(QPainter& p, QPointF centre, qreal height, QColor colour, qreal rotateDegrees) {
    // The glyph is set at 1.32 times the requested height, with a rim of 0.07 of the height that
    // is at least 1.5.
    stickerText(p, QStringLiteral("?"), sans(height * 1.32), centre, colour, rotateDegrees, qMax<qreal>(1.5, height * 0.07));
}

// u is a quarter of the width. Four overlapping ellipses make the bumpy top, and a rounded bar
// from -1.9 u to 1.9 u gives a flat bottom. WindingFill plus simplified fuses them into one
// outline. For width 58, u is 14.5.
void drawCloud(QPainter& p, QPointF c, qreal width, QColor colour) {
    const qreal u = width / 4.0;
    QPainterPath cloud;
    cloud.addEllipse(c + QPointF(-1.2 * u, 0.25 * u), 0.85 * u, 0.7 * u);
    cloud.addEllipse(c + QPointF(-0.35 * u, -0.3 * u), 1.0 * u, 0.95 * u);
    cloud.addEllipse(c + QPointF(0.7 * u, -0.05 * u), 0.95 * u, 0.8 * u);
    cloud.addEllipse(c + QPointF(1.35 * u, 0.35 * u), 0.65 * u, 0.55 * u);
    cloud.addRoundedRect(QRectF(c.x() - 1.9 * u, c.y() + 0.0 * u, 3.8 * u, 0.9 * u), 0.45 * u, 0.45 * u);
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    // The shadow is offset 0.15 u downward and is painted first, so the cloud covers most of it.
    dropShadow(p, cloud, QPointF(0, u * 0.15), QColor(120, 150, 200, 50));
    // A vertical gradient runs from the given colour at the top to a half mix with pale blue at
    // the bottom.
    QLinearGradient g(c + QPointF(0, -u), c + QPointF(0, u));
    g.setColorAt(0, colour);
    g.setColorAt(1, mix(colour, QColor(200, 215, 240), 0.5));
    fillOutlined(p, cloud, g, QColor(190, 205, 235), qMax<qreal>(0.8, u * 0.05));
}

void drawSun(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setPen(Qt::NoPen);
    // Twelve rays sit at 15°, 45° and so on. Each is a triangle whose base lies on a 1.15 r circle
    // spanning ±0.13 rad and whose tip reaches 1.6 r. They are painted before the disc, which
    // covers their bases.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0 + 15);
        QPainterPath ray;
        ray.moveTo(c + QPointF(qCos(a - 0.13) * r * 1.15, qSin(a - 0.13) * r * 1.15));
        ray.lineTo(c + QPointF(qCos(a) * r * 1.6, qSin(a) * r * 1.6));
        ray.lineTo(c + QPointF(qCos(a + 0.13) * r * 1.15, qSin(a + 0.13) * r * 1.15));
        ray.closeSubpath();
        fillOutlined(p, ray, QColor(255, 200, 40), QColor(240, 160, 30), r * 0.05);
    }
    // Offsetting the gradient centre up and to the left gives the disc a lit side.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(255, 245, 150));
    g.setColorAt(1, QColor(255, 200, 40));
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    fillOutlined(p, disc, g, QColor(240, 160, 30), r * 0.06);
    // a kind face
    p.setBrush(QColor(200, 110, 30));
    p.drawEllipse(c + QPointF(-r * 0.32, -r * 0.12), r * 0.08, r * 0.11);
    p.drawEllipse(c + QPointF(r * 0.32, -r * 0.12), r * 0.08, r * 0.11);
    p.setBrush(QColor(255, 140, 90, 120));
    p.drawEllipse(c + QPointF(-r * 0.55, r * 0.2), r * 0.15, r * 0.1);
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.2), r * 0.15, r * 0.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 110, 30), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile;
    smile.moveTo(c + QPointF(-r * 0.35, r * 0.22));
    smile.quadTo(c + QPointF(0, r * 0.55), c + QPointF(r * 0.35, r * 0.22));
    p.drawPath(smile);
    p.restore();
}

// The stem curves from base up to height h, with a leaf starting at 0.35 h. Five petals of radius
// 0.165 h (0.75 of r, where r is 0.22 h) are centred r from the flower centre, the first straight
// up at -90° and then every 72°, so neighbours overlap. The yellow heart of radius 0.6 r goes on
// last.
void drawFlower(QPainter& p, QPointF base, qreal h, QColor petals) {
    p.save();
    p.setPen(QPen(QColor(70, 150, 60), qMax<qreal>(1.0, h * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base + QPointF(h * 0.1, -h * 0.5), base + QPointF(0, -h));
    p.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(base + QPointF(h * 0.03, -h * 0.35));
    leaf.quadTo(base + QPointF(h * 0.35, -h * 0.55), base + QPointF(h * 0.4, -h * 0.3));
    leaf.quadTo(base + QPointF(h * 0.2, -h * 0.25), base + QPointF(h * 0.03, -h * 0.35));
    fillOutlined(p, leaf, QColor(110, 190, 80), QColor(70, 150, 60), h * 0.03);
    const QPointF c = base + QPointF(0, -h);
    const qreal r = h * 0.22;
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(i * 72.0 - 90);
        QPainterPath petal;
        petal.addEllipse(c + QPointF(qCos(a) * r, qSin(a) * r), r * 0.75, r * 0.75);
        fillOutlined(p, petal, petals, petals.darker(140), h * 0.025);
    }
    QPainterPath heart;
    heart.addEllipse(c, r * 0.6, r * 0.6);
    fillOutlined(p, heart, QColor(255, 220, 60), QColor(220, 150, 30), h * 0.025);
    p.restore();
}

}  // namespace art
