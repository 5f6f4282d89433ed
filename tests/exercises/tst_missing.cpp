// The module "ONTBREKENDE DELEN", levels a and b (the missing operand), driven through
// their real screens with scripted message boxes and scripted draws; and the module
// from the menu through levels a, b and c back to a new menu.
#include "ontbrekendhulp.h"

#include "exercises/missing/frmKwabo5.h"
#include "exercises/missing/frmKwabo5b.h"
#include "exercises/missing/frmKwabo5c.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The board before any exercise: only the "?", the "=" and the rule.
const QString leegBordA = "|?|=";
const QString leegBordB = "?||=";

// A level of the module, shown: level a is the long-lived one, level b a new screen.
Niveaubasis& toon(const QString& level) { return toonNiveau<Niveaubasis, frmKwabo5, frmKwabo5b>(level); }

bool antwoordvakZichtbaar(Form& f) { return f.control("txtResultaat")->isVisible() && f.control("lblCijfer2")->isVisible(); }

// The hidden operand of the open exercise, as a child would work it out.
QString verborgen(Form& f, const QString& level) { return f.text(level == "a" ? "lblOperand2" : "lblOperand1"); }

} // namespace

class TestMissing : public QObject {
    Q_OBJECT

private slots:
    void levelAFromTheMenuAsksTheSecondOperand()
    {
        TestEnv env;
        frmKwabo5& a = openViaMenu<frmKwabo5>("cmdKwabo5");
        QCOMPARE(&a, &Screens::get<frmKwabo5>());
        QVERIFY(a.isShown());
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - ONTBREKENDE DELEN"));
        QCOMPARE(a.text("Label1"), QString("Zoek het ontbrekende getal !"));
        QCOMPARE(a.text("lblBewerking"), QString("Kies een bewerking :"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("cmdEinde"), QString("&Verder"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("txtMaximum"), QString("100"));
        QCOMPARE(bord(a), leegBordA);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QVERIFY(!antwoordvakZichtbaar(a)); // no answer box before the first start
        QCOMPARE(a.text("txtResultaat"), QString());
        QVERIFY(toontPrent(a, "pic1", "schoolbord4.gif"));

        click(a, "cmdPlus");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdPlus"});
        QCOMPARE(a.randomOperator, 1);
        volgendeOptelling(a, env.random(), 37, 15);
        QCOMPARE(bord(a), QString("37|+ ?|= 52"));
        QCOMPARE(a.text("lblOperand2"), QString("15")); // under the "?", never shown
        QVERIFY(!a.control("lblOperand2")->isVisible());
        QVERIFY(antwoordvakZichtbaar(a));
        QCOMPARE(a.text("lblCijfer2"), QString("Tik je antwoord in :"));
        QCOMPARE(a.window()->focusWidget(), a.control("txtResultaat"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        for (const char* keuze : {"opt10", "opt20", "opt50", "chkPoging"})
            QVERIFY(!a.control(keuze)->isEnabled());

        antwoord(a, "15");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(a.text("lblScore"), QString("1"));
        QCOMPARE(gezicht(a), QString("goed"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Volgende"));
        QCOMPARE(bord(a), QString("37|+ ?|= 52")); // the equation stays, the "?" too
        QCOMPARE(a.text("txtResultaat"), QString("15"));

        // the next exercise hides the face and empties the answer
        volgendeOptelling(a, env.random(), 20, 5);
        QCOMPARE(gezicht(a), QString());
        QCOMPARE(a.text("txtResultaat"), QString());
        QCOMPARE(bord(a), QString("20|+ ?|= 25"));
    }

    void levelBAsksTheFirstOperand()
    {
        TestEnv env;
        Niveaubasis& b = toon("b");
        QCOMPARE(b.window()->windowTitle(), QString("TALLIMO - ONTBREKENDE DELEN"));
        QVERIFY(!b.findControl("chkPoging") && !b.findControl("txtPoging"));
        QCOMPARE(bord(b), leegBordB);
        QVERIFY(toontPrent(b, "pic1", "schoolbord4c.gif"));
        QVERIFY(!antwoordvakZichtbaar(b));
        click(b, "cmdMin");
        QCOMPARE(b.text("lblOperator"), QString("-"));
        // an answer of exactly 100 is judged: the hidden first operand can be 100
        scriptAftrekking(env.random(), 100, 40);
        click(b, "cmdGenereer");
        QCOMPARE(bord(b), QString("?|- 40|= 60"));
        QVERIFY(!b.control("lblOperand1")->isVisible());
        antwoord(b, "100");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(b.text("lblScore"), QString("1"));
        QCOMPARE(gezicht(b), QString("goed"));
        QCOMPARE(bord(b), QString("?|- 40|= 60"));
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
        Niveaubasis& f = toon(level);
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QCOMPARE(f.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        QVERIFY(!antwoordvakZichtbaar(f)); // the answer box stays hidden
        QVERIFY(f.control("opt20")->isEnabled());
        QCOMPARE(bord(f), level == "a" ? leegBordA : leegBordB);
        QCOMPARE(env.random().draws, 0);
    }

    // The check on the exercise 37 + 15 = 52: level a hides 15, level b hides 37.
    void check_data()
    {
        controleKolommen();
        const QString a = "37|+ ?|= 52", b = "?|+ 15|= 52";
        const QString aLeeg = "|+ ?|=", bLeeg = "?|+|="; // the sign, the "?", the "=" stay
        controleRijen({.juist = 15, .fout = 14, .fout2 = 16, .bord = a, .leeg = aLeeg}, {.juist = 37, .fout = 15, .bord = b, .leeg = bLeeg});
        QTest::newRow("a leading zero: 015 answers 15") << "a" << false << QStringList{"015"} << QStringList{} << "1" << "goed"
                                                        << "cmdGenereer" << a << "015";
        QTest::newRow("a the result is not the answer") << "a" << false << QStringList{"52"} << QStringList{helaas(15)} << "0"
                                                        << "fout" << "cmdGenereer" << aLeeg << "";
        QTest::newRow("a any length above 100 refused") << "a" << false << QStringList{"000000000000000000000000000101"}
                                                        << QStringList{teGroot} << "" << "" << "cmdControle" << a << "";
        QTest::newRow("b leading zeros") << "b" << false << QStringList{"0037"} << QStringList{} << "1" << "goed" << "cmdGenereer" << b
                                         << "0037";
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
        QFETCH(QString, board);
        QFETCH(QString, answerLeft);
        TestEnv env;
        Niveaubasis& f = toon(level);
        QCOMPARE(f.findControl("chkPoging") != nullptr, level == "a");
        if (tweedePoging)
            click(f, "chkPoging");
        click(f, "cmdPlus");
        volgendeOptelling(f, env.random(), 37, 15);
        for (const QString& a : answers)
            antwoord(f, a);
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(f.text("lblScore"), score);
        QCOMPARE(gezicht(f), face);
        QCOMPARE(zichtbaar(f, plek), QStringList{spot});
        QCOMPARE(bord(f), board);
        QCOMPARE(f.text("txtResultaat"), answerLeft);
        QVERIFY(antwoordvakZichtbaar(f));
        if (spot == "cmdControle")
            QCOMPARE(f.window()->focusWidget(), f.control("txtResultaat"));
    }

    // The comparison is numeric: "07" answers a hidden 7.
    void leadingZeroAnswersAHiddenSeven()
    {
        TestEnv env;
        Niveaubasis& a = toon("a");
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 30, 7);
        QCOMPARE(bord(a), QString("30|+ ?|= 37"));
        antwoord(a, "07");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    // A division in level a can hide a divisor equal to the dividend; the draw of the
    // divisor is repeated until it divides.
    void divisionOfAPrime()
    {
        TestEnv env;
        Niveaubasis& a = toon("a");
        click(a, "cmdDeel");
        env.random().script = {rVoor(97, 99, 2), rVoor(5, 99, 2), rVoor(97, 99, 2)};
        click(a, "cmdGenereer");
        QCOMPARE(bord(a), QString("97|: ?|= 1"));
        QCOMPARE(env.random().draws, 3);
        antwoord(a, "97");
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    void digitFilter()
    {
        TestEnv env;
        Niveaubasis& a = toon("a");
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 37, 15);
        auto* vak = a.txt("txtResultaat");
        typeInto(a, "txtResultaat", "1x 5");
        QCOMPARE(vak->text(), QString("15"));
        QCOMPARE(getoond(env.boxes()), QStringList(2, enkelCijfers));
        QCOMPARE(a.window()->focusWidget(), vak);
        QTest::keyClick(vak, Qt::Key_Backspace);
        QCOMPARE(vak->text(), QString("1"));

        // pasted text that is not a number is refused and emptied; the exercise stays open
        env.boxes().shown.clear();
        QGuiApplication::clipboard()->setText("1 5");
        vak->paste();
        QCOMPARE(vak->text(), QString());
        QCOMPARE(getoond(env.boxes()), QStringList{enkelCijfers});
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        antwoord(a, "15");
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    // A series of 10 with "2e poging": the sign stays through used-up attempts, the end
    // box comes on an empty board, and "&Nog eens" asks for an operation again.
    void seriesEndAndNogEens()
    {
        TestEnv env;
        Niveaubasis& a = toon("a");
        click(a, "opt20");
        click(a, "opt10");
        click(a, "chkPoging");
        click(a, "cmdMaal");
        for (int i = 0; i < 10; ++i) {
            click(a, "cmdGenereer");
            QCOMPARE(a.text("lblOperator"), QString("x")); // also after used-up attempts
            if (i == 3) {
                antwoord(a, "0");
                antwoord(a, "0");
                continue;
            }
            antwoord(a, verborgen(a, "a"));
        }
        QCOMPARE(a.text("lblScore"), QString("9"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"}); // "Volgende" after the tenth
        QCOMPARE(getoond(env.boxes()).size(), 2);

        QString bordTijdensBox;
        bool vakTijdensBox = true;
        env.boxes().whileOpen = [&](const MessageBox&) {
            bordTijdensBox = bord(a);
            vakTijdensBox = antwoordvakZichtbaar(a);
        };
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(bordTijdensBox, leegBordA); // emptied before the box, the sign too
        QVERIFY(!vakTijdensBox);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdNogEens"});
        QVERIFY(!antwoordvakZichtbaar(a));
        env.boxes().whileOpen = nullptr;

        click(a, "cmdNogEens");
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(a, "opt10"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(bord(a), leegBordA);
        QVERIFY(!antwoordvakZichtbaar(a));
        QVERIFY(a.control("opt50")->isEnabled());
        QVERIFY(gevinkt(a, "chkPoging") && a.control("chkPoging")->isEnabled());
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QVERIFY(!antwoordvakZichtbaar(a));
        // the second attempt is still there
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 37, 15);
        antwoord(a, "1");
        QCOMPARE(getoond(env.boxes()).last(), nogEensProberen);
        QCOMPARE(bord(a), QString("37|+ ?|= 52"));
    }

    // A count option after the choice withdraws it, as on every level with operation buttons.
    void countOptionWithdrawsTheChoice()
    {
        TestEnv env;
        Niveaubasis& b = toon("b");
        click(b, "cmdDeel");
        QCOMPARE(b.text("lblOperator"), QString(":"));
        click(b, "opt50");
        QCOMPARE(zichtbaar(b, bewerkingen), bewerkingen);
        QCOMPARE(b.text("lblOperator"), QString());
        QCOMPARE(b.text("lblMaxScore"), QString("50"));
        click(b, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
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
                           << kies + "2. Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                                     "3. Antwoord door op de knop van een bewerking (+ - ./. of x) te klikken.\r\n"
                                     "     -> de tijd om alle oefeningen te maken is beperkt en telt onmiddellijk af !\r\n\r\n"
                                     "4. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                                     "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
    }
    void helpBoxes()
    {
        QFETCH(QString, level);
        QFETCH(QString, text);
        TestEnv env;
        Niveaubasis* f = level == "c" ? anew<frmKwabo5c>() : &toon(level);
        f->show();
        click(*f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + text});
        QCOMPARE(f->text("cmdGenereer"), QString("Starten !"));
    }

    // Without the pictures of Beeld the screens open all the same: an empty board, the
    // operation buttons with their signs.
    void missingPictures()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        Niveaubasis& a = toon("a");
        QVERIFY(a.lbl("pic1")->pixmap().isNull());
        QStringList tekens;
        for (const QString& k : bewerkingen)
            tekens << a.cmd(k)->text();
        QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
        click(a, "cmdMin");
        scriptAftrekking(env.random(), 50, 8);
        click(a, "cmdGenereer");
        QCOMPARE(bord(a), QString("50|- ?|= 42"));
        setPictureFolder({});
    }

    // Levels a, b and c played from the menu and left midway: the points reach the board;
    // level a, seen again through the menu, is as designed.
    void scoresAndLevelAAgain()
    {
        TestEnv env;
        frmStart& start = Screens::get<frmStart>();
        frmKwabo5& a = openViaMenu<frmKwabo5>("cmdKwabo5");
        click(a, "opt20");
        click(a, "chkPoging");
        click(a, "cmdPlus");
        for (int i = 0; i < 3; ++i) {
            volgendeOptelling(a, env.random(), 37, 15);
            antwoord(a, "15");
        }
        volgendeOptelling(a, env.random(), 37, 15); // left with an exercise open
        click(a, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt13"), QString("3"));
        QCOMPARE(board.text("txt13b"), QString("20"));

        QPointer<Form> b = start.eenForm;
        QCOMPARE(b->text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(b->text("lblMaxScore"), QString("10"));
        QCOMPARE(zichtbaar(*b, bewerkingen), bewerkingen);
        QCOMPARE(bord(*b), leegBordB);
        click(*b, "cmdMin");
        scriptAftrekking(env.random(), 60, 25);
        click(*b, "cmdGenereer");
        antwoord(*b, "60");
        scriptAftrekking(env.random(), 60, 25);
        click(*b, "cmdGenereer");
        antwoord(*b, "59");
        QCOMPARE(b->text("lblScore"), QString("1"));
        click(*b, "cmdEinde");
        QCOMPARE(board.text("txt14"), QString("1"));
        QCOMPARE(board.text("txt14b"), QString("10"));

        QPointer<Form> c = start.eenForm;
        click(*c, "opt20");
        env.random().script.push_back(rVoor(2, 4, 1)); // a subtraction
        scriptAftrekking(env.random(), 60, 25);
        click(*c, "cmdGenereer");
        click(*c, "cmdMin");
        click(*c, "cmdControle");
        QCOMPARE(c->text("lblScore"), QString("1"));
        click(*c, "cmdGenereer"); // left with the next exercise open, the clock running
        QVERIFY(c->timer("Timer1")->isEnabled());
        click(*c, "cmdEinde");
        QCOMPARE(board.text("txt15"), QString("1"));
        QCOMPARE(board.text("txt15b"), QString("20"));

        // level a again: the same object, its controls as designed, a new series of 10
        click(*start.eenForm, "cmdKwabo5");
        QCOMPARE(start.eenForm.data(), &a);
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(a, "opt10") && !gevinkt(a, "chkPoging"));
        QVERIFY(!antwoordvakZichtbaar(a));
        QCOMPARE(bord(a), leegBordA);
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(gezicht(a), QString());
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        // one wrong answer decides at once again
        click(a, "cmdPlus");
        volgendeOptelling(a, env.random(), 37, 15);
        antwoord(a, "1");
        QCOMPARE(getoond(env.boxes()).last(), helaas(15));

        // after one wrong answer level a hands over "0" of 10
        click(a, "cmdEinde");
        QCOMPARE(board.text("txt13"), QString("0"));
        QCOMPARE(board.text("txt13b"), QString("10"));
    }
};

QTEST_MAIN(TestMissing)
#include "tst_missing.moc"
