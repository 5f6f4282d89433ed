// "ONTBREKENDE DELEN" level c, the missing sign: the drawn operation, the answer
// buttons, the wrong-answer words, the series clock with its countdown, time-up (also
// while another box stands open), the series end and "&Nog eens", and the hand-over.
#include "ontbrekendhulp.h"

#include "exercises/missing/frmKwabo5c.h"
#include "frame/frmScore.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QProgressBar>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QString kiesBewerking = "Oeps ! Een foutje !.|Je moet een bewerking kiezen.";

const QString leegBord = "||=";

frmKwabo5c& nieuwC() { return toonNieuw<frmKwabo5c>(); }


} // namespace

class TestMissingC : public QObject {
    Q_OBJECT
private slots:
    void asDesigned()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        QCOMPARE(c.window()->windowTitle(), QString("TALLIMO - ONTBREKENDE DELEN"));
        QCOMPARE(c.text("Label1"), QString("Over welke bewerking gaat het ?"));
        QCOMPARE(c.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(c.text("cmdEinde"), QString("&Sluiten"));
        QVERIFY(!c.findControl("opt50") && !c.findControl("chkPoging") && !c.findControl("txtResultaat"));
        QVERIFY(gevinkt(c, "opt10") && c.control("opt20")->isEnabled());
        QCOMPARE(c.text("lblMaxScore"), QString("10"));
        QCOMPARE(c.text("txtMaximum"), QString("100"));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        QCOMPARE(zichtbaar(c, antwoordrij), QStringList{}); // no answer buttons, no countdown yet
        QVERIFY(!c.control("ProgressBar1")->isVisible());
        QCOMPARE(c.text("txtTimer"), QString("1"));
        QCOMPARE(c.text("lblTijd"), QString("60"));
        QCOMPARE(c.text("lblTijd2"), QString("Je hebt nog"));
        QCOMPARE(c.text("lblTijd3"), QString("seconden over !"));
        QCOMPARE(c.text("lblBewerking"), QString("Klik op je antwoord"));
        QVERIFY(c.timer("Timer1")->isEnabled());
        QCOMPARE(c.timer("Timer1")->interval(), 0); // nothing ticks before the first start
        QCOMPARE(bord(c), QString("|?|="));
        QVERIFY(toontPrent(c, "pic1", "schoolbord4b.gif"));
        for (const QString& k : bewerkingen)
            QVERIFY2(!c.cmd(k)->icon().isNull(), qPrintable(k));
    }

    // No operation is chosen before the series: "Starten !" draws it, before the operands.
    void startDrawsTheOperation()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        volgende(c, env.random(), 1, 37, 15);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(env.random().draws, 3);
        QCOMPARE(c.randomOperator, 1);
        QCOMPARE(bord(c), QString("37|? 15|= 52"));
        QCOMPARE(c.text("lblOperator"), QString("1")); // the code, never shown
        QVERIFY(!c.control("lblOperator")->isVisible());
        QCOMPARE(c.text("lblResultaat"), QString("52"));
        QCOMPARE(zichtbaar(c, antwoordrij), antwoordrij);
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdControle"});
        QCOMPARE(c.text("txtTimer"), QString());
        QCOMPARE(c.timer("Timer1")->interval(), 500);
        QVERIFY(c.timer("Timer1")->isEnabled());
        QVERIFY(!c.control("opt10")->isEnabled() && !c.control("opt20")->isEnabled());
        QVERIFY(!c.control("ProgressBar1")->isVisible());
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->maximum(), 60);

        // each operation writes its own code
        const int ops[4][2] = {{37, 15}, {50, 8}, {6, 7}, {84, 7}};
        const QString borden[4] = {"37|? 15|= 52", "50|? 8|= 42", "6|? 7|= 42", "84|? 7|= 12"};
        for (int code = 1; code <= 4; ++code) {
            click(c, bewerkingen[code - 1]);
            click(c, "cmdControle");
            volgende(c, env.random(), code, ops[code - 1][0], ops[code - 1][1]);
            QCOMPARE(c.text("lblOperator"), QString::number(code));
            QCOMPARE(c.randomOperator, code);
            QCOMPARE(bord(c), borden[code - 1]);
        }
    }

    // Answers by button: only the drawn operation is right.
    void answers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("board");

        QTest::newRow("+ right") << 1 << 37 << 15 << QStringList{"cmdPlus", "cmdControle"} << QStringList{} << "1" << "goed"
                                 << "cmdGenereer" << "37|+ 15|= 52";
        QTest::newRow("2 + 2 = 4: x is true as well, but wrong")
            << 1 << 2 << 2 << QStringList{"cmdMaal", "cmdControle"} << QStringList{helaas(" + ( OPTELLEN )  .")} << "0" << "fout"
            << "cmdGenereer" << "|x|=";
        QTest::newRow("4 - 2 = 2: : is wrong") << 2 << 4 << 2 << QStringList{"cmdDeel", "cmdControle"}
                                               << QStringList{helaas(" - ( AFTREKKEN )  .")} << "0" << "fout" << "cmdGenereer"
                                               << "|:|=";
        QTest::newRow("x wrong") << 3 << 6 << 7 << QStringList{"cmdPlus", "cmdControle"}
                                 << QStringList{helaas(" X ( VERMENIGVULDIGEN )  .")} << "0" << "fout" << "cmdGenereer" << "|+|=";
        QTest::newRow(": wrong") << 4 << 84 << 7 << QStringList{"cmdMin", "cmdControle"} << QStringList{helaas(" : ( DELEN )  .")}
                                 << "0" << "fout" << "cmdGenereer" << "|-|=";
        QTest::newRow("no answer chosen") << 1 << 37 << 15 << QStringList{"cmdControle"} << QStringList{kiesBewerking} << "" << ""
                                          << "cmdControle" << "37|? 15|= 52";
        QTest::newRow("no answer, then right") << 2 << 50 << 8 << QStringList{"cmdControle", "cmdMin", "cmdControle"}
                                               << QStringList{kiesBewerking} << "1" << "goed" << "cmdGenereer" << "50|- 8|= 42";
        QTest::newRow("a change of mind: the last click counts")
            << 3 << 6 << 7 << QStringList{"cmdPlus", "cmdDeel", "cmdMaal", "cmdControle"} << QStringList{} << "1" << "goed"
            << "cmdGenereer" << "6|x 7|= 42";
        QTest::newRow("a click after the test changes only the sign")
            << 4 << 84 << 7 << QStringList{"cmdDeel", "cmdControle", "cmdPlus"} << QStringList{} << "1" << "goed" << "cmdGenereer"
            << "84|+ 7|= 12";
    }
    void answers()
    {
        QFETCH(int, code);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, boxes);
        QFETCH(QString, score);
        QFETCH(QString, face);
        QFETCH(QString, spot);
        QFETCH(QString, board);
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        volgende(c, env.random(), code, a, b);
        for (const QString& k : clicks)
            click(c, k);
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(c.text("lblScore"), score);
        QCOMPARE(gezicht(c), face);
        QCOMPARE(zichtbaar(c, plek), QStringList{spot});
        QCOMPARE(bord(c), board);
        QCOMPARE(c.text("lblOperator"), QString::number(code)); // the code stays until the next exercise
        QCOMPARE(zichtbaar(c, antwoordrij), antwoordrij);
    }

    // Every exercise starts without an answer: a click during the previous one does not count.
    void noAnswerCarriedOver()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        volgende(c, env.random(), 1, 37, 15);
        click(c, "cmdPlus");
        click(c, "cmdControle");
        volgende(c, env.random(), 1, 20, 5);
        QCOMPARE(bord(c), QString("20|? 5|= 25"));
        QCOMPARE(c.text("txtKnop"), QString());
        QCOMPARE(gezicht(c), QString());
        click(c, "cmdControle");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesBewerking});
        QCOMPARE(c.text("lblScore"), QString("1"));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdControle"});
    }

    // At 20 exercises a tick is a second: "59" after the first, "0" after the 60th,
    // the time-up box one tick later. The count runs on across the exercises.
    void countdownAndTimeUpAtTwenty()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        click(c, "opt20");
        QCOMPARE(c.text("lblMaxScore"), QString("20"));
        volgende(c, env.random(), 1, 37, 15);
        QCOMPARE(c.timer("Timer1")->interval(), 1000);
        QCOMPARE(c.text("lblTijd"), QString("60")); // the design text until the first tick
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("59"));
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 1);
        click(c, "cmdPlus");
        click(c, "cmdControle");
        tik(c, 4);
        QCOMPARE(c.text("lblTijd"), QString("55"));
        volgende(c, env.random(), 2, 50, 8);
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 0); // the bar empties at every click...
        QCOMPARE(c.text("lblTijd"), QString("55"));
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("54")); // ...the count goes on
        click(c, "cmdDeel");
        tik(c, 54);
        QCOMPARE(c.text("lblTijd"), QString("0"));
        QVERIFY(env.boxes().shown.empty());

        // the 61st tick: the board is emptied before the box
        QString bordTijdensBox;
        QStringList rijTijdensBox;
        env.boxes().whileOpen = [&](const MessageBox&) {
            bordTijdensBox = bord(c);
            rijTijdensBox = zichtbaar(c, antwoordrij);
        };
        tik(c);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(bordTijdensBox, QString("|?|="));
        QCOMPARE(rijTijdensBox, QStringList{});
        QCOMPARE(c.text("lblOperator"), QString());
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(c.text("lblScore"), QString("1")); // the score stays
        QCOMPARE(c.text("lblMaxScore"), QString("20"));
        env.boxes().whileOpen = nullptr;

        // "&Nog eens": set up again, nothing of the series on view until "Starten !"
        click(c, "cmdNogEens");
        QCOMPARE(c.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        QVERIFY(c.control("opt10")->isEnabled() && c.control("opt20")->isEnabled());
        QVERIFY(gevinkt(c, "opt10"));
        QCOMPARE(c.text("lblMaxScore"), QString("10"));
        QCOMPARE(c.text("lblScore"), QString());
        QCOMPARE(zichtbaar(c, antwoordrij), QStringList{});
        QCOMPARE(c.text("txtTimer"), QString("1"));
        QCOMPARE(c.text("lblTijd"), QString("0")); // the last value, hidden, until the next start
        tik(c, 5);
        QCOMPARE(env.boxes().shown.size(), size_t(1)); // the clock is off
        volgende(c, env.random(), 3, 6, 7);
        QCOMPARE(c.timer("Timer1")->interval(), 500);
        QCOMPARE(c.text("lblTijd"), QString("30")); // the whole half minute at once
        QCOMPARE(zichtbaar(c, antwoordrij), antwoordrij);
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("30")); // the new series counts from 0
    }

    // At 10 exercises a tick is half a second: the label shows the whole seconds left.
    void countdownAtTen()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        volgende(c, env.random(), 1, 37, 15);
        QCOMPARE(c.text("lblTijd"), QString("30")); // the whole half minute from the start
        QStringList getallen;
        for (int i = 1; i <= 60; ++i) {
            tik(c);
            if (i <= 3 || i >= 58)
                getallen << c.text("lblTijd");
        }
        QCOMPARE(getallen, (QStringList{"30", "29", "29", "1", "1", "0"}));
        QVERIFY(env.boxes().shown.empty());
        tik(c);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(c.text("lblTijd"), QString("0"));
    }

    // A series answered in time: the end box comes on an empty board, the clock stops at
    // the next tick and no time-up follows. "&Nog eens" then "Starten !" before any tick
    // still counts from 0.
    void seriesEnd_data()
    {
        QTest::addColumn<bool>("tickAfterTheEnd");
        QTest::newRow("a tick after the end box") << true;
        QTest::newRow("a new start before the next tick") << false;
    }
    void seriesEnd()
    {
        QFETCH(bool, tickAfterTheEnd);
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        for (int i = 0; i < 10; ++i) {
            volgende(c, env.random(), 2, 50, 8);
            tik(c, 3);
            click(c, i == 4 ? "cmdPlus" : "cmdMin");
            click(c, "cmdControle");
        }
        QCOMPARE(getoond(env.boxes()), QStringList{helaas(" - ( AFTREKKEN )  .")});
        QCOMPARE(c.text("lblScore"), QString("9"));
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});

        QString bordTijdensBox;
        QStringList rijTijdensBox;
        env.boxes().whileOpen = [&](const MessageBox&) {
            bordTijdensBox = bord(c);
            rijTijdensBox = zichtbaar(c, antwoordrij);
        };
        env.boxes().shown.clear();
        const int draws = env.random().draws;
        click(c, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(env.random().draws, draws); // nothing drawn
        QCOMPARE(bordTijdensBox, QString("|?|="));
        QCOMPARE(rijTijdensBox, QStringList{});
        QCOMPARE(c.text("lblOperator"), QString());
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QCOMPARE(c.text("txtTimer"), QString("1"));
        env.boxes().whileOpen = nullptr;
        if (tickAfterTheEnd) {
            tik(c);
            QVERIFY(!c.timer("Timer1")->isEnabled());
            tik(c, 100);
            QCOMPARE(env.boxes().shown.size(), size_t(1));
        }
        click(c, "cmdNogEens");
        QCOMPARE(c.text("lblTijd"), QString("15")); // the last value of the series (30 ticks)
        volgende(c, env.random(), 1, 37, 15);
        tik(c);
        QCOMPARE(c.text("lblTijd"), QString("30"));
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 1);
        tik(c, 59);
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        tik(c);
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
    }

    // The time-up wins over a box that stands open when the 61st tick comes.
    void timeUpWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");
        QTest::newRow("wrong answer") << "cmdMaal" << helaas(" + ( OPTELLEN )  .");
        QTest::newRow("no answer chosen") << "" << kiesBewerking;
        QTest::newRow("help") << "cmdHelp" << "";
    }
    void timeUpWhileABoxIsOpen()
    {
        QFETCH(QString, action);
        QFETCH(QString, box);
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        volgende(c, env.random(), 1, 37, 15);
        tik(c, 60);
        bool fired = false;
        env.boxes().whileOpen = [&](const MessageBox&) {
            if (!fired) {
                fired = true;
                tik(c);
            }
        };
        if (action == "cmdHelp") {
            click(c, "cmdHelp");
        } else {
            if (!action.isEmpty())
                click(c, action);
            click(c, "cmdControle");
        }
        const QStringList shown = getoond(env.boxes());
        QCOMPARE(shown.size(), 2);
        if (!box.isEmpty())
            QCOMPARE(shown[0], box);
        QCOMPARE(shown[1], tijdOp);
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QVERIFY(!c.timer("Timer1")->isEnabled());
        QCOMPARE(bord(c), QString("|?|="));
        QCOMPARE(zichtbaar(c, antwoordrij), QStringList{});
        QCOMPARE(c.text("lblScore"), QString()); // the wrong answer's handler stopped

        // the score goes to the board as usual, and the clock ends with the screen
        click(c, "cmdEinde");
        QCOMPARE(Screens::get<frmScore>().text("txt15"), QString("0"));
        QCOMPARE(Screens::get<frmScore>().text("txt15b"), QString("10"));
    }

    // The first wrong answer of a series turns the empty score into "0"; leaving hands on
    // the points so far and the series length.
    void leaveHandsOverTheScore()
    {
        TestEnv env;
        frmKwabo5c& c = nieuwC();
        click(c, "opt20");
        volgende(c, env.random(), 2, 50, 8);
        click(c, "cmdPlus");
        click(c, "cmdControle");
        QCOMPARE(c.text("lblScore"), QString("0"));
        volgende(c, env.random(), 2, 50, 8);
        click(c, "cmdMin");
        click(c, "cmdControle");
        volgende(c, env.random(), 4, 84, 7);
        click(c, "cmdDeel");
        click(c, "cmdControle");
        QCOMPARE(c.text("lblScore"), QString("2"));
        click(c, "cmdEinde");
        QCOMPARE(Screens::get<frmScore>().text("txt15"), QString("2"));
        QCOMPARE(Screens::get<frmScore>().text("txt15b"), QString("20"));
    }
};

QTEST_MAIN(TestMissingC)
#include "tst_missing_c.moc"
