// The module "REKENBLAADJES", levels a and b, driven through their real screens on the
// shared exercise machinery, with scripted message boxes and scripted draws.
#include "oefenhulp.h"

#include "exercises/sheets/frmKwabo3.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/pictures.h"
#include "platform/screens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// A level of the module, shown: level a is the long-lived one, level b a new screen.
Oefenniveau& toon(const QString& level) { return toonNiveau<Oefenniveau, frmKwabo3, frmKwabo3b>(level); }

} // namespace

class TestSheets : public QObject {
    Q_OBJECT

private slots:
    void levelAStartsASeriesAndScores()
    {
        TestEnv env;
        frmKwabo3& a = openViaMenu<frmKwabo3>("cmdKwabo3");
        QCOMPARE(&a, &Screens::get<frmKwabo3>());
        QVERIFY(a.isShown());
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - REKENBLAADJES"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("txtMaximum"), QString("100"));
        QCOMPARE(a.text("txtResultaat"), QString());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});

        click(a, "cmdPlus");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdPlus"});
        QCOMPARE(a.text("lblOperator"), QString("+"));
        QCOMPARE(a.randomOperator, 1);
        volgendeOptelling(a, env.random(), 37, 15);
        QCOMPARE(a.text("lblOperand1"), QString("37"));
        QCOMPARE(a.text("lblOperand2"), QString("15"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        QCOMPARE(a.window()->focusWidget(), a.control("txtResultaat"));
        for (const char* keuze : {"opt10", "opt20", "opt50", "chkPoging"})
            QVERIFY(!a.control(keuze)->isEnabled());

        antwoord(a, "52");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(a.text("lblScore"), QString("1"));
        QCOMPARE(gezicht(a), QString("goed"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Volgende"));
        QCOMPARE(a.text("lblOperand1"), QString("37")); // a right sum stays on view
        QCOMPARE(a.text("txtResultaat"), QString("52"));

        // the next exercise hides the face and empties the answer
        volgendeOptelling(a, env.random(), 20, 5);
        QCOMPARE(gezicht(a), QString());
        QCOMPARE(a.text("txtResultaat"), QString());
    }

    void startWithoutAnOperation_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("a") << "a";
        QTest::newRow("b") << "b";
    }
    void startWithoutAnOperation()
    {
        QFETCH(QString, level);
        TestEnv env;
        Oefenniveau& f = toon(level);
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QCOMPARE(f.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        QVERIFY(f.control("opt20")->isEnabled());
        QCOMPARE(f.text("lblOperand1"), QString());
        QCOMPARE(env.random().draws, 0);
    }

    // The check: answers typed one after the other into the exercise 30 + 12 = 42.
    void check_data()
    {
        controleKolommen();
        controleRijen({.juist = 42, .fout = 36, .fout2 = 37, .bord = "30", .leeg = ""}, {.juist = 42, .fout = 40, .bord = "30", .leeg = ""});
        QTest::newRow("a leading zeros count as the number") << "a" << false << QStringList{"0042"} << QStringList{} << "1" << "goed"
                                                             << "cmdGenereer" << "30" << "0042";
        QTest::newRow("a 0100 is judged, not refused") << "a" << false << QStringList{"0100"} << QStringList{helaas(42)} << "0" << "fout"
                                                       << "cmdGenereer" << "" << "";
        QTest::newRow("a any length above 100 refused") << "a" << false << QStringList{"99999999999999999999999"} << QStringList{teGroot}
                                                        << "" << "" << "cmdControle" << "30" << "";
    }
    void check()
    {
        QFETCH(QString, level);
        QFETCH(bool, tweedePoging);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QString, score);
        QFETCH(QString, face);
        QFETCH(QString, spot);
        QFETCH(QString, board); // the first operand
        QFETCH(QString, answerLeft);
        TestEnv env;
        Oefenniveau& f = toon(level);
        QCOMPARE(f.findControl("chkPoging") != nullptr, level == "a");
        if (tweedePoging)
            click(f, "chkPoging");
        click(f, "cmdPlus");
        volgendeOptelling(f, env.random(), 30, 12);
        for (const QString& a : answers)
            antwoord(f, a);
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(f.text("lblScore"), score);
        QCOMPARE(gezicht(f), face);
        QCOMPARE(zichtbaar(f, plek), QStringList{spot});
        QCOMPARE(f.text("lblOperand1"), board);
        QCOMPARE(f.text("txtResultaat"), answerLeft);
        QCOMPARE(f.text("lblOperator"), QString("+")); // the sign stays for the series
    }

    void digitFilter()
    {
        TestEnv env;
        Oefenniveau& a = toon("a");
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 30, 12);
        auto* vak = a.txt("txtResultaat");

        typeInto(a, "txtResultaat", "4a -,2");
        QCOMPARE(vak->text(), QString("42"));
        QCOMPARE(getoond(env.boxes()), QStringList(4, enkelCijfers));
        QTest::keyClick(vak, Qt::Key_Escape);
        QCOMPARE(env.boxes().shown.size(), size_t(5));
        QTest::keyClick(vak, Qt::Key_Backspace);
        QCOMPARE(vak->text(), QString("4"));
        QTest::keyClick(vak, Qt::Key_Return); // passes, but checks nothing
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        QTest::keyClick(vak, Qt::Key_Q, Qt::AltModifier); // a shortcut key types nothing: no box
        QCOMPARE(env.boxes().shown.size(), size_t(5));
        QCOMPARE(vak->text(), QString("4"));

        // copy, cut and paste keys are refused like any other character
        QGuiApplication::clipboard()->setText("7");
        env.boxes().shown.clear();
        QTest::keyClick(vak, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vak->text(), QString("4"));
        QCOMPARE(getoond(env.boxes()), QStringList{enkelCijfers});

        // text that comes in past the keys: digits are welcome, anything else is refused
        env.boxes().shown.clear();
        vak->selectAll();
        vak->paste();
        QCOMPARE(vak->text(), QString("7"));
        QVERIFY(env.boxes().shown.empty());
        QGuiApplication::clipboard()->setText("4 2");
        vak->paste();
        QCOMPARE(vak->text(), QString());
        QCOMPARE(getoond(env.boxes()), QStringList{enkelCijfers});

        // and should such text still reach the check, the check refuses it in the same words
        env.boxes().shown.clear();
        a.setText("txtResultaat", "4\xc2\xb2");
        click(a, "cmdControle");
        QCOMPARE(getoond(env.boxes()), QStringList{enkelCijfers});
        QCOMPARE(vak->text(), QString());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        antwoord(a, "42");
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    void seriesEndAndNogEens()
    {
        TestEnv env;
        Oefenniveau& a = toon("a");
        click(a, "opt20");
        click(a, "chkPoging");
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        click(a, "cmdMin");
        for (int i = 0; i < 20; ++i) {
            click(a, "cmdGenereer");
            antwoord(a, QString::number(a.text("lblOperand1").toInt() - a.text("lblOperand2").toInt()));
        }
        QCOMPARE(a.text("lblScore"), QString("20"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"}); // "Volgende" after the last one
        QVERIFY(env.boxes().shown.empty());
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdNogEens"});
        QCOMPARE(a.text("lblOperand1"), QString());
        QCOMPARE(a.text("lblOperand2"), QString());
        QCOMPARE(a.text("lblOperator"), QString("-"));

        click(a, "cmdNogEens");
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.maxAantalOefeningen, 10);
        QVERIFY(gevinkt(a, "opt10") && !gevinkt(a, "opt20")); // the mark agrees with the length
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("lblOperator"), QString());
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QVERIFY(a.control("opt50")->isEnabled());
        QVERIFY(gevinkt(a, "chkPoging") && a.control("chkPoging")->isEnabled());

        // the operation must be chosen anew; the second attempt is still there
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 30, 12);
        antwoord(a, "1");
        QCOMPARE(getoond(env.boxes()).last(), nogEensProberen);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
    }

    void choices()
    {
        TestEnv env;
        Oefenniveau& a = toon("a");
        // the chosen button again changes nothing
        click(a, "cmdMaal");
        click(a, "cmdMaal");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdMaal"});
        QCOMPARE(a.text("lblOperator"), QString("x"));
        QCOMPARE(a.randomOperator, 3);
        // the count option that is marked already, clicked again, changes nothing
        click(a, "opt10");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdMaal"});
        QCOMPARE(a.text("lblOperator"), QString("x"));
        // a count option after the choice withdraws it: no series without a shown sign
        click(a, "opt50");
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(a.text("lblOperator"), QString());
        QCOMPARE(a.text("lblMaxScore"), QString("50"));
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        // once ticked, "2e poging" stays ticked
        click(a, "chkPoging");
        click(a, "chkPoging");
        QVERIFY(gevinkt(a, "chkPoging"));
        // the chosen button stays usable during the series
        click(a, "cmdDeel");
        click(a, "cmdGenereer");
        click(a, "cmdDeel");
        QCOMPARE(a.text("lblOperator"), QString(":"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
    }

    // The points of a series left midway reach the board; level b opens as designed
    // (before any check it hands over "0" of 10), and level a, left and seen again
    // through the menu, is as designed.
    void scoresAndLevelAAgain()
    {
        TestEnv env;
        frmStart& start = Screens::get<frmStart>();
        frmKwabo3& a = openViaMenu<frmKwabo3>("cmdKwabo3");
        click(a, "opt20");
        click(a, "chkPoging");
        click(a, "cmdPlus");
        for (int i = 0; i < 3; ++i) {
            volgendeOptelling(a, env.random(), 30, 12);
            antwoord(a, "42");
        }
        volgendeOptelling(a, env.random(), 30, 12); // left with an exercise open
        click(a, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt7"), QString("3"));
        QCOMPARE(board.text("txt7b"), QString("20"));

        Form& b = *start.eenForm;
        QCOMPARE(b.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(b.text("lblMaxScore"), QString("10"));
        QCOMPARE(zichtbaar(b, bewerkingen), bewerkingen);
        QVERIFY(!b.findControl("chkPoging"));
        click(b, "cmdEinde");
        QCOMPARE(board.text("txt8"), QString("0"));
        QCOMPARE(board.text("txt8b"), QString("10"));
        click(*start.eenForm, "cmdEinde"); // level c, to the menu

        // level a again: the same object, its controls as designed, a new series of 10
        click(*start.eenForm, "cmdKwabo3");
        QCOMPARE(start.eenForm.data(), &a);
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(a, "opt10") && !gevinkt(a, "chkPoging"));
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(gezicht(a), QString());
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        // one wrong answer decides at once again
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 30, 12);
        antwoord(a, "1");
        QCOMPARE(getoond(env.boxes()).last(), helaas(42));
    }

    // The typed answer stands in the columns of the operands: its last digit ends where
    // theirs end, on every level and at every screen size.
    void answerDigitsStandUnderTheOperands()
    {
        TestEnv env;
        // The right edge of the dark ink a control paints, in the coordinates of its screen.
        auto rechterrand = [](QWidget* w) {
            QImage beeld(w->size(), QImage::Format_ARGB32);
            beeld.fill(Qt::white);
            w->render(&beeld);
            for (int x = beeld.width() - 1; x >= 0; --x)
                for (int y = 0; y < beeld.height(); ++y)
                    if (qGray(beeld.pixel(x, y)) < 80)
                        return w->mapTo(w->window(), QPoint(x, 0)).x();
            return -1;
        };
        for (const QString level : {"a", "b", "c"}) {
            Oefenniveau& f = toonNiveau<Oefenniveau, frmKwabo3, frmKwabo3b, frmKwabo3c>(level);
            f.setText("lblOperand1", "37");
            f.setText("lblOperand2", "100");
            f.setText("txtResultaat", "7");
            f.setFocusTo("cmdEinde"); // the answer's text, without the cursor after it
            for (const QSize maat : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440)}) {
                f.window()->resize(maat);
                QApplication::processEvents();
                const int operand1 = rechterrand(f.control("lblOperand1"));
                const int operand2 = rechterrand(f.control("lblOperand2"));
                const int antwoord = rechterrand(f.control("txtResultaat"));
                const QString waar = QString("level %1 at %2 x %3: ").arg(level).arg(maat.width()).arg(maat.height());
                QVERIFY2(qAbs(operand1 - operand2) <= 1, qPrintable(waar + QString("%1, %2").arg(operand1).arg(operand2)));
                QVERIFY2(qAbs(antwoord - operand1) <= 1,
                         qPrintable(waar + QString("the answer ends at %1, the operands at %2").arg(antwoord).arg(operand1)));
            }
            f.unload();
        }
    }

    void helpBoxes_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("text");
        const QString kies = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n";
        const QString rest = "Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).\r\n\r\n"
                             "%1. Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                             "%2. Je tikt je antwoord in met de cijfers van het toetsenbord.\r\n\r\n"
                             "%3. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                             "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
        QTest::newRow("a") << "a"
                           << kies + "2. Als je een herkansing wil bij elke oefening :\r\n     -> klik op het keuzevakje van '2e poging'.\r\n\r\n3. "
                                  + rest.arg(4).arg(5).arg(6);
        QTest::newRow("b") << "b" << kies + "2. " + rest.arg(3).arg(4).arg(5);
        QTest::newRow("c") << "c"
                           << kies + "2. Je kunt het bereik van de oefening instellen.\r\n"
                                     "     -> indien aangevinkt : enkel oefeningen van 1 tot 10\r\n"
                                     "     -> anders : oefeningen van 1 tot 100\r\n\r\n"
                                     "3. Je kunt de tijd om ALLE oefeningen te maken instellen.\r\n"
                                     "     -> ingeval van 10 oefeningen -> van 0,5 tot 1,5 minuut\r\n"
                                     "     -> ingeval van 20 oefeningen -> van 1 minuut tot 3 minuten\r\n\r\n4. "
                                  + rest.arg(5).arg(6).arg(7);
    }
    void helpBoxes()
    {
        QFETCH(QString, level);
        QFETCH(QString, text);
        TestEnv env;
        Oefenniveau* f = level == "c" ? anew<frmKwabo3c>() : &toon(level);
        f->show();
        click(*f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + text});
        QCOMPARE(f->text("cmdGenereer"), QString("Starten !"));
    }

    void operationPictures()
    {
        TestEnv env;
        Oefenniveau& a = toon("a");
        for (const QString& k : bewerkingen) {
            QVERIFY2(!a.cmd(k)->icon().isNull(), qPrintable(k));
            QCOMPARE(a.cmd(k)->text(), QString());
        }
        a.unload();
        // without the pictures the buttons show their signs and work as usual
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        a.show();
        QStringList tekens;
        for (const QString& k : bewerkingen)
            tekens << a.cmd(k)->text();
        QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
        click(a, "cmdDeel");
        QCOMPARE(a.text("lblOperator"), QString(":"));
    }
};

QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
