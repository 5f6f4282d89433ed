#pragma once

#include <QString>

namespace tallimo {

// The text of the info page ("&INFO PROGRAMMA"): every line, the last one
// too, ends in CR LF.
QString const& infoTekst();

// Molvex's terms of use for its free software, shown on the agreement page
// (" INFO &MOLVEX"); lines end in CR LF.
QString const& gebruiksovereenkomst();

// The folder Beeld is missing, or one of its pictures cannot be loaded.
inline QString mapBeeldOntbreekt()
{
    return QStringLiteral("De map Beeld met de prentjes van Tallimo staat niet naast het programma.\r\n"
                          "Tallimo werkt verder zonder prentjes.\r\n"
                          "Vraag hulp aan je juf of meester.");
}
inline QString prentjeOntbreekt(const QString& bestand)
{
    return QStringLiteral("Het prentje %1 in de map Beeld ontbreekt of is niet in orde.\r\n"
                          "Tallimo werkt verder zonder dat prentje.\r\n"
                          "Vraag hulp aan je juf of meester.")
        .arg(bestand);
}

// The frame's message boxes.
namespace kadertekst {
inline const QString spijtigTitel = QStringLiteral("Spijtig - berichtje");
inline const QString foutjeTitel = QStringLiteral("Oeps ! Een foutje !");
inline const QString zekerStoppen = QStringLiteral("Ben je zeker dat je wil stoppen ?");
inline const QString resultatenZien = QStringLiteral("Wil je de resultaten van de oefeningen zien ?");
inline const QString geenResultaten = QStringLiteral(
    "Volgens mij heb je geen oefeningen gemaakt (of een oefening gemaakt maar geen punten "
    "behaald) en kunnen er dus ook geen resultaten getoond worden.");
} // namespace kadertekst

} // namespace tallimo
