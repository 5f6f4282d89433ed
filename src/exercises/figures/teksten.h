#pragma once
// The texts of the module "FIGUURTJES TELLEN".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::figuurtekst {

// The module's title; its screens are captioned "TALLIMO - FIGUURTJES TELLEN".
inline const QString titel = QStringLiteral("FIGUURTJES TELLEN");

inline const QString hoeveelOefeningen = QStringLiteral("Hoeveel oefeningen");
inline const QString wilJe = QStringLiteral("wil je ?");
inline const QString kiesFiguurtje = QStringLiteral("Kies een figuurtje :");
inline const QString hoeveelFiguurtjes = QStringLiteral("Hoeveel figuurtjes zie je ?");

// The start test of the figure, before the operation's.
inline const QString kiesFiguurEerst = QStringLiteral("Je moet eerst een figuurtje kiezen.");

// The check of the two-group levels: an empty answer, and an answer above 100.
inline const QString leegAntwoord = QStringLiteral("Je moet eerst een oplossing intikken.");
inline const QString teGroot = QStringLiteral("SORRY !\r\nHet programma heet 'Tallimo' !\r\nJe antwoord mag niet hoger zijn dan 100 !");

inline const HulpItem hulpFiguurtje = {QStringLiteral("Daarna kies je een figuurtje.")};
inline const HulpItem hulpVervolgensBewerking = {
    QStringLiteral("Vervolgens klik je op een knop voor de gewenste bewerking (+ - ./. of x).")};

// Level a: one figure, "2e poging".
inline const HulpItems& hulpA()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal, T::hulpPoging, hulpFiguurtje, T::hulpStarten, T::hulpToetsenbord,
                                    T::hulpJuist};
    return items;
}

// Level b: a figure and an operation, "2e poging".
inline const HulpItems& hulpB()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal,          T::hulpPoging,  hulpFiguurtje, hulpVervolgensBewerking,
                                    T::hulpStarten,         T::hulpToetsenbord, T::hulpJuist};
    return items;
}

// Level c: as level b, without "2e poging".
inline const HulpItems& hulpC()
{
    namespace T = oefentekst;
    static const HulpItems items = {T::hulpAantal, hulpFiguurtje, hulpVervolgensBewerking, T::hulpStarten,
                                    T::hulpToetsenbord, T::hulpJuist};
    return items;
}

} // namespace tallimo::figuurtekst
