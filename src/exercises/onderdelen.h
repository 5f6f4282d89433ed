#pragma once
// The twelve parts of the program as the menu offers them, one line each (onderdelen.cpp):
// the only place that knows the modules. A new module adds its line there.
#include <QRgb>
#include <QString>
#include <vector>

namespace tallimo {

class Form;

struct Onderdeel {
    int nummer;                 // its menu button is cmdKwaboN
    QString opschrift;          // the button's caption
    QRgb kleur;                 // the button's face
    int links, boven, breedte;  // the button's place in twips (615 high)
    Form* (*scherm)();          // the part's long-lived first screen; nullptr while not built
    QString focus = {};         // the control of that screen that gets the focus on opening
    bool standaard = false;     // the menu's default button (Enter)
};

// In the menu's focus order.
const std::vector<Onderdeel>& onderdelen();

} // namespace tallimo
