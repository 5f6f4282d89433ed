#pragma once
// The screens of "FIGUURTJES TELLEN": the blackboard with the grid of 100 picture
// buttons on the left, the choices, the palette and the score on the right.
#include "exercises/common/niveau.h"
#include "platform/design.h"

namespace tallimo {

// Where the right-hand column of a level stands (twips) and which pictures it carries.
struct Figuurvorm {
    QString bord;    // the blackboard Image4, stored with the screen
    QString sterren; // the level mark Image2
    bool tweeGroepen = false;
    int pogingTop = 1920;      // chkPoging, on the levels that have it
    int figuurTop = 2520;      // lblBewerking "Kies een figuurtje :"
    int paletTop = 3120;       // img1 .. img6
    int bewerkingTop = 0;      // lblBewerking2; the operation buttons 600 lower (two groups)
    int antwoordTop = 4560;    // txtResultaat
};

// The palette images left to right, with their lefts: level a in number order, the
// two-group levels apple, coffee, compact disc, chick, star, orange.
struct Paletplaats {
    int beeld; // 1..6: img1 .. img6
    int left;
};
extern const Paletplaats paletA[6];
extern const Paletplaats paletBC[6];

DesignTable figuurOntwerp(const Oefenopzet& opzet, const Figuurvorm& vorm);

} // namespace tallimo
