// The memory game: its board (pairs found by tile number, closed by the tick), the games
// and their one check, and the three level screens with their clocks.
#include "geheugenhulp.h"

#include "exercises/memory/bord.h"
#include "exercises/memory/frmKwabo7.h"
#include "exercises/memory/frmKwabo7b.h"
#include "exercises/memory/frmKwabo7c.h"
#include "exercises/memory/oefeningen.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "platform/canvas.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QString juist = "Je keuze was       JUIST !";
const QString opnieuw = "Kies opnieuw    2 vlakken !";
const QString geenBewerking = "Oeps ! Een foutje !|Je moet eerst een bewerking kiezen.";

Geheugenniveau& toon(const QString& level) { return toonNiveau<Geheugenniveau, frmKwabo7, frmKwabo7b, frmKwabo7c>(level); }

QString tegel(char kant, int k) { return QString("cmdBeeld%1%2").arg(kant).arg(k); }

// Clicks a tile as the mouse does: a disabled tile takes no click.
void klikTegel(Form& f, const QString& naam) { QTest::mouseClick(f.control(naam), Qt::LeftButton); }


// Fifteen times the same scripted pair: "+" on level a at M = 10 gives a + b for the r values.
QList<float> alleGelijk(float ra, float rb)
{
    QList<float> r;
    for (int i = 0; i < 15; ++i)
        r << ra << rb;
    return r;
}

// Every pair opened (red, then coloured) and a tick, so that every answer box shows.
void vindAlleParen(Form& f)
{
    for (int k = 1; k <= 15; ++k) {
        klikTegel(f, tegel('B', k));
        klikTegel(f, tegel('A', k));
    }
    f.timer("Timer1")->fire();
}

QStringList openTegels(Form& f)
{
    QStringList open;
    for (const char kant : {'A', 'B'})
        for (int k = 1; k <= 15; ++k)
            if (!f.control(tegel(kant, k))->isVisible())
                open << tegel(kant, k);
    open.sort();
    return open;
}

QList<int> gevonden(Form& f)
{
    QList<int> marks;
    for (int k = 1; k <= 15; ++k)
        if (!f.text(QString("txtBeeldGelijk%1").arg(k)).isEmpty())
            marks << k;
    return marks;
}

int zichtbareAntwoorden(Form& f)
{
    int n = 0;
    for (int i = 0; i < 15; ++i)
        n += f.control("txtAntwoord", i)->isVisible();
    return n;
}

// What the child sees at the middle of a control: the control itself, or what covers it.
QString bovenop(Form& f, const QString& naam, int index = -1)
{
    QWidget* w = f.control(naam, index);
    QWidget* top = f.canvas()->childAt(w->geometry().center());
    return top ? top->objectName() : QString();
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- the board

    // Every tile once on its level's grid, and pair k over slot s(k) on both sides.
    void layout_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<QRgb>("kleur");
        QTest::newRow("a") << "a" << 1575 << QRgb(0x0000C0);
        QTest::newRow("b") << "b" << 1455 << QRgb(0x00C000);
        QTest::newRow("c") << "c" << 1575 << QRgb(0x808080);
    }
    void layout()
    {
        QFETCH(QString, level);
        QFETCH(int, hoogte);
        QFETCH(QRgb, kleur);
        TestEnv env;
        Form& f = toon(level);
        QSet<QPair<int, int>> plekken;
        const QList<int> slot = {0, 1, 6, 5, 8, 9, 11, 12, 2, 3, 4, 7, 10, 13, 14};
        for (int k = 1; k <= 15; ++k) {
            QCOMPARE(slotVan(k), slot[k - 1]);
            for (const char kant : {'A', 'B'}) {
                QWidget* t = f.control(tegel(kant, k));
                const QRect r = t->property("twips").toRect();
                QCOMPARE(r.size(), QSize(1215, hoogte));
                plekken.insert({r.left(), r.top()});
                QVERIFY(t->isVisible() && !t->isEnabled());
                QVERIFY(t->styleSheet().contains(QColor(kant == 'A' ? kleur : 0xFF0000).name()));
                const QString zijde(kant);
                for (const QString& cel : {"txtWaarde1" + zijde, "txtWaarde2" + zijde, "txtResultaat" + zijde})
                    QVERIFY2(r.contains(f.control(cel, slot[k - 1])->property("twips").toRect()), qPrintable(cel));
            }
            QVERIFY(f.control(tegel('A', k))->property("twips").toRect().contains(
                f.control("txtAntwoord", slot[k - 1])->property("twips").toRect()));
        }
        QCOMPARE(plekken.size(), 30);
        QVERIFY(!f.findControl("txtAntwoordB", 0) && !f.findControl("txtAntwoord", 15));
    }

    // Click sequences on a game of fifteen equal exercises (2 + 2): only the tile numbers
    // count, the last click on each side, and the tick closes what is not found.
    void clicks_data()
    {
        QTest::addColumn<QString>("stappen");
        QTest::addColumn<QString>("keuze");      // lblKeuze as shown, "" hidden
        QTest::addColumn<QStringList>("open");   // tiles not shown
        QTest::addColumn<QList<int>>("paren");   // marks set
        QTest::addColumn<int>("antwoorden");     // answer boxes visible

        QTest::newRow("B3 A3") << "B3 A3" << juist << QStringList{"cmdBeeldA3", "cmdBeeldB3"} << QList<int>{3} << 0;
        QTest::newRow("B3 A3, tick") << "B3 A3 tick" << "" << QStringList{"cmdBeeldA3", "cmdBeeldB3"} << QList<int>{3} << 15;
        QTest::newRow("A5 alone") << "A5" << opnieuw << QStringList{"cmdBeeldA5"} << QList<int>{} << 0;
        QTest::newRow("A5, tick") << "A5 tick" << "" << QStringList{} << QList<int>{} << 0;
        QTest::newRow("B1 B2 A1") << "B1 B2 A1" << opnieuw << QStringList{"cmdBeeldA1", "cmdBeeldB1", "cmdBeeldB2"}
                                  << QList<int>{} << 0;
        QTest::newRow("B1 B2 A1, tick") << "B1 B2 A1 tick" << "" << QStringList{} << QList<int>{} << 0;
        QTest::newRow("A2 B2") << "A2 B2" << opnieuw << QStringList{"cmdBeeldA2", "cmdBeeldB2"} << QList<int>{2} << 0;
        QTest::newRow("B2, tick, A2") << "B2 tick A2" << juist << QStringList{"cmdBeeldA2"} << QList<int>{2} << 0;
        QTest::newRow("B2, tick, A2, tick, B2") << "B2 tick A2 tick B2" << "" << QStringList{"cmdBeeldA2", "cmdBeeldB2"}
                                                << QList<int>{2} << 15;
        QTest::newRow("same sum, other pair") << "B4 A9" << opnieuw << QStringList{"cmdBeeldA9", "cmdBeeldB4"} << QList<int>{} << 0;
        QTest::newRow("same sum, tick") << "B4 A9 tick" << "" << QStringList{} << QList<int>{} << 0;
        QTest::newRow("A4 B7 B4") << "A4 B7 B4" << opnieuw << QStringList{"cmdBeeldA4", "cmdBeeldB4", "cmdBeeldB7"}
                                  << QList<int>{4} << 0;
        QTest::newRow("after the check the board stays live") << "check B6 A6 tick" << ""
                                                               << QStringList{"cmdBeeldA6", "cmdBeeldB6"} << QList<int>{6} << 15;
        QTest::newRow("after Nog eens one tick closes all") << "B3 A3 tick B5 check again tick" << ""
                                                            << QStringList{} << QList<int>{} << 0;
        QTest::newRow("after Nog eens a red click finds nothing") << "B3 A3 check again tick choose start B3" << ""
                                                                  << QStringList{"cmdBeeldB3"}
                                                                  << QList<int>{} << 0;
    }
    void clicks()
    {
        QFETCH(QString, stappen);
        QFETCH(QString, keuze);
        QFETCH(QStringList, open);
        QFETCH(QList<int>, paren);
        QFETCH(int, antwoorden);
        TestEnv env;
        Form& f = toon("a");
        speel(f, env.random(), 1, alleGelijk(0, 0));
        QCOMPARE(f.text("txtResultaatA", 14), "4");
        for (const QString& stap : stappen.split(' ')) {
            if (stap == "tick")
                f.timer("Timer1")->fire();
            else if (stap == "check")
                click(f, "cmdControle");
            else if (stap == "again")
                click(f, "cmdNogEens");
            else if (stap == "choose")
                click(f, "cmdPlus");
            else if (stap == "start") {
                const QList<float> r = alleGelijk(0, 0);
                env.random().script.insert(env.random().script.end(), r.begin(), r.end());
                click(f, "cmdGenereer");
            } else
                klikTegel(f, "cmdBeeld" + stap);
        }
        QCOMPARE(f.control("lblKeuze")->isVisible() ? f.text("lblKeuze") : QString(), keuze);
        QCOMPARE(openTegels(f), open);
        QCOMPARE(gevonden(f), paren);
        QCOMPARE(zichtbareAntwoorden(f), antwoorden);
    }

    // Found pair 3 shows its answer box (slot 6) under the open A3; a closed tile covers its
    // visible answer box.
    void shownTileCoversItsCell()
    {
        TestEnv env;
        Form& f = toon("a");
        speel(f, env.random(), 1, alleGelijk(0, 0));
        klikTegel(f, "cmdBeeldB3");
        klikTegel(f, "cmdBeeldA3");
        f.timer("Timer1")->fire();
        QCOMPARE(bovenop(f, "txtAntwoord", 6), "txtAntwoord(6)");
        QCOMPARE(bovenop(f, "txtAntwoord", slotVan(1)), "cmdBeeldA1");
        QCOMPARE(bovenop(f, "txtWaarde1B", slotVan(1)), "cmdBeeldB1");
    }

    // The button pressed in the shared spot hands the keyboard focus to the one that
    // takes its place, never to the music button beside the board; the start hands it to
    // the board's first red tile, where Enter or Space cannot end the game.
    void focusStaysInTheSpot()
    {
        TestEnv env;
        Form& f = toon("b");
        f.window()->activateWindow(); // the focus moves as in an active window
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        for (const auto& [knop, daarna] : {std::pair{"cmdGenereer", "cmdBeeldB1"}, std::pair{"cmdControle", "cmdNogEens"},
                                           std::pair{"cmdNogEens", "cmdGenereer"}}) {
            if (QString(knop) == "cmdGenereer")
                click(f, "cmdPlus");
            f.control(knop)->setFocus(); // as the click of the mouse gives it
            click(f, knop);
            QCOMPARE(f.window()->focusWidget()->objectName(), daarna);
        }
    }

    // The Tab key goes from answer box to answer box, never into an operand.
    void tabGoesFromAnswerToAnswer()
    {
        TestEnv env;
        Form& f = toon("a");
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        speel(f, env.random(), 1, alleGelijk(0, 0));
        vindAlleParen(f);
        f.setFocusTo("txtAntwoord", slotVan(1));
        for (int k = 2; k <= 3; ++k) {
            QTest::keyClick(f.window()->focusWidget(), Qt::Key_Tab);
            QCOMPARE(f.window()->focusWidget(), f.control("txtAntwoord", slotVan(k)));
        }
    }

    // Before the start the tiles take no click and the ticks change nothing.
    void nothingBeforeTheStart()
    {
        TestEnv env;
        Form& f = toon("a");
        klikTegel(f, "cmdBeeldB3");
        klikTegel(f, "cmdBeeldA3");
        f.timer("Timer1")->fire();
        QCOMPARE(openTegels(f), QStringList{});
        QCOMPARE(f.text("txtBeeldA") + f.text("txtBeeldB"), "");
        QVERIFY(!f.control("lblKeuze")->isVisible());
        QCOMPARE(zichtbareAntwoorden(f), 0);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(f.text("lblOperatorA", i) + f.text("lblOperatorB", i), "==");
    }

    // ---------------------------------------------------------------- draws and results

    // Slot 0 of a game, by the second draw rule with the addition repaired once; the two
    // draws after the script belong to slot 1 (its lower bound), which shows that slot 0
    // took exactly the scripted draws.
    void draws_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("M"); // the maximum slider (level a)
        QTest::addColumn<int>("bewerking");
        QTest::addColumn<QList<float>>("trekkingen");
        QTest::addColumn<QString>("som");
        QTest::addColumn<QString>("volgende"); // slot 1's first operand, from r = 0 and 0
        const float f = 127.0f / 128.0f;
        QTest::newRow("c +") << "c" << 0 << 1 << QList<float>{0.5f, 0.5f} << "55 + 28 = 83" << "10";
        QTest::newRow("c + repaired") << "c" << 0 << 1 << QList<float>{f, 0, 0.5f, 0.5f} << "5 + 30 = 35" << "10";
        QTest::newRow("c + repaired, not tested again") << "c" << 0 << 1 << QList<float>{0, f, f, f} << "89 + 50 = 139"
                                                        << "10";
        QTest::newRow("a 25 +, h 12") << "a" << 25 << 1 << QList<float>{0.75f, 0.5f, 0.5f, 0.5f} << "7 + 11 = 18" << "10";
        QTest::newRow("a 10 +") << "a" << 10 << 1 << QList<float>{f, 0.3f, 0.5f, 0.5f} << "1 + 4 = 5" << "2";
        QTest::newRow("a 20 +, bound 2") << "a" << 20 << 1 << QList<float>{0, 0} << "2 + 2 = 4" << "2";
        QTest::newRow("a 21 +, bound 10") << "a" << 21 << 1 << QList<float>{0, 0} << "10 + 10 = 20" << "10";
        QTest::newRow("c -") << "c" << 0 << 2 << QList<float>{0, 0.7f, 0.5f} << "100 - 55 = 45" << "100";
        QTest::newRow("a 37 x") << "a" << 37 << 3 << QList<float>{f, 0.5f} << "19 x 2 = 38" << "2";
        QTest::newRow("c :") << "c" << 0 << 4 << QList<float>{0.25f, 0.5f, 0.125f, 0} << "26 : 2 = 13" << "2";
    }
    void draws()
    {
        QFETCH(QString, level);
        QFETCH(int, M);
        QFETCH(int, bewerking);
        QFETCH(QList<float>, trekkingen);
        QFETCH(QString, som);
        QFETCH(QString, volgende);
        TestEnv env;
        Form& f = toon(level);
        if (M)
            f.ctl<Slider>("HScroll2")->setValue(M);
        speel(f, env.random(), bewerking, trekkingen << 0 << 0);
        QCOMPARE(f.text("txtMaximum"), M ? QString::number(M) : "100");
        for (const QString kant : {"A", "B"})
            QCOMPARE(QString("%1 %2 %3 = %4")
                         .arg(f.text("txtWaarde1" + kant, 0), f.text("lblOperator" + kant, 0), f.text("txtWaarde2" + kant, 0),
                              f.text("txtResultaat" + kant, 0)),
                     som);
        QCOMPARE(f.text("txtWaarde1A", 1), volgende);
        QCOMPARE(f.text("lblOperatorB", 14), som.section(' ', 1, 1)); // the sign in every label
        QVERIFY(!f.control("txtResultaatA", 0)->isVisible());
    }

    // The results of the operand texts: real division, ties to the even whole number, a
    // step that cannot be done gives nothing.
    void results()
    {
        const struct {
            const char *a, *b;
            int bewerking;
            std::optional<int> r;
        } gevallen[] = {
            {"26", "2", 4, 13}, {"7", "2", 4, 4},       {"5", "2", 4, 2},          {"89", "50", 1, 139},
            {"19", "2", 3, 38}, {"100", "55", 2, 45},   {" 12abc", "3", 3, 36},    {"", "3", 1, 3},
            {"5", "0", 4, {}},  {"30000", "30000", 1, {}}, {"4", "2", 5, {}},
        };
        for (const auto& g : gevallen)
            QVERIFY2(uitkomst(g.a, g.b, g.bewerking) == g.r, g.a);
    }

    // ---------------------------------------------------------------- the check

    // Two points for every box that reads exactly its result; anything else earns nothing,
    // shows no box and breaks nothing.
    void check_data()
    {
        QTest::addColumn<QStringList>("antwoorden"); // typed into boxes 0.. in order; the rest stay empty
        QTest::addColumn<QString>("score");
        QStringList alle;
        for (int i = 0; i < 15; ++i)
            alle << "7";
        QTest::newRow("fifteen right") << alle << "30";
        QTest::newRow("7, 07, empty") << QStringList{"7", "07", ""} << "2";
        QTest::newRow("none right") << QStringList{} << "0";
        QTest::newRow("odd input") << QStringList{"7", "x", "paste: 7", "123456789012345678901234567890", "7 ", "paste:7"}
                                   << "4";
    }
    void check()
    {
        QFETCH(QStringList, antwoorden);
        QFETCH(QString, score);
        TestEnv env;
        Form& f = toon("a");
        speel(f, env.random(), 1, alleGelijk(0.4375f, 0)); // 5 + 2 everywhere
        QCOMPARE(f.text("txtResultaatA", 0), "7");
        vindAlleParen(f);
        for (int i = 0; i < antwoorden.size(); ++i) {
            QString a = antwoorden[i];
            if (a.startsWith("paste:")) {
                QApplication::clipboard()->setText(a.mid(6));
                f.txt(QString("txtAntwoord(%1)").arg(i))->paste();
            } else {
                typeInto(f, QString("txtAntwoord(%1)").arg(i), a);
            }
        }
        click(f, "cmdControle");
        QCOMPARE(f.text("lblScore"), score);
        QCOMPARE(f.text("lblMaxScore"), "30");
        QVERIFY(env.boxes().shown.empty());
        QVERIFY(!f.control("cmdControle")->isVisible());
        QVERIFY(f.control("cmdNogEens")->isVisible() && f.control("cmdNogEens")->isEnabled());
    }

    // ---------------------------------------------------------------- the screens

    void firstLoad_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("tijd");
        QTest::newRow("a") << "a" << "10" << "";
        QTest::newRow("b") << "b" << "10" << "1";
        QTest::newRow("c") << "c" << "100" << "90";
    }
    void firstLoad()
    {
        QFETCH(QString, level);
        QFETCH(QString, maximum);
        QFETCH(QString, tijd);
        TestEnv env;
        Form& f = toon(level);
        QCOMPARE(f.window()->windowTitle(), "TALLIMO - GEHEUGEN GEBRUIKEN");
        QCOMPARE(f.text("lblScore"), "");
        QCOMPARE(f.text("lblMaxScore"), "30");
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        QCOMPARE(f.text("txtMaximum"), maximum);
        QVERIFY(!f.control("txtMaximum")->isVisible());
        if (!tijd.isEmpty())
            QCOMPARE(f.text("lblTijd"), tijd);
        QCOMPARE(zichtbaar(f, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(f, {"lblOpdracht", "lblOpdracht2", "lblKeuze"}), QStringList{});
    }

    // The chosen button stays in view, disabled; the level's settings appear.
    void choice_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("instellingen");
        QTest::newRow("a") << "a" << QStringList{"HScroll2", "lblMaximum", "txtMaximum"};
        QTest::newRow("b") << "b" << QStringList{"HScroll1", "HScroll2", "lblMaximum", "lblTijd", "lblTijd2", "txtMaximum"};
        QTest::newRow("c") << "c" << QStringList{"lblTijd", "lblTijd2", "lblTijd3"};
    }
    void choice()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, instellingen);
        TestEnv env;
        Form& f = toon(level);
        const QStringList alle = {"HScroll1", "HScroll2", "lblMaximum", "lblTijd", "lblTijd2", "lblTijd3", "txtMaximum"};
        QStringList bestaand;
        for (const QString& n : alle)
            if (f.findControl(n))
                bestaand << n;
        click(f, "cmdMaal");
        QCOMPARE(zichtbaar(f, bewerkingen), QStringList{"cmdMaal"});
        QVERIFY(!f.control("cmdMaal")->isEnabled());
        QCOMPARE(zichtbaar(f, bestaand), instellingen);
        QCOMPARE(f.text("txtKnop"), "1");
        QCOMPARE(static_cast<Geheugenniveau&>(f).randomOperator, 3);
    }

    // Without an operation: the box with its title (no final full stop), then the
    // choosing state again, nothing drawn.
    void guard()
    {
        TestEnv env;
        Form& f = toon("b");
        f.ctl<Slider>("HScroll2")->setValue(40);
        f.ctl<Slider>("HScroll1")->setValue(3);
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{geenBewerking});
        QCOMPARE(env.random().draws, 0);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        QCOMPARE(zichtbaar(f, bewerkingen), bewerkingen);
        QCOMPARE(f.text("txtMaximum"), "10");
        QCOMPARE(f.text("lblTijd"), "1");
        QVERIFY(!f.control("cmdBeeldA1")->isEnabled());
        QVERIFY(!f.timer("Timer2")->isEnabled());
    }

    // Level b with the time slider untouched: ticks of 1000 ms, the bar full at tick 60,
    // the box at tick 61. A checked game gets no box later; after an earlier "&Nog eens"
    // a timed-out game still offers "&Nog eens".
    void levelBClock()
    {
        TestEnv env;
        Form& f = toon("b");
        speel(f, env.random(), 1, {});
        QCOMPARE(f.timer("Timer2")->interval(), 1000);
        click(f, "cmdControle");
        for (int i = 0; i < 100; ++i)
            f.timer("Timer2")->fire();
        QVERIFY(env.boxes().shown.empty());
        click(f, "cmdNogEens");

        speel(f, env.random(), 2, {});
        auto* balk = f.ctl<QProgressBar>("ProgressBar1");
        QCOMPARE(balk->value(), 0);
        for (int i = 0; i < 60; ++i)
            f.timer("Timer2")->fire();
        QCOMPARE(balk->value(), 60);
        QCOMPARE(balk->maximum(), 60);
        QVERIFY(env.boxes().shown.empty());
        f.timer("Timer2")->fire();
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QVERIFY(!f.timer("Timer2")->isEnabled());
        click(f, "cmdNogEens");
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
    }

    // The time choice sets the tick: 2 gives 2000 ms, 3 gives 3000 ms.
    void levelBTimeChoice()
    {
        TestEnv env;
        Form& f = toon("b");
        click(f, "cmdPlus");
        f.ctl<Slider>("HScroll1")->setValue(3);
        QCOMPARE(f.text("lblTijd"), "3");
        click(f, "cmdGenereer");
        QCOMPARE(f.timer("Timer2")->interval(), 3000);
        QVERIFY(!f.control("HScroll1")->isVisible() && !f.control("lblTijd")->isVisible());
        QVERIFY(f.control("ProgressBar1")->isVisible());
    }

    // Level c counts the ticks of 2 s down from 90 to 30; "90" again after "&Nog eens".
    void levelCLabel()
    {
        TestEnv env;
        Form& f = toon("c");
        speel(f, env.random(), 3, {});
        QCOMPARE(f.timer("Timer2")->interval(), 2000);
        f.timer("Timer2")->fire();
        QCOMPARE(f.text("lblTijd"), "89");
        for (int i = 1; i < 60; ++i)
            f.timer("Timer2")->fire();
        QCOMPARE(f.text("lblTijd"), "30");
        QVERIFY(env.boxes().shown.empty());
        f.timer("Timer2")->fire();
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(f.text("lblTijd"), "30");
        click(f, "cmdNogEens");
        click(f, "cmdPlus");
        QCOMPARE(f.text("lblTijd"), "90");
    }

    // "&Juist ?", "&Nog eens" and "&Starten !" within one tick: the stop request is not
    // lost. Without an operation no time-up follows; with one the new game gets its 60 ticks.
    void stopRequestWithinOneTick_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("bewerking");
        QTest::newRow("b, without an operation") << "b" << false;
        QTest::newRow("b, with one") << "b" << true;
        QTest::newRow("c, without an operation") << "c" << false;
        QTest::newRow("c, with one") << "c" << true;
    }
    void stopRequestWithinOneTick()
    {
        QFETCH(QString, level);
        QFETCH(bool, bewerking);
        TestEnv env;
        Form& f = toon(level);
        speel(f, env.random(), 1, {});
        for (int i = 0; i < 30; ++i)
            f.timer("Timer2")->fire();
        click(f, "cmdControle");
        click(f, "cmdNogEens");
        if (bewerking)
            click(f, "cmdPlus");
        click(f, "cmdGenereer");
        if (bewerking) // the new game's bar starts empty
            QCOMPARE(f.ctl<QProgressBar>("ProgressBar1")->value(), 0);
        for (int i = 0; i < 60; ++i)
            f.timer("Timer2")->fire();
        QCOMPARE(getoond(env.boxes()), bewerking ? QStringList{} : QStringList{geenBewerking});
        f.timer("Timer2")->fire();
        QCOMPARE(getoond(env.boxes()), bewerking ? QStringList{tijdOp} : QStringList{geenBewerking});
        QCOMPARE(zichtbaar(f, plek), QStringList{bewerking ? "cmdNogEens" : "cmdGenereer"});
    }

    // A time-up while the help box stands open: the help, then the time-up box; the
    // screen as the time-up left it.
    void timeUpDuringHelp()
    {
        TestEnv env;
        Form& f = toon("c");
        speel(f, env.random(), 1, {});
        for (int i = 0; i < 60; ++i)
            f.timer("Timer2")->fire();
        env.boxes().whileOpen = [&](const MessageBox& b) {
            if (b.title == "Hulp bij de oefening.")
                f.timer("Timer2")->fire();
        };
        click(f, "cmdHelp");
        QCOMPARE(env.boxes().shown.size(), size_t(2));
        QCOMPARE(env.boxes().shown[0].title, "Hulp bij de oefening.");
        QCOMPARE(getoond(env.boxes())[1], tijdOp);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
    }

    // The help boxes line by line: level b without empty lines, level a with the line of
    // ten blanks, none ending in a line break.
    void help_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("regels");
        QTest::addColumn<int>("leeg");
        QTest::newRow("a") << "a" << 20 << 5;
        QTest::newRow("b") << "b" << 15 << 0;
        QTest::newRow("c") << "c" << 16 << 4;
    }
    void help()
    {
        QFETCH(QString, level);
        QFETCH(int, regels);
        QFETCH(int, leeg);
        TestEnv env;
        Form& f = toon(level);
        click(f, "cmdHelp");
        QCOMPARE(env.boxes().last().title, "Hulp bij de oefening.");
        const QString tekst = env.boxes().last().text;
        QVERIFY(!tekst.endsWith("\r\n"));
        QVERIFY(!tekst.contains(QRegularExpression("[^\r]\n")));
        const QStringList lijnen = tekst.split("\r\n");
        QCOMPARE(lijnen.size(), regels);
        QCOMPARE(lijnen.count(QString()), leeg);
        QCOMPARE(lijnen.first(), "1. Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).");
        for (const QString& l : lijnen)
            if (l.contains("->"))
                QVERIFY2(l.startsWith(l.contains("'dubbele' oefeningen zul") ? QString(10, ' ') + "->" : "     ->"), qPrintable(l));
        QCOMPARE(tekst.contains("          -> bij 'dubbele'"), level == "a");
    }

    // The leave step hands over what lblScore shows: "0" before a check, the game's score
    // after it, "0" again after "&Nog eens".
    void leave_data()
    {
        QTest::addColumn<QString>("stappen");
        QTest::addColumn<QString>("score");
        QTest::newRow("before any check") << "" << "0";
        QTest::newRow("after the check") << "start answer check" << "4";
        QTest::newRow("after Nog eens") << "start answer check again" << "0";
    }
    void leave()
    {
        QFETCH(QString, stappen);
        QFETCH(QString, score);
        TestEnv env;
        Form& f = toon("b");
        for (const QString& stap : stappen.split(' ', Qt::SkipEmptyParts)) {
            if (stap == "start") {
                speel(f, env.random(), 1, alleGelijk(0.4375f, 0));
            } else if (stap == "answer") {
                vindAlleParen(f);
                typeInto(f, "txtAntwoord(3)", "7");
                typeInto(f, "txtAntwoord(9)", "7");
            } else {
                click(f, stap == "check" ? "cmdControle" : "cmdNogEens");
            }
        }
        click(f, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt20"), score);
        QCOMPARE(board.text("txt20b"), "30");
        QCOMPARE(Screens::get<frmStart>().eenForm->metaObject()->className(), "tallimo::frmKwabo7c");
    }

    // Level a visited again through the menu: the board closed, the score empty, and the
    // next check counts from 0.
    void levelAVisitedTwice()
    {
        TestEnv env;
        auto& a = openViaMenu<frmKwabo7>("cmdKwabo7");
        speel(a, env.random(), 1, alleGelijk(0.4375f, 0));
        vindAlleParen(a);
        for (int i = 0; i < 10; ++i)
            typeInto(a, QString("txtAntwoord(%1)").arg(i), "7");
        click(a, "cmdControle");
        QCOMPARE(a.text("lblScore"), "20");
        frmStart& start = Screens::get<frmStart>();
        for (int i = 0; i < 3; ++i)
            click(*start.eenForm, "cmdEinde");
        click(*start.eenForm, "cmdKwabo7");
        QVERIFY(start.eenForm == static_cast<Form*>(&a));
        QCOMPARE(a.text("lblScore"), "");
        QCOMPARE(openTegels(a), QStringList{});
        QCOMPARE(zichtbareAntwoorden(a), 0);
        QCOMPARE(gevonden(a), QList<int>{});
        speel(a, env.random(), 1, alleGelijk(0.4375f, 0));
        click(a, "cmdControle");
        QCOMPARE(a.text("lblScore"), "0");
        QCOMPARE(Screens::get<frmScore>().text("txt19"), "20");
    }

    // The reset hides again what the choice and the game showed: after "&Nog eens" and a
    // new choice the bar covers nothing.
    void resetHidesAgain_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("naKeuze");
        QTest::newRow("a") << "a" << QStringList{"HScroll2", "lblMaximum", "txtMaximum"};
        QTest::newRow("b") << "b" << QStringList{"HScroll1", "HScroll2", "lblMaximum", "lblTijd", "lblTijd2", "txtMaximum"};
        QTest::newRow("c") << "c" << QStringList{"lblTijd", "lblTijd2", "lblTijd3"};
    }
    void resetHidesAgain()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, naKeuze);
        TestEnv env;
        Form& f = toon(level);
        const QStringList spel = {"lblOpdracht", "lblOpdracht2", "ProgressBar1", "HScroll1", "HScroll2", "lblMaximum",
                                  "lblTijd", "lblTijd2", "lblTijd3", "txtMaximum"};
        QStringList bestaand;
        for (const QString& n : spel)
            if (f.findControl(n))
                bestaand << n;
        speel(f, env.random(), 1, {});
        QVERIFY(f.control("lblOpdracht")->isVisible() && f.control("lblOpdracht2")->isVisible());
        click(f, "cmdControle");
        click(f, "cmdNogEens");
        QCOMPARE(zichtbaar(f, bestaand), QStringList{});
        click(f, "cmdMin");
        QCOMPARE(zichtbaar(f, bestaand), naKeuze);
    }

    // Missing pictures: the operation buttons show their signs and still work.
    void missingPictures()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        Form& f = toon("c");
        QStringList tekens;
        for (const QString& b : bewerkingen)
            tekens << f.text(b);
        QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
        speel(f, env.random(), 4, {});
        QCOMPARE(f.text("lblOperatorA", 0), ":");
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
