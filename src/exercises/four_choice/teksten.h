#pragma once
// The texts of the module "KIES 1 VAN DE 4 OPLOSSINGEN".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::vierkeuzetekst {

// The module's title; its screens are captioned "TALLIMO - KIES 1 VAN DE 4 OPLOSSINGEN".
inline const QString titel = QStringLiteral("KIES 1 VAN DE 4 OPLOSSINGEN");

inline const QString kiesUitVier = QStringLiteral("Kies uit vier mogelijke oplossingen !");
inline const QString hoeveelKort = QStringLiteral("Hoeveel oefeningen ?");
inline const QString deOplossing = QStringLiteral("De oplossing is :");
inline const QString vraagteken = QStringLiteral("?");
inline const QString is = QStringLiteral("=");

// The countdown beside the time bar: "Nog" 60 "seconden !".
inline const QString nog = QStringLiteral("Nog");
inline const QString tijdOntwerp = QStringLiteral("60");
inline const QString seconden = QStringLiteral("seconden !");

inline const HulpItem hulpPaarseKnop = {QStringLiteral("Je klikt op de paarse knop met de juiste oplossing.")};

// Level a: with "2e poging" and the operation buttons.
inline const HulpItems& hulpA()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal, T::hulpPoging, T::hulpBewerking, T::hulpStarten, hulpPaarseKnop,
                                    T::hulpJuist};
    return items;
}

// Level b: the operation buttons, no "2e poging".
inline const HulpItems& hulpB()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal, T::hulpBewerking, T::hulpStarten, hulpPaarseKnop, T::hulpJuist};
    return items;
}

// Level c: the operation is drawn.
inline const HulpItems& hulpC()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal, T::hulpStarten, hulpPaarseKnop, T::hulpJuist};
    return items;
}

} // namespace tallimo::vierkeuzetekst
