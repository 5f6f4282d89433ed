#pragma once
// The texts of the module "TELMACHINE".
#include "exercises/common/niveau.h"

#include <QString>

namespace tallimo::teltekst {

// The module's title; its screens are captioned "TALLIMO - TELMACHINE".
inline const QString titel = QStringLiteral("TELMACHINE");

// The digit pad and the range of level a.
inline const QString tikIn = QStringLiteral("Tik je antwoord in :");
inline const QString oefeningenTot = QStringLiteral("Oefeningen tot :");

// The try-again box of "2e poging" carries a short title here.
inline const QString nogEensTitel = QStringLiteral("Oeps !");

// Help: level a's seven items; level b leaves out the slider, level c also "2e poging".
inline const HulpItems& hulpA()
{
    static const HulpItems items = {
        {QStringLiteral("Je kiest eerst het aantal oefeningen dat je wil maken.")},
        {QStringLiteral("Als je een herkansing wil bij elke oefening :"), {QStringLiteral("klik op het keuzevakje van '2e poging'.")}},
        {QStringLiteral("Daarna klik je op de schuifregelaar voor de gewenste reeks."),
         {QStringLiteral("Een reeks gaat tot 10 - 20 - 30 - 40 - enzovoort tot 100."),
          QStringLiteral("Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - 4 - ...) omhoog.")}},
        {QStringLiteral("Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).")},
        {QStringLiteral("Klik daarna op 'Starten' of 'Nog eens' om te beginnen.")},
        {QStringLiteral("Je klikt op de knoppen met cijfers om te antwoorden."),
         {QStringLiteral("je kunt je antwoord nog verbeteren door op de knop 'WIS' te klikken.")}},
        {QStringLiteral("Klik telkens op 'Juist ?' om je antwoord te controleren."),
         {QStringLiteral("je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.")}},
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
