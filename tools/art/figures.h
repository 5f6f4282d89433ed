#pragma once
// Cartoon children and small props (pencil, chalk, question mark), built from round shapes
// and thick round-capped limbs with a darker outline: soft and friendly at any size.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

enum class HairStyle { Short, Pigtails, Curly };
enum class Mood { Happy, Puzzled, Busy };

struct Outfit {
    QColor skin{255, 214, 170};
    QColor hair{120, 70, 30};
    QColor shirt{230, 60, 60};
    QColor stripe;  // invalid: a plain shirt
    QColor trousers{50, 90, 190};
    QColor shoes{90, 60, 40};
    QColor bow{255, 90, 150};  // ribbons of pigtails
    HairStyle hairStyle = HairStyle::Short;
    bool skirt = false;
};

// Joint positions of a child in picture coordinates; "left" is the picture's left.
struct Pose {
    QPointF head;
    qreal headR = 30;
    QPointF neck, hip;
    qreal shoulderW = 44, hipW = 38;
    QPointF lElbow, lHand, rElbow, rHand;
    QPointF lKnee, lFoot, rKnee, rFoot;
    qreal lookX = 0, lookY = 0;  // where the eyes look, -1 .. 1
    qreal tilt = 0;              // head tilt in degrees
};

// The parts, so that a scene can put a desk or a ladder rung between them.
void drawLegs(QPainter& p, const Pose& pose, const Outfit& o);
void drawTorso(QPainter& p, const Pose& pose, const Outfit& o);
void drawArm(QPainter& p, const Pose& pose, const Outfit& o, bool left);
void drawHand(QPainter& p, QPointF at, qreal r, const Outfit& o);
void drawHead(QPainter& p, const Pose& pose, const Outfit& o, Mood mood);
// Everything in the usual order: legs, torso, arms, head.
void drawKid(QPainter& p, const Pose& pose, const Outfit& o, Mood mood);

qreal limbWidth(const Pose& pose);

void drawPencil(QPainter& p, QPointF tip, qreal angleDegrees, qreal length, QColor body = QColor(255, 200, 40));
void drawChalk(QPainter& p, QPointF centre, qreal angleDegrees, qreal length, QColor colour = Qt::white);
// A big friendly question mark in a colour, with a white rim.
void drawQuestionMark(QPainter& p, QPointF centre, qreal height, QColor colour, qreal rotateDegrees = 0);
// A soft cloud made of overlapping circles.
void drawCloud(QPainter& p, QPointF centre, qreal width, QColor colour = Qt::white);
// A smiling sun with rays.
void drawSun(QPainter& p, QPointF centre, qreal r);
// A small flower on a stem.
void drawFlower(QPainter& p, QPointF base, qreal height, QColor petals);

}  // namespace art
