#pragma once
// Small helpers for driving exercise levels in tests.
#include "testkit.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QStringList>

namespace tallimo::test {

// The r that makes Int(r x n + k) come out as v.
inline float rVoor(int v, double n, int k) { return float((v - k + 0.5) / n); }

// Scripts the draws of an addition a + b at maximum M (lo 2).
inline void scriptOptelling(ScriptedRandom& random, int a, int b, int M = 100)
{
    random.script.push_back(rVoor(a, M - 2, 2));
    random.script.push_back(rVoor(b, M - a - 1, 2));
}

inline bool gevinkt(Form& f, const QString& name) { return f.ctl<QAbstractButton>(name)->isChecked(); }

// Which of the named controls are visible.
inline QStringList zichtbaar(Form& f, const QStringList& names)
{
    QStringList shown;
    for (const QString& n : names)
        if (f.control(n)->isVisible())
            shown << n;
    return shown;
}

// The shared spot and the operation buttons.
inline const QStringList plek = {"cmdGenereer", "cmdControle", "cmdNogEens"};
inline const QStringList bewerkingen = {"cmdPlus", "cmdMin", "cmdMaal", "cmdDeel"};

// One box as "title|text", for comparing lists of boxes at once.
inline QStringList getoond(const ScriptedMessageBoxes& boxes)
{
    QStringList out;
    for (const MessageBox& b : boxes.shown)
        out << b.title + QLatin1Char('|') + b.text;
    return out;
}

// Draws the addition a + b on the level (an operation must be chosen: "+").
inline void volgendeOptelling(Form& level, ScriptedRandom& random, int a, int b, int M = 100)
{
    scriptOptelling(random, a, b, M);
    click(level, "cmdGenereer");
}

// Types an answer and checks it.
inline void antwoord(Form& level, const QString& tekst)
{
    level.setText("txtResultaat", {});
    typeInto(level, "txtResultaat", tekst);
    click(level, "cmdControle");
}

} // namespace tallimo::test
