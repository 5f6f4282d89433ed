// "REEKSEN VAN VIJF" level c: the series clock with ticks fired by hand: the interval
// by the length, the countdown, the time-up (also while the help box stands open), a
// series finished in time, a new series after "&Nog eens", and leaving mid-series.
#include "vijfhulp.h"

#include "exercises/five_numbers/frmKwabo9c.h"
#include "frame/frmScore.h"
#include "platform/timer.h"

#include <QPointer>
#include <QProgressBar>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QStringList tijd = {"lblTijd2", "lblTijd", "lblTijd3", "ProgressBar1"};
// What a child can still press.
const QStringList knoppen = {"cmdControle", "cmdVolgende", "cmdNogEens", "cmdEinde", "cmdHelp", "cmdMediaPlayer"};

int balk(Form& c) { return c.ctl<QProgressBar>("ProgressBar1")->value(); }

} // namespace

class TestFiveC : public QObject {
    Q_OBJECT
private slots:
    void intervalByLength_data()
    {
        QTest::addColumn<QString>("lengte");
        QTest::addColumn<int>("ms");
        QTest::newRow("10") << "opt10" << 500;
        QTest::newRow("20") << "opt20" << 1000;
    }
    void intervalByLength()
    {
        QFETCH(QString, lengte);
        QFETCH(int, ms);
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(zichtbaar(c, tijd), QStringList{});
        QCOMPARE(c.text("txtTimer"), QString());
        click(c, lengte);
        QVERIFY(c.timer("Timer1")->isEnabled());
        QCOMPARE(c.timer("Timer1")->interval(), ms);
        QCOMPARE(zichtbaar(c, tijd + lengtes + QStringList{"lblHoeveel"}), tijd); // over the length choice
        QCOMPARE(c.text("lblTijd"), QString("60"));
        QCOMPARE(c.text("lblTijd2"), QString("Je hebt nog"));
        QCOMPARE(c.text("lblTijd3"), QString("seconden !"));
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->maximum(), 60);
        QCOMPARE(balk(c), 0);
        QCOMPARE(c.window()->focusWidget(), c.control("txtTotaal"));
    }

    // 60 ticks count the label down to "0" with the bar full; the 61st is the time-up.
    void timeUpAtTheSixtyFirstTick()
    {
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        click(c, "opt10");
        antwoordVijf(c, "x");      // one judged, wrong
        click(c, "cmdVolgende");   // the clock runs on over the exercises
        const QString opgave = uitdrukking(c);
        typeInto(c, "txtTotaal", "4"); // typed, not yet judged
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("59"));
        QCOMPARE(balk(c), 1);
        tik(c, 59);
        QCOMPARE(c.text("lblTijd"), QString("0"));
        QCOMPARE(balk(c), 60);
        QVERIFY(env.boxes().shown.empty());
        env.boxes().whileOpen = [&](const MessageBox&) { QCOMPARE(zichtbaar(c, tijd), QStringList{}); };
        tik(c);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp}); // no title of its own
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(zichtbaar(c, knoppen), (QStringList{"cmdNogEens", "cmdEinde", "cmdHelp", "cmdMediaPlayer"}));
        // nothing else changes: the exercise, the typed text, the face, the score
        QCOMPARE(uitdrukking(c), opgave);
        QCOMPARE(c.text("txtTotaal"), QString("4"));
        QVERIFY(c.control("txtTotaal")->isVisible() && c.control("lblCijfer2")->isVisible());
        QCOMPARE(gezicht(c), QString("fout"));
        QCOMPARE(c.text("lblScore"), QString("0"));
        QCOMPARE(c.text("lblMaxScore"), QString("10"));
        QCOMPARE(c.text("lblTijd"), QString("0"));

        // the next series shows its whole budget at once
        click(c, "cmdNogEens");
        click(c, "opt20");
        QCOMPARE(c.text("lblTijd"), QString("60"));
        QCOMPARE(balk(c), 0);
        QCOMPARE(c.timer("Timer1")->interval(), 1000);
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("59"));
        QCOMPARE(env.boxes().shown.size(), size_t(1));
    }

    // A series answered in time: the display goes before the end box, lblTijd is back at
    // "60", and the clock stops at its next tick; no time-up follows, however long.
    void seriesFinishedInTime()
    {
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        click(c, "opt10");
        for (int i = 0; i < 10; ++i) {
            antwoordVijf(c, c.text("txtOpdracht"));
            tik(c, 5);
            if (i == 9)
                env.boxes().whileOpen = [&](const MessageBox&) {
                    QCOMPARE(zichtbaar(c, tijd), QStringList{});
                    QCOMPARE(c.text("lblTijd"), QString("60"));
                };
            click(c, "cmdVolgende");
        }
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(c.text("txtTimer"), QString("1"));
        tik(c);
        QVERIFY(!c.timer("Timer1")->isEnabled());
        for (int i = 0; i < 200; ++i)
            c.timer("Timer1")->fire(); // a stopped clock gives no tick
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(c.text("lblTijd"), QString("60"));
        QCOMPARE(c.text("lblScore"), QString("10"));
        QCOMPARE(zichtbaar(c, knoppen), (QStringList{"cmdNogEens", "cmdEinde", "cmdHelp", "cmdMediaPlayer"}));
    }

    // At the series end the clock still runs until its next tick reads the stop request.
    // A length chosen at once after "&Nog eens" starts from teller 0 with an empty bar,
    // and the stale request stops nothing: the new series gets its full 60 ticks.
    void lengthChosenBeforeAnyTickAfterNogEens()
    {
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        click(c, "opt10");
        for (int i = 0; i < 10; ++i) {
            antwoordVijf(c, c.text("txtOpdracht"));
            tik(c, 5);
            click(c, "cmdVolgende");
        }
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QVERIFY(c.timer("Timer1")->isEnabled()); // no tick yet since the request
        QCOMPARE(balk(c), 50);
        click(c, "cmdNogEens");
        QCOMPARE(c.text("txtTimer"), QString("1"));
        QCOMPARE(c.text("lblScore"), QString("0"));
        click(c, "opt20");
        QCOMPARE(c.text("txtTimer"), QString());
        QVERIFY(c.timer("Timer1")->isEnabled());
        QCOMPARE(c.timer("Timer1")->interval(), 1000);
        QCOMPARE(balk(c), 0);
        QCOMPARE(c.text("lblTijd"), QString("60"));
        tik(c);
        QCOMPARE(balk(c), 1);
        QCOMPARE(c.text("lblTijd"), QString("59"));
        tik(c, 59);
        QCOMPARE(c.text("lblTijd"), QString("0"));
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        tik(c);
        QCOMPARE(getoond(env.boxes()), (QStringList{tenEinde, tijdOp}));
    }

    // A time-up while the help box stands open: when it closes, the help does nothing
    // more and the screen stays as the time-up left it.
    void timeUpWhileHelpIsOpen()
    {
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        click(c, "opt10");
        tik(c, 60);
        env.boxes().whileOpen = [&](const MessageBox& box) {
            if (box.title == "Hulp bij de oefening.")
                tik(c);
        };
        click(c, "cmdHelp");
        QCOMPARE(env.boxes().shown.size(), size_t(2));
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
        QCOMPARE(zichtbaar(c, knoppen + tijd), (QStringList{"cmdNogEens", "cmdEinde", "cmdHelp", "cmdMediaPlayer"}));
        QVERIFY(!c.timer("Timer1")->isEnabled());
    }

    // Leaving mid-series hands over the points so far and the length; no tick follows.
    void leavingMidSeries()
    {
        TestEnv env;
        Vijfniveau& c = toonNieuw<frmKwabo9c>();
        click(c, "opt20");
        tik(c, 10);
        antwoordVijf(c, c.text("txtOpdracht"));
        click(c, "cmdVolgende");
        typeInto(c, "txtTotaal", c.text("txtOpdracht")); // not judged: counts for nothing
        QPointer<FormTimer> klok = c.timer("Timer1");
        click(c, "cmdEinde");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!klok); // the clock ended with the screen
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt27"), QString("1"));
        QCOMPARE(board.text("txt27b"), QString("20"));
        QCoreApplication::processEvents();
        QVERIFY(env.boxes().shown.empty());
    }
};

QTEST_MAIN(TestFiveC)
#include "tst_five_c.moc"
