#pragma once
// The standard controls of a level screen as design lines, at the places of the
// canonical screen (the arithmetic sheets, level a). A level adds its exercise display
// and moves or changes what differs with deel().
#include "exercises/common/kleuren.h"
#include "exercises/common/niveau.h"
#include "platform/design.h"

namespace tallimo {

// The four operation buttons, in the order of their codes: 1 "+", 2 "-", 3 "x", 4 ":".
inline const QString bewerkingsknoppen[4] = {QStringLiteral("cmdPlus"), QStringLiteral("cmdMin"), QStringLiteral("cmdMaal"),
                                             QStringLiteral("cmdDeel")};
// Their pictures in Beeld, in the same order (the division button's file carries "=").
inline const QString bewerkingsprenten[4] = {QStringLiteral("knop+c.gif"), QStringLiteral("knop-c.gif"),
                                             QStringLiteral("knopxc.gif"), QStringLiteral("knop=c.gif")};

// The title line, the count options of the level, "2e poging" (two-attempt levels),
// the operation buttons, the shared spot (cmdGenereer, cmdControle, cmdNogEens), the
// faces, the score line, music, help and leave buttons, the level mark `Image2` with
// the stored picture `sterren`, the hidden state boxes and, on timed levels, the clock's
// timer (`Timer1`: on, interval 0), its bar (`ProgressBar1`) and stop box (`txtTimer`).
DesignTable standaardBediening(const Oefenopzet& opzet, const QString& sterren);

// The cycle's hidden state boxes: txtAantal, txtMaximum, txtKnop and, on two-attempt levels,
// txtPoging.
DesignTable cyclusvelden(const Oefenopzet& opzet);

// Where a row of count options stands and how it looks: the first option's left and top,
// the step from one option's left to the next, the options' height (each is 735 twips
// wide) and the colour of their captions (bold, 14.25 points).
struct Telkeuzerij {
    int links = 0;
    int boven = 0;
    int stap = 840;
    int hoogte = 375;
    QRgb kleur = kleur::donkerrood;
};
// The count options `aantallen` as option buttons in such a row, the first ticked.
DesignTable telkeuzerij(const Telkeuzes& aantallen, const Telkeuzerij& rij);
// The count options already in table `t` (those of standaardBediening) set in place as
// such a row, for a level whose options stand elsewhere.
void zetTelkeuzerij(DesignTable& t, const Telkeuzes& aantallen, const Telkeuzerij& rij);

// The line of control `name` in a table, to change it in place.
ControlDef& deel(DesignTable& table, const QString& name);

// The table `front` followed by `back` (later lines lie on top of earlier ones).
DesignTable samen(DesignTable front, const DesignTable& back);

} // namespace tallimo
