#pragma once
// The texts of the module "REEKSEN VAN VIJF".
#include "exercises/common/niveau.h"
#include "exercises/common/teksten.h"

#include <QString>

namespace tallimo::vijftekst {

// The module's title; its screens are captioned "TALLIMO - REEKSEN VAN VIJF".
inline const QString titel = QStringLiteral("REEKSEN VAN VIJF");

// The board.
inline const QString beginGetal = QStringLiteral("0");
inline const QString plus = QStringLiteral("+");
inline const QString maal = QStringLiteral("x");
inline const QString is = QStringLiteral("=");
inline const QString vraagteken = QStringLiteral("?");
inline const QString tikHier = QStringLiteral("tik hier het antwoord in :");
inline const QString geen = QStringLiteral("0"); // the hidden option that marks no length

// Level c's countdown.
inline const QString jeHebtNog = QStringLiteral("Je hebt nog");
inline const QString tijdOntwerp = QStringLiteral("60");
inline const QString seconden = QStringLiteral("seconden !");

// The help box: levels a and b, and level c with the clock's line.
inline const HulpItem hulpOpgave = {QStringLiteral("Je krijgt dan een opgave. Tik het antwoord in het gele vakje.")};
inline const QString hulpTijd = QStringLiteral("je tijd om de oefeningen op te lossen wordt beperkt !");

inline const HulpItems& hulp()
{
    static const HulpItems items = {oefentekst::hulpAantal, hulpOpgave, oefentekst::hulpJuist};
    return items;
}

inline const HulpItems& hulpMetKlok()
{
    static const HulpItems items = [] {
        HulpItems h = hulp();
        h.back().onderregels.push_back(hulpTijd);
        return h;
    }();
    return items;
}

} // namespace tallimo::vijftekst
