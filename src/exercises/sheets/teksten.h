#pragma once
// The texts of the module "REKENBLAADJES".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::bladtekst {

// The module's title; its screens are captioned "TALLIMO - REKENBLAADJES".
inline const QString titel = QStringLiteral("REKENBLAADJES");

// Level c's own controls.
inline const QString hoeveel = QStringLiteral("Hoeveel oefeningen");
inline const QString wilJe = QStringLiteral("wil je ?");
inline const QString totTien = QStringLiteral("oefeningen tot 10");
inline const QString hoeveelTijd = QStringLiteral("Hoeveel tijd wil je ?");

// Level c refuses an answer above 100 in its own words.
inline const QString teGroot =
    QStringLiteral("SORRY !\r\nHet programma heet 'Tallimo' !\r\nJe antwoord mag niet hoger zijn dan 100 !");
inline const QString teGrootTitel = QStringLiteral("Oeps ! Een foutje !");

inline const HulpItems& hulpC()
{
    namespace T = oefentekst;
    static const HulpItems items = {
        T::hulpAantal,
        {QStringLiteral("Je kunt het bereik van de oefening instellen."),
         {QStringLiteral("indien aangevinkt : enkel oefeningen van 1 tot 10"), QStringLiteral("anders : oefeningen van 1 tot 100")}},
        {QStringLiteral("Je kunt de tijd om ALLE oefeningen te maken instellen."),
         {QStringLiteral("ingeval van 10 oefeningen -> van 0,5 tot 1,5 minuut"),
          QStringLiteral("ingeval van 20 oefeningen -> van 1 minuut tot 3 minuten")}},
        T::hulpBewerking,
        T::hulpStarten,
        T::hulpToetsenbord,
        T::hulpJuist,
    };
    return items;
}

} // namespace tallimo::bladtekst
