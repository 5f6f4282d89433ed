#pragma once
// The screen of a word-problem level as design lines: the question, the sum with its
// yellow boxes, the solution under it, the shared spot, the score line, the picture
// beside the question and, on timed levels, the time bar with its countdown.
#include "platform/design.h"

#include <QRect>
#include <QString>
#include <optional>

namespace tallimo {

struct Vraagjesscherm {
    QString uitleg;                  // the instruction in Label1
    bool tweedeGetal = false;        // a box for the second number in the place of lblOperand2
    QString prent;                   // the picture pic1, stored with the screen
    QRect prentPlek;
    QString sterren;                 // the level mark Image2
    int scoreTitelLinks = 9480;      // left of "JE SCORE IS"
    std::optional<int> balkBoven;    // timed levels: the time bar's top
    int tijdBoven = 0;               //   and the countdown line's
    QString vertrek;                 // caption of cmdEinde
};

DesignTable vraagjesOntwerp(const Vraagjesscherm& s);

} // namespace tallimo
