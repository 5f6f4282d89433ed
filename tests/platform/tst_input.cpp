// The input clock: when an input was made, in the clock of the window system's time stamps,
// and the time now in that clock, however late a busy program handles its inputs.
#include "testkit.h"

#include "platform/input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QtTest>
#include <limits>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// A press of the mouse made at `stamp` (0: none), handled now.
qint64 press(QWidget& w, qint64 stamp)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    e.setTimestamp(quint64(stamp));
    QCoreApplication::sendEvent(&w, &e);
    return InputClock::madeAt(&e);
}

} // namespace

constexpr qint64 geen = std::numeric_limits<qint64>::min(); // a press without a stamp
constexpr qint64 uur = 3'600'000;

class TestInput : public QObject {
    Q_OBJECT
private slots:
    // Steps of (ms that pass here, the stamp of a press then), the stamps counted from the
    // first press's: when each press was made, and the clock after it.
    void clock_data()
    {
        QTest::addColumn<QList<qint64>>("stappen"); // pairs: ms passed, stamp
        QTest::addColumn<QList<qint64>>("gemaakt");
        QTest::addColumn<QList<qint64>>("nu");
        QTest::newRow("presses handled at once") << QList<qint64>{0, 0, 200, 200} << QList<qint64>{0, 200} << QList<qint64>{0, 200};
        QTest::newRow("a press handled 600 ms late sets the clock back by nothing")
            << QList<qint64>{0, 0, 900, 300} << QList<qint64>{0, 300} << QList<qint64>{0, 900};
        QTest::newRow("a press without a stamp is made when it is handled")
            << QList<qint64>{0, 0, 300, geen} << QList<qint64>{0, 300} << QList<qint64>{0, 300};
        QTest::newRow("the window system's clock started again")
            << QList<qint64>{0, 0, 100, 100 - uur} << QList<qint64>{0, 100 - uur} << QList<qint64>{0, 100 - uur};
        QTest::newRow("a stamp of another clock, an hour ahead, counts as made when handled")
            << QList<qint64>{0, 0, 100, uur} << QList<qint64>{0, 100} << QList<qint64>{0, 100};
    }
    void clock()
    {
        QFETCH(QList<qint64>, stappen);
        QFETCH(QList<qint64>, gemaakt);
        QFETCH(QList<qint64>, nu);
        TestEnv env;
        QWidget w;
        watchInput();
        InputClock::advance(2 * uur); // room for a stamp an hour older
        const qint64 begin = InputClock::now() + 1000; // the first press, handled at once
        for (int i = 0; i < stappen.size() / 2; ++i) {
            InputClock::advance(stappen[2 * i]);
            const qint64 stempel = stappen[2 * i + 1];
            QCOMPARE(press(w, stempel == geen ? 0 : begin + stempel) - begin, gemaakt[i]);
            QCOMPARE(InputClock::now() - begin, nu[i]);
        }
    }

    // An access key carries no stamp: it was made when its key was.
    void accessKeyMadeWithItsKey()
    {
        TestEnv env;
        QWidget w;
        watchInput();
        const qint64 t = InputClock::now();
        InputClock::advance(50);
        QKeyEvent key(QEvent::ShortcutOverride, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"));
        key.setTimestamp(quint64(t + 50));
        QCoreApplication::sendEvent(&w, &key);
        InputClock::advance(400); // a busy program
        QShortcutEvent access(QKeySequence(Qt::ALT | Qt::Key_J), 0);
        QCOMPARE(InputClock::madeAt(&access), t + 50);
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
