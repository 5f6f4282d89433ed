/*
 * Holds every Dutch text that the worksheet maker, its three sheets and its print dialog show, as
 * inline constants shared by every file that includes this header. The help is a list of items,
 * each a first line with optional lines under it, and reuses the shared item on choosing an
 * operation. The dotted lines on a sheet are plain label texts that pupils write on; the headings
 * are indexed by the operation code, and the make-button captions by the size.
 */
#pragma once
// Every text of the worksheet maker, its sheets and its print dialog. Message texts keep their CR LF.
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::generatortekst {

// The window title of each sheet is oefentekst::titelVoorvoegsel followed by this text.
inline const QString titel = QStringLiteral("ZELF OEFENBLAADJES MAKEN"); // after "TALLIMO - "

// The generator.
inline const QString samenstellen = QStringLiteral("Bladen met oefeningen samenstellen.");
inline const QString klas = QStringLiteral("Klas ?");
inline const QString tot = QStringLiteral("Oefeningen tot :");
// One caption per size, in the order of maten: 10, 20 and 40 exercises.
inline const QString maak[3] = {QStringLiteral("Maak 10 oefeningen"), QStringLiteral("Maak 20 oefeningen"),
                                QStringLiteral("Maak 40 oefeningen")};
inline const QString afdrukkenOefeningen = QStringLiteral("Afdrukken oefeningen");
inline const QString nieuweReeks = QStringLiteral("Nieuwe reeks");
inline const QString gelijk = QStringLiteral("=");

// A function-local static, built on the first call, so copying oefentekst::hulpBewerking from
// another header happens at run time and not during static initialisation, where the order of
// inline variables from different headers is not fixed.
inline const HulpItems& hulp()
{
    static const HulpItems items = {
        {QStringLiteral("Je vult eventueel eerst de naam van je klas in.")},
        {QStringLiteral("Dan kies je het aantal oefeningen dat je wil maken.")},
        {QStringLiteral("Vervolgens klik je op de schuifregelaar voor de gewenste reeks."),
         {QStringLiteral("Een reeks gaat tot 20 - 30 - 40 - 50 - enzovoort tot 100."),
          QStringLiteral("Als je schuift gaat de reeks met tientallen (20 - 30 - 40 - ...) omhoog.")}},
        oefentekst::hulpBewerking,
        {QStringLiteral("Klik daarna op 'Maak xx oefeningen.' om te beginnen.")},
        {QStringLiteral("Met de knop 'Nieuwe reeks' kies je een andere reeks oefeningen."),
         {QStringLiteral("Gebruik deze knop net zolang tot een reeks naar je wens gevonden hebt.")}},
        {QStringLiteral("Je kunt daarna de gewenste reeks oefeningen afdrukken."),
         {QStringLiteral("In het afdrukscherm krijg je de optie om de uitkomst af te drukken."),
          QStringLiteral("Controleer of je printer ingeschakeld is !"),
          QStringLiteral("Wacht best met sluiten tot het afdrukken gereed is !")}},
    };
    // The same list on every call; callers get a reference and never a copy.
    return items;
}

// The sheets.
inline const QString naam = QStringLiteral("Naam :");
// Shown on a label that never wraps, so the dots stay on one line within its width.
inline const QString naamLijn = QStringLiteral("...........................................");
inline const QString klasLabel = QStringLiteral("Klas :");
inline const QString geenKlas = QStringLiteral("..........");
inline const QString datum = QStringLiteral("Datum :");
inline const QString datumLijn = QStringLiteral("........................");
// The line a pupil writes the answer on; toonUitkomsten swaps it for the row's result.
inline const QString antwoordLijn = QStringLiteral(".......");

// The heading of a sheet by the sign of its rows, 1 "+" .. 4 ":".
inline const QString opdracht[4] = {QStringLiteral("Schrijf de sommen."), QStringLiteral("Schrijf de verschillen."),
                                    QStringLiteral("Schrijf de producten."), QStringLiteral("Schrijf de quotiënten.")};

// The print dialog.
inline const QString afdrukken = QStringLiteral("De oefeningen afdrukken !");
inline const QString printerAan = QStringLiteral("Staat je printer AAN ?");
inline const QString metUitkomst = QStringLiteral("MET uitkomst afdrukken ?");
inline const QString wacht = QStringLiteral("Wacht liefst met sluiten tot het afdrukken gereed is !");
inline const QString afdrukKnop = QStringLiteral("Afdrukken");
inline const QString sluitKnop = QStringLiteral("Sluiten");

// The name of a print job in the printer's queue.
inline const QString documentNaam = QStringLiteral("Tallimo-oefenblad");

// What printing tells when the page did not reach the printer.
inline const QString geenPrinter = QStringLiteral("Er is geen printer gevonden.\r\nHet blad is niet afgedrukt !");
// The CR LF splits each message into two lines.
inline const QString mislukt = QStringLiteral("Het afdrukken is mislukt.\r\nHet blad is niet afgedrukt !");

} // namespace tallimo::generatortekst
