// The module "KNOPJES KIEZEN": the square of a hundred buttons and level a, driven
// through the real screen with scripted boxes and scripted draws.
#include "kwabohulp.h"

#include "platform/canvas.h"

#include <QLineEdit>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

class TestHundred : public QObject {
    Q_OBJECT

private slots:
    void boardAsDesigned()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - KNOPJES KIEZEN"));
        // the rows run 1..10 at the top to 91..100 at the bottom, the columns left to right
        QWidget* c = a.control("cmd1");
        QCOMPARE(a.control("cmd2")->x() - c->x(), a.control("cmd3")->x() - a.control("cmd2")->x());
        QVERIFY(a.control("cmd10")->x() > a.control("cmd9")->x());
        QCOMPARE(a.control("cmd11")->x(), c->x());
        QCOMPARE(a.control("cmd91")->x(), c->x());
        QVERIFY(a.control("cmd11")->y() > c->y());
        QCOMPARE(a.control("cmd100")->y(), a.control("cmd91")->y());
        // no captions; only cmd1 has a tooltip, and only cmd1 opens in another colour
        QCOMPARE(getallen(a), QStringList());
        QCOMPARE(a.control("cmd1")->toolTip(), QString("1"));
        for (int n = 2; n <= 100; ++n)
            QVERIFY(a.control(knop(n))->toolTip().isEmpty());
        QCOMPARE(gekleurd(a), QList<int>{1});
        QCOMPARE(kleur(a, 1), inactieveRand);
        QCOMPARE(a.text("txtAntwoord"), QString());
        // help numbers over the columns (centred over them) and beside the rows
        QCOMPARE(a.control("Label1")->geometry().center().x(), c->geometry().center().x());
        QCOMPARE(a.text("Label7"), QString("7"));
        const char* rijen[10] = {"Label11", "Label17", "Label20", "Label22", "Label21",
                                 "Label19", "Label13", "Label18", "Label12", "Label14"};
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(a.text(rijen[r]), QString::number(10 * (r + 1)));
            QCOMPARE(a.control(rijen[r])->y(), a.control(knop(10 * r + 1))->y());
        }
        QCOMPARE(a.lbl("Label3")->palette().color(QPalette::WindowText), QColor(0x008080));
        QCOMPARE(a.lbl("Label14")->palette().color(QPalette::WindowText), QColor(0x800080));
        QVERIFY(a.control("Line1") && a.control("Line2"));
        // the panel: "Starten !" has the focus, the number to find is hidden
        QCOMPARE(a.window()->focusWidget(), a.control("cmdGenereer"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, {"lblVraag", "lblVraag2", "lblVraag3"}), QStringList());
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("txtMaximum"), QString("10"));
        QCOMPARE(schuif(a)->value(), 10);
        QVERIFY(!a.lbl("Image1")->pixmap().isNull());
        QVERIFY(!a.lbl("imgGoed")->pixmap().isNull() && !a.lbl("imgFout")->pixmap().isNull());
    }

    void marking()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        click(a, "cmd37");
        QCOMPARE(gekleurd(a), QList<int>{37}); // the first reset gives cmd1 the face colour too
        QCOMPARE(kleur(a, 37), lichtgroen);
        click(a, "cmd52");
        QCOMPARE(gekleurd(a), QList<int>{52});
        QCOMPARE(a.text("txtAntwoord"), QString("52"));
        click(a, "cmd52");
        QCOMPARE(gekleurd(a), QList<int>{52});
        QCOMPARE(a.text("txtAntwoord"), QString("52"));
        QCOMPARE(getallen(a), QStringList()); // a click shows no number

        // "Starten !" takes the mark away and leaves the number clicked last
        volgendGetal(a, env.random(), 4);
        QCOMPARE(gekleurd(a), QList<int>());
        QCOMPARE(a.text("txtAntwoord"), QString("52"));
    }

    // Level a shows the number of the button under the pointer; the background and the
    // lines hide it, other controls and leaving the window leave it.
    void hoverNumbers()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        QWidget* canvas = a.canvas();
        auto op = [&](const QString& naam) { beweeg(a.control(naam)); };
        auto tussen = [&](int n, int m) { // the background gap between two neighbours
            const QRect l = a.control(knop(n))->geometry(), r = a.control(knop(m))->geometry();
            beweeg(canvas, QPoint((l.right() + r.left()) / 2, l.center().y()));
        };

        op("cmd12");
        QCOMPARE(getallen(a), QStringList{"cmd12=12"});
        op("cmd13");
        QCOMPARE(getallen(a), QStringList{"cmd13=13"});
        op("Label5");
        op("Label18");
        op("cmdGenereer");
        op("lblScore");
        op("txtMaximum");
        QCOMPARE(getallen(a), QStringList{"cmd13=13"});
        tussen(13, 14);
        QCOMPARE(getallen(a), QStringList());

        // a line is drawn on the background
        op("cmd45");
        const QRect lijn = a.control("Line2")->geometry();
        beweeg(canvas, QPoint(a.control("cmd5")->geometry().center().x(), lijn.center().y()));
        QCOMPARE(getallen(a), QStringList());
        op("cmd46");
        const QRect lijn1 = a.control("Line1")->geometry();
        beweeg(canvas, QPoint(lijn1.center().x(), a.control("cmd30")->geometry().center().y()));
        QCOMPARE(getallen(a), QStringList());

        // leaving the window keeps the number; the next button or the background ends it
        op("cmd99");
        QTest::mouseMove(a.window()->windowHandle(), QPoint(-50, -50));
        QEvent weg(QEvent::Leave);
        QCoreApplication::sendEvent(canvas, &weg);
        QCOMPARE(getallen(a), QStringList{"cmd99=99"});
        op("cmd100");
        QCOMPARE(getallen(a), QStringList{"cmd100=100"});

        // over a marked button: its number, and the mark stays
        click(a, "cmd7");
        op("cmd7");
        QCOMPARE(getallen(a), QStringList{"cmd7=7"});
        QCOMPARE(gekleurd(a), QList<int>{7});
        QCOMPARE(a.text("txtAntwoord"), QString("7"));
    }

    void maakOefening_data()
    {
        QTest::addColumn<QString>("bereik");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("getal");
        QTest::newRow("20, r 0.5: 10.5 goes to the even 10") << "20" << 0.5f << "10";
        QTest::newRow("10, r 0.99: 9.91 is rounded up, not floored") << "10" << 0.99f << "10";
        QTest::newRow("10, r 0: the smallest") << "10" << 0.0f << "1";
        QTest::newRow("3, r 0.25: 1.5 goes to 2") << "3" << 0.25f << "2";
        QTest::newRow("3, r 0.75: 2.5 goes to 2") << "3" << 0.75f << "2";
        QTest::newRow("1 always gives 1") << "1" << 0.99f << "1";
        QTest::newRow("100 reaches 100") << "100" << 0.999f << "100";
        QTest::newRow("typed with blanks and a leading zero") << " 030 " << 0.99f << "30";
    }
    void maakOefening()
    {
        QFETCH(QString, bereik);
        QFETCH(float, r);
        QFETCH(QString, getal);
        TestEnv env;
        Form& a = toonKwabo("a");
        a.setText("txtMaximum", bereik);
        env.random().script = {r};
        click(a, "cmdGenereer");
        QCOMPARE(env.random().draws, 1);
        QCOMPARE(a.text("lblVraag"), getal);
        QCOMPARE(zichtbaar(a, {"lblVraag", "lblVraag2", "lblVraag3"}), (QStringList{"lblVraag", "lblVraag2", "lblVraag3"}));
        QCOMPARE(a.text("lblVraag2") + " " + a.text("lblVraag3"), QString("Zoek het getal getal :"));
    }

    // Without "2e poging" a wrong answer shows only the sad face; the exercise stays open
    // for as many tries as needed.
    void unlimitedSilentRetries()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        volgendGetal(a, env.random(), 7);
        QCOMPARE(a.text("lblVraag"), QString("7"));
        click(a, "cmdControle"); // no button clicked yet: wrong
        for (int n : {3, 8, 17, 70, 6})
            kiesEnControleer(a, n);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(gezicht(a), QString("fout"));
        QCOMPARE(a.text("lblScore"), QString("0"));
        QCOMPARE(a.text("txtPoging"), QString("0"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        QCOMPARE(gekleurd(a), QList<int>{6}); // the wrong button stays marked
        kiesEnControleer(a, 7);
        QCOMPARE(gezicht(a), QString("goed"));
        QCOMPARE(a.text("lblScore"), QString("1"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Volgende"));
        QCOMPARE(gekleurd(a), QList<int>{7});
        volgendGetal(a, env.random(), 2);
        QCOMPARE(gezicht(a), QString());
        QCOMPARE(gekleurd(a), QList<int>());
    }

    // With "2e poging" ticked, on level a and alike on level b: the clicks (0: "&Juist ?"
    // with no new click on the square) for the number 7.
    void secondAttempt_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("spot");
        for (const QString l : {"a", "b"}) {
            QTest::addRow("%s right at once", qPrintable(l)) << l << QList<int>{7} << QStringList{} << "1" << "goed" << "cmdGenereer";
            QTest::addRow("%s wrong, then right", qPrintable(l))
                << l << QList<int>{17, 7} << QStringList{nogEensProberen} << "1" << "goed" << "cmdGenereer";
            QTest::addRow("%s two wrong checks use the attempts", qPrintable(l))
                << l << QList<int>{17, 6} << QStringList{nogEensProberen, pogingenOpgebruikt} << "0" << "fout" << "cmdGenereer";
        }
        QTest::newRow("a a check before any click is the first attempt")
            << "a" << QList<int>{0, 6} << QStringList{nogEensProberen, pogingenOpgebruikt} << "0" << "fout" << "cmdGenereer";
        QTest::newRow("a wrong once, the exercise stays open") << "a" << QList<int>{6} << QStringList{nogEensProberen} << "0"
                                                               << "fout" << "cmdControle";
    }
    void secondAttempt()
    {
        QFETCH(QString, level);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, boxes);
        QFETCH(QString, score);
        QFETCH(QString, face);
        QFETCH(QString, spot);
        TestEnv env;
        Form& f = toonKwabo(level);
        click(f, "chkPoging");
        click(f, "chkPoging"); // it cannot be unticked
        QVERIFY(gevinkt(f, "chkPoging"));
        volgendGetal(f, env.random(), 7);
        for (int n : clicks) {
            if (n)
                click(f, knop(n));
            click(f, "cmdControle");
        }
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(f.text("lblScore"), score);
        QCOMPARE(gezicht(f), face);
        QCOMPARE(zichtbaar(f, plek), QStringList{spot});
        QCOMPARE(f.text("lblVraag"), QString("7")); // the number is not told
        if (spot == "cmdGenereer") {
            // the next exercise has two attempts again
            env.boxes().shown.clear();
            volgendGetal(f, env.random(), 3);
            kiesEnControleer(f, 4);
            QCOMPARE(getoond(env.boxes()), QStringList{nogEensProberen});
        }
    }

    // A series counts right answers only without the box; the click after the last one
    // still draws a number, beside the end box.
    void seriesEndAndNogEens()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        schuif(a)->setValue(40);
        click(a, "opt20");
        QCOMPARE(a.text("txtMaximum"), QString("10")); // the box back at 10, the slider stays
        QCOMPARE(schuif(a)->value(), 40);
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        click(a, "opt10");
        click(a, "chkPoging");
        for (int i = 0; i < 10; ++i) {
            volgendGetal(a, env.random(), i + 1);
            QVERIFY(!a.control("HScroll1")->isVisible());
            QVERIFY(!a.control("opt20")->isEnabled() && !a.control("chkPoging")->isEnabled());
            kiesEnControleer(a, i < 9 ? i + 1 : 99); // the last one wrong twice
            if (i == 9)
                kiesEnControleer(a, 98);
        }
        QCOMPARE(a.text("lblScore"), QString("9"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(getoond(env.boxes()), (QStringList{nogEensProberen, pogingenOpgebruikt}));
        const int draws = env.random().draws;
        volgendGetal(a, env.random(), 5);
        QCOMPARE(env.random().draws, draws + 1);
        QCOMPARE(getoond(env.boxes()).last(), tenEinde);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdNogEens"});
        QCOMPARE(a.text("lblVraag"), QString("5"));
        QVERIFY(a.control("lblVraag")->isVisible());
        QCOMPARE(gezicht(a), QString());

        click(a, "cmdNogEens");
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("txtMaximum"), QString("10"));
        QVERIFY(a.control("HScroll1")->isVisible());
        QCOMPARE(schuif(a)->value(), 40);
        QVERIFY(gevinkt(a, "chkPoging") && a.control("chkPoging")->isEnabled());
        QVERIFY(a.control("opt50")->isEnabled());
        QCOMPARE(a.text("lblVraag"), QString("5")); // until the next "Starten !"
    }

    // The range: the slider writes the box; the box is read afresh at every draw and must
    // hold a whole number from 1 to 100.
    void range()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        schuif(a)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(a.text("txtMaximum"), QString("20"));
        schuif(a)->setValue(47);
        QCOMPARE(a.text("txtMaximum"), QString("47"));
        volgendGetal(a, env.random(), 47, 47);
        QCOMPARE(a.text("lblVraag"), QString("47"));
        kiesEnControleer(a, 47);
        // typed while an exercise is open: the range of the next one
        volgendGetal(a, env.random(), 10, 47);
        a.setText("txtMaximum", "50");
        QCOMPARE(a.text("lblVraag"), QString("10"));
        kiesEnControleer(a, 10);
        volgendGetal(a, env.random(), 50, 50);
        QCOMPARE(a.text("lblVraag"), QString("50"));
        QVERIFY(env.boxes().shown.empty());
    }

    void rangeRefused_data()
    {
        QTest::addColumn<QString>("tekst");
        for (const char* t : {"", " ", "abc", "0", "000", "101", "1000", "-5", "+5", "2,5", "2.5", "1e2", "3 0"})
            QTest::newRow(t) << QString(t);
    }
    void rangeRefused()
    {
        QFETCH(QString, tekst);
        TestEnv env;
        Form& a = toonKwabo("a");
        a.setText("txtMaximum", tekst);
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{hoogsteGetal});
        QCOMPARE(env.random().draws, 0);
        QCOMPARE(a.window()->focusWidget(), a.control("txtMaximum"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QVERIFY(!a.control("lblVraag")->isVisible());
        QVERIFY(!a.control("HScroll1")->isVisible()); // the slider is gone, the choices locked
        QVERIFY(!a.control("opt20")->isEnabled());
        // a number typed into the box lets the series start
        a.txt("txtMaximum")->clear();
        typeInto(a, "txtMaximum", "30");
        volgendGetal(a, env.random(), 30, 30);
        QCOMPARE(a.text("lblVraag"), QString("30"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
    }

    // A button clicked before "Starten !" loses its mark but not its number.
    void numberClickedBeforeTheStart()
    {
        TestEnv env;
        Form& a = toonKwabo("a");
        click(a, "cmd4");
        volgendGetal(a, env.random(), 4);
        QCOMPARE(gekleurd(a), QList<int>());
        click(a, "cmdControle");
        QCOMPARE(a.text("lblScore"), QString("1"));
        // the next exercise compares the number clicked last as well
        volgendGetal(a, env.random(), 4);
        click(a, "cmdControle");
        QCOMPARE(a.text("lblScore"), QString("2"));
    }

    void help_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("text");
        const QString een = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n";
        const QString poging = "2. Als je een herkansing wil bij elke oefening :\r\n"
                               "     -> klik op het keuzevakje van '2e poging'.\r\n\r\n";
        const QString schuifregelaar = ". Daarna klik je op de schuifregelaar voor de gewenste reeks.\r\n"
                                       "     -> Een reeks gaat tot 10 - 20 - 30 - 40 - enzovoort tot 100.\r\n"
                                       "     -> Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - 4 - ...) omhoog.\r\n\r\n";
        auto rest = [](int n) {
            return QString("%1. Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                           "%2. Bij 'Zoek :' zie je het getal dat je moet vinden.\r\n\r\n"
                           "%3. Klik op de juiste knop in het kwaboveld.\r\n\r\n"
                           "%4. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                           "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.")
                .arg(n).arg(n + 1).arg(n + 2).arg(n + 3);
        };
        const QString muis = "\r\n\r\nAls je over de knoppen beweegt met de muis, wordt het getal\r\n     van die knop zichtbaar.";
        const QString rand = "\r\n\r\nAan de rand van het kwaboveld vind je hulpgetallen :\r\n"
                             "     -> van 1 tot 10 en van 10 - 20 - 30 - ... - tot 100.";
        QTest::newRow("a") << "a" << een + poging + "3" + schuifregelaar + rest(4) + muis + rand;
        QTest::newRow("b") << "b" << een + poging + "3" + schuifregelaar + rest(4) + rand;
        QTest::newRow("c") << "c" << een + "2" + schuifregelaar + rest(3);
    }
    void help()
    {
        QFETCH(QString, level);
        QFETCH(QString, text);
        TestEnv env;
        Form& f = toonKwabo(level);
        click(f, "cmdHelp");
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        QCOMPARE(env.boxes().last().title, QString("Hulp bij de oefening."));
        QCOMPARE(env.boxes().last().text, text);
    }
};

QTEST_MAIN(TestHundred)
#include "tst_hundred.moc"
