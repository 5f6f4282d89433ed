// The row rules and the board's scoring, layout, clock and swing, without a screen:
// scripted draws pin each rule's order and formulas, many real draws check what every
// row must satisfy.
#include "testkit.h"

#include "exercises/rows/rijbord.h"
#include "exercises/rows/rijregels.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// A draw just below 1, the highest value the scripts feed; paired with 0.0f it pins both ends of a
// drawn range.
const float bijnaEen = 127.0f / 128.0f;

// Slots 1..7 as one line, "-" for an empty slot.
QString regel(const Rij& rij)
{
    // Slot j is printed through rij.tekst(j) with j counted from 1, while waarde is indexed from
    // 0, hence the j - 1 below.
    QStringList uit;
    for (int j = 1; j <= 7; ++j)
        uit << (rij.waarde[j - 1] ? rij.tekst(j) : QStringLiteral("-"));
    return uit.join(QLatin1Char(' '));
}

} // namespace

// RijRegel must be registered as a metatype before QTest::addColumn can take it as a column type.
Q_DECLARE_METATYPE(tallimo::RijRegel)

class TestRijregels : public QObject {
    Q_OBJECT
private slots:
    // Each row feeds a fixed script of draws to one rule; the script's length is the exact number
    // of draws the rule must take, so a row named "redrawn" carries the rejected draws before the
    // kept ones.
    void scriptedRow_data()
    {
        QTest::addColumn<RijRegel>("rule");
        QTest::addColumn<int>("M");
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("getal2");
        QTest::addColumn<int>("getal1"); // -1: no second step

        // Start 35 and step 5 with M 50; seven slots rise by the step, 35 + 6 × 5 = 65.
        QTest::newRow("+ stands") << RijRegel::Plus << 50 << QList<float>{0.5f, 0.5f} << "35 40 45 50 55 60 65" << 5 << -1;
        // The first pair of draws is thrown away whole and a fresh pair builds the row, start 10
        // and step 1.
        QTest::newRow("+ redrawn from s0, untested")
            << RijRegel::Plus << 50 << QList<float>{bijnaEen, 0.5f, 0.5f, 0.0f} << "10 11 12 13 14 15 16" << 1 << -1;
        QTest::newRow("+ M 20 redrawn to 0") << RijRegel::Plus << 20 << QList<float>{0.0f, 0.0f, bijnaEen, 0.0f}
                                             << "0 1 2 3 4 5 6" << 1 << -1;
        QTest::newRow("- d before s") << RijRegel::Min << 60 << QList<float>{0.5f, 0.5f} << "45 40 35 30 25 20 15" << 5 << -1;
        QTest::newRow("- below zero") << RijRegel::Min << 20 << QList<float>{bijnaEen, 0.5f}
                                      << "37 28 19 10 1 -8 -17" << 9 << -1;
        // Four draws: the first pair is refused and the second gives start 3 and ratio 2, so 3 6
        // 12 24.
        QTest::newRow("x redrawn s before r") << RijRegel::Maal << 10 << QList<float>{0.5f, 0.5f, 0.5f, 0.5f}
                                              << "- 3 6 12 24 - -" << 2 << -1;
        QTest::newRow("x redraw order") << RijRegel::Maal << 10 << QList<float>{0.5f, 0.5f, 0.0f, bijnaEen}
                                        << "- 2 6 18 54 - -" << 3 << -1;
        QTest::newRow("x stands, ratio 1") << RijRegel::Maal << 10 << QList<float>{0.0f, bijnaEen}
                                           << "- 10 10 10 10 - -" << 1 << -1;
        // This case and the next pin the edge that invariants checks on slot 5: a row ending on 99
        // stands, while the case named 100 is redrawn to a new pair.
        QTest::newRow("x 99 stands") << RijRegel::Maal << 100 << QList<float>{0.0f, float(97.5 / 99)}
                                     << "- 99 99 99 99 - -" << 1 << -1;
        QTest::newRow("x 100 redrawn") << RijRegel::Maal << 100 << QList<float>{0.0f, float(98.5 / 99), 0.0f, 0.0f}
                                       << "- 2 2 2 2 - -" << 1 << -1;
        // Division takes one draw, the ratio; the row holds its cube, square and the ratio itself,
        // 27 9 3.
        QTest::newRow(": 3") << RijRegel::Deel << 0 << QList<float>{0.5f} << "- - 27 9 3 - -" << 3 << -1;
        // Draw 0.875 gives ratio 5, which is refused; 0.75 then gives 4, so 64 16 4.
        QTest::newRow(": 5 redrawn once") << RijRegel::Deel << 0 << QList<float>{0.875f, 0.75f} << "- - 64 16 4 - -" << 4 << -1;
        // Two steps alternate: up by getal2 5, down by getal1 4, so 35 40 36 41 37 42 38.
        QTest::newRow("b stands") << RijRegel::B << 50 << QList<float>{0.5f, 0.5f, 0.5f} << "35 40 36 41 37 42 38" << 5 << 4;
        QTest::newRow("b rising step lowered") << RijRegel::B << 50 << QList<float>{0.5f, 0.25f, 0.875f}
                                               << "35 37 33 35 31 33 29" << 2 << 4;
        // The rising step drops from 1 to 0, keeping it different from the falling step, as
        // invariants requires of every b row.
        QTest::newRow("b rising step 1 becomes 0") << RijRegel::B << 50 << QList<float>{0.5f, 0.0f, 0.0f}
                                                   << "35 35 34 34 33 33 32" << 0 << 1;
        QTest::newRow("b redraw lowers the falling step")
            << RijRegel::B << 30 << QList<float>{bijnaEen, 0.5f, 0.5f, 0.5f, bijnaEen, bijnaEen}
            << "10 19 11 20 12 21 13" << 9 << 8;
        // 34 + 6 would reach 40, but the test uses the rising step as lowered: 34 + 5 stands
        QTest::newRow("b redraw tests a as lowered") << RijRegel::B << 40
                                                     << QList<float>{float(14.5 / 20), float(5.5 / 9), float(5.5 / 7)}
                                                     << "34 39 33 38 32 37 31" << 5 << 6;
        // Level c always takes six draws, even when some seem unneeded; invariants counts them.
        QTest::newRow("c six draws") << RijRegel::C << 0 << QList<float>{0.9f, 0.9f, 0.9f, 0.5f, 0.5f, 0.5f}
                                     << "11 22 25 28 31 34 37" << 2 << 3;
        QTest::newRow("c smallest") << RijRegel::C << 0 << QList<float>{0.1f, 0.1f, 0.1f, bijnaEen, 0.0f, 0.0f}
                                    << "2 2 3 3 4 4 5" << 1 << 1;
    }
    void scriptedRow()
    {
        QFETCH(RijRegel, rule);
        QFETCH(int, M);
        QFETCH(QList<float>, script);
        QFETCH(QString, row);
        QFETCH(int, getal2);
        QFETCH(int, getal1);
        TestEnv env;
        // The fake random source hands these draws out in order and counts each one taken.
        env.random().script.assign(script.begin(), script.end());
        const Rij rij = vulRij(rule, M);
        QCOMPARE(regel(rij), row);
        QCOMPARE(rij.getal2, getal2);
        // An absent second step is mapped to -1 so it can sit in the int column.
        QCOMPARE(rij.getal1.value_or(-1), getal1);
        QCOMPARE(env.random().draws, int(script.size())); // every scripted draw used, no more
    }

    // Ten rows take their draws in row order, a redraw inside its own row.
    void rowsInOrder()
    {
        TestEnv env;
        // ratios 1 2 3 (5 -> 4) 1 2 3 4 1 2: row 3 takes two draws
        env.random().script = {0.1f, 0.3f, 0.5f, 0.9f, 0.8f, 0.1f, 0.3f, 0.5f, 0.7f, 0.1f, 0.3f};
        // Ten division rows in one call; their draws are taken row after row from the shared
        // script.
        const Rijen rijen = vulRijen(RijRegel::Deel, 0);
        QList<int> ratios;
        for (const Rij& rij : rijen)
            ratios << rij.getal2;
        QCOMPARE(ratios, (QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
        // Ten rows plus the single refused ratio 5 make eleven draws.
        QCOMPARE(env.random().draws, 11);
    }

    // Many real draws: what every row of each rule must satisfy.
    void invariants()
    {
        TestEnv env;
        // Real draws, 400 rounds per rule, so rarely hit paths such as redraws are met too.
        for (int n = 0; n < 400; ++n) {
            for (int M : {20, 50, 60, 90, 100}) {
                const Rij p = vulRij(RijRegel::Plus, M);
                // The plus start is either below M or at most 20, the range a redraw falls back
                // to.
                QVERIFY(*p.waarde[0] <= 20 || *p.waarde[0] < M); // redrawn, or below M
                QVERIFY(*p.waarde[6] <= std::max(M + 44, 74));
                if (M == 20)
                    QVERIFY(*p.waarde[0] >= 0 && *p.waarde[0] <= 20);
                const Rij m = vulRij(RijRegel::Min, M);
                if (M >= 55)
                    QVERIFY(*m.waarde[6] >= 0 && *m.waarde[0] < M);
                const Rij b = vulRij(RijRegel::B, M);
                // The b rule never lets its two steps be equal.
                QVERIFY(*b.getal1 != b.getal2);
                for (const auto& w : b.waarde)
                    QVERIFY(*w >= 0 && *w <= std::max(M + 15, 45));
            }
            for (int M = 2; M <= 10; ++M) {
                const Rij x = vulRij(RijRegel::Maal, M);
                QVERIFY(!x.waarde[0] && !x.waarde[5] && !x.waarde[6]);
                QVERIFY(*x.waarde[4] <= 99);
            }
            const Rij d = vulRij(RijRegel::Deel, 0);
            QVERIFY(!d.waarde[0] && !d.waarde[1] && !d.waarde[5] && !d.waarde[6]);
            QVERIFY(d.getal2 >= 1 && d.getal2 <= 4);
            // Draws are counted before and after, so level c is held to exactly six per row.
            const int voor = env.random().draws;
            const Rij c = vulRij(RijRegel::C, 0);
            QCOMPARE(env.random().draws - voor, 6);
            QVERIFY(*c.waarde[0] >= 2 && *c.waarde[6] <= 95);
        }
    }

    void operationCodes()
    {
        // Operation codes 1 to 4 map to rules, here the ends plus and division; 0 and 5 map to
        // none.
        QCOMPARE(regelVoorBewerking(1), std::optional(RijRegel::Plus));
        QCOMPARE(regelVoorBewerking(4), std::optional(RijRegel::Deel));
        QVERIFY(!regelVoorBewerking(0));
        QVERIFY(!regelVoorBewerking(5));
    }

    // Exact text: a leading zero, a blank or an empty box never equals the value;
    // a negative gap typed with its sign does; the third gap counts only with "30".
    void scoring_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<int>("juist");
        QTest::newRow("7") << "7" << "7" << 1;
        QTest::newRow("07") << "7" << "07" << 0;
        QTest::newRow("blank before") << "7" << " 7" << 0;
        QTest::newRow("blank after") << "7" << "7 " << 0;
        QTest::newRow("empty") << "7" << "" << 0;
        QTest::newRow("-3") << "-3" << "-3" << 1;
        QTest::newRow("3 for -3") << "-3" << "3" << 0;
        QTest::newRow("letters") << "7" << "zeven" << 0;
    }
    void scoring()
    {
        QFETCH(QString, sleutel);
        QFETCH(QString, antwoord);
        QFETCH(int, juist);
        std::array<BordRij, aantalRijen> bord{};
        // Row 4 holds the key under test against the typed answer; its second and third gaps are
        // always wrong, so only the first can score.
        bord[4] = {{sleutel, "5", "6"}, {antwoord, "", "x"}};
        for (int i = 0; i < aantalRijen; ++i)
            if (i != 4)
                bord[i] = {{"1", "2", "3"}, {"1", "0", "3"}}; // one right gap each with 20, two with 30
        // Nine other rows with one right gap each give 9; with "30" their right third gap adds
        // nine more, giving 18.
        QCOMPARE(telJuist(bord, "20"), 9 + juist);
        QCOMPARE(telJuist(bord, "30"), 18 + juist);
    }

    void layout()
    {
        // With 20 gaps there is no third box and the last value sits in slot 6 at left 5760; with
        // 30 it moves to slot 7 at 6840.
        QCOMPARE(schikking("20").derdeVak, false);
        QCOMPARE(schikking("20").laatsteLeft, 5760);
        QCOMPARE(schikking("20").laatsteSlot, 6);
        QCOMPARE(schikking("30").derdeVak, true);
        QCOMPARE(schikking("30").laatsteLeft, 6840);
        QCOMPARE(schikking("30").laatsteSlot, 7);
        // Rows 0 to 4 lie 600 apart (1320 to 3720), then row 5 jumps 720 to 4440 and the lower
        // rows again step 600, reaching 6840 at row 9.
        QCOMPARE(rijTop(0), 1320);
        QCOMPARE(rijTop(4), 3720);
        QCOMPARE(rijTop(5), 4440);
        QCOMPARE(rijTop(9), 6840);
    }

    void clockInterval_data()
    {
        QTest::addColumn<int>("gaten");
        QTest::addColumn<int>("tijd");
        QTest::addColumn<int>("ms");
        // With 20 gaps each time step adds 500 ms from 1000; with 30 gaps the interval is 1000 ms
        // times the time setting.
        QTest::newRow("20/1") << 20 << 1 << 1000;
        QTest::newRow("20/2") << 20 << 2 << 1500;
        QTest::newRow("20/3") << 20 << 3 << 2000;
        QTest::newRow("30/2") << 30 << 2 << 2000;
        QTest::newRow("30/3") << 30 << 3 << 3000;
        QTest::newRow("30/4") << 30 << 4 << 4000;
        // A setting outside the slider's range still yields a running clock: 0 gives the 20-gap
        // minimum, 9 the 30-gap maximum.
        QTest::newRow("20/0 still ticks") << 20 << 0 << 1000;
        QTest::newRow("30/9 still ticks") << 30 << 9 << 4000;
    }
    void clockInterval()
    {
        QFETCH(int, gaten);
        QFETCH(int, tijd);
        QFETCH(int, ms);
        QCOMPARE(rijKlokInterval(gaten, tijd), ms);
    }

    // 32 steps bring the picture back; a climbing one rises 1920 twips on its way right.
    void swing()
    {
        for (bool klimt : {false, true}) {
            Zwaai z{7800, 4920};
            int hoogste = z.top, verste = z.left;
            for (int t = 0; t < 32; ++t) {
                zwaaiStap(z, klimt);
                hoogste = std::min(hoogste, z.top);
                verste = std::max(verste, z.left);
                // After 16 of the 32 steps, half the cycle, the picture must already be heading
                // back left.
                if (t == 15)
                    QVERIFY(!z.naarRechts);
            }
            QCOMPARE(verste, 7800 + 4320);
            QCOMPARE(hoogste, klimt ? 4920 - 1920 : 4920);
            QCOMPARE(z.left, 7800);
            QCOMPARE(z.top, 4920);
            // After a full cycle the step counter and the direction are back at their start, so
            // the next swing repeats exactly.
            QCOMPARE(z.animatieStap, 0);
            QVERIFY(z.naarRechts);
        }
    }
};

// Q_OBJECT in a .cpp file needs the generated moc file included below.
QTEST_MAIN(TestRijregels)
#include "tst_rows_rules.moc"
