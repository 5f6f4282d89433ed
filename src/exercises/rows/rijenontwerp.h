#pragma once
// The screens of "ONVOLLEDIGE RIJEN" as design tables: the board of ten rows on the
// left, the choices, the time bar, the moving picture, the score and the buttons on
// the right. The three levels share the table and differ in the settings column.
#include "platform/design.h"

namespace tallimo {

enum class Rijniveau { A, B, C };

// What fills a level's design beyond the shared lines.
struct Rijenontwerp {
    Rijniveau niveau;
    QString vertrek;  // caption of cmdEinde
    QString sterren;  // the level mark shown by Image2
    QString prent;    // the moving picture img1
};

DesignTable rijenOntwerp(const Rijenontwerp& o);

// Design places of the moving picture.
inline constexpr int prentLeft = 7800;
constexpr int prentTop(Rijniveau n) { return n == Rijniveau::A ? 5400 : 4920; }

} // namespace tallimo
