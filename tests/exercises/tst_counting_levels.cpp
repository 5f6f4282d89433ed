// The module "TELMACHINE" on its three levels: the check of the number on the pad, the
// second attempt, the series, help, and the way from the menu through the levels.
#include "telhulp.h"

#include "exercises/counting_machine/frmKwabo2.h"
#include "exercises/counting_machine/frmKwabo2b.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/screens.h"

#include <QLabel>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The try-again box of "2e poging" carries a short title on this module.
const QString nogEensProberenKort = "Oeps !|SORRY ! Je antwoord is fout, probeer nog eens !";

// Hands the level letter to toonNiveau together with the module's three form types, and returns
// the shown screen as a Telmachine so that every test drives the three levels through the same
// calls.
Telmachine& toon(const QString& level) { return toonNiveau<Telmachine, frmKwabo2, frmKwabo2b, frmKwabo2c>(level); }

// The exercise 30 + 12 on a level: at the range 50 on level a, at 100 on b and c.
void opgave3012(Telmachine& f, ScriptedRandom& random)
{
    // Level a opens with "10" in txtMaximum, and b and c open with "100". So level a gets M = 50,
    // which leaves room for 30 + 12 = 42, and b and c keep 100.
    const int M = f.text("txtMaximum") == "10" ? 50 : 100;
    // On b and c this writes back the "100" the hidden box already holds, so the range stays
    // unchanged there.
    f.setText("txtMaximum", QString::number(M)); // level a: typed into the box
    // The draws are scripted before cmdGenereer is clicked, because that click consumes them.
    // Scripting them afterwards would leave the exercise random and break the comparison below.
    scriptOptelling(random, 30, 12, M, 2);
    click(f, "cmdGenereer");
    // Guards every test that builds on this helper: if the scripted draws did not land on 30 and
    // 12, the expected answer 42 would mean nothing.
    QCOMPARE(f.text("lblOperand1") + "+" + f.text("lblOperand2"), QString("30+12"));
}

} // namespace

// Each test builds a fresh TestEnv, so the message boxes and the scripted random draws of one test
// never leak into the next.
class TestCountingLevels : public QObject {
    Q_OBJECT

private slots:
    // Answers given on the pad one after the other ("" clicks "&Juist ?" with nothing
    // typed) for the exercise 30 + 12 = 42.
    void check_data()
    {
        // The shared judging columns come first, so each row lists level, tweePoging, answers,
        // boxes, score, face and spot in that order before sum, which matches the QFETCH order in
        // check.
        oordeelKolommen();
        QTest::addColumn<QString>("sum"); // operand1 + operand2 = lblResultaat

        // cmdControle stays the only visible button while the exercise is still open. cmdGenereer
        // replaces it once the exercise is decided, whether right or wrong.
        const QString open = "cmdControle", beslist = "cmdGenereer";
        for (const char* l : {"a", "b", "c"}) {
            const QString lv = l;
            QTest::addRow("%s right", l) << lv << false << QStringList{"42"} << QStringList{} << "1" << "goed" << beslist << "30+12=42";
            QTest::addRow("%s right with a leading zero", l) << lv << false << QStringList{"042"} << QStringList{} << "1" << "goed" << beslist
                                                             << "30+12=042";
            // A wrong answer is decided at once when the box is not ticked: helaas names 42, the
            // score becomes "0", and the operands and result are emptied, which leaves "+=".
            QTest::addRow("%s wrong", l) << lv << false << QStringList{"41"} << QStringList{helaas(42)} << "0" << "fout" << beslist << "+=";
            // An empty check shows geenOplossing but decides nothing. The score stays blank, the
            // exercise stays on the board, and cmdControle keeps its place.
            QTest::addRow("%s nothing typed", l) << lv << false << QStringList{""} << QStringList{geenOplossing} << "" << "" << open
                                                 << "30+12=";
            QTest::addRow("%s nothing typed, then right", l) << lv << false << QStringList{"", "42"} << QStringList{geenOplossing} << "1"
                                                             << "goed" << beslist << "30+12=42";
        }
        // Only a and b get these rows, because check expects chkPoging to be missing on level c.
        for (const char* l : {"a", "b"}) {
            const QString lv = l;
            QTest::addRow("%s ticked: wrong, then right", l) << lv << true << QStringList{"36", "42"} << QStringList{nogEensProberenKort}
                                                             << "1" << "goed" << beslist << "30+12=42";
            // Two wrong answers with the box ticked end in opgebruikt(42). The score label stays
            // empty rather than "0", and the board is cleared to "+=".
            QTest::addRow("%s ticked: two wrong answers", l) << lv << true << QStringList{"36", "37"}
                                                             << QStringList{nogEensProberenKort, opgebruikt(42)} << "" << "" << beslist << "+=";
            // With the box ticked, an empty check spends the first attempt, so the single wrong
            // answer that follows already uses up the pair.
            QTest::addRow("%s ticked: nothing typed spends an attempt", l)
                << lv << true << QStringList{"", "36"} << QStringList{geenOplossing, opgebruikt(42)} << "" << "" << beslist << "+=";
        }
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
        QFETCH(QString, sum);
        TestEnv env;
        Telmachine& f = toon(level);
        // chkPoging exists on a and b and is absent on c, which is why the ticked rows are only
        // generated for a and b.
        QCOMPARE(f.findControl("chkPoging") != nullptr, level != "c");
        // The box is ticked before an operation is chosen, so the setting is in force for the
        // first exercise.
        if (tweedePoging)
            click(f, "chkPoging");
        click(f, "cmdPlus");
        opgave3012(f, env.random());
        for (const QString& a : answers)
            padAntwoord(f, a);
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(f.text("lblScore"), score);
        QCOMPARE(gezicht(f), face);
        // plek lists the buttons that share one spot, and exactly one of them may be visible after
        // the answers.
        QCOMPARE(zichtbaar(f, plek), QStringList{spot});
        QCOMPARE(f.text("lblOperand1") + "+" + f.text("lblOperand2") + "=" + f.text("lblResultaat"), sum);
        QCOMPARE(f.text("lblOperator"), QString("+"));
        // The pad stays visible after a decision, so digits can still be typed, as
        // digitsAfterADecidedExercise relies on.
        QVERIFY(padZichtbaar(f));
    }

    // Multiplication with a second attempt on level b: a product of 0 is always wrong, so the
    // first check spends one attempt without deciding the exercise.
    void firstWrongTryWipesThePad()
    {
        TestEnv env;
        Telmachine& b = toon("b");
        click(b, "chkPoging");
        click(b, "cmdMaal");
        click(b, "cmdGenereer");
        click(b, "cmdWissen");
        tikCijfers(b, "0"); // a product is never 0
        click(b, "cmdControle");
        QCOMPARE(getoond(env.boxes()), QStringList{nogEensProberenKort});
        QCOMPARE(b.text("lblResultaat"), QString());
        // txtPoging counts the attempts spent, so it reads "1" after the first wrong check.
        QCOMPARE(b.text("txtPoging"), QString("1"));
        tikCijfers(b, "5"); // a new number, not "05"
        QCOMPARE(b.text("lblResultaat"), QString("5"));
        QVERIFY(!b.text("lblOperand1").isEmpty());
        QCOMPARE(zichtbaar(b, plek), QStringList{"cmdControle"});
    }

    // After a decided exercise the pad keeps its digits: a digit continues the kept
    // number, but "&Juist ?" never comes back.
    void digitsAfterADecidedExercise_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<QString>("getoond");
        // Each row types the daarna digits after the answer. When the number shown would exceed
        // 100, as 42 followed by 1 gives 421, the pad refuses it instead of displaying it.
        QTest::newRow("a right: 421 is refused") << "a" << "42" << "1" << "421";
        QTest::newRow("b right, a wipe, a new number") << "b" << "42" << "W9" << "9";
        QTest::newRow("a wrong") << "a" << "5" << "2" << "52";
        QTest::newRow("c wrong") << "c" << "9" << "1" << "91";
    }
    void digitsAfterADecidedExercise()
    {
        QFETCH(QString, level);
        QFETCH(QString, antwoord);
        QFETCH(QString, daarna);
        QFETCH(QString, getoond);
        TestEnv env;
        Telmachine& f = toon(level);
        click(f, "cmdPlus");
        opgave3012(f, env.random());
        padAntwoord(f, antwoord);
        const QString score = f.text("lblScore");
        // The boxes from the answer itself are dropped, so the count below sees only what the
        // extra digits cause.
        env.boxes().shown.clear();
        tikCijfers(f, daarna);
        // 421 is above 100, so exactly one refusal box is expected and the result is emptied. The
        // other rows, 9, 52 and 91, stay within 100 and are shown as typed.
        if (getoond.toInt() > 100) {
            QCOMPARE(env.boxes().shown.size(), size_t(1));
            QCOMPARE(f.text("lblResultaat"), QString());
        } else {
            QCOMPARE(f.text("lblResultaat"), getoond);
        }
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        // Digits after a decision never reach the judge, so the score stays as the answer left it.
        QCOMPARE(f.text("lblScore"), score);
        // the next exercise starts from a wiped pad
        click(f, "cmdGenereer");
        QCOMPARE(f.text("lblResultaat"), QString());
        tikCijfers(f, "7");
        QCOMPARE(f.text("lblResultaat"), QString("7"));
    }

    void seriesEndAndNogEens_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("a") << "a";
        QTest::newRow("b") << "b";
        QTest::newRow("c") << "c";
    }
    void seriesEndAndNogEens()
    {
        QFETCH(QString, level);
        TestEnv env;
        Telmachine& f = toon(level);
        // opt50 sets the series length to 50, and lblMaxScore mirrors it.
        click(f, "opt50");
        if (level != "c")
            click(f, "chkPoging");
        QCOMPARE(f.text("lblMaxScore"), QString("50"));
        QCOMPARE(f.text("txtMaximum"), QString(level == "a" ? "10" : "100"));
        click(f, "cmdMin");
        // Fifty right answers fill the series exactly. The pad stays visible before each answer.
        for (int i = 0; i < 50; ++i) {
            click(f, "cmdGenereer");
            QVERIFY(padZichtbaar(f));
            const int verschil = f.text("lblOperand1").toInt() - f.text("lblOperand2").toInt();
            // Subtraction keeps the difference positive: from 1 to 9 under level a's maximum of
            // 10, and from 1 to 98 under 100.
            QVERIFY(verschil >= 1 && verschil <= (level == "a" ? 9 : 98));
            padAntwoord(f, QString::number(verschil));
        }
        QCOMPARE(f.text("lblScore"), QString("50"));
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        // One cmdGenereer past the fiftieth exercise ends the series. It shows tenEinde, swaps in
        // cmdNogEens, hides the pad, and empties the operands but keeps the "-" sign.
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QVERIFY(!padZichtbaar(f));
        QCOMPARE(f.text("lblOperand1") + f.text("lblOperand2"), QString());
        QCOMPARE(f.text("lblOperator"), QString("-"));

        // cmdNogEens brings the form back to its opening state: series of 10, no score, no
        // operator, all operation buttons shown, and no digits pressed.
        click(f, "cmdNogEens");
        QCOMPARE(f.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(f.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(f, "opt10"));
        QCOMPARE(f.text("lblScore"), QString());
        QCOMPARE(f.text("lblOperator"), QString());
        QCOMPARE(zichtbaar(f, bewerkingen), bewerkingen);
        QVERIFY(toontPrent(f.cmd("cmdMin"), "knop-b.gif"));
        QCOMPARE(ingedrukteCijfers(f), QString());
        QVERIFY(!padZichtbaar(f));
        // Only the second-attempt choice survives the reset on a and b, and it still takes effect:
        // a wrong "1" triggers the try-again box.
        if (level != "c") {
            // the second attempt is still there
            QVERIFY(gevinkt(f, "chkPoging") && f.control("chkPoging")->isEnabled());
            click(f, "cmdPlus");
            opgave3012(f, env.random());
            padAntwoord(f, "1");
            QCOMPARE(getoond(env.boxes()).last(), nogEensProberenKort);
        }
    }

    void levelsBAndCKeepTheMaximumAt100()
    {
        TestEnv env;
        for (const char* l : {"b", "c"}) {
            Telmachine& f = toon(l);
            QVERIFY(!f.findControl("HScroll1") && !f.findControl("Label15"));
            QVERIFY(!f.control("txtMaximum")->isVisible());
            QCOMPARE(f.text("txtMaximum"), QString("100"));
            click(f, "opt20");
            QCOMPARE(f.text("txtMaximum"), QString("100"));
            click(f, "cmdDeel");
            // With both draws at zero the division lands on its lowest pair. The empty box list
            // after the click shows that opt20 raised nothing against the fixed maximum of 100.
            env.random().script = {0.0f, 0.0f};
            click(f, "cmdGenereer");
            QCOMPARE(f.text("lblOperand1") + ":" + f.text("lblOperand2"), QString("2:2")); // lower bound 2
            QVERIFY(env.boxes().shown.empty());
            QCOMPARE(f.findControl("txtPoging") != nullptr, QString(l) == "b");
            // The level is unloaded before toon shows the next one.
            f.unload();
        }
    }

    // Levels a and c played from the menu and left midway: the points reach the board;
    // level a, seen again through the menu, is as designed.
    void scoresAndLevelAAgain()
    {
        TestEnv env;
        // frmStart's eenForm points at whichever screen is current, which lets the test follow the
        // module from level to level.
        frmStart& start = Screens::get<frmStart>();
        frmKwabo2& a = openViaMenu<frmKwabo2>("cmdKwabo2");
        click(a, "opt20");
        click(a, "cmdPlus");
        // Two right answers and then a third exercise left open. The board should record 2 points
        // out of a series of 20, so the open exercise adds nothing.
        for (int i = 0; i < 2; ++i) {
            opgave3012(a, env.random());
            padAntwoord(a, "42");
        }
        opgave3012(a, env.random()); // left with an exercise open
        click(a, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt4"), QString("2"));
        QCOMPARE(board.text("txt4b"), QString("20"));

        // Ending level a leads to level b, which is left untouched and only checked for its
        // opening values.
        Form& b = *start.eenForm;
        QCOMPARE(b.text("lblMaxScore"), QString("10"));
        QCOMPARE(b.text("lblScore"), QString());
        QVERIFY(!padZichtbaar(b));
        click(b, "cmdEinde");

        // Ending b leads to level c.
        Form& c = *start.eenForm;
        click(c, "opt50");
        click(c, "cmdMaal");
        click(c, "cmdGenereer");
        // Its score becomes "0" because the answer is judged wrong; level c has no second attempt
        // to soften this.
        padAntwoord(c, "1"); // a product is at least 4
        QCOMPARE(c.text("lblScore"), QString("0"));
        click(c, "cmdEinde");
        // Level c reports into txt6 and txt6b: 0 points out of its series of 50.
        QCOMPARE(board.text("txt6"), QString("0"));
        QCOMPARE(board.text("txt6b"), QString("50"));

        // level a again: the same object, as designed, a new series
        click(*start.eenForm, "cmdKwabo2");
        // Opening level a from the menu again reuses the same object, so its state must have been
        // reset rather than rebuilt.
        QCOMPARE(start.eenForm.data(), &a);
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("txtMaximum"), QString("10"));
        QCOMPARE(a.text("lblResultaat"), QString());
        QVERIFY(gevinkt(a, "opt10") && !gevinkt(a, "chkPoging"));
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QVERIFY(!padZichtbaar(a));
        click(a, "cmdEinde");
        // Ending this unplayed series writes 0 out of 10, overwriting the 2 out of 20 recorded
        // earlier.
        QCOMPARE(board.text("txt4"), QString("0"));
        QCOMPARE(board.text("txt4b"), QString("10"));
    }

    void helpBoxes_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("text");
        const QString een = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n";
        const QString poging = "%1. Als je een herkansing wil bij elke oefening :\r\n     -> klik op het keuzevakje van '2e poging'.\r\n\r\n";
        const QString schuif = "%1. Daarna klik je op de schuifregelaar voor de gewenste reeks.\r\n"
                               "     -> Een reeks gaat tot 10 - 20 - 30 - 40 - enzovoort tot 100.\r\n"
                               "     -> Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - 4 - ...) omhoog.\r\n\r\n";
        const QString rest = "%1. Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).\r\n\r\n"
                             "%2. Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                             "%3. Je klikt op de knoppen met cijfers om te antwoorden.\r\n"
                             "     -> je kunt je antwoord nog verbeteren door op de knop 'WIS' te klikken.\r\n\r\n"
                             "%4. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                             "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
        // The steps are numbered in sequence, so each missing paragraph shifts the rest. Level a
        // shows the "2e poging" and slider steps, so the remaining steps run from 4 to 7. Level b
        // drops the slider and starts at 3. Level c drops both and starts at 2.
        QTest::newRow("a") << "a" << een + poging.arg(2) + schuif.arg(3) + rest.arg(4).arg(5).arg(6).arg(7);
        QTest::newRow("b") << "b" << een + poging.arg(2) + rest.arg(3).arg(4).arg(5).arg(6);
        QTest::newRow("c") << "c" << een + rest.arg(2).arg(3).arg(4).arg(5);
    }
    void helpBoxes()
    {
        QFETCH(QString, level);
        QFETCH(QString, text);
        TestEnv env;
        Telmachine& f = toon(level);
        click(f, "cmdHelp");
        // The box text is compared as title, a "|" separator, and then the body.
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + text});
    }

    void levelMarksAndBoards()
    {
        TestEnv env;
        // Each level's board image is kept so the next level can be checked against all earlier
        // ones.
        QList<QImage> borden;
        int n = 0;
        for (const char* l : {"a", "b", "c"}) {
            Telmachine& f = toon(l);
            QCOMPARE(f.window()->windowTitle(), QString("TALLIMO - TELMACHINE"));
            // n counts the levels in loop order, so a shows sterren1.png, b shows sterren2.png and
            // c shows sterren3.png.
            QCOMPARE(beeld(f.lbl("Image2")->pixmap()), beeld(storedPicture(QString("sterren%1.png").arg(++n))));
            const QImage bord = beeld(f.lbl("Image1")->pixmap());
            // All three boards share one size; only their colours differ.
            QCOMPARE(bord.size(), QSize(467, 408));
            QVERIFY(!borden.contains(bord)); // each level its own colours
            borden << bord;
            f.unload();
        }
    }
};

QTEST_MAIN(TestCountingLevels)
#include "tst_counting_levels.moc"
