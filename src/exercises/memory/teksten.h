/*
 * Holds the fixed Dutch texts of the memory module: its title, the two verdicts, the instructions,
 * the captions around the board, and three help lists that differ in tile colour and in which
 * sliders they describe.
 */
#pragma once
// The texts of the module "GEHEUGEN GEBRUIKEN".
#include <QString>
#include <QStringList>

namespace tallimo::geheugentekst {

// The module's title; its screens are captioned "TALLIMO - GEHEUGEN GEBRUIKEN".
inline const QString titel = QStringLiteral("GEHEUGEN GEBRUIKEN");

// The verdict after a click on a tile of the level's colour (two lines high: it wraps at
// the run of blanks).
inline const QString juist = QStringLiteral("Je keuze was       JUIST !");
// The other verdict, asking for a new choice of two tiles; like juist, it has a run of blanks
// inside it.
inline const QString opnieuw = QStringLiteral("Kies opnieuw    2 vlakken !");

// The instructions, shown from the first start.
inline const QString opdrachtBlauw = QStringLiteral("Begin met ROOD, klik daarna op een BLAUW vlak.");
// These are the same sentence as opdrachtBlauw, with the second tile green here and grey in
// opdrachtGrijs; the colours match the steps of hulpB and hulpC.
inline const QString opdrachtGroen = QStringLiteral("Begin met ROOD, klik daarna op een GROEN vlak.");
inline const QString opdrachtGrijs = QStringLiteral("Begin met ROOD, klik daarna op een GRIJS vlak.");
// This is the instruction for the answering step, where the answers are typed into the yellow
// boxes, as the help lists describe.
inline const QString opdracht2 = QStringLiteral("Tik je antwoorden in");

// The screen around the board.
inline const QString starten = QStringLiteral("&Starten !");
inline const QString oefeningenTot = QStringLiteral("Oefeningen tot :");
inline const QString maxScore = QStringLiteral("30");
inline const QString hoeveelTijd = QStringLiteral("Hoeveel tijd ?");
// jeHebtNog and secondenOver are the captions before and after the number of seconds left.
inline const QString jeHebtNog = QStringLiteral("Je hebt nog");
inline const QString secondenOver = QStringLiteral("seconden over !");

// The sign labels before the first start.
inline const QString gelijk = QStringLiteral("=");

// The help boxes, line by line ("" is an empty line).
inline const QString hulpBewerking = QStringLiteral("1. Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).");
// These help lines are shared and indented with blanks so they read as sub-points under a numbered
// step. The lists below reuse them, so the wording stays the same everywhere.
inline const QString hulpVoorbeeld = QStringLiteral("     -> als je bijv. oefeningen tot hoogstens 84 wil, schuif je tot 84");
inline const QString hulpDubbel = QStringLiteral("     -> hoe kleiner dit getal, hoe groter de kans op 'dubbele' oefeningen");
inline const QString hulpOnder = QStringLiteral("     -> er verschijnt dan een oefening onder elk vlak");
inline const QString hulpGeel = QStringLiteral("     -> indien de oefeningen hetzelfde zijn, verschijnt een geel invulvakje");
inline const QString hulpWeg = QStringLiteral("     -> indien dit niet het geval is, verdwijnen de oefeningen weer");
inline const QString hulpOnthoud =
    QStringLiteral("     -> onthoud dus goed op welke plaats zich welke oefeningen bevinden !");
inline const QString hulpVerbeteren = QStringLiteral("     -> Je kunt je antwoord nog verbeteren met behulp van :");
inline const QString hulpMuis = QStringLiteral("     -> de muis (selecteren) en het toetsenbord (knop 'Delete').");

// This help has numbered steps separated by empty lines (QString()). It has one extra,
// deeper-indented sub-point about searching for duplicate exercises, and it gives no step for
// time.
inline const QStringList hulpA = {
    hulpBewerking,
    QString(),
    QStringLiteral("2. Vervolgens klik je op de schuifregelaar voor het maximumgetal."),
    hulpVoorbeeld,
    hulpDubbel,
    QString(),
    QStringLiteral("3. Klik daarna op 'Starten' of 'Nog eens' om te beginnen."),
    QString(),
    QStringLiteral("4. Je begint met op een rood vlak en daarna op een blauw vlak te klikken."),
    hulpOnder,
    hulpGeel,
    QStringLiteral("          -> bij 'dubbele' oefeningen zul je even moeten zoeken (onthouden)"),
    hulpWeg,
    hulpOnthoud,
    QString(),
    QStringLiteral("5. Je tikt het antwoord in de GELE vakjes om te antwoorden."),
    hulpVerbeteren,
    hulpMuis,
    QString(),
    QStringLiteral("6. Alles klaar ? Klik dan op 'Juist ?' voor je score."),
};

// This help adds a step for the time slider, so its numbering runs to 7. Unlike hulpA, it has no
// empty lines and leaves out the sub-point about duplicate exercises.
inline const QStringList hulpB = {
    hulpBewerking,
    QStringLiteral("2. Vervolgens klik je op de schuifregelaar voor het maximumgetal."),
    hulpVoorbeeld,
    hulpDubbel,
    QStringLiteral("3. Dan klik je op de schuifregelaar om de tijd in te stellen."),
    QStringLiteral("4. Klik daarna op 'Starten' of 'Nog eens' om te beginnen."),
    QStringLiteral("5. Je begint met op een rood vlak en daarna op een groen vlak te klikken."),
    hulpOnder,
    hulpGeel,
    hulpWeg,
    hulpOnthoud,
    QStringLiteral("6. Je tikt het antwoord in de GELE vakjes om te antwoorden."),
    hulpVerbeteren,
    hulpMuis,
    QStringLiteral("7. Alles klaar ? Klik dan op 'Juist ?' voor je score."),
};

// This help has no slider steps; instead it warns that the time starts running at "Starten", so
// only five numbered steps remain.
inline const QStringList hulpC = {
    hulpBewerking,
    QString(),
    QStringLiteral("2. Klik daarna op 'Starten' of 'Nog eens' om te beginnen."),
    QStringLiteral("     -> de tijd om de oefening op te lossen gaat in !"),
    QString(),
    QStringLiteral("3. Je begint met op een rood vlak en daarna op een grijs vlak te klikken."),
    hulpOnder,
    hulpGeel,
    hulpWeg,
    hulpOnthoud,
    QString(),
    QStringLiteral("4. Je tikt het antwoord in de GELE vakjes om te antwoorden."),
    hulpVerbeteren,
    hulpMuis,
    QString(),
    QStringLiteral("5. Alles klaar ? Klik dan op 'Juist ?' voor je score."),
};

} // namespace tallimo::geheugentekst
