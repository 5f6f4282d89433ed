#pragma once
// Helpers for driving the worksheet maker in tests.
#include "../exercises/oefenhulp.h"

#include "generator/frmGenerator.h"
#include "generator/frmPrint.h"
#include "generator/oefenblad.h"
#include "generator/rijen.h"

#include <QtTest>

namespace tallimo::test {

inline frmGenerator& openGenerator() { return openViaMenu<frmGenerator>("cmdKwabo11"); }

inline const QStringList genereerKnoppen = {"cmdGenereerA", "cmdGenereerB", "cmdGenereerC"};
inline const QStringList knoppenOnder = {"cmdGenereerA", "cmdGenereerB", "cmdGenereerC", "cmdPrint", "cmdNogEens"};
inline const QStringList telkeuzes = {"opt10", "opt20", "opt50"};

inline QString txtForm() { return Screens::get<frmStart>().text("txtForm"); }

// The name of a row control: rij("txtWaarde", 'C', "1") is "txtWaardeC1".
inline QString rij(const char* stam, char maat, const char* staart = "")
{
    return QLatin1String(stam) + QLatin1Char(maat) + QLatin1String(staart);
}

// Row i of the generator as the child reads it: "55 + 28 = 83".
inline QString rijTekst(Form& g, char maat, int i)
{
    return QStringList{g.text(rij("txtWaarde", maat, "1"), i), g.text(rij("txtOperator", maat), i),
                       g.text(rij("txtWaarde", maat, "2"), i), g.text(rij("txtGelijk", maat), i),
                       g.text(rij("txtResultaat", maat), i)}
        .join(' ');
}

// Picks the count (0: 10, 1: 20, 2: 40) and the operation, and presses the generate button.
inline void genereer(frmGenerator& g, int maat, const char* bewerking)
{
    click(g, telkeuzes[maat]);
    click(g, bewerking);
    click(g, genereerKnoppen[maat]);
}

// "Afdrukken oefeningen": the sheet with its print dialog.
inline frmPrint& toonAfdruk(frmGenerator& g)
{
    click(g, "cmdPrint");
    return static_cast<frmPrint&>(*Screens::get<frmStart>().eenForm);
}

// "Afdrukken": presses the print button and waits for the printing system's answer (the button
// takes presses again).
inline void drukAf(frmPrint& d)
{
    click(d, "cmdPrint");
    QTRY_VERIFY_WITH_TIMEOUT(d.cmd("cmdPrint")->isEnabled(), 60000);
}

} // namespace tallimo::test
