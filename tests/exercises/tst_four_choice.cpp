// "KIES 1 VAN DE 4 OPLOSSINGEN": the sum and the placement of its answers from scripted
// draws, the answer buttons and their colours, the check by value with "2e poging", the
// series end and "&Nog eens", help, and missing pictures.
#include "vierkeuzehulp.h"

#include "frame/frmScore.h"
#include "platform/pictures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// Level a with "+" chosen and 2 + 50 on the board, 52 on button 3: "1", "50", "52", "99".
frmKwabo10& aMetSom(TestEnv& env, bool poging = false)
{
    frmKwabo10& a = toonVast<frmKwabo10>();
    if (poging)
        click(a, "chkPoging");
    // The operation is clicked before the start because without one cmdGenereer only shows the
    // "choose first" box and makes no draws, as startWithoutOperation checks.
    click(a, "cmdPlus");
    // These are the same six draws as the first row of scriptedExercise, which give 2 + 50 with 52
    // on button 3. The script has to be in place before cmdGenereer, because that click consumes
    // it.
    env.random().script = {0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.99f};
    click(a, "cmdGenereer");
    return a;
}

// Box texts are compared as title|message, the form getoond returns. This one has an empty title,
// and the two spaces on each side of 52 belong to the expected message.
const QString fout52 = "|HELAAS fout ! Het juiste antwoord was  52  .\r\nProbeer de volgende oefening eens !";

} // namespace

// Every slot builds its own TestEnv, so each test starts with a fresh draw script, draw count and
// list of shown boxes.
class TestFourChoice : public QObject {
    Q_OBJECT
private slots:
    // The generator's draws, then the button of the result, then the other three from the
    // lowest up. Level c draws its operation first.
    void scriptedExercise_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("bewerking"); // the operation button clicked first, if any
        // The complete draw script for one exercise. The test requires that all of it, and nothing
        // beyond it, is used.
        QTest::addColumn<QList<float>>("r");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QStringList>("captions");
        // The expected text of txtRandom, which names a single answer button even when two buttons
        // carry the result.
        QTest::addColumn<QString>("random");
        // Kept separate from random so a row can click a different button with the same value and
        // still expect the point.
        QTest::addColumn<int>("juist"); // a button that counts as right

        // The three other buttons show 1, 50 and 99 from the lowest up, around the 52 placed on
        // button 3.
        QTest::newRow("a: 2 + 50, result on 3") << "a" << "cmdPlus" << QList<float>{0, 0.5f, 0.5f, 0, 0.5f, 0.99f}
                                               << "2|+ 50|= ?" << QStringList{"1", "50", "52", "99"} << "3" << 3;
        // Ten draws instead of six. The board ends as 50 + 26 with three decoys of 1 and the
        // result 76 on the last button.
        QTest::newRow("a: the repair draws from the first a")
            << "a" << "cmdPlus" << QList<float>{0, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f, 0.99f, 0, 0, 0} << "50|+ 26|= ?"
            << QStringList{"1", "1", "1", "76"} << "4" << 4;
        // Level b multiplies. Three decoys of 50 surround 42 on button 2.
        QTest::newRow("b: 6 x 7") << "b" << "cmdMaal"
                                  << QList<float>{rVoor(6, 49, 2), rVoor(7, 15, 2), 0.3f, 0.5f, 0.5f, 0.5f}
                                  << "6|x 7|= ?" << QStringList{"50", "42", "50", "50"} << "2" << 2;
        // txtRandom points at button 1, yet clicking button 4 earns the point: both show 30, and
        // the check compares values, not buttons.
        QTest::newRow("c: 51 - 21, a decoy equal to the result")
            << "c" << "" << QList<float>{0.3f, 0.5f, 0.2f, 0, 0.1f, 0.2f, 0.3f} << "51|- 21|= ?"
            << QStringList{"30", "10", "20", "30"} << "1" << 4;
        // The operation column is empty because level c has no operation buttons, as pictures()
        // checks. Its operation comes from the draws.
        QTest::newRow("c: 84 : 7") << "c" << "" << QList<float>{0.9f, rVoor(84, 99, 2), rVoor(7, 99, 2), 0.9f, 0, 0, 0}
                                   << "84|: 7|= ?" << QStringList{"1", "1", "1", "12"} << "4" << 4;
    }
    void scriptedExercise()
    {
        QFETCH(QString, level);
        QFETCH(QString, bewerking);
        QFETCH(QList<float>, r);
        QFETCH(QString, board);
        QFETCH(QStringList, captions);
        QFETCH(QString, random);
        QFETCH(int, juist);
        TestEnv env;
        Vierkeuzeniveau& f = vierkeuze(level);
        if (!bewerking.isEmpty())
            click(f, bewerking);
        env.random().script.assign(r.begin(), r.end());
        click(f, "cmdGenereer");
        QVERIFY(env.boxes().shown.empty());
        // Catches a generator that stops early as well as one that draws extra values after the
        // script runs out.
        QCOMPARE(env.random().draws, int(r.size())); // exactly the scripted values
        QCOMPARE(bord(f), board);
        QCOMPARE(opschriften(f), captions);
        QCOMPARE(f.text("txtRandom"), random);
        // Every answer button and lblCijfer2 must be visible once the series runs.
        QCOMPARE(zichtbaar(f, antwoordknoppen + QStringList{"lblCijfer2"}), antwoordknoppen + QStringList{"lblCijfer2"});
        // Among the buttons that share one spot, only cmdControle shows once the exercise is on
        // the board.
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"});
        // The count options are locked while a series runs.
        QVERIFY(!f.control("opt10")->isEnabled() && !f.control("opt20")->isEnabled());
        click(f, antwoordknop(juist));
        click(f, "cmdControle");
        QCOMPARE(f.text("lblScore"), QString("1"));
        QCOMPARE(gezicht(f), QString("goed"));
    }

    // "Starten !" needs an operation; a count option clicked after one withdraws it.
    void startWithoutOperation_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("maxScore");
        QTest::newRow("none chosen") << QStringList{} << "10";
        // opt20 after cmdMin withdraws the chosen minus. So the start is refused, and the maximum
        // score shows the new count of 20.
        QTest::newRow("a count option after the operation") << QStringList{"cmdMin", "opt20"} << "20";
    }
    void startWithoutOperation()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, maxScore);
        TestEnv env;
        frmKwabo10& a = openViaMenu<frmKwabo10>("cmdKwabo10");
        QVERIFY(a.window()->isVisible());
        for (const QString& c : clicks)
            click(a, c);
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        // A refused start makes no draws, so the script stays untouched for a later start.
        QCOMPARE(env.random().draws, 0);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(a, antwoordknoppen + QStringList{"lblCijfer2", "lblVraagteken"}), QStringList{});
        // The count options and the second-attempt box stay open, because no series has begun.
        QVERIFY(a.control("opt50")->isEnabled() && a.control("chkPoging")->isEnabled());
        QCOMPARE(a.text("lblMaxScore"), maxScore);
        // An empty board has three parts: two blank operands and a bare "=".
        QCOMPARE(bord(a), QString("||="));
    }

    // The mark follows the last click and is cleared by every judged check, not by a
    // refused one; a mark made after a check stays into the next exercise, where it
    // chose nothing.
    void coloursFollowTheChoice()
    {
        TestEnv env;
        frmKwabo10& a = aMetSom(env);
        // kleuren gives one character per answer button, with x for the marked one.
        QCOMPARE(kleuren(a), QString("...."));
        click(a, "cmdAntwoord1");
        QCOMPARE(kleuren(a), QString("x..."));
        click(a, "cmdAntwoord3");
        QCOMPARE(kleuren(a), QString("..x."));
        // Marking a button also writes its caption into txtResultaat, so the value there is what
        // the check judges.
        QCOMPARE(a.text("txtResultaat"), QString("52"));
        click(a, "cmdControle");
        QCOMPARE(kleuren(a), QString("...."));

        click(a, "cmdAntwoord2"); // only marks: there is nothing to check
        QCOMPARE(kleuren(a), QString(".x.."));
        QCOMPARE(a.text("txtResultaat"), QString("50"));
        // txtResultaat is emptied for the new exercise, but the mark from before stays. That is
        // why the check below is refused.
        volgendeSom(a, env.random(), 1, 30, 20, 2);
        QCOMPARE(a.text("txtResultaat"), QString());
        QCOMPARE(kleuren(a), QString(".x.."));
        click(a, "cmdControle");
        // A check that only follows a stale mark counts as no choice. The mark stays and
        // cmdControle stays in its spot.
        QCOMPARE(getoond(env.boxes()), QStringList{geenOplossing});
        QCOMPARE(kleuren(a), QString(".x.."));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        click(a, "cmdAntwoord4");
        click(a, "cmdControle");
        QCOMPARE(kleuren(a), QString("...."));
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    // One check, or two with "2e poging": the boxes, the score and the board after it.
    void checks_data()
    {
        QTest::addColumn<bool>("poging");
        QTest::addColumn<QList<int>>("keuzes"); // the button marked before each check; 0: none
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("board");

        QTest::newRow("right") << false << QList<int>{3} << QStringList{} << "1" << "goed" << "cmdGenereer" << "2|+ 50|= ?";
        // After a wrong answer the operands leave the board while the sign stays. The score is 0
        // rather than empty.
        QTest::newRow("wrong") << false << QList<int>{2} << QStringList{fout52} << "0" << "fout" << "cmdGenereer" << "|+|= ?";
        // Without a choice nothing is judged. The score stays empty and the spot stays on
        // cmdControle for another try.
        QTest::newRow("no choice") << false << QList<int>{0} << QStringList{geenOplossing} << "" << "" << "cmdControle"
                                   << "2|+ 50|= ?";
        QTest::newRow("2e poging: wrong, then right")
            << true << QList<int>{1, 3} << QStringList{nogEensProberen} << "1" << "goed" << "cmdGenereer" << "2|+ 50|= ?";
        // The second wrong answer uses up the attempts, so the box of opgebruikt(52) follows the
        // one asking to try again.
        QTest::newRow("2e poging: wrong twice") << true << QList<int>{1, 4} << QStringList{nogEensProberen, opgebruikt(52)}
                                                << "" << "" << "cmdGenereer" << "|+|= ?";
        // With "2e poging" on, a check with no choice still costs the first attempt. A wrong
        // second choice then ends the exercise.
        QTest::newRow("2e poging: no choice uses the first attempt")
            << true << QList<int>{0, 2} << QStringList{geenOplossing, opgebruikt(52)} << "" << "" << "cmdGenereer" << "|+|= ?";
    }
    void checks()
    {
        QFETCH(bool, poging);
        QFETCH(QList<int>, keuzes);
        QFETCH(QStringList, boxes);
        QFETCH(QString, score);
        QFETCH(QString, face);
        QFETCH(QString, spot);
        QFETCH(QString, board);
        TestEnv env;
        frmKwabo10& a = aMetSom(env, poging);
        for (int k : keuzes) {
            // A zero in keuzes means the check is pressed without marking any button first.
            if (k)
                click(a, antwoordknop(k));
            click(a, "cmdControle");
        }
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(a.text("lblScore"), score);
        QCOMPARE(gezicht(a), face);
        QCOMPARE(zichtbaar(a, plek), QStringList{spot});
        QCOMPARE(bord(a), board);
        // txtResultaat keeps 52 only when the answer was right. Any other outcome leaves it empty.
        QCOMPARE(a.text("txtResultaat"), score == "1" ? QString("52") : QString()); // a wrong choice is withdrawn
        QCOMPARE(kleuren(a), QString("....")); // a judged check clears the mark
        QCOMPARE(a.text("lblOperator"), QString("+")); // the sign stays for the series
    }

    // After the last exercise "Volgende" ends the series: the sum is cleared before the
    // end box; the answer buttons keep their numbers and still mark; "&Nog eens" starts
    // over with 10 marked and "2e poging" kept.
    void seriesEndAndAgain()
    {
        TestEnv env;
        frmKwabo10& a = toonVast<frmKwabo10>();
        click(a, "chkPoging");
        // Twenty exercises, so the loop below answers all of them before the next cmdGenereer ends
        // the series.
        click(a, "opt20");
        click(a, "cmdPlus");
        for (int i = 0; i < 20; ++i) {
            volgendeSom(a, env.random(), 1, 30, 20 + i, 4);
            click(a, "cmdAntwoord4");
            click(a, "cmdControle");
        }
        QCOMPARE(a.text("lblScore"), QString("20"));
        QString bijHetBericht;
        // The callback runs while the end box is open. It records the board at that moment, so the
        // test can prove the sum was cleared before the box appeared.
        env.boxes().whileOpen = [&](const MessageBox&) {
            bijHetBericht = bord(a) + (a.control("lblCijfer2")->isVisible() ? " De oplossing is" : "");
        };
        click(a, "cmdGenereer");
        env.boxes().whileOpen = {};
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(bijHetBericht, QString("||= ?"));
        QCOMPARE(a.text("lblResultaat"), QString());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdNogEens"});
        // The answer buttons keep the captions of the last exercise after the series ends.
        QCOMPARE(opschriften(a), (QStringList{"1", "2", "3", "69"}));
        click(a, "cmdAntwoord2");
        QCOMPARE(kleuren(a), QString(".x.."));
        // Marking after the end opens no new box, so only the end box is recorded.
        QCOMPARE(int(env.boxes().shown.size()), 1);

        click(a, "cmdNogEens");
        QCOMPARE(zichtbaar(a, antwoordknoppen + QStringList{"lblCijfer2", "lblVraagteken"}), QStringList{"lblVraagteken"});
        QCOMPARE(a.text("lblScore"), QString());
        // "&Nog eens" puts the count back to 10 but keeps the second-attempt tick.
        QVERIFY(gevinkt(a, "opt10") && !gevinkt(a, "opt20"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QVERIFY(gevinkt(a, "chkPoging") && a.control("opt20")->isEnabled());
        click(a, "cmdGenereer");
        // "&Nog eens" also forgets the operation, so starting without choosing one again is
        // refused.
        QCOMPARE(getoond(env.boxes()).last(), kiesEerst); // the operation is chosen again
        click(a, "cmdMin");
        volgendeSom(a, env.random(), 2, 50, 8, 1);
        click(a, "cmdAntwoord2");
        click(a, "cmdControle");
        QCOMPARE(getoond(env.boxes()).last(), nogEensProberen); // still two attempts
    }

    // "&Verder" mid-series hands over the points so far and the series length.
    void leaveMidSeries()
    {
        TestEnv env;
        frmKwabo10& a = toonVast<frmKwabo10>();
        // Fifty exercises of division. After one right answer the score board must show 1 out of
        // 50.
        click(a, "opt50");
        click(a, "cmdDeel");
        volgendeSom(a, env.random(), 4, 84, 7, 2);
        click(a, "cmdAntwoord2");
        click(a, "cmdControle");
        click(a, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        // txt28 and txt28b on the score board hold the points so far and the series length.
        QCOMPARE(board.text("txt28") + "/" + board.text("txt28b"), QString("1/50"));
        // Leaving level a mid-series makes the start screen's current form level b.
        QVERIFY(dynamic_cast<frmKwabo10b*>(Screens::get<frmStart>().eenForm.data()));
    }

    void help_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tekst");
        const QString aantal = "1. Je kiest eerst het aantal oefeningen dat je wil maken.";
        // Only level a shows this item. Levels b and c leave it out and number the remaining items
        // one lower.
        const QString poging = "Als je een herkansing wil bij elke oefening :\r\n     -> klik op het keuzevakje van '2e poging'.";
        // Levels a and b show this item. Level c has no operation buttons and drops it.
        const QString bewerking = "Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).";
        const QString starten = "Klik daarna op 'Starten' of 'Nog eens' om te beginnen.";
        const QString paars = "Je klikt op de paarse knop met de juiste oplossing.";
        const QString juist = "Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                              "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
        // Items are separated by one blank line, written as two CRLF pairs.
        const QString n = "\r\n\r\n";
        QTest::newRow("a") << "a"
                           << aantal + n + "2. " + poging + n + "3. " + bewerking + n + "4. " + starten + n + "5. " + paars + n
                                  + "6. " + juist;
        QTest::newRow("b") << "b" << aantal + n + "2. " + bewerking + n + "3. " + starten + n + "4. " + paars + n + "5. " + juist;
        QTest::newRow("c") << "c" << aantal + n + "2. " + starten + n + "3. " + paars + n + "4. " + juist;
    }
    void help()
    {
        QFETCH(QString, level);
        QFETCH(QString, tekst);
        TestEnv env;
        Vierkeuzeniveau& f = vierkeuze(level);
        click(f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }

    // Without the pictures the board stays empty and the operation buttons show their
    // signs; the levels play as usual.
    void missingPictures_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("a") << "a";
        QTest::newRow("b") << "b";
        QTest::newRow("c") << "c";
    }
    void missingPictures()
    {
        QFETCH(QString, level);
        TestEnv env;
        // The folder lives until the test ends, so the pictures stay missing for the whole level.
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        Vierkeuzeniveau& f = vierkeuze(level);
        QVERIFY(f.lbl("pic1")->pixmap().isNull());
        // Level c has no operation buttons whose signs could be read, so it plays with its own
        // operation.
        if (level != "c") {
            QStringList tekens;
            for (const QString& k : bewerkingen)
                tekens << f.text(k);
            QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
            // Multiplication is chosen so the next exercise can be built on levels a and b. Level
            // c needs no operation click.
            click(f, "cmdMaal");
        }
        volgendeSom(f, env.random(), 3, 6, 7, 3);
        click(f, "cmdAntwoord3");
        click(f, "cmdControle");
        QCOMPARE(f.text("lblScore"), QString("1"));
    }

    // With the pictures: each level its own blackboard, the operation buttons their pictures.
    void pictures()
    {
        TestEnv env;
        // The expected board picture of levels a, b and c, in that order.
        const QString borden[3] = {"schoolbord24.gif", "schoolbord25.gif", "schoolbord26.gif"};
        const QString levels[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            Vierkeuzeniveau& f = vierkeuze(levels[i]);
            QVERIFY2(toontPrent(f, "pic1", borden[i]), qPrintable(borden[i]));
            QCOMPARE(f.window()->windowTitle(), QString("TALLIMO - KIES 1 VAN DE 4 OPLOSSINGEN"));
            // Only levels a and b have operation buttons to carry pictures. Level c must have
            // neither the buttons nor their label.
            if (i < 2)
                for (const QString& k : bewerkingen)
                    QVERIFY2(!f.cmd(k)->icon().isNull(), qPrintable(k));
            else
                QVERIFY(!f.findControl("cmdPlus") && !f.findControl("lblBewerking"));
        }
    }
};

// Runs every private slot of TestFourChoice, including each row of its _data tables.
QTEST_MAIN(TestFourChoice)
#include "tst_four_choice.moc"
