// "KIES 1 VAN DE 4 OPLOSSINGEN", levels b and c: one clock of 60 ticks for the whole
// series, its countdown and time-up (also under another box), the series end that stops
// it, a new series before the clock saw that, and level c's drawn operation.
#include "vierkeuzehulp.h"

#include "exercises/common/reeksklok.h"

#include <QProgressBar>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// b or c with 2 + 50 (b: "+" chosen), 52 on button 3.
Vierkeuzeniveau& metSom(TestEnv& env, const QString& level, const QString& aantal = "opt10")
{
    Vierkeuzeniveau& f = vierkeuze(level);
    if (aantal != "opt10")
        click(f, aantal);
    if (level == "b")
        click(f, "cmdPlus");
    volgendeSom(f, env.random(), 1, 2, 50, 3);
    return f;
}

int balk(Form& f) { return f.ctl<QProgressBar>("ProgressBar1")->value(); }
bool klokLoopt(Form& f) { return f.timer("Timer1")->isEnabled(); }

const QString fout52 = "|HELAAS fout ! Het juiste antwoord was  52  .\r\nProbeer de volgende oefening eens !";

} // namespace

class TestFourChoiceClock : public QObject {
    Q_OBJECT
private slots:
    // 500 ms ticks for 10 exercises, 1000 ms for 20; lblTijd counts the ticks left, the
    // bar the ticks done, over the exercises of the series; tick 61 is the time-up,
    // which hides the time group before its box and leaves the board as it is.
    void clock_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<int>("interval");
        QTest::newRow("b, 10") << "b" << "opt10" << 500;
        QTest::newRow("b, 20") << "b" << "opt20" << 1000;
        QTest::newRow("c, 10") << "c" << "opt10" << 500;
        QTest::newRow("c, 20") << "c" << "opt20" << 1000;
    }
    void clock()
    {
        QFETCH(QString, level);
        QFETCH(QString, aantal);
        QFETCH(int, interval);
        TestEnv env;
        Vierkeuzeniveau& f = metSom(env, level, aantal);
        QCOMPARE(f.timer("Timer1")->interval(), interval);
        QVERIFY(klokLoopt(f));
        QCOMPARE(zichtbaar(f, tijdgroep), tijdgroep);
        QCOMPARE(f.text("lblTijd2") + " " + f.text("lblTijd") + " " + f.text("lblTijd3"), QString("Nog 60 seconden !"));
        QCOMPARE(f.ctl<QProgressBar>("ProgressBar1")->maximum(), 60);
        tik(f);
        QCOMPARE(f.text("lblTijd"), QString("59"));
        QCOMPARE(balk(f), 1);

        // the next exercise empties the bar; the count runs on
        tik(f, 29);
        click(f, "cmdAntwoord3");
        click(f, "cmdControle");
        volgendeSom(f, env.random(), 1, 30, 20, 2);
        QCOMPARE(balk(f), 0);
        QCOMPARE(f.text("lblTijd"), QString("30"));
        tik(f);
        QCOMPARE(balk(f), 31);
        QCOMPARE(f.text("lblTijd"), QString("29"));

        tik(f, 29);
        QCOMPARE(f.text("lblTijd"), QString("0"));
        QCOMPARE(balk(f), 60);
        QVERIFY(env.boxes().shown.empty());
        QStringList bijHetBericht;
        env.boxes().whileOpen = [&](const MessageBox&) { bijHetBericht = zichtbaar(f, tijdgroep); };
        tik(f);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(bijHetBericht, QStringList{});
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QVERIFY(!klokLoopt(f));
        QCOMPARE(bord(f), QString("30|+ 20|= ?"));
        QCOMPARE(zichtbaar(f, antwoordknoppen), antwoordknoppen);
        click(f, "cmdAntwoord1"); // the buttons still mark
        QCOMPARE(kleuren(f), QString("x..."));
        tik(f, 5);
        QCOMPARE(env.boxes().shown.size(), std::size_t(1));
    }

    // The time-up wins: under the wrong-answer box it shows its own box, and the check
    // stops when its box closes, leaving only "&Nog eens".
    void timeUpUnderTheWrongAnswerBox()
    {
        TestEnv env;
        Vierkeuzeniveau& f = metSom(env, "b");
        tik(f, 60);
        click(f, "cmdAntwoord2");
        env.boxes().whileOpen = [&](const MessageBox& b) {
            if (b.text.startsWith("HELAAS"))
                tik(f);
        };
        click(f, "cmdControle");
        QCOMPARE(getoond(env.boxes()), (QStringList{fout52, tijdOp}));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QVERIFY(!klokLoopt(f));
        QCOMPARE(zichtbaar(f, tijdgroep), QStringList{});
        QCOMPARE(f.text("lblScore"), QString()); // the check did not finish its steps
        QCOMPARE(kleuren(f), QString(".x.."));
        click(f, "cmdNogEens");
        click(f, "cmdPlus");
        volgendeSom(f, env.random(), 1, 30, 20);
        tik(f);
        QCOMPARE(f.text("lblTijd"), QString("59")); // a new budget
    }

    // The last "Volgende" asks the clock to stop before the end box: a tick under that
    // box stops it quietly. The sum and the time group are cleared, lblTijd reads 60.
    void seriesEndStopsTheClock_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("b") << "b";
        QTest::newRow("c") << "c";
    }
    void seriesEndStopsTheClock()
    {
        QFETCH(QString, level);
        TestEnv env;
        Vierkeuzeniveau& f = vierkeuze(level);
        if (level == "b")
            click(f, "cmdMin");
        for (int i = 0; i < 10; ++i) {
            volgendeSom(f, env.random(), 2, 90, 10 + i, 2);
            tik(f, 2);
            click(f, "cmdAntwoord1");
            click(f, "cmdControle");
        }
        QCOMPARE(f.text("lblScore"), QString("0"));
        env.boxes().whileOpen = [&](const MessageBox& b) {
            if (b.title == "Einde - berichtje.")
                tik(f, 3);
        };
        click(f, "cmdGenereer");
        env.boxes().whileOpen = {};
        QCOMPARE(getoond(env.boxes()).mid(10), QStringList{tenEinde});
        QVERIFY(!klokLoopt(f));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QCOMPARE(zichtbaar(f, tijdgroep), QStringList{});
        QCOMPARE(f.text("lblTijd"), QString("60"));
        QCOMPARE(bord(f), QString("||= ?"));
        QCOMPARE(zichtbaar(f, antwoordknoppen + QStringList{"lblCijfer2"}), antwoordknoppen);
        tik(f, 70);
        QCOMPARE(env.boxes().shown.size(), std::size_t(11));
    }

    // "&Nog eens" and "Starten !" before the clock has seen the stop request: the new
    // series starts from 0, at the interval of the count that "&Nog eens" marked again.
    void newSeriesBeforeTheNextTick()
    {
        TestEnv env;
        Vierkeuzeniveau& f = vierkeuze("c");
        click(f, "opt20");
        for (int i = 0; i < 20; ++i) {
            volgendeSom(f, env.random(), 3, 2, 2 + i % 10, 1);
            tik(f);
            click(f, "cmdAntwoord1");
            click(f, "cmdControle");
        }
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QVERIFY(klokLoopt(f)); // the request waits for the next tick
        click(f, "cmdNogEens");
        QVERIFY(gevinkt(f, "opt10") && !gevinkt(f, "opt20"));
        QCOMPARE(f.text("lblMaxScore"), QString("10"));
        volgendeSom(f, env.random(), 1, 30, 20);
        QVERIFY(klokLoopt(f));
        QCOMPARE(f.timer("Timer1")->interval(), 500);
        tik(f);
        QCOMPARE(f.text("lblTijd"), QString("59"));
        QCOMPARE(balk(f), 1);
    }

    // Level c draws the operation of every exercise and writes its sign; a wrong answer
    // clears the sum but leaves the sign. There is no operation to choose.
    void levelCWritesTheDrawnSign()
    {
        TestEnv env;
        Vierkeuzeniveau& c = vierkeuze("c");
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        volgendeSom(c, env.random(), 2, 50, 8, 4);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(bord(c), QString("50|- 8|= ?"));
        QCOMPARE(c.randomOperator, 2);
        click(c, "cmdAntwoord1");
        click(c, "cmdControle");
        QCOMPARE(getoond(env.boxes()), QStringList{helaas(42)});
        QCOMPARE(bord(c), QString("|-|= ?"));
        QCOMPARE(c.text("lblScore"), QString("0"));
        volgendeSom(c, env.random(), 3, 6, 7, 4);
        QCOMPARE(bord(c), QString("6|x 7|= ?"));
        click(c, "cmdControle"); // no choice: asked for, and the clock runs on
        QCOMPARE(getoond(env.boxes()).last(), geenOplossing);
        QVERIFY(klokLoopt(c));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdControle"});
    }
};

QTEST_MAIN(TestFourChoiceClock)
#include "tst_four_choice_clock.moc"
