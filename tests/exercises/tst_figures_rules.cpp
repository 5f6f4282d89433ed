// The rules of the figure grid apart from any screen: the places of the buttons, which
// buttons one or two groups show, the palette's partners, and level a's draw.
#include "testkit.h"

#include "exercises/figures/figuurregels.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The buttons that show, as ranges: "1-23 51-57".
QString getoond(const std::function<bool(int)>& toon)
{
    QStringList stukken;
    int van = 0;
    // The loop runs one step past the last button so a range that reaches the end is still closed:
    // at k = rasterknoppen + 1 the flag is false and the open range is flushed. The short-circuit
    // keeps toon from being called for that extra index.
    for (int k = 1; k <= rasterknoppen + 1; ++k) {
        const bool aan = k <= rasterknoppen && toon(k);
        if (aan && !van)
            van = k;
        if (!aan && van) {
            // A run of one button prints as a bare number, longer runs as "from-to": shown for 1
            // to 23 only, the range closes at k = 24, giving "1-23".
            stukken << (van == k - 1 ? QString::number(van) : QString("%1-%2").arg(van).arg(k - 1));
            van = 0;
        }
    }
    return stukken.join(' ');
}

} // namespace

class TestFiguresRules : public QObject {
    Q_OBJECT
private slots:
    void places_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("twee");
        QTest::addColumn<QRect>("plaats");
        // The rows pin a 600-unit step both ways: button 10 sits at 840 + 9 × 600 = 6240, button
        // 11 starts the next row at 1080 + 600, and 51 begins the lower half at 4080.
        QTest::newRow("1") << 1 << false << QRect(840, 1080, 495, 495);
        QTest::newRow("10: end of the top row") << 10 << false << QRect(6240, 1080, 495, 495);
        QTest::newRow("11: second row") << 11 << false << QRect(840, 1680, 495, 495);
        QTest::newRow("50") << 50 << false << QRect(6240, 3480, 495, 495);
        QTest::newRow("51") << 51 << false << QRect(840, 4080, 495, 495);
        // With two groups only the upper half moves up by 120 (1080 to 960, 3480 to 3360), while
        // buttons from 51 on keep their single-group place.
        QTest::newRow("two: 1 higher") << 1 << true << QRect(840, 960, 495, 495);
        QTest::newRow("two: 50 higher") << 50 << true << QRect(6240, 3360, 495, 495);
        QTest::newRow("two: 51 in place") << 51 << true << QRect(840, 4080, 495, 495);
        QTest::newRow("two: 100 in place") << 100 << true << QRect(6240, 6480, 495, 495);
    }
    void places()
    {
        QFETCH(int, k);
        QFETCH(bool, twee);
        QFETCH(QRect, plaats);
        QCOMPARE(rasterplaats(k, twee), plaats);
    }

    void oneGroup_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("knoppen");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("37") << 37 << "1-37";
        QTest::newRow("99") << 99 << "1-99";
        QTest::newRow("100") << 100 << "1-100";
    }
    void oneGroup()
    {
        QFETCH(int, n);
        QFETCH(QString, knoppen);
        QCOMPARE(getoond([n](int k) { return knopGetoond(k, n); }), knoppen);
    }

    // Each group fills its own half and never reaches into the other.
    void twoGroups_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("knoppen");
        QTest::newRow("23 - 7") << 23 << 7 << "1-23 51-57";
        QTest::newRow("1 and 1") << 1 << 1 << "1 51";
        QTest::newRow("10 and 11") << 10 << 11 << "1-10 51-61";
        QTest::newRow("50 and 49") << 50 << 49 << "1-99";
        QTest::newRow("0 and 50") << 0 << 50 << "51-100";
        QTest::newRow("above 50 stays in its half") << 60 << 0 << "1-50";
    }
    void twoGroups()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, knoppen);
        // The three-argument knopGetoond is the two-group form: a fills buttons from 1, b fills
        // buttons from 51.
        QCOMPARE(getoond([a, b](int k) { return knopGetoond(k, a, b); }), knoppen);
    }

    // The partners pair up both ways: apple and orange, chick and coffee, star and disc.
    void partners()
    {
        QStringList paren;
        for (int k = 1; k <= 6; ++k) {
            // Taking the partner twice must give back k, so each of the six figures pairs
            // symmetrically with its partner.
            QCOMPARE(figuur(figuur(k).partner).partner, k);
            paren << figuur(k).klein + ">" + figuur(figuur(k).partner).klein;
        }
        QCOMPARE(paren, (QStringList{"appel2.jpg>sinaas2.jpg", "kuiken2.jpg>koffie2.jpg", "ster2.jpg>cdrom2.jpg",
                                     "cdrom2.jpg>ster2.jpg", "sinaas2.jpg>appel2.jpg", "koffie2.jpg>kuiken2.jpg"}));
    }

    void levelADraw()
    {
        TestEnv env;
        // Each scripted value feeds one draw: 0.37 gives 37, and both 0.995 and the largest float
        // below 1 give 99, so a draw never reaches 100.
        env.random().script = {0.0f, 0.37f, 0.001f, 0.995f, 0.99999994f};
        QList<int> getallen;
        for (int i = 0; i < 5; ++i)
            getallen << trekFiguuraantal();
        QCOMPARE(getallen, (QList<int>{0, 37, 0, 99, 99}));
    }
};

QTEST_MAIN(TestFiguresRules)
#include "tst_figures_rules.moc"
