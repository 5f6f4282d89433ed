/*
 * Holds the Dutch texts for the rows screens: the title, instruction, settings labels and start
 * caption, the two gap options with the text each writes, and help items per level.
 */
#pragma once
// The texts of the module "ONVOLLEDIGE RIJEN".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::rijentekst {

// The module's title; its screens are captioned "TALLIMO - ONVOLLEDIGE RIJEN".
inline const QString titel = QStringLiteral("ONVOLLEDIGE RIJEN");

// The instruction shown as Label3 under the title.
inline const QString maakVolledig = QStringLiteral("Maak de rijen volledig in de gele vakjes.");
// Level b's hint in the settings column; level c shows the next one.
inline const QString gebruikPlusMin = QStringLiteral("Gebruik  +  en  -");
inline const QString gebruikPlusMaal = QStringLiteral("Gebruik  +  en  x");
inline const QString hoeveelOefeningen = QStringLiteral("Hoeveel oefeningen");
inline const QString wilJe = QStringLiteral("wil je ?");
// The caption of lblMaximum, which only levels a and b have.
inline const QString begingetal = QStringLiteral("Begingetal  tot :");
inline const QString hoeveelTijd = QStringLiteral("Hoeveel tijd wil je ?");
// The ampersand marks S as the button's keyboard shortcut in Qt.
inline const QString starten = QStringLiteral("&Starten !");

// The gap options: their controls and the text each writes into txtAantal.
inline const Telkeuzes aantallen20_30 = {
    {QStringLiteral("opt10"), QStringLiteral("20")},
    {QStringLiteral("opt20"), QStringLiteral("30")},
};

// Help.
inline const HulpItem hulpAantalA = {QStringLiteral("Daarna kies je het aantal oefeningen dat je wil maken."),
                                     {QStringLiteral("bij delen en vermenigvuldigen zijn enkel 20 oefeningen mogelijk.")}};
// Level a's version adds that the settings depend on the operation, and it counts in units.
inline const HulpItem hulpBegingetalA = {QStringLiteral("Vervolgens klik je op de schuifregelaar voor het begingetal."),
                                         {QStringLiteral("De instellingen verschillen naargelang de soort bewerking."),
                                          QStringLiteral("Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - ...) omhoog.")}};
// Level b's version counts in tens.
inline const HulpItem hulpBegingetalB = {QStringLiteral("Vervolgens klik je op de schuifregelaar voor het begingetal."),
                                         {QStringLiteral("Als je schuift gaat de reeks met eenheden (10 - 20 - 30 - ...) omhoog.")}};
// Shared second line of both time help items.
inline const QString alleOefeningen = QStringLiteral("de tijd om ALLE oefeningen te maken.");
inline const HulpItem hulpTijd = {QStringLiteral("Dan klik je op de schuifregelaar om de tijd in te stellen."), {alleOefeningen}};
// Differs from hulpTijd only in its opening word.
inline const HulpItem hulpTijdC = {QStringLiteral("Vervolgens klik je op de schuifregelaar om de tijd in te stellen."),
                                   {alleOefeningen}};
// The checking step, given as a single line with no details.
inline const HulpItem hulpJuist = {QStringLiteral("Klik daarna op 'Juist ?' om de antwoorden te controleren.")};

} // namespace tallimo::rijentekst
