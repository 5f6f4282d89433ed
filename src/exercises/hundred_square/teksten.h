#pragma once
// The texts of the module "KNOPJES KIEZEN".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::kwabotekst {

// The module's title; its screens are captioned "TALLIMO - KNOPJES KIEZEN".
inline const QString titel = QStringLiteral("KNOPJES KIEZEN");

// The panel on the right of the square.
inline const QString hoeveel = QStringLiteral("   Hoeveel oefeningen ?");
inline const QString oefeningen = QStringLiteral("Oefeningen");
inline const QString tot = QStringLiteral("tot :");
inline const QString zoekHetGetal = QStringLiteral("Zoek het getal");
inline const QString getal = QStringLiteral("getal :");
inline const QString vraagOntwerp = QStringLiteral("100");
inline const QString scoreOntwerp = QStringLiteral("0");

// Level c has no help numbers along the square; this line stands in their place.
inline const QString zonderHulpjes = QStringLiteral("En dan nu volledig zonder hulpjes. Je kan het !");

// The attempts used up with "2e poging" ticked (the try-again box is the machinery's).
inline const QString opgebruikt = QStringLiteral("SORRY ! Je pogingen zijn opgebruikt, probeer de nieuwe oefening !");
inline const QString opgebruiktTitel = QStringLiteral("Oeps !");

// The help box. Level c has no "2e poging" item and no notes.
inline const HulpItems& hulpC()
{
    namespace T = oefentekst;
    static const HulpItems items = {
        T::hulpAantal,
        T::hulpSchuif,
        T::hulpStarten,
        {QStringLiteral("Bij 'Zoek :' zie je het getal dat je moet vinden.")},
        {QStringLiteral("Klik op de juiste knop in het kwaboveld.")},
        T::hulpJuist,
    };
    return items;
}

// Levels a and b: level c's items with "2e poging" as the second one.
inline const HulpItems& hulpMetPoging()
{
    static const HulpItems items = [] {
        HulpItems h = hulpC();
        h.insert(h.begin() + 1, oefentekst::hulpPoging);
        return h;
    }();
    return items;
}

// The notes without a number after the items: level a tells about the mouse and the
// help numbers, level b only about the help numbers.
inline const QString notaMuis = QStringLiteral("Als je over de knoppen beweegt met de muis, wordt het getal\r\n"
                                               "     van die knop zichtbaar.");
inline const QString notaRand = QStringLiteral("Aan de rand van het kwaboveld vind je hulpgetallen :\r\n"
                                               "     -> van 1 tot 10 en van 10 - 20 - 30 - ... - tot 100.");

} // namespace tallimo::kwabotekst
