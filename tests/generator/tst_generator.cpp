// The worksheet maker "ZELF OEFENBLAADJES MAKEN", driven through its real screen with
// scripted boxes and scripted draws.
#include "generatorhulp.h"

#include "frame/frmMenu.h"
#include "platform/pictures.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    // Walks one whole visit: choices are made, a sheet is generated and cmdEinde leaves. The
    // menu's cmdKwabo11 then reopens the screen, and every choice must be back at its design
    // value: maximum 100, slider 20, opt10, txtForm 1, the operation buttons shown and no generate
    // button.
    void opensFromTheMenuAndLeavesForANewMenu()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        QCOMPARE(&g, &Screens::get<frmGenerator>());
        QVERIFY(g.isShown());
        QCOMPARE(g.window()->windowTitle(), QString("TALLIMO - ZELF OEFENBLAADJES MAKEN"));
        // txtForm() holds the count code, which the stappen table below ties to the options: opt10
        // gives "1", opt20 "2" and opt50 "3".
        QCOMPARE(txtForm(), QString("1"));

        g.setText("txtKlas", "4A");
        click(g, "opt50");
        schuif(g)->setValue(70);
        click(g, "cmdMaal");
        click(g, "cmdGenereerC");
        click(g, "cmdEinde");
        QVERIFY(!g.isLoaded());
        // After cmdEinde, frmStart's eenForm must hold a shown frmMenu; qobject_cast gives null
        // for any other form, and the QVERIFY catches that.
        auto* menu = qobject_cast<frmMenu*>(Screens::get<frmStart>().eenForm.data());
        QVERIFY(menu && menu->isShown());

        // A second visit starts afresh.
        click(*menu, "cmdKwabo11");
        // The reopened screen is the very object Screens already held, so the checks that follow
        // prove the reset happens on reload and not through a fresh object.
        QCOMPARE(Screens::get<frmStart>().eenForm.data(), &g);
        QCOMPARE(g.text("txtMaximum"), QString("100"));
        QCOMPARE(g.text("txtKlas"), QString());
        QCOMPARE(schuif(g)->value(), 20);
        QCOMPARE(schuif(g)->minimum(), 20);
        QVERIFY(gevinkt(g, "opt10"));
        QCOMPARE(txtForm(), QString("1"));
        QVERIFY(g.control("pic1")->isVisible());
        QCOMPARE(zichtbaar(g, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(g, knoppenOnder), QStringList());
        // Forty rows is the size of the 'C' sheet. None of its first-value boxes may show before
        // anything is generated.
        for (int i = 0; i < 40; ++i)
            QVERIFY(!g.control(rij("txtWaarde", 'C', "1"), i)->isVisible());
        QVERIFY(env.boxes().shown.empty());
    }

    // Each count option sets five things at once: the slider's minimum, the maximum box, the one
    // generate button shown, txtAantal and txtForm.
    void countOptionsAndTheSlider()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        // The design values fire nothing: "10" is already selected and the slider stands at 20.
        click(g, "opt10");
        QCOMPARE(schuif(g)->minimum(), 20);
        QCOMPARE(g.text("txtMaximum"), QString("100"));
        QCOMPARE(zichtbaar(g, genereerKnoppen), QStringList());

        struct Stap {
            const char* optie;
            int minimum;
            const char* box;
            const char* knop;
            const char* aantal;
            const char* code;
        };
        // Each step starts from the state the step before left. opt50 raises the minimum to 50, so
        // the box reads 50. opt10 lowers the minimum to 10 but the value stays at 50. opt20 sets
        // the minimum to 30, and 50 still lies above it.
        const Stap stappen[] = {
            {"opt50", 50, "50", "cmdGenereerC", "40", "3"}, // the value 20 moves onto the new minimum
            {"opt10", 10, "50", "cmdGenereerA", "10", "1"}, // lowering the minimum leaves the value
            {"opt20", 30, "50", "cmdGenereerB", "20", "2"},
        };
        for (const Stap& s : stappen) {
            click(g, s.optie);
            QCOMPARE(schuif(g)->minimum(), s.minimum);
            QCOMPARE(g.text("txtMaximum"), QString(s.box));
            QCOMPARE(zichtbaar(g, genereerKnoppen), QStringList{s.knop}); // even before an operation
            QVERIFY(g.control(s.knop)->isEnabled());
            QCOMPARE(g.text("txtAantal"), QString(s.aantal));
            QCOMPARE(txtForm(), QString(s.code));
        }
        // After the last step only cmdGenereerB is enabled; the two other generate buttons are
        // disabled as well as hidden.
        for (const QString& knop : genereerKnoppen)
            QCOMPARE(g.control(knop)->isEnabled(), knop == "cmdGenereerB");

        // Every change of the slider writes the box.
        schuif(g)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The loop left the slider at 50, so 60 shows one page step of 10; the maximum of 100
        // bounds the range.
        QCOMPARE(g.text("txtMaximum"), QString("60"));
        QCOMPARE(schuif(g)->maximum(), 100);
    }

    // Choosing an operation hides the other three operation buttons and records the choice; for
    // cmdMin, txtKnop reads "1" and randomOperator 2.
    void anOperationButtonStaysAlone()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        click(g, "cmdMin");
        QCOMPARE(zichtbaar(g, bewerkingen), QStringList{"cmdMin"});
        QVERIFY(g.control("cmdMin")->isEnabled());
        QCOMPARE(g.text("txtKnop"), QString("1"));
        QCOMPARE(g.randomOperator, 2);
        QCOMPARE(zichtbaar(g, genereerKnoppen), QStringList{"cmdGenereerA"});
        click(g, "opt50"); // a count option changes only the generate button
        QCOMPARE(zichtbaar(g, bewerkingen), QStringList{"cmdMin"});
        QCOMPARE(zichtbaar(g, genereerKnoppen), QStringList{"cmdGenereerC"});
        click(g, "cmdMin"); // clicked again: still the one button
        QCOMPARE(zichtbaar(g, bewerkingen), QStringList{"cmdMin"});
    }

    // Accepted are whole numbers from 10 to 100, with surrounding spaces or a leading zero. Each
    // refused row name gets the "refused" prefix, so that the empty case still has a name of its
    // own.
    void theMaximumIsChecked_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("aanvaard");
        for (const char* ja : {"10", "100", " 50 ", "050"})
            QTest::newRow(ja) << QString(ja) << true;
        for (const char* nee : {"", "   ", "abc", "9", "101", "-5", "10,5", "40000"})
            QTest::newRow(qPrintable(QString("refused '%1'").arg(nee))) << QString(nee) << false;
    }
    // Either outcome hides pic1. An accepted maximum fills sheet A. A refused one shows the
    // hoogsteGetal message, puts the focus back in the box with its text kept, draws nothing and
    // leaves the screen ready for another try.
    void theMaximumIsChecked()
    {
        QFETCH(QString, maximum);
        QFETCH(bool, aanvaard);
        TestEnv env;
        frmGenerator& g = openGenerator();
        g.setText("txtMaximum", maximum);
        click(g, "cmdPlus");
        click(g, "cmdGenereerA");
        QVERIFY(!g.control("pic1")->isVisible());
        if (aanvaard) {
            QVERIFY(env.boxes().shown.empty());
            // Ten rows take at least two draws each; a row drawn again takes more.
            QVERIFY(env.random().draws >= 20);
            QVERIFY(g.control(rij("txtResultaat", 'A'), 9)->isVisible());
            QCOMPARE(zichtbaar(g, knoppenOnder), (QStringList{"cmdPrint", "cmdNogEens"}));
            return;
        }
        // getoond gives each shown box as its title and text joined by "|".
        QCOMPARE(getoond(env.boxes()), QStringList{hoogsteGetal});
        QCOMPARE(g.window()->focusWidget(), g.control("txtMaximum"));
        QCOMPARE(g.text("txtMaximum"), maximum);
        QCOMPARE(env.random().draws, 0);
        QVERIFY(!g.control(rij("txtWaarde", 'A', "1"), 0)->isVisible());
        QCOMPARE(g.text(rij("txtOperator", 'A'), 0), QString());
        QVERIFY(schuif(g)->isVisible());
        for (const QString& optie : telkeuzes)
            QVERIFY(g.control(optie)->isEnabled());
        QCOMPARE(zichtbaar(g, genereerKnoppen), QStringList{"cmdGenereerA"});
        QVERIFY(!Screens::get<frmGeneratorA>().isLoaded());
    }

    // Each row scripts the draws for row 0, and the test then appends four draws of 0.5. The later
    // rows therefore read 0.5 draws, so rij1 shows where row 0 stopped taking draws.
    void rowsFollowTheDraws_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QList<float>>("trekken");
        QTest::addColumn<QString>("rij0");
        QTest::addColumn<QString>("rij1"); // drawn from 0.5, 0.5, ...: shows how many row 0 took
        // bijna is a draw just below 1.
        const float bijna = 127.0f / 128;
        QTest::newRow("+ at 100, the box not the slider") << "100" << "cmdPlus" << QList<float>{0.5, 0.5} << "55 + 28 = 83" << "55 + 28 = 83";
        QTest::newRow("+ repaired once") << "100" << "cmdPlus" << QList<float>{bijna, 0, 0.5, 0.5} << "5 + 30 = 35" << "55 + 28 = 83";
        QTest::newRow("+ repair not tested again") << "100" << "cmdPlus" << QList<float>{0, bijna, bijna, bijna} << "89 + 50 = 139" << "55 + 28 = 83";
        QTest::newRow("+ at 25, h 12") << "25" << "cmdPlus" << QList<float>{0.75, 0.5, 0.5, 0.5} << "7 + 11 = 18" << "9 + 11 = 20";
        QTest::newRow("+ at 10") << "10" << "cmdPlus" << QList<float>{bijna, 0.3f, 0.5, 0.5} << "1 + 4 = 5" << "6 + 3 = 9";
        // These two rows differ only in the maximum: with all-zero draws, the first term becomes 2
        // at a maximum of 20 but 10 at 21.
        QTest::newRow("+ at 20, lower bound 2") << "20" << "cmdPlus" << QList<float>{0, 0} << "2 + 2 = 4" << "11 + 6 = 17";
        QTest::newRow("+ at 21, lower bound 10") << "21" << "cmdPlus" << QList<float>{0, 0} << "10 + 10 = 20" << "8 + 10 = 18";
        QTest::newRow("+ at 010") << "010" << "cmdPlus" << QList<float>{0.5, 0.5} << "6 + 3 = 9" << "6 + 3 = 9";
        QTest::newRow("- drawn again from 100") << "100" << "cmdMin" << QList<float>{0, 0.7f, 0.5} << "100 - 55 = 45" << "55 - 32 = 23";
        QTest::newRow("x at 100") << "100" << "cmdMaal" << QList<float>{0.5, 0.5} << "26 x 3 = 78" << "26 x 3 = 78";
        QTest::newRow("x at 37") << "37" << "cmdMaal" << QList<float>{bijna, 0.5} << "19 x 2 = 38" << "10 x 3 = 30";
        QTest::newRow(": divisor drawn again") << "100" << "cmdDeel" << QList<float>{0.25, 0.5, 0.125, 0} << "26 : 2 = 13" << "51 : 51 = 1";
    }
    void rowsFollowTheDraws()
    {
        QFETCH(QString, maximum);
        QFETCH(QString, knop);
        QFETCH(QList<float>, trekken);
        QFETCH(QString, rij0);
        QFETCH(QString, rij1);
        TestEnv env;
        frmGenerator& g = openGenerator();
        g.setText("txtMaximum", maximum);
        // The script is consumed in order by the generator's draws, so these values come before
        // the four 0.5 draws.
        for (float r : trekken)
            env.random().script.push_back(r);
        for (int i = 0; i < 4; ++i)
            env.random().script.push_back(0.5);
        click(g, knop);
        click(g, "cmdGenereerA");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(rijTekst(g, 'A', 0), rij0);
        QCOMPARE(rijTekst(g, 'A', 1), rij1);
        // Typing in the maximum box does not move the slider: it stays at its design 20 while the
        // rows follow the typed maximum.
        QCOMPARE(schuif(g)->value(), 20);
    }

    // rijUitkomst works out a row's result from the operation code and the two texts. The rows
    // here give the codes: 1 is the sum, 2 the difference, 3 the product and 4 the quotient.
    // Quotients round half to even, so 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. 300 x 300 =
    // 90000 goes beyond 16 bits, so it gives no result.
    void theResultOfARow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("eerste");
        QTest::addColumn<QString>("tweede");
        QTest::addColumn<int>("uitkomst"); // -1: none, the box stays empty
        QTest::newRow("sum") << 1 << "89" << "50" << 139;
        QTest::newRow("difference") << 2 << "100" << "55" << 45;
        QTest::newRow("product") << 3 << "51" << "2" << 102;
        QTest::newRow("quotient") << 4 << "26" << "2" << 13;
        QTest::newRow("half to even, down") << 4 << "5" << "2" << 2;
        QTest::newRow("half to even, up") << 4 << "7" << "2" << 4;
        QTest::newRow("division by 0") << 4 << "5" << "0" << -1;
        QTest::newRow("no number") << 1 << "" << "5" << -1;
        QTest::newRow("beyond 16 bits") << 3 << "300" << "300" << -1;
        QTest::newRow("no operation") << 0 << "3" << "4" << -1;
    }
    void theResultOfARow()
    {
        QFETCH(int, code);
        QFETCH(QString, eerste);
        QFETCH(QString, tweede);
        QFETCH(int, uitkomst);
        // value_or(-1) turns an empty result into the -1 of the data column.
        QCOMPARE(rijUitkomst(code, eerste, tweede).value_or(-1), uitkomst);
    }

    // Generates 100 sheets of 40 rows (maat 2), turning through the four operations with reeks %
    // 4. Every row must keep its operation's bounds: sums of at most 139, differences from 1 to
    // 90, products of at most 100 with both factors at least 2, and exact quotients with a divisor
    // of at least 2.
    void manyRealDraws()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        const QStringList knoppen = {"cmdPlus", "cmdMin", "cmdMaal", "cmdDeel"};
        for (int reeks = 0; reeks < 100; ++reeks) {
            const QString knop = knoppen[reeks % 4];
            genereer(g, 2, qPrintable(knop));
            for (int i = 0; i < 40; ++i) {
                const int a = g.text("txtWaardeC1", i).toInt(), b = g.text("txtWaardeC2", i).toInt();
                const int u = g.text("txtResultaatC", i).toInt();
                if (knop == "cmdPlus") {
                    QVERIFY(a >= 1 && b >= 10 && u == a + b && u <= 139);
                } else if (knop == "cmdMin") {
                    QVERIFY2(u >= 1 && u <= 90 && u == a - b, qPrintable(rijTekst(g, 'C', i)));
                } else if (knop == "cmdMaal") {
                    QVERIFY2(a >= 2 && b >= 2 && u == a * b && u <= 100, qPrintable(rijTekst(g, 'C', i)));
                } else {
                    QVERIFY2(b >= 2 && a % b == 0 && u == a / b, qPrintable(rijTekst(g, 'C', i)));
                }
            }
            // cmdNogEens blanks the rows and shows the operation buttons again, so the next
            // genereer can choose one.
            click(g, "cmdNogEens");
        }
    }

    void theSameChoicesGiveTheSameSheet()
    {
        // Each call builds a fresh environment with an empty script, so the sheet comes from the
        // environment's own draws; equal sheets show that those draws start alike in every
        // TestEnv.
        auto blad = [] {
            TestEnv env;
            env.random().script.clear();
            frmGenerator& g = openGenerator();
            genereer(g, 2, "cmdDeel");
            QStringList rijen;
            for (int i = 0; i < 40; ++i)
                rijen << rijTekst(g, 'C', i);
            return rijen;
        };
        const QStringList eerste = blad();
        QCOMPARE(eerste.size(), 40);
        QCOMPARE(blad(), eerste);
    }

    // The maximum "abc" would be refused, yet only the operation message shows. The missing
    // operation is checked first, before any draw and before frmGeneratorB loads.
    void anOperationComesFirst()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        g.setText("txtMaximum", "abc");
        click(g, "opt20"); // shows its generate button without an operation
        click(g, "cmdGenereerB");
        QCOMPARE(getoond(env.boxes()), QStringList{"Oeps ! Een foutje !|Je moet eerst een bewerking kiezen."});
        QVERIFY(!g.control("pic1")->isVisible());
        QCOMPARE(env.random().draws, 0);
        QVERIFY(!Screens::get<frmGeneratorB>().isLoaded());
    }

    // Generating hides the operation buttons and the slider and disables the count options.
    // cmdNogEens restores them and blanks the rows of all three sheet sizes, while the choices
    // listed below are kept.
    void nieuweReeksClearsEveryRowAndKeepsTheChoices()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        g.setText("txtKlas", "3B");
        genereer(g, 1, "cmdDeel");
        QCOMPARE(zichtbaar(g, bewerkingen), QStringList());
        QVERIFY(!schuif(g)->isVisible());
        for (const QString& optie : telkeuzes)
            QVERIFY(!g.control(optie)->isEnabled());
        // genereer with maat 1 makes the 20-row sheet B, so row 19 is its last row.
        QCOMPARE(g.text(rij("txtOperator", 'B'), 19), QString(":"));

        click(g, "cmdNogEens");
        for (const char maat : {'A', 'B', 'C'}) {
            // maat - 'A' maps the letters A, B and C onto indices 0, 1 and 2 of maten.
            for (int i = 0; i < maten[maat - 'A'].rijen; ++i) {
                // "   = " is what rijTekst gives for a row whose value and result boxes are empty.
                QCOMPARE(rijTekst(g, maat, i), QString("   = "));
                QVERIFY(!g.control(rij("txtResultaat", maat), i)->isVisible());
            }
        }
        QCOMPARE(zichtbaar(g, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(g, knoppenOnder), QStringList()); // no generate button until a choice
        QVERIFY(g.control("pic1")->isVisible());
        QVERIFY(schuif(g)->isVisible());
        QCOMPARE(g.text("txtKnop"), QString());
        for (const QString& optie : telkeuzes)
            QVERIFY(g.control(optie)->isEnabled());
        // kept: the class, the count, the slider's minimum, txtForm, the maximum and the sheet
        QCOMPARE(g.text("txtKlas"), QString("3B"));
        QVERIFY(gevinkt(g, "opt20"));
        QCOMPARE(g.text("txtAantal"), QString("20"));
        QCOMPARE(schuif(g)->minimum(), 30);
        QCOMPARE(txtForm(), QString("2"));
        // opt20 raised the slider from 20 to its minimum of 30, and the box followed; the kept
        // maximum is therefore 30.
        QCOMPARE(g.text("txtMaximum"), QString("30"));
        QVERIFY(Screens::get<frmGeneratorB>().isLoaded());
        QCOMPARE(Screens::get<frmGeneratorB>().text("lblSoort"), QString("Schrijf de quotiënten."));
        QVERIFY(!Screens::get<frmGeneratorB>().isShown());
    }

    // Each of the five parts of row 39, the last row of sheet C, must be read-only and must not
    // take the focus.
    void rowBoxesAreAReadOnlyRecord()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        const QStringList namen = {rij("txtWaarde", 'C', "1"), rij("txtOperator", 'C'), rij("txtWaarde", 'C', "2"),
                                   rij("txtGelijk", 'C'), rij("txtResultaat", 'C')};
        for (const QString& naam : namen) {
            auto* box = g.ctl<QLineEdit>(naam, 39);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus); // it only shows: not even a click gives it the focus
        }
        // three digits show whole in a value box
        auto* box = g.ctl<QLineEdit>("txtResultaatC", 39);
        // The width left for text is the contents rectangle minus the text margins; the check
        // keeps 4 pixels to spare beyond the advance of "139".
        const QRect ruimte = box->contentsRect().marginsRemoved(box->textMargins());
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance("139") <= ruimte.width() - 4);
        QCOMPARE(g.control("txtWaardeC1", 20)->property("twips").toRect(), QRect(9120, 1560, 375, 255));
        QCOMPARE(g.control("txtResultaatB", 19)->property("twips").toRect(), QRect(8280, 6840, 375, 255));
    }

    // The help text must match exactly, CR-LF line breaks included, under the title "Hulp bij de
    // oefening.".
    void help()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        click(g, "cmdHelp");
        const QString tekst =
            "1. Je vult eventueel eerst de naam van je klas in.\r\n"
            "\r\n"
            "2. Dan kies je het aantal oefeningen dat je wil maken.\r\n"
            "\r\n"
            "3. Vervolgens klik je op de schuifregelaar voor de gewenste reeks.\r\n"
            "     -> Een reeks gaat tot 20 - 30 - 40 - 50 - enzovoort tot 100.\r\n"
            "     -> Als je schuift gaat de reeks met tientallen (20 - 30 - 40 - ...) omhoog.\r\n"
            "\r\n"
            "4. Daarna klik je op een knop voor de gewenste bewerking (+ - ./. of x).\r\n"
            "\r\n"
            "5. Klik daarna op 'Maak xx oefeningen.' om te beginnen.\r\n"
            "\r\n"
            "6. Met de knop 'Nieuwe reeks' kies je een andere reeks oefeningen.\r\n"
            "     -> Gebruik deze knop net zolang tot een reeks naar je wens gevonden hebt.\r\n"
            "\r\n"
            "7. Je kunt daarna de gewenste reeks oefeningen afdrukken.\r\n"
            "     -> In het afdrukscherm krijg je de optie om de uitkomst af te drukken.\r\n"
            "     -> Controleer of je printer ingeschakeld is !\r\n"
            "     -> Wacht best met sluiten tot het afdrukken gereed is !";
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }

    // Only a change in the player's state is checked, not which state it reaches.
    void musicButton()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        const int voor = env.player().state;
        click(g, "cmdMediaPlayer");
        QVERIFY(env.player().state != voor);
    }

    // With the picture folder pointed at an empty temporary directory, pic1 gets no pixmap. The
    // operation buttons then show the signs +, -, x and : in that order, and they still generate:
    // the sheet's operator reads "x".
    void missingPicturesLeaveWorkingButtons()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        frmGenerator& g = openGenerator();
        QVERIFY(g.lbl("pic1")->pixmap().isNull());
        const QStringList tekens = {"+", "-", "x", ":"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(g.text(bewerkingen[i]), tekens[i]);
        click(g, "cmdMaal");
        QCOMPARE(zichtbaar(g, bewerkingen), QStringList{"cmdMaal"});
        click(g, "cmdGenereerA");
        QCOMPARE(g.text(rij("txtOperator", 'A'), 0), QString("x"));
    }
};

// The class sits in a .cpp file with Q_OBJECT, so its moc output has to be included here.
QTEST_MAIN(TestGenerator)
#include "tst_generator.moc"
