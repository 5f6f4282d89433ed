// The draw rules of the four operations: scripted draws pin the order and the formulas,
// many real draws check what every exercise must satisfy.
#include "oefenhulp.h"

#include "exercises/common/generatoren.h"
#include "platform/random.h"

#include <QtTest>
#include <functional>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// r = k / 2^24 exactly: the values our generator gives.
float exact(int k) { return float(k) / 16777216.0f; }

// The r just below 1, used where a row needs the top value of a range, such as 99 for a difference
// at M 100 or 50 for a first factor.
const float bijnaEen = exact(16777215); // the largest r

using Trek = Opgave (*)(int, int);
// Indexed by the operation code, 1 to 4, so a row's op picks its generator directly. Slot 0 is
// never used by the rows. The lambdas fit each generator to the shared two-int signature, and the
// addition's result is unwrapped with value().
const Trek trekkers[] = {nullptr, [](int M, int lo) { return trekOptelling(M, lo).value(); }, trekAftrekking, trekVermenigvuldiging,
                         [](int M, int lo) { return trekDeling(M, lo); }};

// Trial division, used to check that a prime dividend at lo 2 is divided only by itself.
bool priem(int n)
{
    // 0, 1 and negative numbers are not prime.
    if (n < 2)
        return false;
    // Testing divisors while d squared stays within n is enough: for 97 the loop tries 2 to 9,
    // finds none and returns true.
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

// Checks the exercise generators two ways: against scripted r values whose expected results pin
// down the draw order and formulas, and against bounds that must hold over thousands of real
// draws.
class TestGeneratoren : public QObject {
    Q_OBJECT
private slots:
    // A row gives the operation, the maximum M, the lower bound lo, the r values in the order the
    // generator consumes them, and the expected operands and result.
    void scriptedDraws_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("M");
        QTest::addColumn<int>("lo");
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("oplossing");

        // additions
        QTest::newRow("37 + 15") << 1 << 100 << 2 << QList<float>{rVoor(37, 98, 2), rVoor(15, 62, 2)} << 37 << 15 << 52;
        // A first a of 99 leaves no room for any b, so the pair is repaired before b is drawn.
        // Four r values are used.
        QTest::newRow("first a 99: repaired to 1 + b") << 1 << 100 << 2
                                                        << QList<float>{rVoor(99, 98, 2), 0.7f, 0.3f, rVoor(50, 49, 2)} << 1 << 50 << 51;
        // With both repair draws at 0 the repaired pair is 2 + 2, not 1 + b as in the row above.
        QTest::newRow("first a 99, repair r 0 gives 2") << 1 << 100 << 2
                                                         << QList<float>{rVoor(99, 98, 2), 0.7f, 0.0f, 0.0f} << 2 << 2 << 4;
        // A sum equal to M is rejected like a larger one: 60 + 40 gives 100, so a new pair 30 + 45
        // is drawn.
        QTest::newRow("sum of exactly 100 drawn again") << 1 << 100 << 2
                                                         << QList<float>{rVoor(60, 98, 2), rVoor(40, 39, 2), rVoor(30, 38, 2), rVoor(45, 49, 2)}
                                                         << 30 << 45 << 75;
        // Two pairs are rejected, 10 + 90 and then 80 + 30, before 5 + 20 stands. That makes six
        // draws.
        QTest::newRow("repair repeated from the a just drawn")
            << 1 << 100 << 2
            << QList<float>{rVoor(10, 98, 2), rVoor(90, 89, 2), rVoor(80, 88, 2), rVoor(30, 49, 2), rVoor(5, 18, 2), rVoor(20, 49, 2)}
            << 5 << 20 << 25;
        // r x n is formed in double: in single precision this r would give 39
        QTest::newRow("first draw in double") << 1 << 100 << 2 << QList<float>{exact(6334255), rVoor(20, 61, 2)} << 38 << 20 << 58;
        // At M 10 the same two-draw path as at M 100 gives 3 + 4.
        QTest::newRow("M 10") << 1 << 10 << 2 << QList<float>{rVoor(3, 8, 2), rVoor(4, 6, 2)} << 3 << 4 << 7;
        // The last r, bijnaEen, gives b its top value of 5 at M 10.
        QTest::newRow("M 10, repair halves to 5") << 1 << 10 << 2 << QList<float>{rVoor(9, 8, 2), 0.0f, 0.5f, bijnaEen} << 1 << 5 << 6;
        // With lo 1 both r values of 0 give 1, so the exercise is 1 + 1.
        QTest::newRow("lo 1 at M 10") << 1 << 10 << 1 << QList<float>{0.0f, 0.0f} << 1 << 1 << 2;

        // subtractions
        QTest::newRow("70 - 30") << 2 << 100 << 2 << QList<float>{rVoor(70, 99, 2), rVoor(30, 98, 2)} << 70 << 30 << 40;
        // A second operand of 45 is not below the first, 30, so a becomes M and b is drawn once
        // more: 100 - 45.
        QTest::newRow("second not below first: a becomes 100") << 2 << 100 << 2
                                                                << QList<float>{rVoor(30, 99, 2), rVoor(45, 98, 2), rVoor(45, 98, 2)} << 100 << 45 << 55;
        // Equal draws again give a 100, and bijnaEen gives b its highest value, 99, which leaves
        // the smallest difference, 1.
        QTest::newRow("equal draws: a 100, b at most 99") << 2 << 100 << 2 << QList<float>{rVoor(30, 99, 2), rVoor(30, 98, 2), bijnaEen}
                                                          << 100 << 99 << 1;
        // bijnaEen as the first r gives a its top value, M itself.
        QTest::newRow("M 10") << 2 << 10 << 2 << QList<float>{bijnaEen, rVoor(2, 8, 2)} << 10 << 2 << 8;

        // multiplications
        QTest::newRow("7 x 14") << 3 << 100 << 2 << QList<float>{rVoor(7, 49, 2), rVoor(14, 13, 2)} << 7 << 14 << 98;
        // Once the first factor is 34, even the top r gives 2 as the second factor, because 34 x 3
        // = 102 would exceed M.
        QTest::newRow("first factor 34: second 2") << 3 << 100 << 2 << QList<float>{rVoor(34, 49, 2), bijnaEen} << 34 << 2 << 68;
        // A product equal to M is allowed: 50 x 2 = 100.
        QTest::newRow("50 x 2 = 100") << 3 << 100 << 2 << QList<float>{bijnaEen, 0.5f} << 50 << 2 << 100;
        // At M 10 the top first factor is 5, which pairs only with 2.
        QTest::newRow("M 10: 5 x 2") << 3 << 10 << 2 << QList<float>{bijnaEen, 0.9f} << 5 << 2 << 10;
        // lo 1 lowers only the first factor. The second still starts at 2, so r 0 twice gives 1 x
        // 2.
        QTest::newRow("lo 1: second factor still from 2") << 3 << 10 << 1 << QList<float>{0.0f, 0.0f} << 1 << 2 << 2;

        // divisions
        QTest::newRow("prime 97 only by 97") << 4 << 100 << 2
                                             << QList<float>{rVoor(97, 99, 2), rVoor(5, 99, 2), rVoor(13, 99, 2), rVoor(96, 99, 2), rVoor(97, 99, 2)}
                                             << 97 << 97 << 1;
        QTest::newRow("84 : 12 after a miss") << 4 << 100 << 2 << QList<float>{rVoor(84, 99, 2), rVoor(5, 99, 2), rVoor(12, 99, 2)}
                                              << 84 << 12 << 7;
        // the divisor draw is formed in single precision: in double this r gives 65
        QTest::newRow("divisor in single precision") << 4 << 100 << 2 << QList<float>{rVoor(66, 99, 2), exact(10845877)} << 66 << 66 << 1;
        // The divisor 3 misses 8 and 4 fits, so three draws give 8 : 4 = 2.
        QTest::newRow("M 10") << 4 << 10 << 2 << QList<float>{rVoor(8, 9, 2), rVoor(3, 9, 2), rVoor(4, 9, 2)} << 8 << 4 << 2;
        // With lo 1 an r of 0 gives the divisor 1, which divides every dividend.
        QTest::newRow("lo 1: divisor 1") << 4 << 10 << 1 << QList<float>{rVoor(7, 10, 1), 0.0f} << 7 << 1 << 7;
    }
    void scriptedDraws()
    {
        QFETCH(int, op);
        QFETCH(int, M);
        QFETCH(int, lo);
        QFETCH(QList<float>, script);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, oplossing);
        TestEnv env;
        // The scripted values replace the generator's output and are handed out in order.
        env.random().script.assign(script.begin(), script.end());
        const Opgave o = trekkers[op](M, lo);
        QCOMPARE(o.a, a);
        QCOMPARE(o.b, b);
        QCOMPARE(o.oplossing, oplossing);
        QCOMPARE(env.random().draws, int(script.size())); // every scripted r used, no more
    }

    // What every exercise must satisfy, over many draws of the program's own generator.
    void propertiesOverManyDraws_data()
    {
        QTest::addColumn<int>("M");
        QTest::addColumn<int>("lo");
        QTest::newRow("M 100") << 100 << 2;
        QTest::newRow("M 10") << 10 << 2;
        QTest::newRow("M 10, lo 1") << 10 << 1;
    }
    // No script is set, so these loops use the program's own random generator.
    void propertiesOverManyDraws()
    {
        QFETCH(int, M);
        QFETCH(int, lo);
        TestEnv env;
        for (int i = 0; i < 20000; ++i) {
            // value() is safe to call here because every row has M above 2 lo.
            const Opgave plus = trekOptelling(M, lo).value();
            QVERIFY(plus.a >= 1 && plus.b >= lo);
            // The smallest sum is a of 1 plus b of lo, and the expression gives that bound. At lo
            // 2 it is 4 - 1 = 3, and at lo 1 it is 2 - 0 = 2. The failing sum is printed.
            QVERIFY2(plus.oplossing >= 2 * lo - (lo == 2 ? 1 : 0) && plus.oplossing < M, qPrintable(QString::number(plus.oplossing)));

            const Opgave min = trekAftrekking(M, lo);
            QVERIFY(min.a <= M && min.b >= lo);
            QVERIFY(min.oplossing >= 1 && min.oplossing <= M - lo);
            // b is strictly below a, so the difference is never 0.
            QVERIFY(min.b < min.a);

            const Opgave maal = trekVermenigvuldiging(M, lo);
            QVERIFY(maal.a >= lo && maal.b >= 2);
            QVERIFY(maal.oplossing >= 2 * lo && maal.oplossing <= M);
            // At M 100 a first factor of 34 or more leaves only 2, since 34 x 3 = 102.
            if (M == 100 && maal.a >= 34)
                QCOMPARE(maal.b, 2);

            const Opgave deel = trekDeling(M, lo);
            QVERIFY(deel.b >= lo && deel.a >= lo && deel.a <= M);
            QCOMPARE(deel.a % deel.b, 0);
            QCOMPARE(deel.oplossing * deel.b, deel.a);
            // At lo 2 a prime dividend such as 97 can only be shown as 97 : 97.
            if (lo == 2 && priem(deel.a))
                QCOMPARE(deel.b, deel.a);
        }
    }

    // Over 50000 sums at M 100 both extremes must occur: 3, which is 1 + 2, and 99.
    void sumsAtHundredSpanThreeToNinetyNine()
    {
        TestEnv env;
        // The starting values lie outside every possible sum, so the first draw replaces both.
        int laagste = 1000, hoogste = 0;
        for (int i = 0; i < 50000; ++i) {
            const int s = trekOptelling(100, 2).value().oplossing;
            laagste = std::min(laagste, s);
            hoogste = std::max(hoogste, s);
        }
        QCOMPARE(laagste, 3);
        QCOMPARE(hoogste, 99);
    }

    // An addition needs room for two operands of at least lo below M: at M = 2 lo a
    // repeated repair would run for ever, so the call is refused (a program fault, no
    // exercise, no draw), also by the second draw rule at M 4; one more and it always
    // ends. A single repair ends anyway.
    void additionNeedsMAboveTwiceTheLowerBound()
    {
        TestEnv env;
        {
            // Faults raised inside this block are collected in fouten.what, and three are
            // expected.
            NotedFaults fouten;
            // At M 4 and lo 2 two operands of at least 2 would already reach M, so the call
            // returns an empty result.
            QVERIFY(!trekOptelling(4, 2));
            QVERIFY(!trekOptelling(4, 2, Herstel::VanEersteA));
            // Operation 1 at M 4 under the second rule is refused with the same addition message.
            QVERIFY(!trekOefening(4, 1, Herstel::VanEersteA));
            QCOMPARE(fouten.what, QStringList(3, "trekOptelling: the maximum must be above twice the lower bound (M 4, lo 2)"));
            // A refused call consumes no r.
            QCOMPARE(env.random().draws, 0);
        }
        env.random().script = {0.0f, 0.0f, 0.0f, 0.0f};
        // A single repair is allowed at M 4 even though 2 + 2 reaches M, because the pair is not
        // tested again.
        QCOMPARE(trekOptelling(4, 2, Herstel::Eenmaal).value().oplossing, 4); // 2 + 2, repaired once to 2 + 2
        QCOMPARE(env.random().draws, 4);
        // At M 5, one above 2 lo, every draw ends with a sum of at most 4.
        for (int i = 0; i < 2000; ++i) {
            const Opgave o = trekOptelling(5, 2).value();
            QVERIFY(o.oplossing < 5);
        }
    }

    // The three repairs of an addition whose first pair reaches 100: the second repair
    // draws its a from the a just drawn (97) or from the first one (2), or never comes.
    void additionRepairModes_data()
    {
        QTest::addColumn<int>("herstel");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("draws");
        QTest::newRow("from the a just drawn") << int(Herstel::VanLaatsteA) << 2 << 26 << 6;
        QTest::newRow("from the first a") << int(Herstel::VanEersteA) << 50 << 26 << 6;
        QTest::newRow("once, not tested again") << int(Herstel::Eenmaal) << 97 << 26 << 4;
    }
    void additionRepairModes()
    {
        QFETCH(int, herstel);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, draws);
        TestEnv env;
        // The same script serves all modes. Eenmaal stops after four values, and the other two
        // modes consume all six.
        env.random().script = {0.0f, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f};
        const Opgave o = trekOptelling(100, 2, Herstel(herstel)).value();
        QCOMPARE(o.a, a);
        QCOMPARE(o.b, b);
        // Under Eenmaal the kept pair 97 + 26 = 123 exceeds M, yet its result is still the plain
        // sum.
        QCOMPARE(o.oplossing, a + b);
        QCOMPARE(env.random().draws, draws);
    }

    // The second draw rule. "herstel" -1 runs the row under both repairs of the rule.
    void ruleBScriptedDraws_data()
    {
        QTest::addColumn<int>("M");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("herstel");
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("teken");
        QTest::addColumn<int>("uitkomst");
        // beide, -1, makes the test run the row under both repair modes.
        const int beide = -1, herhaald = int(Herstel::VanEersteA), eenmaal = int(Herstel::Eenmaal);
        // 127/128 is a float value below bijnaEen, so it stays under 1.
        const float f = 127.0f / 128.0f;

        QTest::newRow("+ 100: 55 + 28 stands") << 100 << 1 << beide << QList<float>{0.5f, 0.5f} << 55 << 28 << "+" << 83;
        QTest::newRow("+ 100: 99 repaired to 5 + 30") << 100 << 1 << beide << QList<float>{0.99f, 0.5f, 0.5f, 0.5f} << 5 << 30 << "+" << 35;
        QTest::newRow("+ 100: 99 + 10 repaired to 5 + 30") << 100 << 1 << beide << QList<float>{f, 0.0f, 0.5f, 0.5f} << 5 << 30 << "+" << 35;
        QTest::newRow("+ 21: h 10") << 21 << 1 << beide << QList<float>{0.99f, 0.0f, 0.5f, 0.5f} << 5 << 10 << "+" << 15;
        QTest::newRow("+ 25: h 12") << 25 << 1 << beide << QList<float>{0.75f, 0.5f, 0.5f, 0.5f} << 7 << 11 << "+" << 18;
        QTest::newRow("+ 10: 9 repaired to 1 + 5") << 10 << 1 << beide << QList<float>{0.99f, 0.5f, 0.3f, 0.99f} << 1 << 5 << "+" << 6;
        QTest::newRow("+ 10: 9 repaired to 1 + 4") << 10 << 1 << beide << QList<float>{f, 0.3f, 0.5f, 0.5f} << 1 << 4 << "+" << 5;
        // At M 20 and below the lower bound of b is 2, so r 0 keeps 2 + 2.
        QTest::newRow("+ 20 keeps 2") << 20 << 1 << beide << QList<float>{0.0f, 0.0f} << 2 << 2 << "+" << 4;
        // Above M 20 the lower bound is 10, so r 0 gives 10 + 10 = 20, still below 21.
        QTest::newRow("+ 21 starts at 10") << 21 << 1 << beide << QList<float>{0.0f, 0.0f} << 10 << 10 << "+" << 20;
        QTest::newRow("+ 10: 6 + 3") << 10 << 1 << beide << QList<float>{0.5f, 0.5f} << 6 << 3 << "+" << 9;
        // a repaired pair that reaches M again: drawn once more from the first x, or kept
        QTest::newRow("+ 100 once: 89 + 30 stands") << 100 << 1 << eenmaal << QList<float>{0.0f, 0.99f, 0.99f, 0.5f} << 89 << 30 << "+" << 119;
        QTest::newRow("+ 100 repeated: 89 + 30 drawn again") << 100 << 1 << herhaald << QList<float>{0.0f, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f}
                                                             << 50 << 30 << "+" << 80;
        QTest::newRow("+ 100 once: 89 + 50") << 100 << 1 << eenmaal << QList<float>{0.0f, f, f, f} << 89 << 50 << "+" << 139;

        // Equal operands 10 and 10 make a equal to M, and b is drawn once more, giving 55.
        QTest::newRow("- 100: 10 - 10 becomes 100 - 55") << 100 << 2 << beide << QList<float>{0.0f, 0.7f, 0.5f} << 100 << 55 << "-" << 45;
        QTest::newRow("- 100: 70 - 40") << 100 << 2 << beide << QList<float>{rVoor(70, 91, 10), rVoor(40, 60, 10)} << 70 << 40 << "-" << 30;
        // At M 10 the same rule turns 1 - 1 into 10 - 9.
        QTest::newRow("- 10: 1 - 1 becomes 10 - 9") << 10 << 2 << beide << QList<float>{0.0f, 0.0f, bijnaEen} << 10 << 9 << "-" << 1;

        // An odd M lets a product exceed it by one: 43 x 2 = 86 = 85 + 1.
        QTest::newRow("x 85: 43 x 2") << 85 << 3 << beide << QList<float>{0.99f, 0.3f} << 43 << 2 << "x" << 86;
        QTest::newRow("x 100: 26 x 3") << 100 << 3 << beide << QList<float>{0.5f, 0.5f} << 26 << 3 << "x" << 78;
        QTest::newRow("x 37: 19 x 2") << 37 << 3 << beide << QList<float>{f, 0.5f} << 19 << 2 << "x" << 38;

        QTest::newRow(": 100: 51 : 3 after a miss") << 100 << 4 << beide << QList<float>{0.5f, 0.0f, 0.015f} << 51 << 3 << ":" << 17;
        QTest::newRow(": 100: 51 : 51") << 100 << 4 << beide << QList<float>{0.5f, 0.5f} << 51 << 51 << ":" << 1;
        // Two divisors miss 26 before 2 fits, so four r values are used.
        QTest::newRow(": 100: 26 : 2 after two misses") << 100 << 4 << beide << QList<float>{0.25f, 0.5f, 0.125f, 0.0f} << 26 << 2 << ":" << 13;
        // formed in double this r gives 65; in single precision it would give 66
        QTest::newRow(": 100: divisor in double") << 100 << 4 << beide << QList<float>{rVoor(65, 99, 2), exact(10845877)} << 65 << 65 << ":" << 1;

        // Operations outside 1 to 4 consume no r and still return a value, with zero operands and
        // an empty sign.
        QTest::newRow("operation 5 takes no value") << 100 << 5 << beide << QList<float>{} << 0 << 0 << "" << 0;
        QTest::newRow("operation 0 takes no value") << 100 << 0 << beide << QList<float>{} << 0 << 0 << "" << 0;
    }
    void ruleBScriptedDraws()
    {
        QFETCH(int, M);
        QFETCH(int, op);
        QFETCH(int, herstel);
        QFETCH(QList<float>, script);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, teken);
        QFETCH(int, uitkomst);
        // A negative herstel expands into both modes, so one row checks both.
        const QList<int> modes = herstel < 0 ? QList<int>{int(Herstel::VanEersteA), int(Herstel::Eenmaal)} : QList<int>{herstel};
        for (int mode : modes) {
            // Each mode gets a fresh environment, so the script starts again from its first value.
            TestEnv env;
            env.random().script.assign(script.begin(), script.end());
            const Oefening o = trekOefening(M, op, Herstel(mode)).value();
            QCOMPARE(o.a, x);
            QCOMPARE(o.b, y);
            QCOMPARE(QString(o.teken), teken);
            QCOMPARE(o.oplossing, uitkomst);
            QCOMPARE(env.random().draws, int(script.size()));
        }
    }

    // The bounds of the second draw rule with the repeated repair, over many real draws.
    void ruleBPropertiesOverManyDraws()
    {
        TestEnv env;
        for (int M : {10, 11, 20, 21, 25, 50, 84, 85, 99, 100}) {
            // The lower bound of b is 10 above M 20 and 2 otherwise. dMin is the matching bound
            // for subtraction.
            const int d = M > 20 ? 10 : 2;
            const int dMin = M > 20 ? 10 : 1;
            for (int i = 0; i < 4000; ++i) {
                // The label gives M and the round number for a failing check.
                const QByteArray waar = QByteArray::number(M) + " #" + QByteArray::number(i);
                const Oefening plus = trekOefening(M, 1, Herstel::VanEersteA).value();
                // b stays between d and M - d - 1, which at M 100 is 10 to 89.
                QVERIFY2(plus.oplossing < M && plus.a >= 1 && plus.b >= d && plus.b <= M - d - 1, waar);
                QCOMPARE(plus.oplossing, plus.a + plus.b);

                const Oefening min = trekOefening(M, 2, Herstel::VanEersteA).value();
                QVERIFY2(min.oplossing >= 1 && min.oplossing <= M - dMin, waar);
                QVERIFY2(min.b >= dMin && min.a <= M && min.a != dMin, waar);
                QCOMPARE(min.oplossing, min.a - min.b);

                const Oefening maal = trekOefening(M, 3, Herstel::VanEersteA).value();
                // The product may reach M + 1 only when M is odd, for example 86 at M 85.
                QVERIFY2(maal.a >= 2 && maal.b >= 2 && maal.oplossing <= M + M % 2, waar);
                QCOMPARE(maal.oplossing, maal.a * maal.b);

                const Oefening deel = trekOefening(M, 4, Herstel::VanEersteA).value();
                QVERIFY2(deel.b >= 2 && deel.a >= 2 && deel.a <= M && deel.a % deel.b == 0, waar);
                QCOMPARE(deel.oplossing * deel.b, deel.a);
            }
        }
    }

    void drawnOperationIsOneToFour()
    {
        TestEnv env;
        // The operation appears to be r times 4, truncated, plus 1. So 0.2499 gives 1, 0.25 gives
        // 2, 0.75 gives 4, and bijnaEen stays at 4 and never reaches 5.
        env.random().script = {0.0f, 0.2499f, 0.25f, 0.75f, bijnaEen};
        const int expected[] = {1, 1, 2, 4, 4};
        for (int e : expected)
            QCOMPARE(trekBewerking(), e);
    }
};

// QTEST_MAIN generates a main function that runs every private slot in declaration order.
QTEST_MAIN(TestGeneratoren)
#include "tst_generatoren.moc"
