#pragma once
// The screens of "ONVOLLEDIGE RIJEN" as design tables: the board of ten rows on the
// left, the choices, the time bar, the moving picture, the score and the buttons on
// the right. The three levels share the table and differ in the settings column.
#include "exercises/common/niveau.h"
#include "platform/design.h"

namespace tallimo {

enum class Rijniveau { A, B, C };

// A level's parameters: those of every level, and which of the three it is with what
// fills its design beyond the shared lines.
struct Rijenopzet {
    Niveau niveau;
    Rijniveau rij = Rijniveau::A;
    QString sterren = {}; // the level mark shown by Image2
    QString prent = {};   // the moving picture img1
};

DesignTable rijenOntwerp(const Rijenopzet& o);

// Design places of the moving picture.
inline constexpr int prentLeft = 7800;
constexpr int prentTop(Rijniveau n) { return n == Rijniveau::A ? 5400 : 4920; }

} // namespace tallimo
