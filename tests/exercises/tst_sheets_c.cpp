// "REKENBLAADJES" level c: the range and time choices, the series clock with its time
// bar, time-up (also while another box stands open) and the stop request.
#include "oefenhulp.h"

#include "exercises/sheets/frmKwabo3c.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QLocale>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// Title and text of level c's own box for an answer above 100, joined by a bar in the form getoond
// returns; it differs from the teGroot box the other levels show.
const QString teGrootC = "Oeps ! Een foutje !|SORRY !\r\nHet programma heet 'Tallimo' !\r\nJe antwoord mag niet hoger zijn dan 100 !";

// Shows level c through toonNieuw; every test here that drives the screen starts from it.
frmKwabo3c& nieuwC() { return toonNieuw<frmKwabo3c>(); }

// The time bar of level c; the tests read its value, which counts clock ticks, and its maximum.
QProgressBar* balk(Form& f) { return f.ctl<QProgressBar>("ProgressBar1"); }

} // namespace

class TestSheetsC : public QObject {
    Q_OBJECT
private slots:
    // lblTijd is expected to show a decimal comma ("0,5"), which depends on the default locale;
    // intervalOfTheSeries changes it for one row and sets it back to this.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium)); }

    void choicesOfRangeAndTime()
    {
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        QCOMPARE(c.window()->windowTitle(), QString("TALLIMO - REKENBLAADJES"));
        // Level c offers neither a second attempt nor a series of 50.
        QVERIFY(!c.findControl("chkPoging") && !c.findControl("opt50"));
        QCOMPARE(c.text("lblTijd"), QString("0,5"));
        QCOMPARE(c.text("txtMaximum"), QString("100"));
        QCOMPARE(balk(c)->value(), 0);
        // The timer counts as enabled from the start; with interval 0 the tests take it that no
        // series clock runs yet.
        QVERIFY(c.timer("Timer1")->isEnabled());
        QCOMPARE(c.timer("Timer1")->interval(), 0); // nothing ticks before the first start

        // The minutes are the slider position times a half at 10 exercises and times one at 20:
        // position 3 gives 1,5 here and 3 after opt20.
        schuif(c)->setValue(3);
        QCOMPARE(c.text("lblTijd"), QString("1,5"));
        click(c, "opt20"); // the same slider position means other minutes at 20
        QCOMPARE(c.text("lblTijd"), QString("3"));
        QCOMPARE(c.text("lblMaxScore"), QString("20"));
        schuif(c)->setValue(2);
        QCOMPARE(c.text("lblTijd"), QString("2"));
        click(c, "opt10");
        QCOMPARE(c.text("lblTijd"), QString("1"));
        // chkAantal switches the range shown in txtMaximum between 10 and 100, each click
        // reversing the last.
        click(c, "chkAantal");
        QCOMPARE(c.text("txtMaximum"), QString("10"));
        click(c, "chkAantal");
        QCOMPARE(c.text("txtMaximum"), QString("100"));
    }

    // A refused start must leave the clock at interval 0 and every choice still usable.
    void startWithoutAnOperationStartsNoClock()
    {
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QCOMPARE(c.timer("Timer1")->interval(), 0);
        QVERIFY(schuif(c)->isVisible() && c.control("chkAantal")->isEnabled());
        QCOMPARE(c.text("cmdGenereer"), QString("Starten !"));
    }

    // The interval comes from the series length and the slider; the label is only shown.
    void intervalOfTheSeries_data()
    {
        QTest::addColumn<bool>("twintig");
        QTest::addColumn<int>("stand");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QLocale>("locale");
        const QLocale nl(QLocale::Dutch, QLocale::Belgium);
        // The interval is the minutes times 1000 ms, so 60 ticks fill the chosen time: 0,5 minute
        // gives 500 ms, and 500 ms × 60 is 30 seconds.
        QTest::newRow("10, half a minute") << false << 1 << "0,5" << 500 << nl;
        QTest::newRow("10, one minute") << false << 2 << "1" << 1000 << nl;
        QTest::newRow("10, one and a half") << false << 3 << "1,5" << 1500 << nl;
        QTest::newRow("20, one minute") << true << 1 << "1" << 1000 << nl;
        QTest::newRow("20, two minutes") << true << 2 << "2" << 2000 << nl;
        QTest::newRow("20, three minutes") << true << 3 << "3" << 3000 << nl;
        // With a decimal point the label reads "1.5" but the interval is still 1500 ms, so the
        // interval does not come from reading the label back.
        QTest::newRow("a decimal point elsewhere") << false << 3 << "1.5" << 1500 << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void intervalOfTheSeries()
    {
        QFETCH(bool, twintig);
        QFETCH(int, stand);
        QFETCH(QString, label);
        QFETCH(int, ms);
        QFETCH(QLocale, locale);
        // The locale is set before the screen is made, so its labels are formatted in it, and
        // reset at once after the start so the checks and later rows run under the Dutch default.
        QLocale::setDefault(locale);
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        if (twintig)
            click(c, "opt20");
        schuif(c)->setValue(stand);
        click(c, "cmdPlus");
        click(c, "cmdGenereer");
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
        QCOMPARE(c.text("lblTijd"), label);
        QCOMPARE(c.timer("Timer1")->interval(), ms);
        QVERIFY(c.timer("Timer1")->isEnabled());
        // The bar's maximum matches the 60 ticks a series gets.
        QCOMPARE(balk(c)->maximum(), 60);
        // the choices are locked for the series; the chosen minutes stay in view
        QVERIFY(!c.control("opt10")->isEnabled() && !c.control("chkAantal")->isEnabled());
        QVERIFY(!schuif(c)->isVisible());
        QVERIFY(c.control("lblTijd")->isVisible());
    }

    // chkAantal limits the drawn operands to 10, while an answer may still go up to 100.
    void rangeUpToTenAndAnswersUpToHundred()
    {
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "chkAantal");
        click(c, "cmdPlus");
        // The last argument gives the range the scripted draw is made in, here 10.
        volgendeOptelling(c, env.random(), 3, 4, 10);
        QCOMPARE(c.text("lblOperand1"), QString("3"));
        QCOMPARE(c.text("lblOperand2"), QString("4"));
        // 101 is refused, the field is emptied and the check button stays, so the same exercise
        // can be answered again.
        antwoord(c, "101"); // refused in this level's words, nothing counted
        QCOMPARE(getoond(env.boxes()), QStringList{teGrootC});
        QCOMPARE(c.text("txtResultaat"), QString());
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdControle"});
        // 50 lies within the limit, so it is judged; the box names 7 because the sum is 3 + 4.
        antwoord(c, "50"); // judged like any wrong answer
        QCOMPARE(getoond(env.boxes()).last(), helaas(7));
        QCOMPARE(c.text("lblScore"), QString("0"));
        volgendeOptelling(c, env.random(), 5, 2, 10);
        antwoord(c, "7");
        QCOMPARE(c.text("lblScore"), QString("1"));
        // Two boxes in all, the refusal and the wrong-answer box; the right answer shows none.
        QVERIFY(env.boxes().shown.size() == 2);
    }

    // 60 ticks for the whole series, counted across its exercises; the 61st is time-up.
    void timeUpAtTheSixtyFirstTick()
    {
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "cmdPlus");
        volgendeOptelling(c, env.random(), 30, 12);
        tik(c, 5);
        QCOMPARE(balk(c)->value(), 5);
        antwoord(c, "42");
        // Answering does not restart the count: the tick after it shows 6.
        tik(c);
        QCOMPARE(balk(c)->value(), 6);
        // "Volgende" empties the bar but keeps the count at 6.
        volgendeOptelling(c, env.random(), 20, 10);
        QCOMPARE(balk(c)->value(), 0); // every "Volgende" empties the bar...
        tik(c);
        QCOMPARE(balk(c)->value(), 7); // ...and the next tick shows the count again
        typeInto(c, "txtResultaat", "3");
        // 7 + 53 brings the count to 60: the bar is full, yet no box is shown.
        tik(c, 53);
        QCOMPARE(balk(c)->value(), 60);
        QVERIFY(env.boxes().shown.empty());

        // The 61st tick is time-up, even with a typed answer that was never checked.
        tik(c);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(c.text("lblOperand1"), QString("20")); // the open exercise stays, untested
        QCOMPARE(c.text("txtResultaat"), QString("3"));
        QCOMPARE(c.text("lblScore"), QString("1"));
        QCOMPARE(c.text("lblMaxScore"), QString("10"));

        // "&Nog eens": the full bar stays until the start, the new series counts from 0
        click(c, "cmdNogEens");
        QCOMPARE(balk(c)->value(), 60);
        QCOMPARE(c.text("lblTijd"), QString("0,5"));
        QCOMPARE(c.text("txtResultaat"), QString());
        click(c, "cmdMin");
        click(c, "cmdGenereer");
        QCOMPARE(balk(c)->value(), 0);
        tik(c);
        QCOMPARE(balk(c)->value(), 1);
        // The only box in the whole test is the time-up one.
        QCOMPARE(env.boxes().shown.size(), size_t(1));
    }

    // The time-up wins over a box that stands open when the 61st tick comes.
    void timeUpWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("operand1");
        QTest::addColumn<QString>("answer");
        // Columns: what is done, the box it shows first, then what stays in lblOperand1 and in the
        // answer field after time-up.
        QTest::newRow("wrong answer") << "41" << helaas(42) << "30" << "41";
        QTest::newRow("answer above 100") << "101" << teGrootC << "30" << "101";
        // A refused key also empties the answer field, so nothing is left in it.
        QTest::newRow("refused key") << "a" << enkelCijfers << "30" << "";
        // The help text is not compared here; only the box count and the time-up are.
        QTest::newRow("help") << "help" << "" << "30" << "";
    }
    void timeUpWhileABoxIsOpen()
    {
        QFETCH(QString, action);
        QFETCH(QString, box);
        QFETCH(QString, operand1);
        QFETCH(QString, answer);
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "cmdPlus");
        volgendeOptelling(c, env.random(), 30, 12);
        // Sixty ticks, one short of time-up.
        tik(c, 60);
        bool fired = false;
        // The hook runs while a box stands open; its first call delivers the 61st tick inside that
        // box, and the flag keeps the time-up box from ticking once more.
        env.boxes().whileOpen = [&](const MessageBox&) {
            if (!fired) {
                fired = true;
                tik(c);
            }
        };
        if (action == "help")
            click(c, "cmdHelp");
        else if (action == "a")
            typeInto(c, "txtResultaat", action);
        else
            antwoord(c, action);
        QStringList shown = getoond(env.boxes());
        // Exactly two boxes: the one the action opened, then the time-up.
        QCOMPARE(shown.size(), 2);
        if (!box.isEmpty())
            QCOMPARE(shown[0], box);
        QCOMPARE(shown[1], tijdOp);
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(c.text("lblOperand1"), operand1);
        QCOMPARE(c.text("txtResultaat"), answer);
        QCOMPARE(c.text("lblScore"), QString()); // the wrong answer's handler stopped

        // the score goes to the board as usual, and the clock ends with the screen
        click(c, "cmdEinde");
        // Level c's score lands in txt9, its maximum in txt9b.
        QCOMPARE(Screens::get<frmScore>().text("txt9"), QString("0"));
        QCOMPARE(Screens::get<frmScore>().text("txt9b"), QString("10"));
    }

    // A series answered in time ends with the end box; the clock stops and no time-up
    // follows. "&Nog eens" then "Starten !" before any tick still counts from 0.
    void seriesEndStopsTheClock_data()
    {
        QTest::addColumn<bool>("tickAfterTheEnd");
        QTest::newRow("a tick after the end box") << true;
        QTest::newRow("a new start before the next tick") << false;
    }
    void seriesEndStopsTheClock()
    {
        QFETCH(bool, tickAfterTheEnd);
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "cmdPlus");
        // Ten exercises at 3 ticks each come to 30 ticks, well under the 60 of the series.
        for (int i = 0; i < 10; ++i) {
            volgendeOptelling(c, env.random(), 30, 12);
            tik(c, 3);
            antwoord(c, "42");
        }
        // The "Volgende" after the tenth exercise ends the series and empties the bar.
        click(c, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QCOMPARE(balk(c)->value(), 0);
        if (tickAfterTheEnd) {
            // A tick after the end box disables the clock, and a hundred more bring no box.
            tik(c);
            QVERIFY(!c.timer("Timer1")->isEnabled());
            tik(c, 100);
            QCOMPARE(env.boxes().shown.size(), size_t(1));
        }
        // In either row the new series counts from 0: its first tick shows 1, sixty ticks bring no
        // box, and only the 61st brings time-up; the 30 ticks of the old series do not carry over.
        click(c, "cmdNogEens");
        click(c, "cmdPlus");
        volgendeOptelling(c, env.random(), 30, 12);
        tik(c);
        QCOMPARE(balk(c)->value(), 1);
        tik(c, 59);
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        tik(c);
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
    }

    void nogEensPutsTheSliderBack()
    {
        TestEnv env;
        frmKwabo3c& c = nieuwC();
        click(c, "opt20");
        schuif(c)->setValue(3);
        click(c, "chkAantal");
        click(c, "cmdPlus");
        // Twenty right answers in the range up to 10, then the "Volgende" that ends the series and
        // "&Nog eens".
        for (int i = 0; i < 20; ++i) {
            volgendeOptelling(c, env.random(), 3, 4, 10);
            antwoord(c, "7");
        }
        click(c, "cmdGenereer");
        click(c, "cmdNogEens");
        QVERIFY(gevinkt(c, "opt10") && !gevinkt(c, "opt20"));
        // The slider goes back to position 1 with opt10, which is why the label reads 0,5.
        QCOMPARE(schuif(c)->value(), 1);
        QVERIFY(schuif(c)->isVisible() && schuif(c)->isEnabled());
        QCOMPARE(c.text("lblTijd"), QString("0,5"));
        QCOMPARE(c.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(c, "chkAantal")); // the range stays as chosen
        QCOMPARE(c.text("txtMaximum"), QString("10"));
        click(c, "cmdPlus");
        volgendeOptelling(c, env.random(), 3, 4, 10);
        // 500 ms is position 1 at 10 exercises, so a stale position 3 at 20 exercises would show
        // up here.
        QCOMPARE(c.timer("Timer1")->interval(), 500);
    }

    // Re-arming the running clock at every exercise leaves the period under way alone.
    void rearmingKeepsThePeriodUnderWay()
    {
        // Real timers for this test; the clock goes back to manual ticking at the end, as the
        // other tests use it.
        FormTimer::setManual(false);
        QObject owner;
        FormTimer klok("Timer1", 0, true, &owner);
        QSignalSpy ticks(&klok, &FormTimer::tick);
        klok.setInterval(100);
        QElapsedTimer wall;
        wall.start();
        // Every 20 ms the clock is enabled and given the same 100 ms again; if that started a new
        // period no tick could ever come, since 20 is less than 100. The 5 second wall limit ends
        // the loop either way.
        while (ticks.isEmpty() && wall.elapsed() < 5000) {
            QTest::qWait(20);
            klok.setEnabled(true);
            klok.setInterval(100);
        }
        FormTimer::setManual(true);
        // One tick is enough to show that re-arming kept the period under way.
        QVERIFY(!ticks.isEmpty());
    }
};

QTEST_MAIN(TestSheetsC)
#include "tst_sheets_c.moc"
