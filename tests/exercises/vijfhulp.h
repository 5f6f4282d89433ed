#pragma once
// Helpers for the tests of "REEKSEN VAN VIJF": scripted expressions and what the board shows.
#include "oefenhulp.h"

#include "exercises/five_numbers/vijfniveau.h"
#include "exercises/five_numbers/vijfregels.h"

namespace tallimo::test {

// The five draws that give the numbers n on a board of form `vorm`.
inline void scriptVijf(ScriptedRandom& random, Vijfvorm vorm, const Vijf& n)
{
    const Vijf M = bereiken(vorm);
    for (int k = 0; k < 5; ++k)
        random.script.push_back(rVoor(n[k], M[k], 1));
}

// The expression on the board as written, "1 + 10 + 5 + 15 + 19 = ?".
inline QString uitdrukking(Form& f)
{
    QStringList delen;
    for (int k = 1; k <= 5; ++k) {
        delen << f.text(QString("lblOperand%1").arg(k));
        if (k < 5)
            delen << f.text(QString("lblOperator%1").arg(k));
    }
    return delen.join(' ') + ' ' + f.text("Label1") + ' ' + f.text("Label2");
}

// The controls of the shared spot and the length choice.
inline const QStringList vijfplek = {"cmdControle", "cmdVolgende", "cmdNogEens"};
inline const QStringList lengtes = {"opt10", "opt20", "opt50"};

// Types an answer into the empty box and checks it.
inline void antwoordVijf(Form& level, const QString& tekst)
{
    level.setText("txtTotaal", {});
    typeInto(level, "txtTotaal", tekst);
    click(level, "cmdControle");
}

} // namespace tallimo::test
