#pragma once
// Helpers for driving the hundred-square levels in tests.
#include "oefenhulp.h"

#include "exercises/hundred_square/frmKwabo1.h"
#include "exercises/hundred_square/frmKwabo1b.h"
#include "exercises/hundred_square/frmKwabo1c.h"
#include "platform/screens.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tallimo::test {

constexpr QRgb lichtgroen = 0x80FF80;
constexpr QRgb inactieveRand = 0xF4F7FC;
inline QRgb knopvlak() { return QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF; }

// Level "a" (the long-lived screen), "b" or "c" (new screens), shown.
inline Form& toonKwabo(const QString& level) { return toonNiveau<Form, frmKwabo1, frmKwabo1b, frmKwabo1c>(level); }

inline QString knop(int n) { return QStringLiteral("cmd%1").arg(n); }

// The colour a button shows: its face just inside the border, clear of the caption.
inline QRgb kleur(Form& f, int n)
{
    QWidget* b = f.control(knop(n));
    return b->grab().toImage().pixel(3, 3) & 0xFFFFFF;
}

// The buttons of the square that show a colour other than the button face, and those
// that show a number.
inline QList<int> gekleurd(Form& f)
{
    QList<int> out;
    for (int n = 1; n <= 100; ++n)
        if (kleur(f, n) != knopvlak())
            out << n;
    return out;
}
inline QStringList getallen(Form& f)
{
    QStringList out;
    for (int n = 1; n <= 100; ++n)
        if (!f.text(knop(n)).isEmpty())
            out << knop(n) + "=" + f.text(knop(n));
    return out;
}

// Moves the pointer (no button pressed) to `pos` inside `w`, as the window system
// reports it: the window finds the control under the pointer.
inline void beweeg(QWidget* w, QPoint pos = {})
{
    QWidget* venster = w->window();
    QTest::mouseMove(venster->windowHandle(), w->mapTo(venster, pos.isNull() ? w->rect().center() : pos));
}

// The r (below 1) that makes the number to find come out as v at range M: the nearest
// whole number to r(M - 1) + 1.
inline float rVoorGetal(int v, int M)
{
    if (M == 1)
        return 0.0f;
    return float((v - 1 - (v == M ? 0.25 : 0.0)) / double(M - 1));
}

// "Starten !" / "Volgende" with the number to find scripted.
inline void volgendGetal(Form& f, ScriptedRandom& random, int v, int M = 10)
{
    random.script.push_back(rVoorGetal(v, M));
    click(f, "cmdGenereer");
}

// A click on button n, then "&Juist ?".
inline void kiesEnControleer(Form& f, int n)
{
    click(f, knop(n));
    click(f, "cmdControle");
}

// The attempts used up with "2e poging" ticked: this module's own box.
inline const QString pogingenOpgebruikt = "Oeps !|SORRY ! Je pogingen zijn opgebruikt, probeer de nieuwe oefening !";

} // namespace tallimo::test
