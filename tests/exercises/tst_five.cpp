// The module "REEKSEN VAN VIJF": the draw and value rules with scripted and real draws,
// and the series cycle driven through the real screens: the exact-text check, the end
// of a series, "&Nog eens", help, the hand-over to the score board, the visits of level a.
#include "vijfhulp.h"

#include "exercises/five_numbers/frmKwabo9.h"
#include "exercises/five_numbers/frmKwabo9b.h"
#include "exercises/five_numbers/frmKwabo9c.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

Vijfniveau& toon(const QString& level) { return toonNiveau<Vijfniveau, frmKwabo9, frmKwabo9b, frmKwabo9c>(level); }

// Level a with a blackboard that is not there.
class ZonderBord : public frmKwabo9 {
protected:
    const Vijfopmaak& opmaak() const override
    {
        static const Vijfopmaak o = [this] {
            Vijfopmaak x = frmKwabo9::opmaak();
            x.bord = "ontbreekt.png";
            return x;
        }();
        return o;
    }
    DesignTable design() const override
    {
        return vijfOntwerp(niveau(), opmaak());
    }
};

// 1 + 10 + 5 + 15 + 19 = 50 on level a.
const Vijf vijftig = {1, 10, 5, 15, 19};

} // namespace

class TestFive : public QObject {
    Q_OBJECT
private slots:
    // ---- the rules

    void drawsIntFromR_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("M");
        QTest::addColumn<int>("getal");
        QTest::newRow("0 is 1") << 0.0f << 19 << 1;
        QTest::newRow("half of 19") << 0.5f << 19 << 10;
        QTest::newRow("just below 1 at 19") << std::nextafter(1.0f, 0.0f) << 19 << 19;
        QTest::newRow("just below 1 at 7") << std::nextafter(1.0f, 0.0f) << 7 << 7;
        QTest::newRow("just below 1/7") << std::nextafter(1.0f / 7, 0.0f) << 7 << 1;
        QTest::newRow("3/7") << 3.0f / 7 << 7 << 4;
    }
    void drawsIntFromR()
    {
        QFETCH(float, r);
        QFETCH(int, M);
        QFETCH(int, getal);
        QCOMPARE(getalUit(r, M), getal);
    }

    void valueOfEachForm()
    {
        QCOMPARE(waarde(Vijfvorm::Som, {1, 10, 5, 15, 19}), 50);
        QCOMPARE(waarde(Vijfvorm::Trap, {2, 3, 4, 5, 6}), 2 * 3 + 4 + 5 * 6);
        QCOMPARE(waarde(Vijfvorm::Trap, {7, 7, 19, 7, 7}), 117);
        QCOMPARE(waarde(Vijfvorm::Trap, {1, 1, 1, 1, 1}), 3);
    }

    // Five draws per expression, N1 first, and values within the forms' ranges.
    void realDrawsStayInRange()
    {
        TestEnv env;
        for (const Vijfvorm vorm : {Vijfvorm::Som, Vijfvorm::Trap}) {
            const Vijf M = bereiken(vorm);
            int laagste = 1000, hoogste = 0;
            for (int i = 0; i < 3000; ++i) {
                const int voor = env.random().draws;
                const Vijf n = trekVijf(vorm);
                QCOMPARE(env.random().draws - voor, 5);
                for (int k = 0; k < 5; ++k)
                    QVERIFY(n[k] >= 1 && n[k] <= M[k]);
                laagste = std::min(laagste, waarde(vorm, n));
                hoogste = std::max(hoogste, waarde(vorm, n));
            }
            const auto [onder, boven] = vorm == Vijfvorm::Som ? std::pair{5, 95} : std::pair{3, 117};
            QVERIFY2(laagste >= onder && hoogste <= boven, qPrintable(QString("%1 .. %2").arg(laagste).arg(hoogste)));
        }
        env.random().script = {0.3f, 0.1f, 0.9f, 0.2f, 0.6f};
        QCOMPARE(trekVijf(Vijfvorm::Trap), (Vijf{3, 1, 18, 2, 5})); // in the order N1 .. N5
    }

    // ---- the screens

    void levelsAsDesigned_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("bord");
        QTest::addColumn<QStringList>("lengtesGetoond");
        QTest::addColumn<QString>("vertrek");
        QTest::newRow("a") << "a" << "0 + 0 + 0 + 0 + 0 = ?" << lengtes << "&Verder";
        QTest::newRow("b") << "b" << "0 x 0 + 0 + 0 x 0 = ?" << lengtes << "&Verder";
        QTest::newRow("c") << "c" << "0 x 0 + 0 + 0 x 0 = ?" << QStringList{"opt10", "opt20"} << "&Sluiten";
    }
    void levelsAsDesigned()
    {
        QFETCH(QString, level);
        QFETCH(QString, bord);
        QFETCH(QStringList, lengtesGetoond);
        QFETCH(QString, vertrek);
        TestEnv env;
        Vijfniveau& f = toon(level);
        QCOMPARE(f.window()->windowTitle(), QString("TALLIMO - REEKSEN VAN VIJF"));
        QCOMPARE(uitdrukking(f), bord);
        QCOMPARE(zichtbaar(f, lengtes), lengtesGetoond);
        QVERIFY(!f.control("opt0")->isVisible() && gevinkt(f, "opt0"));
        QCOMPARE(zichtbaar(f, vijfplek + QStringList{"lblCijfer2", "txtTotaal", "imgImage"}), QStringList{});
        QCOMPARE(f.text("lblHoeveel"), QString("Hoeveel oefeningen wil je ?"));
        QCOMPARE(f.text("lblCijfer2"), QString("tik hier het antwoord in :"));
        QCOMPARE(f.text("lblScore"), QString("0"));
        QCOMPARE(f.text("lblMaxScore"), QString("0"));
        QCOMPARE(f.text("cmdEinde"), vertrek);
        QVERIFY(!f.lbl("imgBord")->pixmap().isNull());
        QVERIFY(!f.lbl("Image2")->pixmap().isNull());
        QCOMPARE(bool(f.findControl("ProgressBar1")), level == "c"); // only level c has a clock
        QVERIFY(env.random().draws == 0);
    }

    // A length starts the series at once: the first expression, the empty box, "&Juist ?".
    void levelADrawsFiveNumbers()
    {
        TestEnv env;
        Vijfniveau& a = toon("a");
        env.random().script = {0.0f, 0.5f, 0.25f, 0.75f, 127.0f / 128};
        click(a, "opt20");
        QCOMPARE(env.random().draws, 5);
        QCOMPARE(uitdrukking(a), QString("1 + 10 + 5 + 15 + 19 = ?"));
        QCOMPARE(a.text("txtOpdracht"), QString("50"));
        QCOMPARE(a.text("txtAantal"), QString("20"));
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        QCOMPARE(a.maxAantalOefeningen, 20);
        QCOMPARE(zichtbaar(a, vijfplek + lengtes + QStringList{"lblHoeveel", "lblCijfer2", "txtTotaal"}),
                 (QStringList{"cmdControle", "lblCijfer2", "txtTotaal"}));
        QCOMPARE(a.window()->focusWidget(), a.control("txtTotaal"));
        QVERIFY(env.boxes().shown.empty());
    }

    void levelBStaircaseUpTo117()
    {
        TestEnv env;
        Vijfniveau& b = toon("b");
        env.random().script = {127.0f / 128, 127.0f / 128, 127.0f / 128, 127.0f / 128, 127.0f / 128};
        click(b, "opt10");
        QCOMPARE(env.random().draws, 5);
        QCOMPARE(uitdrukking(b), QString("7 x 7 + 19 + 7 x 7 = ?"));
        QCOMPARE(b.text("txtOpdracht"), QString("117"));
        antwoordVijf(b, "117");
        QCOMPARE(b.text("lblScore"), QString("1"));
        QCOMPARE(gezicht(b), QString("goed"));
    }

    // The answer is the box's text exactly; every check counts, wrong ones score nothing,
    // and no check shows a box or the right value.
    void answersComparedAsText()
    {
        TestEnv env;
        Vijfniveau& a = toon("a");
        const struct {
            const char* getypt;
            int score;
            const char* gezicht;
        } gevallen[] = {
            {"50", 1, "goed"}, {"050", 1, "fout"}, {" 50", 1, "fout"}, {"50 ", 1, "fout"}, {"50,0", 1, "fout"},
            {"", 1, "fout"},   {"5O", 1, "fout"},  {"50", 2, "goed"},  {"-50", 2, "fout"}, {"99999999999999999999", 2, "fout"},
        };
        scriptVijf(env.random(), Vijfvorm::Som, vijftig);
        click(a, "opt10");
        int n = 0;
        for (const auto& g : gevallen) {
            if (n++ > 0) {
                scriptVijf(env.random(), Vijfvorm::Som, vijftig);
                click(a, "cmdVolgende");
                QCOMPARE(a.text("txtTotaal"), QString());
            }
            antwoordVijf(a, g.getypt);
            QCOMPARE(a.text("txtTotaal"), QString(g.getypt)); // what was typed stays
            QCOMPARE(a.text("lblScore"), QString::number(g.score));
            QCOMPARE(gezicht(a), QString(g.gezicht));
            QCOMPARE(zichtbaar(a, vijfplek), QStringList{"cmdVolgende"});
        }
        QVERIFY(env.boxes().shown.empty());
        // ten checks were counted: the next "&Volgende" ends the series of 10
        click(a, "cmdVolgende");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(env.random().draws, 50);
    }

    // The face stays through "&Volgende"; the tenth "&Volgende" ends the series, and
    // after its box only "&Nog eens" is left, the last expression, answer and face too.
    void seriesOfTenEndsAtTheTenthNext()
    {
        TestEnv env;
        Vijfniveau& a = toon("a");
        scriptVijf(env.random(), Vijfvorm::Som, vijftig);
        click(a, "opt10");
        for (int i = 1; i <= 10; ++i) {
            antwoordVijf(a, i % 3 ? "50" : "49");
            const QString face = gezicht(a);
            env.boxes().whileOpen = [&](const MessageBox&) {
                QCOMPARE(i, 10); // the box comes at the tenth "&Volgende", not before
                QCOMPARE(zichtbaar(a, vijfplek), QStringList{"cmdVolgende"});
            };
            if (i < 10)
                scriptVijf(env.random(), Vijfvorm::Som, vijftig);
            click(a, "cmdVolgende");
            QCOMPARE(gezicht(a), face);
        }
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(a, vijfplek), QStringList{"cmdNogEens"});
        QCOMPARE(a.text("lblScore"), QString("7"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(uitdrukking(a), QString("1 + 10 + 5 + 15 + 19 = ?"));
        QCOMPARE(a.text("txtTotaal"), QString("50"));
        QCOMPARE(gezicht(a), QString("goed"));
        QCOMPARE(env.random().draws, 50);
    }

    // "&Nog eens": score 0, no length marked; the board and the length stay until a
    // length is chosen, and the same length as before starts again with an empty box.
    void nogEensThenTheSameLength()
    {
        TestEnv env;
        Vijfniveau& a = toon("a");
        click(a, "opt10");
        for (int i = 0; i < 10; ++i) {
            antwoordVijf(a, a.text("txtOpdracht"));
            click(a, "cmdVolgende");
        }
        QCOMPARE(a.text("lblScore"), QString("10"));
        const QString laatste = uitdrukking(a);
        click(a, "cmdNogEens");
        QCOMPARE(a.text("lblScore"), QString("0"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(uitdrukking(a), laatste);
        QVERIFY(gevinkt(a, "opt0"));
        for (const QString& o : lengtes)
            QVERIFY2(!gevinkt(a, o) && a.control(o)->isVisible(), qPrintable(o));
        QCOMPARE(zichtbaar(a, vijfplek + QStringList{"lblCijfer2", "txtTotaal", "imgImage"}), QStringList{});
        const int draws = env.random().draws;
        scriptVijf(env.random(), Vijfvorm::Som, {2, 2, 2, 2, 2});
        click(a, "opt10");
        QCOMPARE(env.random().draws, draws + 5);
        QCOMPARE(a.text("txtTotaal"), QString());
        QCOMPARE(a.text("txtOpdracht"), QString("10"));
        QCOMPARE(zichtbaar(a, vijfplek), QStringList{"cmdControle"});
        // the counters start afresh: the right answer scores 1 of the new series
        antwoordVijf(a, "10");
        QCOMPARE(a.text("lblScore"), QString("1"));
        // and a selected length clicked again starts nothing (it is hidden in a series anyway)
        QVERIFY(gevinkt(a, "opt10"));
    }

    // Leaving writes the score and the series length, whatever the moment.
    void leaveHandsOverTheScore_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("max");
        QTest::newRow("before any series") << "voor" << "0" << "0";
        QTest::newRow("right after Nog eens") << "nogEens" << "0" << "10";
        QTest::newRow("mid-series, unchecked right answer") << "midden" << "2" << "20";
        QTest::newRow("mid-series, judged") << "beoordeeld" << "3" << "20";
    }
    void leaveHandsOverTheScore()
    {
        QFETCH(QString, moment);
        QFETCH(QString, score);
        QFETCH(QString, max);
        TestEnv env;
        frmKwabo9& a = openViaMenu<frmKwabo9>("cmdKwabo9");
        if (moment == "nogEens") {
            click(a, "opt10");
            for (int i = 0; i < 10; ++i) {
                antwoordVijf(a, a.text("txtOpdracht"));
                click(a, "cmdVolgende");
            }
            click(a, "cmdNogEens");
        } else if (moment != "voor") {
            click(a, "opt20");
            for (int i = 0; i < 3; ++i) {
                antwoordVijf(a, i == 1 ? "x" : a.text("txtOpdracht"));
                click(a, "cmdVolgende");
            }
            typeInto(a, "txtTotaal", a.text("txtOpdracht"));
            if (moment == "beoordeeld")
                click(a, "cmdControle");
        }
        click(a, "cmdEinde");
        frmScore& board = Screens::get<frmScore>();
        QCOMPARE(board.text("txt25"), score);
        QCOMPARE(board.text("txt25b"), max);
        QVERIFY(!a.isLoaded());
        QCOMPARE(Screens::get<frmStart>().eenForm->metaObject()->className(), "tallimo::frmKwabo9b");
    }

    void helpTexts_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tekst");
        const QString ab = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n"
                           "2. Je krijgt dan een opgave. Tik het antwoord in het gele vakje.\r\n\r\n"
                           "3. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                           "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.";
        QTest::newRow("a") << "a" << ab;
        QTest::newRow("b") << "b" << ab;
        QTest::newRow("c") << "c" << ab + "\r\n     -> je tijd om de oefeningen op te lossen wordt beperkt !";
    }
    void helpTexts()
    {
        QFETCH(QString, level);
        QFETCH(QString, tekst);
        TestEnv env;
        Vijfniveau& f = toon(level);
        click(f, "opt10");
        click(f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
        QCOMPARE(zichtbaar(f, vijfplek), QStringList{"cmdControle"}); // help changes nothing
    }

    // A missing blackboard leaves its place empty; the series runs as ever.
    void missingBoardLeavesItsPlaceEmpty()
    {
        TestEnv env;
        ZonderBord& f = toonNieuw<ZonderBord>();
        QVERIFY(f.lbl("imgBord")->pixmap().isNull());
        scriptVijf(env.random(), Vijfvorm::Som, vijftig);
        click(f, "opt10");
        antwoordVijf(f, "50");
        QCOMPARE(f.text("lblScore"), QString("1"));
        QVERIFY(env.boxes().shown.empty());
    }

    // Level a is one screen object for the run; each visit starts from its load.
    void levelAVisitedTwiceStartsAfresh()
    {
        TestEnv env;
        frmKwabo9& a = openViaMenu<frmKwabo9>("cmdKwabo9");
        scriptVijf(env.random(), Vijfvorm::Som, vijftig);
        click(a, "opt50");
        antwoordVijf(a, "50");
        click(a, "cmdVolgende");
        click(a, "cmdEinde"); // to level b
        frmStart& start = Screens::get<frmStart>();
        click(*start.eenForm, "cmdEinde"); // to level c
        click(*start.eenForm, "cmdEinde"); // to a new menu
        click(*start.eenForm, "cmdKwabo9");
        QCOMPARE(start.eenForm.data(), &a);
        QVERIFY(a.isShown());
        QCOMPARE(a.text("lblScore"), QString("0"));
        QCOMPARE(a.text("lblMaxScore"), QString("0"));
        QCOMPARE(uitdrukking(a), QString("0 + 0 + 0 + 0 + 0 = ?"));
        QCOMPARE(zichtbaar(a, lengtes + vijfplek + QStringList{"txtTotaal", "imgImage"}), lengtes);
        QVERIFY(gevinkt(a, "opt0"));
        // the old series is gone: the length chosen last starts a new one
        scriptVijf(env.random(), Vijfvorm::Som, vijftig);
        click(a, "opt50");
        antwoordVijf(a, "50");
        QCOMPARE(a.text("lblScore"), QString("1"));
    }
};

QTEST_MAIN(TestFive)
#include "tst_five.moc"
