#pragma once
// The texts of the module "ONTBREKENDE DELEN".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::ontbrekendtekst {

// The module's title; its screens are captioned "TALLIMO - ONTBREKENDE DELEN".
inline const QString titel = QStringLiteral("ONTBREKENDE DELEN");

// The red mark over the missing part.
inline const QString vraagteken = QStringLiteral("?");

// Levels a and b: the missing operand.
inline const QString zoekGetal = QStringLiteral("Zoek het ontbrekende getal !");

// Level c: the missing sign, answered by button, against the clock.
inline const QString welkeBewerking = QStringLiteral("Over welke bewerking gaat het ?");
inline const QString klikAntwoord = QStringLiteral("Klik op je antwoord");
inline const QString jeHebtNog = QStringLiteral("Je hebt nog");
inline const QString tijdOntwerp = QStringLiteral("60");
inline const QString secondenOver = QStringLiteral("seconden over !");
inline const QString kiesBewerking = QStringLiteral("Je moet een bewerking kiezen.");

// The names of the operations on level c, by code, as the wrong-answer message gives the
// drawn one after "...was " (1 "+", 2 "-", 3 "x", 4 ":").
inline const QString woordenBewerking[4] = {
    QStringLiteral("+ ( OPTELLEN )"),
    QStringLiteral("- ( AFTREKKEN )"),
    QStringLiteral("X ( VERMENIGVULDIGEN )"),
    QStringLiteral(": ( DELEN )"),
};

inline const HulpItems& hulpC()
{
    namespace T = oefentekst;
    static const HulpItems items = {
        T::hulpAantal,
        T::hulpStarten,
        {QStringLiteral("Antwoord door op de knop van een bewerking (+ - ./. of x) te klikken."),
         {QStringLiteral("de tijd om alle oefeningen te maken is beperkt en telt onmiddellijk af !")}},
        T::hulpJuist,
    };
    return items;
}

} // namespace tallimo::ontbrekendtekst
