#pragma once
// Helpers for the tests of "KIES 1 VAN DE 4 OPLOSSINGEN": the answer buttons as a child
// sees them (captions and colours) and scripted exercises with their placement.
#include "ontbrekendhulp.h"

#include "exercises/four_choice/frmKwabo10.h"
#include "exercises/four_choice/frmKwabo10b.h"
#include "exercises/four_choice/frmKwabo10c.h"

#include <QPushButton>

namespace tallimo::test {

inline const QStringList antwoordknoppen = {"cmdAntwoord1", "cmdAntwoord2", "cmdAntwoord3", "cmdAntwoord4"};
inline const QStringList tijdgroep = {"lblTijd2", "lblTijd", "lblTijd3", "ProgressBar1"};

// The captions of the four answer buttons.
inline QStringList opschriften(Form& f)
{
    QStringList uit;
    for (const QString& k : antwoordknoppen)
        uit << f.text(k);
    return uit;
}

// The answer buttons' faces as drawn: "." purple at rest, "x" light blue (marked), "?"
// any other colour; "...." when none is marked.
inline QString kleuren(Form& f)
{
    QString uit;
    for (const QString& k : antwoordknoppen) {
        QPushButton* b = f.cmd(k);
        const QRgb vlak = b->grab().toImage().pixel(b->width() / 2, 6) & 0xFFFFFF;
        uit += vlak == 0xFF80FF ? '.' : vlak == 0x80FFFF ? 'x' : '?';
    }
    return uit;
}

// The placement after the operands: the result on button `plaats`, the numbers
// `anderen` on the other three from the lowest up.
inline void scriptPlaatsing(ScriptedRandom& random, int plaats, const QList<int>& anderen)
{
    random.script.push_back(rVoor(plaats, 4, 1));
    for (int v : anderen)
        random.script.push_back(rVoor(v, 99, 1));
}

// The next exercise ("Starten !" or "Volgende"): the operation `code` (drawn first on
// level c, chosen beforehand on a and b), the operands a and b, the result on button
// `plaats`, 1, 2, 3 on the others.
inline void volgendeSom(Form& f, ScriptedRandom& random, int code, int a, int b, int plaats = 1)
{
    if (dynamic_cast<frmKwabo10c*>(&f))
        random.script.push_back(rVoor(code, 4, 1));
    scriptOpgave(random, code, a, b);
    scriptPlaatsing(random, plaats, {1, 2, 3});
    click(f, "cmdGenereer");
}

// A level of the module, shown and ready: "a" the long-lived one, "b" and "c" new ones.
inline Vierkeuzeniveau& vierkeuze(const QString& level)
{
    return toonNiveau<Vierkeuzeniveau, frmKwabo10, frmKwabo10b, frmKwabo10c>(level);
}

} // namespace tallimo::test
