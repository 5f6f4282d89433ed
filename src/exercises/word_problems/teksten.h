#pragma once
// The texts of the module "BEANTWOORD DE REKENVRAAGJES".
#include "exercises/common/teksten.h"

#include <QString>
#include <QStringList>

namespace tallimo::vraagjestekst {

// The module's title; its screens are captioned "TALLIMO - BEANTWOORD DE REKENVRAAGJES".
inline const QString titel = QStringLiteral("BEANTWOORD DE REKENVRAAGJES");

// The question files in the folder Data under the working directory.
inline const QString bestandA = QStringLiteral("vraagjes1.txt");
inline const QString bestandB = QStringLiteral("vraagjes2.txt");
inline const QString bestandC = QStringLiteral("vraagjes3.txt");

// The instruction: levels a and b, level c.
inline const QString uitlegAB = QStringLiteral(
    "Je krijgt een vraagje. Je vult zowel de bewerking (gebruik enkel de toetsen + of - of x of :) in EN ook het "
    "antwoord op het vraagje in de GELE vakjes. Daarna klik je op Juist ?");
inline const QString uitlegC = QStringLiteral(
    "Je krijgt een vraagje. Je vult zowel de bewerking (gebruik enkel de toetsen + of - of x of :) in EN het tweede "
    "getal EN het antwoord op het vraagje in de GELE vakjes. Daarna klik je op Juist ?");

inline const QString jouwAntwoord = QStringLiteral("Jouw antwoord is :");
inline const QString gelijk = QStringLiteral("=");
inline const QString deOplossing = QStringLiteral("De oplossing is :");
inline const QString jeMoestDus = QStringLiteral("Je moest dus :");

// The clock of levels b and c: "Nog", the seconds, "seconden !".
inline const QString nog = QStringLiteral("Nog");
inline const QString seconden = QStringLiteral("seconden !");

// The points ceiling of a series, as the hidden box txtAantalOef holds it.
inline const QString plafondAB = QStringLiteral("40");
inline const QString plafondC = QStringLiteral("60");

// The help box: its lines, joined by CR LF. Level c explains the second number too.
inline QStringList hulp(bool tweedeGetal)
{
    QStringList regels = {
        QStringLiteral("1. Je leest eerst aandachtig de opgave."),
        QString(),
        QStringLiteral("2. Dan tik je de oplossing in de GELE vakjes :"),
        QStringLiteral("     -> de bewerking : enkel de toetsen + - x en : gebruiken !"),
    };
    if (tweedeGetal)
        regels << QStringLiteral("     -> het tweede getal : SOMS zijn niet alle getallen uit de opgave")
               << QStringLiteral("        nodig om het rekenvraagje op te lossen en SOMS moet je")
               << QStringLiteral("        eerst even uit het hoofd rekenen om het getal te vinden !");
    regels << QStringLiteral("     -> de uitkomst : enkel de cijfertoetsen gebruiken !")
           << QString()
           << QStringLiteral("3. Klik telkens op 'Juist ?' om je antwoord te controleren.")
           << QStringLiteral("     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.");
    return regels;
}

// A question that cannot be read: the box tells which one and which file.
inline QString nietGelezen(int vraag, const QString& bestand)
{
    return QStringLiteral("Vraagje %1 kan niet gelezen worden.\r\n"
                          "Het bestand %2 in de map Data ontbreekt of is niet in orde.\r\n"
                          "Vraag hulp aan je juf of meester.")
        .arg(vraag)
        .arg(bestand);
}

} // namespace tallimo::vraagjestekst
