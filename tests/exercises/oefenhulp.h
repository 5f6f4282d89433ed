#pragma once
// Small helpers for driving exercise levels in tests.
#include "testkit.h"

#include "frame/frmStart.h"
#include "platform/form.h"
#include "platform/screens.h"
#include "platform/slider.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTest>

namespace tallimo::test {

// The r that makes Int(r x n + k) come out as v.
inline float rVoor(int v, double n, int k) { return float((v - k + 0.5) / n); }

// Scripts the draws of an addition a + b at maximum M with lower bound lo.
inline void scriptOptelling(ScriptedRandom& random, int a, int b, int M = 100, int lo = 2)
{
    random.script.push_back(rVoor(a, M - lo, lo));
    random.script.push_back(rVoor(b, M - a - lo + 1, lo));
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

// A screen of class T, shown: the long-lived one, or a new one.
template <class T> T& toonVast()
{
    T& f = Screens::get<T>();
    f.show();
    return f;
}
template <class T> T& toonNieuw()
{
    T* f = anew<T>();
    f->show();
    return *f;
}

// A level of a module, shown: level "a" is the long-lived screen A, level "b" a new B,
// any other level a new C (a module without a level C in the test: a new B).
template <class Basis, class A, class B, class C = B> Basis& toonNiveau(const QString& level)
{
    if (level == "a")
        return toonVast<A>();
    if (level == "b")
        return toonNieuw<B>();
    return toonNieuw<C>();
}

// The start screen, the menu, and the level a of the module that the menu button `knop`
// opens ("cmdKwabo3"), as the child gets there.
template <class A> A& openViaMenu(const QString& knop)
{
    frmStart& start = Screens::get<frmStart>();
    start.show();
    click(start, "cmdVerder");
    click(*start.eenForm, knop);
    return static_cast<A&>(*start.eenForm);
}

// The slider HScroll1: the range slider, or the time slider of the sheets' level c.
inline Slider* schuif(Form& f) { return f.ctl<Slider>("HScroll1"); }

// n ticks of the series clock Timer1.
inline void tik(Form& f, int n = 1)
{
    for (int i = 0; i < n; ++i)
        f.timer("Timer1")->fire();
}

// Face shown after a check: "goed" or "fout" (the picture of imgGoed or imgFout), ""
// (none: the picture box is hidden) or "?" (the box stands shown with another picture,
// or with none).
inline QString gezicht(Form& f)
{
    if (!f.control("imgImage")->isVisible())
        return {};
    const QImage shown = f.lbl("imgImage")->pixmap().toImage();
    if (shown.isNull())
        return "?";
    if (shown == f.lbl("imgGoed")->pixmap().toImage())
        return "goed";
    if (shown == f.lbl("imgFout")->pixmap().toImage())
        return "fout";
    return "?";
}

// ---- the boxes of the exercise machinery, as "title|text"

inline const QString nogEensProberen = "Oeps ! Een foutje !|SORRY ! Je antwoord is fout, probeer nog eens !";
inline const QString geenOplossing = "Oeps ! Een foutje !.|Je moet nog een oplossing geven.";
inline const QString teGroot = "Oeps ! Een foutje !|Deze oefeningen gaan maar tot 100.\r\nHet getal dat je maakte is dus te groot !";
inline const QString enkelCijfers = "Fout - berichtje.|Je mag enkel cijfers invullen !";
inline const QString kiesEerst = "Oeps ! Een foutje !.|Je moet eerst een bewerking kiezen.";
inline const QString tenEinde = "Einde - berichtje.|Deze oefeningenreeks is ten einde.";
inline const QString hoogsteGetal = "Einde - berichtje.|Je moet het hoogste getal waarvoor je wil oefenen invullen !";
inline const QString tijdOp = "|Je tijd om de oefening te maken is opgebruikt !";

// A decided wrong answer: the right answer named by `woorden` after "...was ".
inline QString helaas(const QString& woorden)
{
    return "|HELAAS fout ! Het juiste antwoord was " + woorden + "\r\nProbeer de volgende oefening eens !";
}
// The same for the number n, named " n  .".
inline QString helaas(int n) { return helaas(QString(" %1  .").arg(n)); }
// The second wrong try with "2e poging": the attempts are used up, n was right.
inline QString opgebruikt(int n)
{
    return QString("|HELAAS fout ! Het juiste antwoord was  %1  .\r\n\r\nSORRY ! Je 2 pogingen zijn opgebruikt !\r\n"
                   "Probeer de volgende oefening eens !")
        .arg(n);
}

// The check of one answer, as a table: the columns every level fills, whatever the child
// answers with (level, "2e poging" ticked, answers given one after the other, the boxes
// shown, lblScore, the face, the one button of `plek` left).
inline void oordeelKolommen()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("tweedePoging");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("spot");
}

// The same for a typed answer, with the board and the answer box after the check.
inline void controleKolommen()
{
    oordeelKolommen();
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("answerLeft");
}

// An exercise of such a check: its right answer, two wrong ones, and the board as it stands
// and as a decided wrong answer leaves it.
struct Controleopgave {
    int juist;
    int fout, fout2 = 0; // fout2: level a only
    QString bord, leeg;
};

// The cases every such level shares: level a with "2e poging", level b with one check.
inline void controleRijen(const Controleopgave& a, const Controleopgave& b)
{
    const auto tekst = [](int n) { return QString::number(n); };
    const QString j = tekst(a.juist), f = tekst(a.fout), f2 = tekst(a.fout2);
    QTest::newRow("a right") << "a" << false << QStringList{j} << QStringList{} << "1" << "goed" << "cmdGenereer" << a.bord << j;
    QTest::newRow("a wrong") << "a" << false << QStringList{f} << QStringList{helaas(a.juist)} << "0" << "fout" << "cmdGenereer"
                             << a.leeg << "";
    QTest::newRow("a empty") << "a" << false << QStringList{""} << QStringList{geenOplossing} << "" << "" << "cmdControle" << a.bord
                             << "";
    QTest::newRow("a 101 refused and emptied") << "a" << false << QStringList{"101"} << QStringList{teGroot} << "" << ""
                                               << "cmdControle" << a.bord << "";
    QTest::newRow("a ticked: wrong, then right") << "a" << true << QStringList{f, j} << QStringList{nogEensProberen} << "1" << "goed"
                                                 << "cmdGenereer" << a.bord << j;
    QTest::newRow("a ticked: two wrong answers use the attempts")
        << "a" << true << QStringList{f, f2} << QStringList{nogEensProberen, opgebruikt(a.juist)} << "" << "" << "cmdGenereer" << a.leeg
        << "";
    QTest::newRow("a ticked: an empty click is an attempt")
        << "a" << true << QStringList{"", f} << QStringList{geenOplossing, opgebruikt(a.juist)} << "" << "" << "cmdGenereer" << a.leeg
        << "";
    QTest::newRow("a ticked: wrong, too big, wrong")
        << "a" << true << QStringList{f, "101", f2} << QStringList{nogEensProberen, teGroot, opgebruikt(a.juist)} << "" << ""
        << "cmdGenereer" << a.leeg << "";

    const QString bj = tekst(b.juist), bf = tekst(b.fout);
    QTest::newRow("b right") << "b" << false << QStringList{bj} << QStringList{} << "1" << "goed" << "cmdGenereer" << b.bord << bj;
    QTest::newRow("b wrong at once") << "b" << false << QStringList{bf} << QStringList{helaas(b.juist)} << "0" << "fout"
                                     << "cmdGenereer" << b.leeg << "";
    QTest::newRow("b empty, then right") << "b" << false << QStringList{"", bj} << QStringList{geenOplossing} << "1" << "goed"
                                         << "cmdGenereer" << b.bord << bj;
    QTest::newRow("b 101 refused") << "b" << false << QStringList{"101"} << QStringList{teGroot} << "" << "" << "cmdControle" << b.bord
                                   << "";
}

} // namespace tallimo::test
