// "BEANTWOORD DE REKENVRAAGJES": the three levels driven through their widgets, with
// question files written for each test in a working directory of its own.
#include "vraagjeshulp.h"

#include "exercises/word_problems/frmKwabo12.h"
#include "exercises/word_problems/frmKwabo12b.h"
#include "exercises/word_problems/frmKwabo12c.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QByteArray voorbeeld =
    "De meester verdeelde gisteren een pak prentjes onder 8 brave leerlingen, waarvan er 3 onlangs 11 jaar geworden "
    "waren. Ze kregen elk 7 prentjes. Hoeveel prentjes verdeelde de meester ?|8|7|3|56|8 x 7 = 56|vermenigvuldigen";




// Shows the level named by its letter ("a", "b" or "c") by passing the three form types to
// toonNiveau; throughTheModule ties frmKwabo12, frmKwabo12b and frmKwabo12c to levels a, b and c,
// the order given here.
Form& toon(const QString& niveau) { return toonNiveau<Form, frmKwabo12, frmKwabo12b, frmKwabo12c>(niveau); }

// Types the answer into the boxes (each emptied first) and checks it.
void beantwoord(Form& f, const QString& teken, const QString& uitkomst, const QString& tweede = {})
{
    // A level without one of these boxes skips its value, so levels a and b ignore the third one,
    // which only level c asks for.
    const std::pair<const char*, QString> vakken[] = {{"txtAntwoord1", teken}, {"txtAntwoord2", uitkomst}, {"txtAntwoord3", tweede}};
    for (const auto& [naam, tekst] : vakken)
        if (f.findControl(naam)) {
            f.setText(naam, {});
            typeInto(f, naam, tekst);
        }
    // The check reads the boxes as they stand, so the text must be typed in before this click.
    click(f, "cmdControle");
}

// Answers question i of the plain fixture, right or wrong, and goes on unless it was the last.
void vraag(Form& f, int i, bool juist)
{
    // "+", i + 2 and "2" is the right answer to fixture line i, and "+", i is a wrong one; for
    // question 20 the right result is "22", as lastLineWithoutLineEnd shows.
    beantwoord(f, "+", QString::number(juist ? i + 2 : i), "2");
    // After the 20th check only "&Nog eens" is visible, so the series is not pushed past its end.
    if (f.control("cmdVolgende")->isVisible())
        click(f, "cmdVolgende");
}

// Gives points and maximum as "points/max". Level a gives 2 per question, so one right check reads
// "2/2".
QString score(Form& f) { return f.text("lblScore") + "/" + f.text("lblMaxScore"); }

// The three buttons that take turns; tests compare which of them zichtbaar reports as visible.
const QStringList knoppen = {"cmdControle", "cmdVolgende", "cmdNogEens"};
// The solution labels and picture, hidden before a check and all shown after one.
const QStringList oplossing = {"lblAntwoord", "lblAntwoord1", "lblAntwoord2", "lblAntwoord3", "imgImage"};

// The progress bar counts the clock ticks already gone, not the seconds left.
QProgressBar* balk(Form& f) { return f.ctl<QProgressBar>("ProgressBar1"); }

QString leesfout(int vraag, const char* bestand)
{
    // The text before the first bar is the box title and the rest its message, the same
    // "title|text" form the help test expects from getoond.
    return QStringLiteral("Oeps ! Een foutje !|Vraagje %1 kan niet gelezen worden.\r\n"
                          "Het bestand %2 in de map Data ontbreekt of is niet in orde.\r\n"
                          "Vraag hulp aan je juf of meester.")
        .arg(vraag)
        .arg(bestand);
}

} // namespace

// Each slot builds its own TestEnv, so the message boxes recorded in one test never reach another;
// most also write their own question files through a Werkmap.
class TestWordProblems : public QObject {
    Q_OBJECT
private slots:
    // From the menu through the three levels with the files we ship, back to a new menu.
    void throughTheModule()
    {
        TestEnv env;
        const QString vorige = QDir::currentPath();
        // The shipped question files are read relative to the working directory, so it is pointed
        // at the assets folder and restored once the walk through the module is over.
        QDir::setCurrent(QStringLiteral(TALLIMO_SOURCE_DIR "/assets"));
        auto& a = openViaMenu<frmKwabo12>("cmdKwabo12");
        QVERIFY(a.isShown());
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - BEANTWOORD DE REKENVRAAGJES"));
        QCOMPARE(a.window()->focusWidget(), a.control("txtAntwoord1"));
        QVERIFY(!a.text("lblOpgave").isEmpty());
        // txtB1 and txtB2 hold what the question expects, so copying them answers any shipped
        // question correctly.
        beantwoord(a, a.text("txtB1"), a.text("txtB2"));
        QCOMPARE(score(a), QString("2/2"));

        // "Einde" on one level opens the next one in frmStart's eenForm: a to b, b to c, and c
        // back to a new menu.
        click(a, "cmdEinde");
        frmStart& start = Screens::get<frmStart>();
        Form& b = *start.eenForm;
        QCOMPARE(b.metaObject()->className(), "tallimo::frmKwabo12b");
        QCOMPARE(b.window()->focusWidget(), b.control("txtAntwoord1"));
        QCOMPARE(b.text("lblTijd"), QString("180"));
        // A deliberately wrong answer, so level b scores 0 out of 2.
        beantwoord(b, "?", "?");
        click(b, "cmdEinde");

        Form& c = *start.eenForm;
        QCOMPARE(c.metaObject()->className(), "tallimo::frmKwabo12c");
        QCOMPARE(c.window()->focusWidget(), c.control("txtAntwoord1"));
        // Level c shows no second number; the pupil must supply it in the third box.
        QVERIFY(!c.findControl("lblOperand2"));
        beantwoord(c, c.text("txtB1"), c.text("txtB2"), c.text("txtB3"));
        QCOMPARE(score(c), QString("3/3"));
        click(c, "cmdEinde");
        QCOMPARE(start.eenForm->metaObject()->className(), "tallimo::frmMenu");
        QVERIFY(env.boxes().shown.empty());

        frmScore& board = Screens::get<frmScore>();
        // Each level writes its points and maximum to a pair of board fields: a 2/2, b 0/2 (the
        // wrong answer) and c 3/3 (3 points a question).
        QCOMPARE(QStringList({board.text("txt31"), board.text("txt31b"), board.text("txt32"), board.text("txt32b"),
                              board.text("txt33"), board.text("txt33b")}),
                 QStringList({"2", "2", "0", "2", "3", "3"}));
        QDir::setCurrent(vorige);
    }

    // What a question line puts on the screen and what it expects.
    void questionOnScreen_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QStringList>("getoond"); // lblOpgave, lblOperand1, lblOperand2 (level c: -), lblAntwoord1, lblAntwoord2
        QTest::addColumn<QStringList>("verwacht"); // txtB1, txtB2, txtB3 (levels a and b: -)
        // The question text is everything before the first bar; the example is plain ASCII, so
        // reading it as Latin-1 changes nothing.
        const QString tekst = QString::fromLatin1(voorbeeld.left(voorbeeld.indexOf('|')));
        // The fields are text, first number, second number, operation code, result, worked sum and
        // operation name; code 3 shows as "x".
        QTest::newRow("example, level a") << "a" << voorbeeld << QStringList{tekst, "8", "7", "8 x 7 = 56", "vermenigvuldigen"}
                                          << QStringList{"x", "56", "-"};
        // On level c the second number moves from the label into the hidden third expected box.
        QTest::newRow("example, level c") << "c" << voorbeeld << QStringList{tekst, "8", "-", "8 x 7 = 56", "vermenigvuldigen"}
                                          << QStringList{"x", "56", "7"};
        // Spaces are kept in every field, and " 3" is not taken as code 3, so the raw text goes
        // into txtB1.
        QTest::newRow("blanks stay, a code with a blank is no code")
            << "a" << QByteArray("t| 3 | 4 | 3|12 | 3 x 4 = 12 |maal") << QStringList{"t", " 3 ", " 4 ", " 3 x 4 = 12 ", "maal"}
            << QStringList{" 3", "12 ", "-"};
        // An extra bar shifts every field by one: "7" lands in the code place and, being no known
        // code, is kept as it is, while "3" becomes the expected result.
        QTest::newRow("a bar in the text moves the fields on")
            << "b" << QByteArray("Een | twee|8|7|3|56|8 x 7 = 56|vermenigvuldigen")
            << QStringList{"Een ", " twee", "8", "56", "8 x 7 = 56"} << QStringList{"7", "3", "-"};
        // The eighth field is dropped; code 2 shows as "-", which is also the text that marks a
        // missing box in this table.
        QTest::newRow("an eighth field is ignored") << "c" << QByteArray("t|5|4|2|1|5 - 4 = 1|aftrekken|extra")
                                                    << QStringList{"t", "5", "-", "5 - 4 = 1", "aftrekken"}
                                                    << QStringList{"-", "1", "4"};
        // The file bytes are read as Windows-1252, not UTF-8, as the expected ë and € show.
        QTest::newRow("Windows-1252") << "a" << QByteArray("Zo\xEB betaalt 5 \x80 !|5|2|2|3|5 - 2 = 3|aftrekken")
                                      << QStringList{QString::fromUtf8("Zoë betaalt 5 € !"), "5", "2", "5 - 2 = 3", "aftrekken"}
                                      << QStringList{"-", "3", "-"};
        // Code 4 shows as ":", and the trailing line end is stripped before the fields are split.
        QTest::newRow("codes 1 and 4") << "b" << QByteArray("t|9|3|4|3|9 : 3 = 3|delen\r\n") << QStringList{"t", "9", "3", "9 : 3 = 3", "delen"}
                                       << QStringList{":", "3", "-"};
        // Tags and ampersands are shown as they stand, which the PlainText check in
        // questionOnScreen enforces.
        QTest::newRow("markup stays text") << "a" << QByteArray("<b>Jan</b> & Piet|1|1|1|2|<i>1 + 1</i>|&optellen")
                                           << QStringList{"<b>Jan</b> & Piet", "1", "1", "<i>1 + 1</i>", "&optellen"}
                                           << QStringList{"+", "2", "-"};
    }
    void questionOnScreen()
    {
        QFETCH(QString, niveau);
        QFETCH(QByteArray, regel);
        QFETCH(QStringList, getoond);
        QFETCH(QStringList, verwacht);
        TestEnv env;
        Werkmap w;
        w.schrijf(bestand(niveau), regel + "\r\n" + regels(2, 20));
        Form& f = toon(niveau);
        QVERIFY(env.boxes().shown.empty());
        const QStringList labels = {"lblOpgave", "lblOperand1", "lblOperand2", "lblAntwoord1", "lblAntwoord2"};
        for (int i = 0; i < labels.size(); ++i) {
            // "-" marks a label that the level does not have at all.
            if (getoond[i] == "-") {
                QVERIFY(!f.findControl(labels[i]));
                continue;
            }
            QCOMPARE(f.text(labels[i]), getoond[i]);
            QCOMPARE(f.lbl(labels[i])->textFormat(), Qt::PlainText); // file text is never markup
        }
        const QStringList vakken = {"txtB1", "txtB2", "txtB3"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.findControl(vakken[i]) ? f.text(vakken[i]) : QString("-"), verwacht[i]);
        // Before a check no part of the solution is visible, and "Juist ?" is the only button
        // shown.
        QVERIFY(zichtbaar(f, oplossing).isEmpty());
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdControle"});
    }

    void scoring_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QStringList>("antwoord"); // sign, result, second number
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("gezicht");
        QTest::newRow("right") << "a" << QStringList{"x", "56", ""} << "2/2" << "goed";
        // A capital X is accepted for the times sign.
        QTest::newRow("X for x") << "a" << QStringList{"X", "56", ""} << "2/2" << "goed";
        // The result is compared as text, so a leading zero or a trailing blank makes it wrong.
        QTest::newRow("056 is not 56") << "a" << QStringList{"x", "056", ""} << "0/2" << "fout";
        QTest::newRow("56 with a blank") << "b" << QStringList{"x", "56 ", ""} << "0/2" << "fout";
        QTest::newRow("another sign") << "b" << QStringList{"*", "56", ""} << "0/2" << "fout";
        QTest::newRow("empty boxes") << "a" << QStringList{"", "", ""} << "0/2" << "fout";
        QTest::newRow("level c right") << "c" << QStringList{"x", "56", "7"} << "3/3" << "goed";
        // On level c all three boxes must be right; one wrong value costs all 3 points.
        QTest::newRow("level c, the second number wrong") << "c" << QStringList{"x", "56", "8"} << "0/3" << "fout";
        QTest::newRow("level c, empty boxes") << "c" << QStringList{"", "", ""} << "0/3" << "fout";
    }
    void scoring()
    {
        QFETCH(QString, niveau);
        QFETCH(QStringList, antwoord);
        QFETCH(QString, score);
        QFETCH(QString, gezicht);
        TestEnv env;
        Werkmap w;
        w.schrijf(bestand(niveau), voorbeeld + "\r\n" + regels(2, 20));
        Form& f = toon(niveau);
        beantwoord(f, antwoord[0], antwoord[1], antwoord[2]);
        // ::score names the file's helper, because the fetched QString score hides it in this
        // scope; test::gezicht below is qualified for the same reason.
        QCOMPARE(::score(f), score);
        QCOMPARE(test::gezicht(f), gezicht);
        // After a check the whole solution is shown whether the answer was right or wrong, and
        // only "Volgende" is offered.
        QCOMPARE(zichtbaar(f, oplossing), oplossing);
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdVolgende"});
        QVERIFY(!f.control("cmdControle")->isEnabled());
        // The expected values are emptied once a check has been made.
        QVERIFY(f.text("txtB1").isEmpty() && f.text("txtB2").isEmpty());
        QVERIFY(!f.findControl("txtB3") || f.text("txtB3").isEmpty());
        QVERIFY(env.boxes().shown.empty()); // the face and the solution tell it
        // The answer box stays editable and enabled after the check.
        QVERIFY(!f.txt("txtAntwoord1")->isReadOnly() && f.control("txtAntwoord1")->isEnabled());
    }

    // Question n is line n; the 20th check ends the series; line 21 is never read and
    // "&Nog eens" starts again at line 1 with the points at 0.
    void aSeries_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("punten");
        QTest::newRow("a") << "a" << 2;
        QTest::newRow("c") << "c" << 3;
    }
    void aSeries()
    {
        QFETCH(QString, niveau);
        QFETCH(int, punten);
        TestEnv env;
        Werkmap w;
        w.schrijf(bestand(niveau), regels(1, 20) + "kapot");
        Form& f = toon(niveau);
        for (int i = 1; i <= 20; ++i) {
            QCOMPARE(f.text("lblOpgave"), QString("Vraag %1").arg(i));
            // After "Volgende" the focus is in the first answer box; a form opened with toon does
            // not start with it there.
            QCOMPARE(f.window()->focusWidget() == f.control("txtAntwoord1"), i > 1);
            // Every fourth question is answered wrong, so 15 of the 20 are right.
            vraag(f, i, i % 4 != 0);
            if (i == 2)
                QCOMPARE(::score(f), QString("%1/%2").arg(punten * 2).arg(punten * 2));
        }
        // For example, level a gives 15 × 2 / 20 × 2 = 30/40 and level c gives 45/60.
        QCOMPARE(::score(f), QString("%1/%2").arg(15 * punten).arg(20 * punten));
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdNogEens"});
        QVERIFY(!f.control("cmdVolgende")->isEnabled());
        // Question 20 stays on screen once the series is over.
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 20"));
        click(f, "cmdNogEens");
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 1"));
        // "&Nog eens" resets both the points and the maximum.
        QCOMPARE(::score(f), QString("0/0"));
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdControle"});
        QCOMPARE(f.window()->focusWidget(), f.control("txtAntwoord1"));
        QVERIFY(env.boxes().shown.empty());
    }

    void lastLineWithoutLineEnd()
    {
        TestEnv env;
        Werkmap w;
        w.schrijf("vraagjes2.txt", regels(1, 19) + regel(20));
        Form& f = toon("b");
        for (int i = 1; i < 20; ++i)
            vraag(f, i, true);
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 20"));
        QCOMPARE(f.text("txtB2"), QString("22"));
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("vragen");
        QTest::addColumn<int>("juist");
        QTest::addColumn<QString>("geschreven");
        // Five right checks out of seven at 2 points each give 10 out of 14; only the level left
        // writes its pair.
        QTest::newRow("a, 7 checks, 5 right") << "a" << 7 << 5 << "txt31=10 txt31b=14";
        QTest::newRow("a, no check") << "a" << 0 << 0 << "txt31=0 txt31b=0";
        QTest::newRow("b, 3 checks, 3 right") << "b" << 3 << 3 << "txt32=6 txt32b=6";
        // One right check on level c gives 3 points out of a maximum of 6.
        QTest::newRow("c, 2 checks, 1 right") << "c" << 2 << 1 << "txt33=3 txt33b=6";
    }
    void leaving()
    {
        QFETCH(QString, niveau);
        QFETCH(int, vragen);
        QFETCH(int, juist);
        QFETCH(QString, geschreven);
        TestEnv env;
        Werkmap w;
        for (const char* n : {"vraagjes1.txt", "vraagjes2.txt", "vraagjes3.txt"})
            w.schrijf(n, regels(1, 20));
        Form& f = toon(niveau);
        for (int i = 1; i <= vragen; ++i)
            vraag(f, i, i <= juist);
        // An answer typed but not checked adds neither points nor maximum.
        typeInto(f, "txtAntwoord1", "+"); // the open question counts nothing
        frmScore& board = Screens::get<frmScore>();
        board.load();
        QStringList vakken;
        for (int n = 31; n <= 33; ++n)
            vakken << QString("txt%1").arg(n) << QString("txt%1b").arg(n);
        // Every field is set to "-" after load, so only the fields that leaving writes show up
        // below.
        for (const QString& v : vakken)
            board.setText(v, "-");
        click(f, "cmdEinde");
        QStringList gezien;
        for (const QString& v : vakken)
            if (board.text(v) != "-")
                gezien << v + "=" + board.text(v);
        QCOMPARE(gezien.join(' '), geschreven);
    }

    // A file that is missing, empty, short or damaged: one clear box, and the level stands
    // as after a series, with "&Nog eens" to try again.
    void faultyFile_data()
    {
        QTest::addColumn<QString>("niveau");
        // "-" writes no file, so the level finds no Data folder at all.
        QTest::addColumn<QByteArray>("inhoud"); // "-": no Data folder at all
        QTest::addColumn<int>("vraag");         // the question that cannot be read
        QTest::newRow("no Data folder, a") << "a" << QByteArray("-") << 1;
        QTest::newRow("no Data folder, c") << "c" << QByteArray("-") << 1;
        QTest::newRow("empty file, b") << "b" << QByteArray() << 1;
        // Five lines leave questions 1 to 5 readable; question 6 fails.
        QTest::newRow("five lines, b") << "b" << regels(1, 5) << 6;
        QTest::newRow("five lines, c") << "c" << regels(1, 5) << 6;
        QTest::newRow("a line of six fields, a") << "a" << regels(1, 2) + "t|1|2|1|3|1 + 2 = 3\r\n" + regels(4, 20) << 3;
        QTest::newRow("an empty line, c") << "c" << QByteArray("\r\n") + regels(2, 20) << 1;
    }
    void faultyFile()
    {
        QFETCH(QString, niveau);
        QFETCH(QByteArray, inhoud);
        QFETCH(int, vraag);
        TestEnv env;
        Werkmap w;
        if (inhoud != "-")
            w.schrijf(bestand(niveau), inhoud);
        Form& f = toon(niveau);
        for (int i = 1; i < vraag; ++i)
            ::vraag(f, i, true);
        const QString box = leesfout(vraag, bestand(niveau));
        // Exactly one box appears, naming both the question and the file of that level.
        QCOMPARE(getoond(env.boxes()), QStringList{box});

        QStringList leeg = {"lblOpgave", "lblOperand1", "txtB1", "txtB2"};
        // Level c has no lblOperand2, so its third expected box is checked instead.
        leeg << (niveau == "c" ? "txtB3" : "lblOperand2");
        for (const QString& n : leeg)
            QVERIFY2(f.text(n).isEmpty(), qPrintable(n));
        QVERIFY(zichtbaar(f, oplossing).isEmpty());
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdNogEens"});
        QVERIFY(!f.control("cmdControle")->isEnabled() && !f.control("cmdVolgende")->isEnabled());
        QVERIFY(f.control("cmdNogEens")->isEnabled());
        // The answer boxes stay visible and editable; only the buttons show that the level has
        // stopped.
        QVERIFY(f.control("txtAntwoord1")->isVisible() && !f.txt("txtAntwoord2")->isReadOnly());
        if (niveau != "a") {
            // The clock of levels b and c is stopped, so 200 ticks, more than the 121 that end a
            // run, raise no time-up box.
            QVERIFY(!f.timer("Timer1")->isEnabled());
            tik(f, 200);
        }
        QCOMPARE(env.boxes().shown.size(), size_t(1)); // no time-up follows

        // "&Nog eens" starts again from question 1, and says so again while it cannot be read.
        if (vraag == 1) {
            click(f, "cmdNogEens");
            QCOMPARE(getoond(env.boxes()), QStringList({box, box}));
            QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdNogEens"});
            w.schrijf(bestand(niveau), regels(1, 20));
        }
        // Where the fault lies later in the file, question 1 can be read, so this restart works at
        // once.
        click(f, "cmdNogEens");
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 1"));
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdControle"});
        if (niveau != "a")
            QVERIFY(f.timer("Timer1")->isEnabled());
    }

    void faultyFileKeepsThePoints()
    {
        TestEnv env;
        Werkmap w;
        w.schrijf("vraagjes2.txt", regels(1, 3));
        Form& f = toon("b");
        // Questions 1 and 3 are right and question 2 is wrong, so 4 of 6 points; the fourth
        // question then fails.
        for (int i = 1; i <= 3; ++i)
            vraag(f, i, i != 2);
        // The points already earned stay on screen after the read error.
        QCOMPARE(getoond(env.boxes()), QStringList{leesfout(4, "vraagjes2.txt")});
        QCOMPARE(::score(f), QString("4/6"));
        click(f, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        // Leaving after the error still writes the points earned, 4 out of 6.
        QCOMPARE(board.text("txt32") + "/" + board.text("txt32b"), QString("4/6"));
        Form& c = *Screens::get<frmStart>().eenForm;
        QCOMPARE(c.metaObject()->className(), "tallimo::frmKwabo12c");
        // Level c opens with its own read error for question 1 and still puts the focus in the
        // first answer box.
        QCOMPARE(getoond(env.boxes()).last(), leesfout(1, "vraagjes3.txt"));
        QCOMPARE(c.window()->focusWidget(), c.control("txtAntwoord1"));
    }

    // Leaving level b near the end of its time for level c, whose file is missing: while
    // level c's box stands open, the clock of the level already left never ticks again.
    void leavingStopsTheClockBeforeTheNextScreen()
    {
        TestEnv env;
        Werkmap w;
        w.schrijf("vraagjes2.txt", regels(1, 20));
        Form& b = toon("b");
        // After 120 ticks, the next tick would end level b's time.
        tik(b, 120);
        // QPointer becomes null if the timer is destroyed, so the callback never fires a deleted
        // clock.
        QPointer<FormTimer> klok = b.timer("Timer1");
        // While any box is open, level b's clock is made to tick; a stopped clock must then raise
        // no time-up.
        env.boxes().whileOpen = [&](const MessageBox&) {
            if (klok)
                klok->fire();
        };
        click(b, "cmdEinde");
        // Only level c's read error appears; a time-up from level b would have added a second box.
        QCOMPARE(getoond(env.boxes()), QStringList{leesfout(1, "vraagjes3.txt")});
        QCOMPARE(Screens::get<frmStart>().eenForm->metaObject()->className(), "tallimo::frmKwabo12c");
    }

    // The countdown of levels b and c over a series with a check in it, and a new series
    // after the time-up (the time-up itself: tst_level_clock).
    void clock_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("basis");
        QTest::newRow("b") << "b" << 180;
        QTest::newRow("c") << "c" << 240;
    }
    void clock()
    {
        QFETCH(QString, niveau);
        QFETCH(int, basis);
        TestEnv env;
        Werkmap w;
        w.schrijf(bestand(niveau), regels(1, 20));
        Form& f = toon(niveau);
        QCOMPARE(f.text("lblTijd"), QString::number(basis));
        // Each tick counts down one from the start value and moves the bar up by one.
        tik(f);
        QCOMPARE(f.text("lblTijd"), QString::number(basis - 1));
        QCOMPARE(balk(f)->value(), 1);
        // Checking an answer neither resets nor pauses the countdown.
        vraag(f, 1, true); // a check leaves the clock alone
        tik(f, 119);
        // After 120 ticks the label shows the start value minus 120, 60 on level b, with no box
        // yet.
        QCOMPARE(f.text("lblTijd"), QString::number(basis - 120));
        QCOMPARE(balk(f)->value(), 120);
        QVERIFY(env.boxes().shown.empty());
        // The time-up comes on the 121st tick on both levels, whatever their start value.
        tik(f); // the 121st: time up
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});

        // A new series resets the countdown to its start value and the bar to 0.
        click(f, "cmdNogEens");
        QCOMPARE(f.text("lblTijd"), QString::number(basis));
        QCOMPARE(balk(f)->value(), 0);
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 1"));
        // The new series again needs 121 ticks before its time-up box.
        tik(f, 120);
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        tik(f);
        QCOMPARE(env.boxes().shown.size(), size_t(2));
    }

    // The 20th check stops the clock at once: bar and countdown stay, no box ever comes.
    void finishedSeriesStopsTheClock()
    {
        TestEnv env;
        Werkmap w;
        w.schrijf("vraagjes2.txt", regels(1, 20));
        Form& f = toon("b");
        for (int i = 1; i <= 20; ++i) {
            // Twenty rounds of 5 ticks make 100 ticks: the bar reads 100 and the label 180 − 100 =
            // 80.
            tik(f, 5);
            vraag(f, i, true);
        }
        QCOMPARE(balk(f)->value(), 100);
        QCOMPARE(f.text("lblTijd"), QString("80"));
        QVERIFY(!f.timer("Timer1")->isEnabled());
        // 50 more ticks would reach 150, past the time-up, if the clock were still running.
        tik(f, 50);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdNogEens"});
        click(f, "cmdNogEens");
        QCOMPARE(f.text("lblTijd"), QString("180"));
        QCOMPARE(balk(f)->value(), 0);
        // After the restart a full 121 ticks bring the time-up again.
        tik(f, 121);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
    }

    // Level c, fifth question open, the time runs out while the help box stands open.
    void timeUpDuringHelp()
    {
        TestEnv env;
        Werkmap w;
        w.schrijf("vraagjes3.txt", regels(1, 20));
        Form& f = toon("c");
        for (int i = 1; i <= 4; ++i)
            vraag(f, i, true);
        // 110 ticks here plus the 11 below make 121, the time-up tick.
        tik(f, 110);
        // The ticks come only while the help box is open, so the time-up has to appear while it
        // still stands.
        env.boxes().whileOpen = [&](const MessageBox& b) {
            if (b.title == "Hulp bij de oefening.")
                tik(f, 11);
        };
        click(f, "cmdHelp");
        QCOMPARE(env.boxes().shown.size(), size_t(2));
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
        QCOMPARE(zichtbaar(f, knoppen), QStringList{"cmdNogEens"});
        // Four right answers on level c at 3 points each give 12/12, kept through the time-up.
        QCOMPARE(::score(f), QString("12/12"));
    }

    void help_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QString>("tekst");
        const QString begin = "1. Je leest eerst aandachtig de opgave.\r\n"
                              "\r\n"
                              "2. Dan tik je de oplossing in de GELE vakjes :\r\n"
                              "     -> de bewerking : enkel de toetsen + - x en : gebruiken !\r\n";
        const QString einde = "     -> de uitkomst : enkel de cijfertoetsen gebruiken !\r\n"
                              "\r\n"
                              "3. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                              "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
        QTest::newRow("a") << "a" << begin + einde;
        QTest::newRow("b") << "b" << begin + einde;
        // Level c adds three lines about the second number between the operation line and the
        // result line.
        QTest::newRow("c") << "c"
                           << begin + "     -> het tweede getal : SOMS zijn niet alle getallen uit de opgave\r\n"
                                      "        nodig om het rekenvraagje op te lossen en SOMS moet je\r\n"
                                      "        eerst even uit het hoofd rekenen om het getal te vinden !\r\n"
                                    + einde;
    }
    void help()
    {
        QFETCH(QString, niveau);
        QFETCH(QString, tekst);
        TestEnv env;
        Werkmap w;
        w.schrijf(bestand(niveau), regels(1, 20));
        Form& f = toon(niveau);
        click(f, "cmdHelp");
        // Help gives exactly one box, with its title and text joined by a bar.
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }
};

// QTEST_MAIN provides main, creating the application object the widgets need and running every
// private slot.
QTEST_MAIN(TestWordProblems)
#include "tst_word_problems.moc"
