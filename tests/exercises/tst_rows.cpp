// The three number-rows levels driven through their widgets: the board laid out for 20
// and 30 gaps, the check as exact text, level a's gaps, operations and start-number
// slider, the series clock on Timer2, the swinging picture on Timer1, help and leaving.
#include "oefenhulp.h"

#include "exercises/rows/frmKwabo6.h"
#include "exercises/rows/frmKwabo6b.h"
#include "exercises/rows/frmKwabo6c.h"
#include "frame/frmScore.h"
#include "platform/pictures.h"
#include "platform/slider.h"

#include <QProgressBar>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const float bijnaEen = 127.0f / 128.0f;
// without the final full stop of the other modules' title
const QString kiesBewerking = "Oeps ! Een foutje !|Je moet eerst een bewerking kiezen.";

Rijenniveau& toon(const QString& level) { return toonNiveau<Rijenniveau, frmKwabo6, frmKwabo6b, frmKwabo6c>(level); }

// Draws for ten rows, each taking `rij`.
void scriptRijen(TestEnv& env, const QList<float>& rij)
{
    for (int i = 0; i < 10; ++i)
        env.random().script.insert(env.random().script.end(), rij.begin(), rij.end());
}

// Level c's rows with every draw 0.5: 11 22 25 28 31 34 37 (gaps 28, 31 and 34).
void startC(TestEnv& env, Form& c)
{
    scriptRijen(env, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    click(c, "cmdGenereer");
}

void typ(Form& f, int rij, int vak, const QString& tekst)
{
    QTest::keyClicks(f.control(QString("txtAntwoord%1").arg(vak), rij), tekst);
}

// The rows' values as the child sees them: "11 22 25 _ _ 34" (a gap is "_").
QString rijZichtbaar(Form& f, int i)
{
    QStringList uit;
    for (const char* naam : {"txtWaarde1", "txtWaarde2", "txtWaarde3", "txtAntwoord1", "txtAntwoord2", "txtAntwoord3",
                             "txtWaarde7"}) {
        QWidget* w = f.control(naam, i);
        if (w->isVisible())
            uit << (QString(naam).startsWith("txtAntwoord") ? "_" : f.text(naam, i));
    }
    return uit.join(' ');
}

int derdeVakkenZichtbaar(Form& f)
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += f.control("txtAntwoord3", i)->isVisible();
    return n;
}

Slider* schuif2(Form& f) { return f.ctl<Slider>("HScroll2"); }
void tik1(Form& f, int n) { for (int i = 0; i < n; ++i) f.timer("Timer1")->fire(); }
void tik2(Form& f, int n) { for (int i = 0; i < n; ++i) f.timer("Timer2")->fire(); }

} // namespace

class TestRijen : public QObject {
    Q_OBJECT
private slots:
    // 20 gaps: two yellow boxes and value 6 in the last box at 5760; 30 gaps: three and
    // value 7 at 6840; and back again.
    void layoutFollowsTheGaps()
    {
        TestEnv env;
        Form& c = toon("c");
        QCOMPARE(c.place("txtWaarde1", 5).top(), 4440);
        for (const auto& [optie, rij, left] : {std::tuple{"opt10", "11 22 25 _ _ 34", 5760},
                                               std::tuple{"opt20", "11 22 25 _ _ _ 37", 6840},
                                               std::tuple{"opt10", "11 22 25 _ _ 34", 5760}}) {
            click(c, optie);
            startC(env, c);
            for (int i : {0, 9}) {
                QCOMPARE(rijZichtbaar(c, i), QString(rij));
                QCOMPARE(c.place("txtWaarde7", i).left(), left);
            }
            click(c, "cmdControle");
            click(c, "cmdNogEens");
        }
        QCOMPARE(env.random().draws, 180); // six draws a row
    }

    // Exact text: a leading zero or an empty box scores nothing, the last gap counts only
    // with 30 gaps, a negative gap typed with its sign scores.
    void checkComparesText()
    {
        TestEnv env;
        frmKwabo6& a = static_cast<frmKwabo6&>(toon("a"));
        // "-", then 30 gaps, then the start number lowered to 30: rows 42 33 24 15 6 -3 -12
        click(a, "cmdMin");
        click(a, "opt20");
        schuif2(a)->setValue(30);
        QCOMPARE(a.text("txtMaximum"), QString("30"));
        scriptRijen(env, {bijnaEen, 0.5f});
        click(a, "cmdGenereer");
        QCOMPARE(rijZichtbaar(a, 0), QString("42 33 24 _ _ _ -12"));
        typ(a, 0, 1, "15");
        typ(a, 0, 2, "6");
        typ(a, 0, 3, "-3");
        typ(a, 1, 1, "015");
        typ(a, 1, 2, "6 ");
        typ(a, 1, 3, "3");
        typ(a, 2, 1, "15");
        click(a, "cmdControle");
        QCOMPARE(a.text("lblScore"), QString("4"));
        QCOMPARE(a.text("txtAntwoord1", 1), QString("015")); // the answers stay as typed
        QVERIFY(!a.control("cmdControle")->isVisible());
        QVERIFY(a.control("cmdNogEens")->isVisible() && a.control("cmdNogEens")->isEnabled());
        QCOMPARE(a.timer("Timer2")->isEnabled(), true); // it stops at its next tick
        tik2(a, 1);
        QVERIFY(!a.timer("Timer2")->isEnabled());
    }

    // The Tab key goes from gap to gap; the shown values take no keys on the way.
    void tabGoesFromGapToGap()
    {
        TestEnv env;
        Form& c = toon("c");
        c.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.window()));
        startC(env, c);
        c.setFocusTo("txtAntwoord1", 0);
        QStringList volgorde;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(c.window()->focusWidget(), Qt::Key_Tab);
            volgorde << c.window()->focusWidget()->objectName();
        }
        QCOMPARE(volgorde, (QStringList{"txtAntwoord2(0)", "txtAntwoord1(1)", "txtAntwoord2(1)"}));
    }

    // The button pressed in the shared spot hands the keyboard focus to the one that
    // takes its place, never on to the next control of the screen; the start hands it to
    // the first gap of the board.
    void focusStaysInTheSpot()
    {
        TestEnv env;
        Form& f = toon("c");
        f.window()->activateWindow(); // the focus moves as in an active window
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        for (const auto& [knop, daarna] : {std::pair{"cmdGenereer", "txtAntwoord1(0)"}, std::pair{"cmdControle", "cmdNogEens"},
                                           std::pair{"cmdNogEens", "cmdGenereer"}}) {
            f.control(knop)->setFocus(); // as the click of the mouse gives it
            click(f, knop);
            QCOMPARE(f.window()->focusWidget()->objectName(), daarna);
        }
    }

    // Every series counts from 0.
    void seriesCountFromZero()
    {
        TestEnv env;
        Form& c = toon("c");
        for (int juist : {18, 15}) {
            startC(env, c);
            for (int n = 0; n < juist; ++n)
                typ(c, n / 2, n % 2 + 1, n % 2 ? "31" : "28");
            click(c, "cmdControle");
            QCOMPARE(c.text("lblScore"), QString::number(juist));
            click(c, "cmdNogEens");
            QCOMPARE(c.text("lblScore"), QString());
        }
    }

    void gapsOnLevelA()
    {
        TestEnv env;
        Form& a = toon("a");
        click(a, "opt20");
        QCOMPARE(a.text("lblTijd"), QString("2"));
        QCOMPARE(a.text("lblMaxScore"), QString("30"));
        QCOMPARE(derdeVakkenZichtbaar(a), 10);
        click(a, "opt10");
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        QCOMPARE(derdeVakkenZichtbaar(a), 0);
        QCOMPARE(a.text("lblTijd"), QString("2"));
        QCOMPARE(schuif(a)->maximum(), 3);
        // the selected option clicked again runs nothing: the start slider keeps "-"'s bound
        click(a, "cmdMin");
        click(a, "opt10");
        QCOMPARE(schuif2(a)->minimum(), 60);
    }

    // The operation buttons set the start-number slider; its box follows.
    void operationsSetTheStartSlider_data()
    {
        QTest::addColumn<QStringList>("klikken");
        QTest::addColumn<QList<int>>("minMaxWaarde");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("fresh +") << QStringList{"cmdPlus"} << QList<int>{20, 50, 20} << "20";
        QTest::newRow("fresh -") << QStringList{"cmdMin"} << QList<int>{60, 100, 60} << "60";
        QTest::newRow("x after 30 crosses") << QStringList{"opt20", "cmdMaal"} << QList<int>{20, 10, 10} << "10";
        QTest::newRow("+ after a - series crosses")
            << QStringList{"cmdMin", "cmdGenereer", "cmdControle", "cmdNogEens", "cmdPlus"} << QList<int>{60, 50, 60} << "60";
    }
    void operationsSetTheStartSlider()
    {
        QFETCH(QStringList, klikken);
        QFETCH(QList<int>, minMaxWaarde);
        QFETCH(QString, maximum);
        TestEnv env;
        Form& a = toon("a");
        QCOMPARE(a.text("txtMaximum"), QString("100")); // the design text until an operation is chosen
        QVERIFY(!schuif2(a)->isVisible());
        for (const QString& k : klikken)
            click(a, k);
        QCOMPARE((QList<int>{schuif2(a)->minimum(), schuif2(a)->maximum(), schuif2(a)->value()}), minMaxWaarde);
        QCOMPARE(a.text("txtMaximum"), maximum);
        // the chosen button is the only one, shown and disabled
        const QString gekozen = klikken.last();
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{gekozen});
        QVERIFY(!a.control(gekozen)->isEnabled());
    }

    void timesAndDivisionPlayTwentyGaps()
    {
        TestEnv env;
        Form& a = toon("a");
        click(a, "opt20");
        click(a, "cmdDeel");
        QVERIFY(gevinkt(a, "opt10"));
        QVERIFY(!a.control("opt20")->isEnabled());
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        QCOMPARE(a.text("lblTijd"), QString("2")); // 1..3 now, and 2 stays
        QCOMPARE(zichtbaar(a, {"HScroll2", "lblMaximum", "txtMaximum"}), QStringList());
        env.random().script = {0.5f, 0.875f, 0.75f};
        click(a, "cmdGenereer");
        QCOMPARE(rijZichtbaar(a, 0), QString("  27 _ _ "));
        QCOMPARE(a.text("txtWaarde4", 1), QString("16"));
        QCOMPARE(a.text("txtWaarde5", 1), QString("4"));
    }

    // Level a without an operation: the box, the first state again, no rows, no clock.
    void guardOnLevelA()
    {
        TestEnv env;
        frmKwabo6& a = static_cast<frmKwabo6&>(toon("a"));
        click(a, "opt20");
        a.aantalJuist = 7;
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesBewerking});
        QCOMPARE(env.random().draws, 0);
        QCOMPARE(rijZichtbaar(a, 0), QString("   _ _ "));
        QCOMPARE(a.timer("Timer2")->interval(), 0); // never started: it stays silent
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        QVERIFY(gevinkt(a, "opt10"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.aantalJuist, 7); // counted from 0 only once a series starts
    }

    void clockIntervals_data()
    {
        QTest::addColumn<QString>("optie");
        QTest::addColumn<int>("tijd");
        QTest::addColumn<int>("ms");
        QTest::newRow("20/1") << "opt10" << 1 << 1000;
        QTest::newRow("20/2") << "opt10" << 2 << 1500;
        QTest::newRow("20/3") << "opt10" << 3 << 2000;
        QTest::newRow("30/2") << "opt20" << 2 << 2000;
        QTest::newRow("30/3") << "opt20" << 3 << 3000;
        QTest::newRow("30/4") << "opt20" << 4 << 4000;
    }
    void clockIntervals()
    {
        QFETCH(QString, optie);
        QFETCH(int, tijd);
        QFETCH(int, ms);
        TestEnv env;
        Form& b = toon("b");
        QCOMPARE(b.timer("Timer2")->interval(), 0); // silent until the first start
        if (optie == "opt20")
            click(b, optie);
        schuif(b)->setValue(tijd);
        QCOMPARE(b.text("lblTijd"), QString::number(tijd));
        click(b, "cmdGenereer");
        QCOMPARE(b.timer("Timer2")->interval(), ms);
        QVERIFY(!schuif(b)->isVisible() && !schuif2(b)->isVisible());
    }

    // The bar is full at tick 60; the 61st brings the box with the program's title and
    // leaves only "&Nog eens", which works also when it was used before.
    void timeUp()
    {
        TestEnv env;
        Form& c = toon("c");
        startC(env, c);
        click(c, "cmdControle");
        click(c, "cmdNogEens");
        startC(env, c);
        tik2(c, 60);
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 60);
        QVERIFY(env.boxes().shown.empty());
        tik2(c, 1);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QVERIFY(!c.timer("Timer2")->isEnabled());
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        click(c, "cmdNogEens");
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdGenereer"});
        // a new series gets its full 60 ticks, from an empty bar
        startC(env, c);
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 0);
        tik2(c, 60);
        QCOMPARE(env.boxes().shown.size(), size_t(1));
    }

    void noTimeUpAfterTheCheck()
    {
        TestEnv env;
        Form& c = toon("c");
        startC(env, c);
        tik2(c, 30);
        click(c, "cmdControle");
        tik2(c, 100);
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(c.ctl<QProgressBar>("ProgressBar1")->value(), 30); // the bar keeps its value
    }

    // "&Juist ?", "&Nog eens" and a refused start within one tick: the stop request is
    // carried out by the start, so no time-up box comes while the screen waits.
    void noLostStopRequest()
    {
        TestEnv env;
        frmKwabo6& a = static_cast<frmKwabo6&>(toon("a"));
        click(a, "cmdPlus");
        scriptRijen(env, {0.5f, 0.5f});
        click(a, "cmdGenereer");
        tik2(a, 40);
        click(a, "cmdControle");
        click(a, "cmdNogEens");
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesBewerking});
        QVERIFY(!a.timer("Timer2")->isEnabled());
        QVERIFY(a.text("txtTimer").isEmpty());
        tik2(a, 100);
        QCOMPARE(getoond(env.boxes()), QStringList{kiesBewerking});
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
    }

    // A time-up while the help box stands open wins: the screen stays as it left it.
    void timeUpWhileABoxIsOpen()
    {
        TestEnv env;
        Form& b = toon("b");
        scriptRijen(env, {0.5f, 0.5f, 0.5f});
        click(b, "cmdGenereer");
        tik2(b, 60);
        env.boxes().whileOpen = [&](const MessageBox& box) {
            if (box.title == "Hulp bij de oefening.")
                tik2(b, 1);
        };
        click(b, "cmdHelp");
        QCOMPARE(env.boxes().shown.size(), size_t(2));
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
        QCOMPARE(zichtbaar(b, plek), QStringList{"cmdNogEens"});
    }

    // Leaving after a time-up hands over "0" and the series' maximum.
    void leaveAfterTimeUp()
    {
        TestEnv env;
        Form& b = toon("b");
        click(b, "opt20");
        scriptRijen(env, {0.5f, 0.5f, 0.5f});
        click(b, "cmdGenereer");
        tik2(b, 61);
        click(b, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt17"), QString("0"));
        QCOMPARE(board.text("txt17b"), QString("30"));
    }

    // 32 ticks bring the picture back; on level c it climbs 1920 twips on its way right.
    void pictureSwings()
    {
        TestEnv env;
        for (const auto& [level, top, klim] : {std::tuple{"a", 5400, 0}, std::tuple{"c", 4920, 1920}}) {
            Form& f = toon(level);
            QCOMPARE(f.place("img1").topLeft(), QPoint(7800, top));
            tik1(f, 16);
            QCOMPARE(f.place("img1").topLeft(), QPoint(7800 + 4320, top - klim));
            tik1(f, 16);
            QCOMPARE(f.place("img1").topLeft(), QPoint(7800, top));
            QVERIFY(f.timer("Timer1")->isEnabled());
            QCOMPARE(f.timer("Timer1")->interval(), 500);
        }
    }

    // Level a left mid-swing and visited again, and "&Nog eens" mid-swing: the picture
    // starts again from its design place, going right.
    void pictureRestarts()
    {
        TestEnv env;
        frmKwabo6& a = static_cast<frmKwabo6&>(toon("a"));
        tik1(a, 20);
        click(a, "cmdEinde");
        a.show();
        QCOMPARE(a.place("img1").topLeft(), QPoint(7800, 5400));
        tik1(a, 1);
        QCOMPARE(a.place("img1").left(), 7800 + 270);

        Form& b = toon("b");
        scriptRijen(env, {0.5f, 0.5f, 0.5f});
        click(b, "cmdGenereer");
        tik1(b, 20);
        click(b, "cmdControle");
        click(b, "cmdNogEens");
        QCOMPARE(b.place("img1").topLeft(), QPoint(7800, 4920));
        tik1(b, 1);
        QCOMPARE(b.place("img1").left(), 7800 + 270);
    }

    // The picture lies beneath every control and takes no click.
    void pictureNeverCovers()
    {
        TestEnv env;
        Form& a = toon("a");
        QWidget* img = a.control("img1");
        QWidget* onderste = nullptr;
        for (QObject* o : img->parentWidget()->children())
            if ((onderste = qobject_cast<QWidget*>(o)))
                break;
        QCOMPARE(onderste, img);
        QVERIFY(img->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void help_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tekst");
        const QString tijd = "Dan klik je op de schuifregelaar om de tijd in te stellen.\r\n     -> de tijd om ALLE oefeningen te maken.";
        const QString slot = "Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                             "%1. Je tikt het antwoord in de GELE vakjes om te antwoorden.\r\n"
                             "     -> Je kunt je antwoord nog verbeteren met behulp van :\r\n"
                             "     -> de muis (selecteren) en het toetsenbord (knop 'Delete').\r\n\r\n"
                             "%2. Klik daarna op 'Juist ?' om de antwoorden te controleren.";
        QTest::newRow("a") << "a"
                           << "1. Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).\r\n\r\n"
                              "2. Daarna kies je het aantal oefeningen dat je wil maken.\r\n"
                              "     -> bij delen en vermenigvuldigen zijn enkel 20 oefeningen mogelijk.\r\n\r\n"
                              "3. Vervolgens klik je op de schuifregelaar voor het begingetal.\r\n"
                              "     -> De instellingen verschillen naargelang de soort bewerking.\r\n"
                              "     -> Als je schuift gaat de reeks met eenheden (1 - 2 - 3 - ...) omhoog.\r\n\r\n"
                              "4. " + tijd + "\r\n\r\n5. " + slot.arg(6).arg(7);
        QTest::newRow("b") << "b"
                           << "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n"
                              "2. Vervolgens klik je op de schuifregelaar voor het begingetal.\r\n"
                              "     -> Als je schuift gaat de reeks met eenheden (10 - 20 - 30 - ...) omhoog.\r\n\r\n"
                              "3. " + tijd + "\r\n\r\n4. " + slot.arg(5).arg(6);
        QTest::newRow("c") << "c"
                           << "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n"
                              "2. Vervolgens klik je op de schuifregelaar om de tijd in te stellen.\r\n"
                              "     -> de tijd om ALLE oefeningen te maken.\r\n\r\n3. " + slot.arg(4).arg(5);
    }
    void help()
    {
        QFETCH(QString, level);
        QFETCH(QString, tekst);
        TestEnv env;
        Form& f = toon(level);
        click(f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }

    // Without its pictures an operation button shows its sign and still works.
    void missingOperationPictures()
    {
        TestEnv env;
        setPictureFolder(QDir::tempPath() + "/geen-beeld-hier");
        Form& a = toon("a");
        QStringList tekens;
        for (const QString& k : bewerkingen)
            tekens << a.text(k);
        QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
        click(a, "cmdMaal");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdMaal"});
    }

    // Part of the run: the menu opens level a, which stays the same screen object.
    void menuOpensLevelA()
    {
        TestEnv env;
        frmKwabo6& a = openViaMenu<frmKwabo6>("cmdKwabo6");
        QCOMPARE(&a, &Screens::get<frmKwabo6>());
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - ONVOLLEDIGE RIJEN"));
    }
};

QTEST_MAIN(TestRijen)
#include "tst_rows.moc"
