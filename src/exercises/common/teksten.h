/*
 * Holds the shared captions, titles, messages and help items as inline constants, each one object
 * across all translation units; the help lists are built on first use and handed out by reference,
 * and a module's own help, such as teltekst::hulpA, mixes these items with its own.
 */
#pragma once
// Every text of the exercise machinery, in one place. Message texts keep their CR LF.
#include "exercises/common/niveau.h"

#include <QString>

namespace tallimo::oefentekst {

// The standard controls of a level screen.
inline const QString titelVoorvoegsel = QStringLiteral("TALLIMO - ");
inline const QString reken = QStringLiteral("Tallimo : rekenen van 0 tot 100.");
inline const QString hoeveel = QStringLiteral("Hoeveel oefeningen wil je ?");
inline const QString poging = QStringLiteral("2e poging");
inline const QString kiesBewerking = QStringLiteral("Kies een bewerking :");
inline const QString volgendeOntwerp = QStringLiteral("&Volgende");
inline const QString starten = QStringLiteral("Starten !");
inline const QString volgende = QStringLiteral("Volgende");
inline const QString juist = QStringLiteral("&Juist ?");
// The "&" marks the letter after it as the button's mnemonic; volgende carries none,
// volgendeOntwerp does.
inline const QString nogEens = QStringLiteral("&Nog eens");
inline const QString verder = QStringLiteral("&Verder");
inline const QString sluiten = QStringLiteral("&Sluiten");
inline const QString uitleg = QStringLiteral("&UITLEG");
inline const QString jeScore = QStringLiteral("JE SCORE IS");
inline const QString op = QStringLiteral("op");
inline const QString tikAntwoord = QStringLiteral("Tik je antwoord in :");

// The signs of the four operations, 1 "+", 2 "-", 3 "x", 4 ":".
inline const QString tekens[4] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral(":")};

// Titles.
inline const QString oepsPunt = QStringLiteral("Oeps ! Een foutje !.");
inline const QString oeps = QStringLiteral("Oeps ! Een foutje !");
inline const QString eindeTitel = QStringLiteral("Einde - berichtje.");
inline const QString foutTitel = QStringLiteral("Fout - berichtje.");
inline const QString hulpTitel = QStringLiteral("Hulp bij de oefening.");

// Messages.
inline const QString kiesEerst = QStringLiteral("Je moet eerst een bewerking kiezen.");
inline const QString tenEinde = QStringLiteral("Deze oefeningenreeks is ten einde.");
inline const QString geefOplossing = QStringLiteral("Je moet nog een oplossing geven.");
// The CR LF splits the box text over two lines.
inline const QString teGroot = QStringLiteral("Deze oefeningen gaan maar tot 100.\r\nHet getal dat je maakte is dus te groot !");
inline const QString enkelCijfers = QStringLiteral("Je mag enkel cijfers invullen !");
// Ends in a space so the right answer can follow directly.
inline const QString helaas = QStringLiteral("HELAAS fout ! Het juiste antwoord was ");
inline const QString puntNa = QStringLiteral("  .");
inline const QString probeerVolgende = QStringLiteral("Probeer de volgende oefening eens !");
inline const QString probeerNogEens = QStringLiteral("SORRY ! Je antwoord is fout, probeer nog eens !");
inline const QString opgebruikt = QStringLiteral("SORRY ! Je 2 pogingen zijn opgebruikt !");
// Shown by Reeksklok::tik in its time-up box, passed without a title.
inline const QString tijdOp = QStringLiteral("Je tijd om de oefening te maken is opgebruikt !");
inline const QString hoogsteGetal = QStringLiteral("Je moet het hoogste getal waarvoor je wil oefenen invullen !");

// For joining lines the same way the message texts break them.
inline const QString crlf = QStringLiteral("\r\n");

// The help items that the modules share; a module's help lists them with its own.
inline const HulpItem hulpAantal = {QStringLiteral("Je kiest eerst het aantal oefeningen dat je wil maken.")};
inline const HulpItem hulpPoging = {QStringLiteral("Als je een herkansing wil bij elke oefening :"),
                                    {QStringLiteral("klik op het keuzevakje van '2e poging'.")}};
inline const HulpItem hulpSchuif = {QStringLiteral("Daarna klik je op de schuifregelaar voor de gewenste reeks."),
                                    {QStringLiteral("Een reeks gaat tot 10 - 20 - 30 - 40 - enzovoort tot 100."),
                                     QStringLiteral("Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - 4 - ...) omhoog.")}};
inline const HulpItem hulpBewerking = {QStringLiteral("Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).")};
inline const HulpItem hulpKlikBewerking = {QStringLiteral("Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).")};
inline const HulpItem hulpGeleVakjes = {QStringLiteral("Je tikt het antwoord in de GELE vakjes om te antwoorden."),
                                        {QStringLiteral("Je kunt je antwoord nog verbeteren met behulp van :"),
                                         QStringLiteral("de muis (selecteren) en het toetsenbord (knop 'Delete').")}};
inline const HulpItem hulpStarten = {QStringLiteral("Klik daarna op 'Starten' of 'Nog eens' om te beginnen.")};
inline const HulpItem hulpToetsenbord = {QStringLiteral("Je tikt je antwoord in met de cijfers van het toetsenbord.")};
inline const HulpItem hulpJuist = {QStringLiteral("Klik telkens op 'Juist ?' om je antwoord te controleren."),
                                   {QStringLiteral("je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.")}};

// The help of the typed-answer levels with operation buttons (level a with "2e poging",
// level b without).
inline const HulpItems& hulpMetPoging()
{
    // A function-local static, built once on the first call (thread-safe since C++11), so the
    // returned reference stays valid for the program's life and the order shown is the order of
    // the help.
    static const HulpItems items = {hulpAantal, hulpPoging, hulpBewerking, hulpStarten, hulpToetsenbord, hulpJuist};
    return items;
}

inline const HulpItems& hulpZonderPoging()
{
    static const HulpItems items = [] {
        HulpItems h = hulpMetPoging();
        // Removes position 1, which is hulpPoging; an item inserted before it in hulpMetPoging
        // would make this remove the wrong one.
        h.erase(h.begin() + 1);
        return h;
    }();
    return items;
}

} // namespace tallimo::oefentekst
