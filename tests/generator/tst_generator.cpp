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
    void opensFromTheMenuAndLeavesForANewMenu()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        QCOMPARE(&g, &Screens::get<frmGenerator>());
        QVERIFY(g.isShown());
        QCOMPARE(g.window()->windowTitle(), QString("TALLIMO - ZELF OEFENBLAADJES MAKEN"));
        QCOMPARE(txtForm(), QString("1"));

        g.setText("txtKlas", "4A");
        click(g, "opt50");
        schuif(g)->setValue(70);
        click(g, "cmdMaal");
        click(g, "cmdGenereerC");
        click(g, "cmdEinde");
        QVERIFY(!g.isLoaded());
        auto* menu = qobject_cast<frmMenu*>(Screens::get<frmStart>().eenForm.data());
        QVERIFY(menu && menu->isShown());

        // A second visit starts afresh.
        click(*menu, "cmdKwabo11");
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
        for (int i = 0; i < 40; ++i)
            QVERIFY(!g.control(rij("txtWaarde", 'C', "1"), i)->isVisible());
        QVERIFY(env.boxes().shown.empty());
    }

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
        for (const QString& knop : genereerKnoppen)
            QCOMPARE(g.control(knop)->isEnabled(), knop == "cmdGenereerB");

        // Every change of the slider writes the box.
        schuif(g)->setValue(schuif(g)->value() + schuif(g)->pageStep());
        QCOMPARE(g.text("txtMaximum"), QString("60"));
        QCOMPARE(schuif(g)->maximum(), 100);
    }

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

    void theMaximumIsChecked_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("aanvaard");
        for (const char* ja : {"10", "100", " 50 ", "050"})
            QTest::newRow(ja) << QString(ja) << true;
        for (const char* nee : {"", "   ", "abc", "9", "101", "-5", "10,5", "40000"})
            QTest::newRow(qPrintable(QString("refused '%1'").arg(nee))) << QString(nee) << false;
    }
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
            QVERIFY(g.control(rij("txtResultaat", 'A'), 9)->isVisible());
            QCOMPARE(zichtbaar(g, knoppenOnder), (QStringList{"cmdPrint", "cmdNogEens"}));
            return;
        }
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
        QCOMPARE(g.text(rij("txtOperator", 'B'), 19), QString(":"));

        click(g, "cmdNogEens");
        for (const char maat : {'A', 'B', 'C'}) {
            for (int i = 0; i < maten[maat - 'A'].rijen; ++i) {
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
        QCOMPARE(g.text("txtMaximum"), QString("30"));
        QVERIFY(Screens::get<frmGeneratorB>().isLoaded());
        QCOMPARE(Screens::get<frmGeneratorB>().text("lblSoort"), QString("Schrijf de quotiënten."));
        QVERIFY(!Screens::get<frmGeneratorB>().isShown());
    }

    void rowBoxesAreAReadOnlyRecord()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        const QStringList namen = {rij("txtWaarde", 'C', "1"), rij("txtOperator", 'C'), rij("txtWaarde", 'C', "2"),
                                   rij("txtGelijk", 'C'), rij("txtResultaat", 'C')};
        for (const QString& naam : namen) {
            auto* box = g.ctl<QLineEdit>(naam, 39);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        }
        // three digits show whole in a value box
        auto* box = g.ctl<QLineEdit>("txtResultaatC", 39);
        const QRect ruimte = box->contentsRect().marginsRemoved(box->textMargins());
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance("139") <= ruimte.width() - 4);
        QCOMPARE(g.control("txtWaardeC1", 20)->property("twips").toRect(), QRect(9120, 1560, 375, 255));
        QCOMPARE(g.control("txtResultaatB", 19)->property("twips").toRect(), QRect(8280, 6840, 375, 255));
    }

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

    void musicButton()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        const int voor = env.player().state;
        click(g, "cmdMediaPlayer");
        QVERIFY(env.player().state != voor);
    }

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

QTEST_MAIN(TestGenerator)
#include "tst_generator.moc"
