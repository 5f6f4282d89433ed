#pragma once
// The texts of the module "ONTDEK DE FOTO".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::fototekst {

// The module's title; its screens are captioned "TALLIMO - ONTDEK DE FOTO".
inline const QString titel = QStringLiteral("ONTDEK DE FOTO");

inline const QString kiesBewerking = QStringLiteral("Kies een bewerking");
inline const QString oefeningenTot = QStringLiteral("Oefeningen tot");
inline const QString hoeveelIs = QStringLiteral("Hoeveel is :");
inline const QString vraagteken = QStringLiteral("?");
inline const QString tikAntwoord = QStringLiteral("Tik je antwoord in");
inline const QString starten = QStringLiteral("Starten");
inline const QString maxScore = QStringLiteral("20");
inline const QString maximumOntwerp = QStringLiteral("100");

// The time group of levels b and c.
inline const QString jeHebtNog = QStringLiteral("Je hebt nog");
inline const QString tijdOntwerp = QStringLiteral("60");
inline const QString secondenOver = QStringLiteral("seconden over !");

// The three photos of a level, "<stam>1.jpg" .. "<stam>3.jpg".
inline const QString autos = QStringLiteral("roadster");
inline const QString dieren = QStringLiteral("dier");
inline const QString landschappen = QStringLiteral("landschap");

// The help of the three levels: level a chooses the operation and the maximum, level b
// only the operation, level c neither.
inline const HulpItem hulpKnop = {QStringLiteral("Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).")};
inline const HulpItem hulpMaximum = {
    QStringLiteral("Vervolgens klik je op de schuifregelaar voor het maximumgetal."),
    {QStringLiteral("als je bijv. oefeningen tot hoogstens 84 wil, schuif je tot 84"),
     QStringLiteral("hoe kleiner dit getal, hoe groter de kans op 'dubbele' oefeningen")}};
inline const HulpItem hulpNieuw = {QStringLiteral("Je krijgt telkens een nieuwe oefening.")};
inline const HulpItem hulpGeelVakje = {QStringLiteral("Je tikt het antwoord in het GELE vakje."),
                                       {QStringLiteral("Je kunt je antwoord nog verbeteren met behulp van :"),
                                        QStringLiteral("de muis (selecteren) en het toetsenbord (knop 'Delete').")}};
// Level a's six items; level b leaves out the maximum, level c the operation too.
inline const HulpItems& hulpA()
{
    namespace T = oefentekst;
    static const HulpItems items = {
        hulpKnop,
        hulpMaximum,
        T::hulpStarten,
        hulpNieuw,
        hulpGeelVakje,
        {T::hulpJuist.tekst,
         {T::hulpJuist.onderregels.front(), QStringLiteral("als het antwoord juist was, wordt een deel van de foto zichtbaar.")}},
    };
    return items;
}

inline const HulpItems& hulpB()
{
    static const HulpItems items = [] {
        HulpItems h = hulpA();
        h.erase(h.begin() + 1);
        return h;
    }();
    return items;
}

inline const HulpItems& hulpC()
{
    static const HulpItems items = [] {
        HulpItems h = hulpB();
        h.erase(h.begin());
        h.front() = {QStringLiteral("Klik op 'Starten' of 'Nog eens' om te beginnen.")}; // no choice before it
        return h;
    }();
    return items;
}

} // namespace tallimo::fototekst
