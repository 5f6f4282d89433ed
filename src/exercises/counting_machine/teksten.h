#pragma once
// The texts of the module "TELMACHINE".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::teltekst {

// The module's title; its screens are captioned "TALLIMO - TELMACHINE".
inline const QString titel = QStringLiteral("TELMACHINE");

// The range of level a.
inline const QString oefeningenTot = QStringLiteral("Oefeningen tot :");

// The try-again box of "2e poging" carries a short title here.
inline const QString nogEensTitel = QStringLiteral("Oeps !");

// Help: level a's seven items; level b leaves out the slider, level c also "2e poging".
inline const HulpItems& hulpA()
{
    namespace T = oefentekst;
    static const HulpItems items = {
        T::hulpAantal,
        T::hulpPoging,
        T::hulpSchuif,
        T::hulpBewerking,
        T::hulpStarten,
        {QStringLiteral("Je klikt op de knoppen met cijfers om te antwoorden."),
         {QStringLiteral("je kunt je antwoord nog verbeteren door op de knop 'WIS' te klikken.")}},
        T::hulpJuist,
    };
    return items;
}

inline const HulpItems& hulpB()
{
    static const HulpItems items = [] {
        HulpItems h = hulpA();
        h.erase(h.begin() + 2); // the slider
        return h;
    }();
    return items;
}

inline const HulpItems& hulpC()
{
    static const HulpItems items = [] {
        HulpItems h = hulpB();
        h.erase(h.begin() + 1); // "2e poging"
        return h;
    }();
    return items;
}

} // namespace tallimo::teltekst
