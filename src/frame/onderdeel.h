#pragma once
// A part of the program as the menu offers it. The menu knows no module: the table of the
// parts is put together with the program (app/onderdelen.cpp), where a new module adds its line.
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
    Form* (*scherm)();          // the part's long-lived first screen
    QString focus = {};         // the control of that screen that gets the focus on opening
    bool standaard = false;     // the menu's default button (Enter)
};

// In the menu's focus order.
const std::vector<Onderdeel>& onderdelen();

} // namespace tallimo
