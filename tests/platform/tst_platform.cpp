// Our platform stand-ins: numbers, the random generator, timers, message boxes, design tables.
#include "testkit.h"

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/timer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tallimo;

namespace {
class Sample : public Form {
protected:
    FormLook look() const override { return {QStringLiteral("Proef"), 0xFFE0C0}; }
    const DesignTable& design() const override
    {
        static const DesignTable t = {
            Ctl::frame("Frame1").at(1500, 1500, 3000, 3000),
            Ctl::label("lblIn", "binnen").in("Frame1").at(150, 300, 1500, 300).font(12),
            Ctl::button("cmdPlus").at(6000, 6000, 1500, 1500).pic("bestaat-niet.gif"),
            Ctl::button("cmdCijfer", "").idx(3).at(0, 0, 600, 600),
            Ctl::timer("Timer1", 500, false),
        };
        return t;
    }
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void parseAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << int(ParsedAnswer::Number) << 42;
        QTest::newRow("leading zeros") << "0007" << int(ParsedAnswer::Number) << 7;
        QTest::newRow("hundred") << "100" << int(ParsedAnswer::Number) << 100;
        QTest::newRow("zero") << "0" << int(ParsedAnswer::Number) << 0;
        QTest::newRow("just above") << "101" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("longer than any int") << "99999999999999999999999" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("zeros then too big") << "000000000000000000000101" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("empty") << "" << int(ParsedAnswer::Empty) << 0;
        QTest::newRow("sign") << "-5" << int(ParsedAnswer::NotANumber) << 0;
        QTest::newRow("blank") << " 5" << int(ParsedAnswer::NotANumber) << 0;
        QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa3") << int(ParsedAnswer::NotANumber) << 0;
    }
    void parseAnswer()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, value);
        const ParsedAnswer p = tallimo::parseAnswer(text);
        QCOMPARE(int(p.kind), kind);
        if (p.kind == ParsedAnswer::Number)
            QCOMPARE(p.value, value);
    }

    void roundingIsHalfToEven()
    {
        const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {8.75, 9}, {12.5, 12}, {0.4, 0}, {1.5, 2}};
        for (auto [x, expected] : cases)
            QCOMPARE(roundHalfEven(x), expected);
    }

    void randomIsFixedAndInRange()
    {
        FixedSeedRandom a, b;
        for (int i = 0; i < 100000; ++i) {
            const float r = a.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            QCOMPARE(r, b.next());
        }
    }

    void timerRearmAndManualFire()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.load();
        FormTimer* t = s.timer("Timer1");
        QSignalSpy ticks(t, &FormTimer::tick);
        t->fire(); // disabled: no tick
        QCOMPARE(ticks.count(), 0);
        t->setEnabled(true);
        t->fire();
        QCOMPARE(ticks.count(), 1);
        s.unload(); // a timer acts only while its screen is loaded
        QVERIFY(!t->isEnabled());
    }

    void designTableBuildsNamedControls()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        QVERIFY(s.control("lblIn")->parentWidget() == s.control("Frame1"));
        QVERIFY(s.cmd("cmdCijfer", 3));
        QVERIFY(!s.control("")); // an empty name finds nothing, not the first control
        // a missing picture: the button shows its sign instead
        setButtonPicture(s.cmd("cmdPlus"), QPixmap(), "+");
        QCOMPARE(s.cmd("cmdPlus")->text(), QString("+"));
        setButtonPicture(s.cmd("cmdPlus"), QPixmap(8, 8), "+");
        QVERIFY(!s.cmd("cmdPlus")->icon().isNull());
        // the design scales uniformly with the window, fonts too
        QApplication::processEvents();
        const QSize area = s.canvas()->size();
        const double scale = s.canvas()->scale();
        QCOMPARE(scale, std::min(area.width() * 15.0 / 12000, area.height() * 15.0 / 8400));
        QCOMPARE(s.control("cmdPlus")->width(), s.canvas()->px(1500));
        QCOMPARE(s.control("lblIn")->font().pixelSize(), int(12 * 4.0 / 3.0 * scale)); // rounded down
    }

    // Where a box stands: centred, unless that covers what must stay in view; then the
    // nearest free place beside, below or above it on the screen.
    void boxPlaceLeavesAreaInView()
    {
        const QRect scherm(0, 0, 800, 600);
        const QSize box(300, 120);
        const QPoint midden(400, 300);
        const struct {
            QRect vrij;
            QPoint plaats;
        } gevallen[] = {
            {QRect(), QPoint(250, 240)},                          // nothing to keep clear: centred
            {QRect(0, 0, 100, 100), QPoint(250, 240)},            // not covered: centred
            {QRect(150, 60, 170, 210), QPoint(250, 282)},         // the nearest free place: below it
            {QRect(150, 20, 170, 500), QPoint(332, 240)},         // a tall area: right of it
            {QRect(380, 100, 300, 400), QPoint(68, 240)},         // no room right: left of it
            {QRect(100, 200, 600, 150), QPoint(250, 362)},        // no room beside: below
            {QRect(0, 100, 800, 450), QPoint(250, 240)},          // no room anywhere: centred
        };
        for (const auto& g : gevallen)
            QCOMPARE(boxPlace(box, midden, g.vrij, scherm), g.plaats);
    }

    void realMessageBoxTitlesAndLineBreaks()
    {
        // The real box, answered from inside its own event loop.
        QString seenTitle, seenText;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->findChild<QLabel*>("boxText")->text();
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == "&Nee")
                    b->click();
        });
        QVERIFY(!vraagJaNee("eerste regel\r\ntweede", QString()));
        QCOMPARE(seenTitle, QString("Tallimo"));
        QCOMPARE(seenText, QString("eerste regel\ntweede"));
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
