// The module "KNOPJES KIEZEN": levels b and c, and the way from the menu through the
// three levels back to a new menu with the scores on the board.
#include "kwabohulp.h"

#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/canvas.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

class TestHundredBC : public QObject {
    Q_OBJECT

private slots:
    void levelsAsDesigned_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("rand");
        QTest::addColumn<QList<int>>("inactief");
        QTest::addColumn<QString>("einde");
        QTest::newRow("b") << "b" << "chkPoging" << true << [] {
            QList<int> alle;
            for (int n = 1; n <= 100; ++n)
                alle << n;
            return alle;
        }() << "&Verder";
        QTest::newRow("c") << "c" << "HScroll1" << false << QList<int>{1} << "&Sluiten";
    }
    void levelsAsDesigned()
    {
        QFETCH(QString, level);
        QFETCH(QString, focus);
        QFETCH(bool, rand);
        QFETCH(QList<int>, inactief);
        QFETCH(QString, einde);
        TestEnv env;
        Form& f = toonKwabo(level);
        QCOMPARE(f.window()->windowTitle(), QString("TALLIMO - KNOPJES KIEZEN"));
        QWidget* eerste = f.control(focus);
        QCOMPARE(f.window()->focusWidget(), eerste->focusProxy() ? eerste->focusProxy() : eerste); // a slider: its bar
        QCOMPARE(f.text("lblMaxScore"), QString("10"));
        QCOMPARE(f.text("lblScore"), QString());
        QCOMPARE(f.text("txtMaximum"), QString("10"));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        QCOMPARE(f.text("cmdEinde"), einde);
        QCOMPARE(f.control("cmd1")->toolTip(), QString("1"));
        QCOMPARE(gekleurd(f), inactief);
        QCOMPARE(kleur(f, 1), inactieveRand);
        click(f, "cmd9"); // the first reset gives every button the face colour
        QCOMPARE(gekleurd(f), QList<int>{9});
        QCOMPARE(f.findControl("chkPoging") != nullptr, rand);
        QCOMPARE(f.findControl("Line1") != nullptr, rand);
        QCOMPARE(f.findControl("Label14") != nullptr, rand);
        if (rand) {
            QCOMPARE(f.text("Label10"), QString("10"));
            QCOMPARE(f.lbl("Label10")->palette().color(QPalette::WindowText), QColor(0xC00000));
            QCOMPARE(f.text("Label14"), QString("100"));
            QCOMPARE(f.lbl("Label14")->palette().color(QPalette::WindowText), QColor(0x804000));
        } else {
            QCOMPARE(f.text("Label1"), QString("En dan nu volledig zonder hulpjes. Je kan het !"));
        }
        // no number ever shows under the pointer
        for (const char* naam : {"cmd12", "cmd13", "cmd9"})
            beweeg(f.control(naam));
        beweeg(f.canvas(), QPoint(2, 2));
        QCOMPARE(getallen(f), QStringList());
    }

    // Level c: one silent check per exercise; every check ends its exercise.
    void levelCChecksOnce()
    {
        TestEnv env;
        Form& c = toonKwabo("c");
        volgendGetal(c, env.random(), 3);
        QVERIFY(!c.control("HScroll1")->isVisible());
        QVERIFY(c.control("opt20")->isEnabled()); // the options stay usable
        click(c, "cmdControle"); // before any click: wrong, and it counts
        QCOMPARE(gezicht(c), QString("fout"));
        QCOMPARE(c.text("lblScore"), QString("0"));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        volgendGetal(c, env.random(), 8);
        kiesEnControleer(c, 8);
        QCOMPARE(gezicht(c), QString("goed"));
        QCOMPARE(c.text("lblScore"), QString("1"));
        volgendGetal(c, env.random(), 8);
        click(c, "cmdControle"); // the number clicked in the exercise before
        QCOMPARE(c.text("lblScore"), QString("2"));
        for (int i = 3; i < 10; ++i) {
            volgendGetal(c, env.random(), 5);
            kiesEnControleer(c, i == 9 ? 5 : 6);
        }
        QVERIFY(env.boxes().shown.empty()); // ten checks, no box
        QCOMPARE(c.text("lblScore"), QString("3"));
        QCOMPARE(c.text("txtAntwoord"), QString("5"));
        volgendGetal(c, env.random(), 2);
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QCOMPARE(c.text("lblVraag"), QString("2"));
        click(c, "cmdNogEens");
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        QCOMPARE(c.text("cmdGenereer"), QString("Starten !"));
        QVERIFY(c.control("HScroll1")->isVisible());
    }

    // Level c: a count option in the middle of a series starts it over; the points shown
    // stay until the next check, and leaving then hands them over with the new length.
    void levelCCountInMidSeries()
    {
        TestEnv env;
        Form& c = toonKwabo("c");
        schuif(c)->setValue(60);
        volgendGetal(c, env.random(), 33, 60);
        kiesEnControleer(c, 33);
        volgendGetal(c, env.random(), 40, 60);
        click(c, "cmd12");
        QCOMPARE(c.text("lblScore"), QString("1"));
        click(c, "opt20");
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        QCOMPARE(c.text("cmdGenereer"), QString("Volgende"));
        QCOMPARE(c.text("lblMaxScore"), QString("20"));
        QCOMPARE(c.text("lblScore"), QString("1"));
        QCOMPARE(c.text("txtMaximum"), QString("10"));
        QVERIFY(!c.control("HScroll1")->isVisible());
        QCOMPARE(gekleurd(c), QList<int>{12});

        // the next number comes from 1 to 10 again
        volgendGetal(c, env.random(), 10, 10);
        QCOMPARE(c.text("lblVraag"), QString("10"));
        kiesEnControleer(c, 9);
        QCOMPARE(c.text("lblScore"), QString("0")); // counted from 0 again
        click(c, "opt50");
        click(c, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt3"), QString("0"));
        QCOMPARE(board.text("txt3b"), QString("50"));
    }

    // Level b locks its choices like level a and counts tries only with the box ticked.
    void levelBLocksAndRetriesSilently()
    {
        TestEnv env;
        Form& b = toonKwabo("b");
        volgendGetal(b, env.random(), 6);
        for (const char* keuze : {"opt10", "opt20", "opt50", "chkPoging"})
            QVERIFY(!b.control(keuze)->isEnabled());
        QVERIFY(!b.control("HScroll1")->isVisible());
        for (int n : {5, 7, 16})
            kiesEnControleer(b, n);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(zichtbaar(b, plek), QStringList{"cmdControle"});
        QCOMPARE(b.text("lblScore"), QString("0"));
        // the range is refused on level b in the same words
        kiesEnControleer(b, 6);
        b.setText("txtMaximum", "");
        click(b, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{hoogsteGetal});
        QCOMPARE(b.window()->focusWidget(), b.control("txtMaximum"));
    }

    // Levels a and c played from the menu and left: the points reach the board; level a,
    // seen again through the menu, is as designed.
    void scoresAndLevelAAgain()
    {
        TestEnv env;
        Form& a = openViaMenu<Form>("cmdKwabo1");
        frmStart& start = Screens::get<frmStart>();
        click(a, "opt20");
        volgendGetal(a, env.random(), 4);
        kiesEnControleer(a, 4);
        volgendGetal(a, env.random(), 9);
        kiesEnControleer(a, 9);
        volgendGetal(a, env.random(), 1);
        beweeg(a.control("cmd50"));
        click(a, "cmdEinde"); // in the middle of a series
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt1"), QString("2"));
        QCOMPARE(board.text("txt1b"), QString("20"));
        click(*start.eenForm, "cmdEinde"); // level b, at once

        Form& c = *start.eenForm;
        volgendGetal(c, env.random(), 5);
        kiesEnControleer(c, 5);
        click(c, "cmdEinde");
        QCOMPARE(board.text("txt3"), QString("1"));
        QCOMPARE(board.text("txt3b"), QString("10"));

        // level a again: as designed, a series of 10
        click(*start.eenForm, "cmdKwabo1");
        QCOMPARE(start.eenForm, static_cast<Form*>(&a));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("lblScore"), QString());
        QVERIFY(gevinkt(a, "opt10"));
        QCOMPARE(a.text("txtAntwoord"), QString());
        QCOMPARE(getallen(a), QStringList());
        QCOMPARE(gekleurd(a), QList<int>{1});
        QVERIFY(!a.control("lblVraag")->isVisible());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QVERIFY(env.boxes().shown.empty());
    }
};

QTEST_MAIN(TestHundredBC)
#include "tst_hundred_bc.moc"
