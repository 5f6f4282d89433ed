// The four operation generators: scripted draws pin the order and the formulas,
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

const float bijnaEen = exact(16777215); // the largest r

using Trek = Opgave (*)(int, int);
const Trek trekkers[] = {nullptr, trekOptelling, trekAftrekking, trekVermenigvuldiging, trekDeling};

bool priem(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

class TestGeneratoren : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("first a 99: repaired to 1 + b") << 1 << 100 << 2
                                                        << QList<float>{rVoor(99, 98, 2), 0.7f, 0.3f, rVoor(50, 49, 2)} << 1 << 50 << 51;
        QTest::newRow("first a 99, repair r 0 gives 2") << 1 << 100 << 2
                                                         << QList<float>{rVoor(99, 98, 2), 0.7f, 0.0f, 0.0f} << 2 << 2 << 4;
        QTest::newRow("sum of exactly 100 drawn again") << 1 << 100 << 2
                                                         << QList<float>{rVoor(60, 98, 2), rVoor(40, 39, 2), rVoor(30, 38, 2), rVoor(45, 49, 2)}
                                                         << 30 << 45 << 75;
        QTest::newRow("repair repeated from the a just drawn")
            << 1 << 100 << 2
            << QList<float>{rVoor(10, 98, 2), rVoor(90, 89, 2), rVoor(80, 88, 2), rVoor(30, 49, 2), rVoor(5, 18, 2), rVoor(20, 49, 2)}
            << 5 << 20 << 25;
        // r x n is formed in double: in single precision this r would give 39
        QTest::newRow("first draw in double") << 1 << 100 << 2 << QList<float>{exact(6334255), rVoor(20, 61, 2)} << 38 << 20 << 58;
        QTest::newRow("M 10") << 1 << 10 << 2 << QList<float>{rVoor(3, 8, 2), rVoor(4, 6, 2)} << 3 << 4 << 7;
        QTest::newRow("M 10, repair halves to 5") << 1 << 10 << 2 << QList<float>{rVoor(9, 8, 2), 0.0f, 0.5f, bijnaEen} << 1 << 5 << 6;
        QTest::newRow("lo 1 at M 10") << 1 << 10 << 1 << QList<float>{0.0f, 0.0f} << 1 << 1 << 2;

        // subtractions
        QTest::newRow("70 - 30") << 2 << 100 << 2 << QList<float>{rVoor(70, 99, 2), rVoor(30, 98, 2)} << 70 << 30 << 40;
        QTest::newRow("second not below first: a becomes 100") << 2 << 100 << 2
                                                                << QList<float>{rVoor(30, 99, 2), rVoor(45, 98, 2), rVoor(45, 98, 2)} << 100 << 45 << 55;
        QTest::newRow("equal draws: a 100, b at most 99") << 2 << 100 << 2 << QList<float>{rVoor(30, 99, 2), rVoor(30, 98, 2), bijnaEen}
                                                          << 100 << 99 << 1;
        QTest::newRow("M 10") << 2 << 10 << 2 << QList<float>{bijnaEen, rVoor(2, 8, 2)} << 10 << 2 << 8;

        // multiplications
        QTest::newRow("7 x 14") << 3 << 100 << 2 << QList<float>{rVoor(7, 49, 2), rVoor(14, 13, 2)} << 7 << 14 << 98;
        QTest::newRow("first factor 34: second 2") << 3 << 100 << 2 << QList<float>{rVoor(34, 49, 2), bijnaEen} << 34 << 2 << 68;
        QTest::newRow("50 x 2 = 100") << 3 << 100 << 2 << QList<float>{bijnaEen, 0.5f} << 50 << 2 << 100;
        QTest::newRow("M 10: 5 x 2") << 3 << 10 << 2 << QList<float>{bijnaEen, 0.9f} << 5 << 2 << 10;
        QTest::newRow("lo 1: second factor still from 2") << 3 << 10 << 1 << QList<float>{0.0f, 0.0f} << 1 << 2 << 2;

        // divisions
        QTest::newRow("prime 97 only by 97") << 4 << 100 << 2
                                             << QList<float>{rVoor(97, 99, 2), rVoor(5, 99, 2), rVoor(13, 99, 2), rVoor(96, 99, 2), rVoor(97, 99, 2)}
                                             << 97 << 97 << 1;
        QTest::newRow("84 : 12 after a miss") << 4 << 100 << 2 << QList<float>{rVoor(84, 99, 2), rVoor(5, 99, 2), rVoor(12, 99, 2)}
                                              << 84 << 12 << 7;
        // the divisor draw is formed in single precision: in double this r gives 65
        QTest::newRow("divisor in single precision") << 4 << 100 << 2 << QList<float>{rVoor(66, 99, 2), exact(10845877)} << 66 << 66 << 1;
        QTest::newRow("M 10") << 4 << 10 << 2 << QList<float>{rVoor(8, 9, 2), rVoor(3, 9, 2), rVoor(4, 9, 2)} << 8 << 4 << 2;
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
    void propertiesOverManyDraws()
    {
        QFETCH(int, M);
        QFETCH(int, lo);
        TestEnv env;
        for (int i = 0; i < 20000; ++i) {
            const Opgave plus = trekOptelling(M, lo);
            QVERIFY(plus.a >= 1 && plus.b >= lo);
            QVERIFY2(plus.oplossing >= 2 * lo - (lo == 2 ? 1 : 0) && plus.oplossing < M, qPrintable(QString::number(plus.oplossing)));

            const Opgave min = trekAftrekking(M, lo);
            QVERIFY(min.a <= M && min.b >= lo);
            QVERIFY(min.oplossing >= 1 && min.oplossing <= M - lo);
            QVERIFY(min.b < min.a);

            const Opgave maal = trekVermenigvuldiging(M, lo);
            QVERIFY(maal.a >= lo && maal.b >= 2);
            QVERIFY(maal.oplossing >= 2 * lo && maal.oplossing <= M);
            if (M == 100 && maal.a >= 34)
                QCOMPARE(maal.b, 2);

            const Opgave deel = trekDeling(M, lo);
            QVERIFY(deel.b >= lo && deel.a >= lo && deel.a <= M);
            QCOMPARE(deel.a % deel.b, 0);
            QCOMPARE(deel.oplossing * deel.b, deel.a);
            if (lo == 2 && priem(deel.a))
                QCOMPARE(deel.b, deel.a);
        }
    }

    void sumsAtHundredSpanThreeToNinetyNine()
    {
        TestEnv env;
        int laagste = 1000, hoogste = 0;
        for (int i = 0; i < 50000; ++i) {
            const int s = trekOptelling(100, 2).oplossing;
            laagste = std::min(laagste, s);
            hoogste = std::max(hoogste, s);
        }
        QCOMPARE(laagste, 3);
        QCOMPARE(hoogste, 99);
    }

    // An addition needs room for two operands of at least lo below M: at M = 2 lo the
    // redraw would run for ever, so the call is refused; one more and it always ends.
    void additionNeedsMAboveTwiceTheLowerBound()
    {
        TestEnv env;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, trekOptelling(4, 2));
        for (int i = 0; i < 2000; ++i) {
            const Opgave o = trekOptelling(5, 2);
            QVERIFY(o.oplossing < 5);
        }
    }

    void drawnOperationIsOneToFour()
    {
        TestEnv env;
        env.random().script = {0.0f, 0.2499f, 0.25f, 0.75f, bijnaEen};
        const int expected[] = {1, 1, 2, 4, 4};
        for (int e : expected)
            QCOMPARE(trekBewerking(), e);
    }
};

QTEST_MAIN(TestGeneratoren)
#include "tst_generatoren.moc"
