// The input clock: when an input was made, in the program's own clock, however late a busy
// program handles it and whatever the window system's clock does; and the rule of a button
// that it serves, on a small window of its own.
#include "testkit.h"

#include "platform/input.h"
#include "platform/onscreen.h"
#include "platform/sharedspot.h"
#include "platform/timer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyleHints>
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

// A window with two buttons on one place, watched as a screen's buttons are: "&Juist ?"
// shown, "Volgende" hidden under it. A press on "&Juist ?" shows "Volgende" in its place,
// which the program paints at once, and then stays busy for `bezig` ms.
struct Plek {
    QWidget venster;
    QPushButton* juist = new QPushButton(QStringLiteral("&Juist ?"), &venster);
    QPushButton* volgende = new QPushButton(QStringLiteral("Volgende"), &venster);
    int bezig = 0;
    int juistGedrukt = 0;
    int volgendeGedrukt = 0;

    Plek()
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
        venster.resize(200, 100);
        for (QPushButton* b : {juist, volgende})
            b->setGeometry(20, 20, 160, 60);
        volgende->hide();
        watchButtons(&venster);
        QObject::connect(juist, &QPushButton::clicked, [this] {
            ++juistGedrukt;
            juist->hide();
            volgende->show();
            volgende->repaint();
            passTime(bezig);
        });
        QObject::connect(volgende, &QPushButton::clicked, [this] { ++volgendeGedrukt; });
        venster.show();
        if (!QTest::qWaitForWindowExposed(&venster))
            qFatal("the window never showed");
        QCoreApplication::processEvents();
    }
    ~Plek() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(0); }

    // A click on the place, made with the window system's time stamp `stempel`: it waits in
    // the window's queue until the program handles it.
    void klik(qint64 stempel)
    {
        QWindow* w = venster.windowHandle();
        const QPointF p(100, 50);
        for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            auto* e = new QMouseEvent(soort, p, p, w->mapToGlobal(p), Qt::LeftButton, knoppen, {});
            e->setTimestamp(quint64(stempel));
            QCoreApplication::postEvent(w, e);
        }
    }

    // A press and release of the X server, with its stamp `stempel` (`gestuurd`: another
    // program sent them with that time), then Qt's copies: Space on `knop` when `toets`, else a
    // click on the place; handled at once.
    void xDruk(QPushButton* knop, bool toets, qint64 stempel, bool gestuurd)
    {
        if (toets) {
            constexpr quint32 spaceCode = 65;
            knop->setFocus();
            for (bool druk : {true, false}) {
                QKeyEvent e(druk ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, spaceCode, 0, 0, QStringLiteral(" "));
                e.setTimestamp(xKey(druk, spaceCode, quint32(stempel), gestuurd));
                QCoreApplication::sendEvent(knop, &e);
            }
        } else {
            const quint32 kopie = xButton(true, quint32(stempel), gestuurd);
            xButton(false, quint32(stempel), gestuurd);
            klik(kopie);
        }
        QCoreApplication::processEvents();
    }
};

// The window system's counter: milliseconds since it started, in 32 bits.
constexpr qint64 rond = qint64(1) << 32;

} // namespace

constexpr qint64 geen = std::numeric_limits<qint64>::min(); // a press without a stamp
constexpr qint64 uur = 3'600'000;

class TestInput : public QObject {
    Q_OBJECT
private slots:
    // Steps of (ms that pass here, the window system's stamp of a press then), the stamps
    // counted from the first press's: when each press was made, and the clock after it,
    // counted from the first press (the program's own clock).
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
            << QList<qint64>{0, 0, 100, 100 - uur, 200, 300 - uur} << QList<qint64>{0, 100, 300} << QList<qint64>{0, 100, 300};
        QTest::newRow("a stamp of another clock, an hour ahead, counts as made when handled")
            << QList<qint64>{0, 0, 100, uur} << QList<qint64>{0, 100} << QList<qint64>{0, 100};
        QTest::newRow("the first press handled 70 s late: the presses after it set the clock right")
            << QList<qint64>{0, 0, 100, 70'100, 300, 70'200} << QList<qint64>{0, 100, 200} << QList<qint64>{0, 100, 400};
        QTest::newRow("a press handled 70 s late moves nothing")
            << QList<qint64>{0, 0, 70'000, 100, 100, 70'050} << QList<qint64>{0, 100, 70'050} << QList<qint64>{0, 70'000, 70'100};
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
        const qint64 begin = InputClock::now();
        const qint64 teller = InputClock::stampFor(begin); // the window system's counter then
        for (int i = 0; i < stappen.size() / 2; ++i) {
            InputClock::advance(stappen[2 * i]);
            const qint64 stempel = stappen[2 * i + 1];
            QCOMPARE(press(w, stempel == geen ? 0 : teller + stempel) - begin, gemaakt[i]);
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

    // A press is judged by when it was made, not by when a busy program gets to it: after
    // the button was painted the program is busy; handled 700 ms after the paint, a press
    // made 100 ms after it is too early, one made 650 ms after it presses the button.
    void aPressIsJudgedByWhenItWasMade_data()
    {
        QTest::addColumn<int>("gemaakt"); // ms after the paint
        QTest::addColumn<int>("gedrukt");
        QTest::newRow("made 100 ms after the paint") << 100 << 0;
        QTest::newRow("made 650 ms after the paint") << 650 << 1;
    }
    void aPressIsJudgedByWhenItWasMade()
    {
        QFETCH(int, gemaakt);
        QFETCH(int, gedrukt);
        TestEnv env;
        Plek plek;
        plek.juist->hide();
        plek.juist->show();
        plek.juist->repaint(); // the button appears
        // The window system's counter then: a stamp of its own, never the 0 of an input without
        // one, even where the program's clock has only just started.
        const qint64 teller = 5'000'000;
        plek.klik(teller); // a click at once, too early: the clock learns the stamps
        QCoreApplication::processEvents();
        QCOMPARE(plek.juistGedrukt, 0);
        passTime(700);
        plek.klik(teller + gemaakt);
        QCoreApplication::processEvents();
        QCOMPARE(plek.juistGedrukt, gedrukt);
    }

    // The window system's clock starts again (its counter wraps) while a button stands:
    // the button goes on taking the child's presses, one made before and three after.
    void aButtonShownBeforeTheClockStartsAgain()
    {
        TestEnv env;
        Plek plek;
        qint64 teller = rond - 15'000; // 15 s before the counter wraps
        plek.klik(teller);             // an input before, handled at once
        QCoreApplication::processEvents();
        plek.juist->hide();
        plek.volgende->show();
        plek.volgende->repaint();
        for (int i = 1; i <= 4; ++i) {
            passTime(10'000);
            teller = (teller + 10'000) % rond;
            plek.klik(teller);
            QCoreApplication::processEvents();
            QCOMPARE(plek.volgendeGedrukt, i);
        }
    }

    // Return tapped twice, 300 ms apart, each release with its press's own stamp (a tool that
    // types for the child may send both in one millisecond): two presses.
    void quickTapsPressEachTime()
    {
        TestEnv env;
        watchInput();
        QPushButton knop(QStringLiteral("Volgende"));
        knop.setAutoDefault(true); // Return presses it
        int gedrukt = 0;
        QObject::connect(&knop, &QPushButton::clicked, [&] { ++gedrukt; });
        for (int tik = 0; tik < 2; ++tik) {
            passTime(300);
            const quint64 stempel = quint64(InputClock::stampFor(InputClock::now()));
            for (QEvent::Type soort : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(soort, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
                e.setTimestamp(stempel);
                QCoreApplication::sendEvent(&knop, &e);
            }
        }
        QCOMPARE(gedrukt, 2);
    }

    // Who tells which press is a repeat on X: the server, where it has its keyboard extension
    // and repeats a held key as presses alone; else the guess. Nothing is asked of an
    // extension that the server lacks (the request would end the connection).
    void whoTellsTheRepeats_data()
    {
        QTest::addColumn<bool>("heeft");
        QTest::addColumn<bool>("alleenDrukken");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QStringList>("gevraagd");
        QTest::newRow("no keyboard extension") << false << true << false << QStringList{"present"};
        QTest::newRow("repeats with releases") << true << false << false << QStringList{"present", "presses alone"};
        QTest::newRow("the server tells") << true << true << true << QStringList{"present", "presses alone"};
    }
    void whoTellsTheRepeats()
    {
        QFETCH(bool, heeft);
        QFETCH(bool, alleenDrukken);
        QFETCH(bool, server);
        QFETCH(QStringList, gevraagd);
        TestEnv env;
        FakeKeyboard x;
        x.has = heeft;
        x.pressesAlone = alleenDrukken;
        QCOMPARE(judgeRepeatsBy(x) == RepeatsTold::ByServer, server);
        QCOMPARE(x.asked, gevraagd);
    }

    // Return on a button, as the X server tells it and Qt hands it on. The server sends a
    // release to the window with the focus: while the focus stays in the program, a press of a
    // key whose release did not come is a repeat, however late; when the focus comes back
    // from elsewhere, the server tells whether the key is still down. Steps: ms that pass, then
    // what comes: a press or release of the X server with Qt's copy at once ("druk", "los"),
    // or with Qt's copies later ("X-druk", "X-los", "... x<n>": n times, the time before each;
    // "kopie <a>[-<b>]": of the a-th (to b-th) key of the X server), a press or release that
    // another program sent, the server's mark on it, with the server's time or 0 ("gestuurd",
    // "gestuurd-los", "... 0"), the X server's counter set ("teller <n>"), the focus back in the
    // window after it was elsewhere, Return down or not ("terug", "terug ingedrukt"; "terug
    // gevraagd ...": the window was made where the server tells no keys after its focus,
    // "terug stil ...": the server no longer tells them; so the server is asked, once for each
    // of those), a focus or the keys down, Return down or all up, that another program sent
    // ("gestuurd-terug", "gestuurd-toetsen", "gestuurd-toetsen ingedrukt"). How often the
    // button was pressed.
    void theServersRepeat_data()
    {
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<int>("gedrukt");
        QTest::newRow("held, the first repeat 100 ms late") << QStringList{"0 druk", "760 druk", "40 druk", "40 druk", "200 los"} << 1;
        QTest::newRow("held, one repeat 300 ms late (a stalled server)")
            << QStringList{"0 druk", "660 druk", "40 druk", "300 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("held, one repeat 2.5 s late, the focus never away")
            << QStringList{"0 druk", "660 druk", "40 druk", "2500 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("held while the counter wraps") << QStringList{"0 teller 4294967000", "0 druk", "700 druk", "40 druk"} << 1;
        QTest::newRow("the release lost, pressed 900 ms later") << QStringList{"0 druk", "100 terug", "800 druk"} << 2;
        QTest::newRow("held while the focus was away 1.5 s, still down when it comes back")
            << QStringList{"0 druk", "1500 terug ingedrukt", "40 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("let go of while the focus was away 1.5 s: the next Return presses")
            << QStringList{"0 druk", "1500 terug", "100 druk"} << 2;
        QTest::newRow("pressed while the focus was away, still down when it comes back: its repeats press nothing")
            << QStringList{"1500 terug ingedrukt", "40 druk", "40 druk", "100 los", "300 druk"} << 1;
        QTest::newRow("the focus back where the keys are asked, let go of") << QStringList{"0 druk", "1500 terug gevraagd", "100 druk"} << 2;
        QTest::newRow("the focus back where the keys are asked, still down")
            << QStringList{"0 druk", "1500 terug gevraagd ingedrukt", "40 druk"} << 1;
        QTest::newRow("the focus back, the keys no longer told after it: asked") << QStringList{"0 druk", "1500 terug stil", "100 druk"} << 2;
        QTest::newRow("the keys no longer told after the focus: asked that once, told again from then on")
            << QStringList{"0 druk", "1500 terug stil", "100 druk", "1500 terug ingedrukt", "40 druk"} << 2;
        QTest::newRow("40 repeats queued before Qt's copies")
            << QStringList{"0 X-druk", "660 X-druk", "40 X-druk x39", "100 X-los", "0 kopie 1-42"} << 1;
        QTest::newRow("300 repeats queued before Qt's copies")
            << QStringList{"0 X-druk", "660 X-druk", "40 X-druk x299", "100 X-los", "0 kopie 1-302"} << 1;
        QTest::newRow("another program's press, time 0, while Return is held") << QStringList{"0 druk", "100 gestuurd 0"} << 2;
        QTest::newRow("another program's release, time 0, between the repeats")
            << QStringList{"0 druk", "660 druk", "20 gestuurd-los 0", "20 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("another program's press with the server's time, then the child's") << QStringList{"0 gestuurd", "100 druk", "100 los"} << 2;
        QTest::newRow("another program's release with the server's time between the repeats")
            << QStringList{"0 druk", "660 druk", "20 gestuurd-los", "20 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("another program's focus between the repeats asks for no keys")
            << QStringList{"0 druk", "660 druk", "20 gestuurd-terug", "20 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("another program's keys with Return down after its release: the next Return presses")
            << QStringList{"0 druk", "100 los", "100 gestuurd-toetsen ingedrukt", "100 druk", "100 los"} << 2;
        QTest::newRow("another program's keys all up between the repeats")
            << QStringList{"0 druk", "660 druk", "20 gestuurd-toetsen", "20 druk", "40 druk", "100 los"} << 1;
        QTest::newRow("another program's keys right after the focus are not the server's: asked")
            << QStringList{"0 druk", "1500 terug stil", "0 gestuurd-toetsen ingedrukt", "100 druk"} << 2;
        QTest::newRow("Qt's release after the X server's next press (the usual order)")
            << QStringList{"0 X-druk", "100 X-los", "200 X-druk", "100 X-los", "0 kopie 1", "0 kopie 2", "0 kopie 3", "0 kopie 4"} << 2;
    }
    void theServersRepeat()
    {
        QFETCH(QStringList, stappen);
        QFETCH(int, gedrukt);
        TestEnv env;
        const qsizetype gevraagd = stappen.filter(QRegularExpression("gevraagd|stil")).size();
        env.keyboard().tellsOnFocus = !stappen.join(' ').contains("gevraagd");
        QPushButton knop(QStringLiteral("Volgende"));
        knop.setAutoDefault(true); // Return presses it
        knop.show();
        int keer = 0;
        QObject::connect(&knop, &QPushButton::clicked, [&] { ++keer; });
        constexpr quint32 returnCode = 36;
        quint32 teller = 5'000'000;
        std::vector<std::pair<bool, quint32>> xToetsen; // press, stamp
        const auto kopie = [&](bool druk, quint32 stempel) {
            QKeyEvent e(druk ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, returnCode, 0, 0, QStringLiteral("\r"));
            e.setTimestamp(stempel);
            QCoreApplication::sendEvent(&knop, &e);
        };
        const auto xToets = [&](bool druk, quint32 stempel, bool gestuurd = false) {
            const quint32 kopieStempel = xKey(druk, returnCode, stempel, gestuurd);
            xToetsen.emplace_back(druk, kopieStempel);
            return kopieStempel;
        };
        for (const QString& stap : stappen) {
            QStringList deel = stap.split(' ');
            const int keren = deel.last().startsWith('x') ? deel.takeLast().mid(1).toInt() : 1;
            const QString wat = deel.mid(1).join(' ');
            for (int i = 0; i < keren; ++i) {
                passTime(deel[0].toInt());
                teller += quint32(deel[0].toInt());
                if (wat == "druk" || wat == "los") {
                    kopie(wat == "druk", xToets(wat == "druk", teller));
                } else if (wat == "X-druk" || wat == "X-los") {
                    xToets(wat == "X-druk", teller);
                } else if (deel[1] == "kopie") {
                    const QStringList van = deel[2].split('-');
                    for (int n = van.first().toInt(); n <= van.last().toInt(); ++n)
                        kopie(xToetsen.at(n - 1).first, xToetsen.at(n - 1).second);
                } else if (deel[1] == "gestuurd" || deel[1] == "gestuurd-los") {
                    const quint32 stempel = deel.value(2) == "0" ? 0 : teller;
                    kopie(deel[1] == "gestuurd", xToets(deel[1] == "gestuurd", stempel, true));
                } else if (deel[1] == "gestuurd-terug") {
                    xFocusIn(&knop, true);
                } else if (deel[1] == "gestuurd-toetsen") {
                    KeysDown toetsen;
                    toetsen.set(returnCode, deel.contains("ingedrukt"));
                    xKeysDown(toetsen, true);
                } else if (deel[1] == "teller") {
                    teller = deel[2].toUInt();
                } else if (deel[1] == "terug") {
                    if (deel.contains("stil"))
                        env.keyboard().followed.clear();
                    env.keyboard().down.set(returnCode, deel.contains("ingedrukt"));
                    env.keyboard().focusTo(&knop);
                } else {
                    QFAIL(qPrintable(stap));
                }
            }
        }
        QCOMPARE(keer, gedrukt);
        QCOMPARE(env.keyboard().asked.count("keys down"), gevraagd);
    }

    // A button that no frame draws (its window paints nothing) counts as appeared ten seconds
    // after it was shown: a press then takes it, as any press after a button appeared.
    void aButtonNeverPainted()
    {
        TestEnv env;
        Plek plek;
        plek.venster.setUpdatesEnabled(false);
        plek.juist->hide();
        plek.volgende->show();
        QCoreApplication::processEvents();
        passTime(unseenFor - 100);
        plek.klik(InputClock::stampFor(InputClock::now()));
        QCoreApplication::processEvents();
        QCOMPARE(plek.volgendeGedrukt, 0); // not seen yet
        passTime(100);
        auto* nietGezien = plek.volgende->findChild<FormTimer*>(QStringLiteral("TimerNietGezien"));
        QVERIFY(nietGezien);
        nietGezien->fire(); // it appeared now
        passTime(500);
        plek.klik(InputClock::stampFor(InputClock::now()));
        QCoreApplication::processEvents();
        QCOMPARE(plek.volgendeGedrukt, 1);
    }

    // Another program's key or click (the X server marks it as sent) carries no time, whatever
    // time it was sent with: on "&Juist ?", shown a second before, it acts once, as an input
    // made when it is handled, and the clock stays where the child's inputs put it, so that
    // the child's own press on "Volgende", made a second after that appeared, acts too.
    void anotherProgramsInputCarriesNoTime_data()
    {
        QTest::addColumn<bool>("toets"); // Space, else a click
        QTest::addColumn<qint64>("tijd"); // its time, against the server's counter
        for (const bool toets : {true, false}) {
            const char* wat = toets ? "Space" : "a click";
            QTest::addRow("%s with the server's time", wat) << toets << qint64(0);
            QTest::addRow("%s 5 s ahead", wat) << toets << qint64(5'000);
            QTest::addRow("%s 60 s ahead", wat) << toets << qint64(60'000);
            QTest::addRow("%s two minutes old", wat) << toets << qint64(-120'000);
        }
    }
    void anotherProgramsInputCarriesNoTime()
    {
        QFETCH(bool, toets);
        QFETCH(qint64, tijd);
        TestEnv env;
        Plek plek;
        qint64 teller = 5'000'000; // the window system's counter now
        QKeyEvent kind(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        kind.setTimestamp(quint64(teller)); // the child typed, handled at once
        QCoreApplication::sendEvent(&plek.venster, &kind);
        passTime(1000);
        teller += 1000;
        plek.xDruk(plek.juist, toets, teller + tijd, true);
        QCOMPARE(plek.juistGedrukt, 1);
        QCOMPARE(InputClock::stampFor(InputClock::now()), teller);
        passTime(1000);
        teller += 1000;
        plek.xDruk(plek.volgende, toets, teller, false);
        QCOMPARE(plek.volgendeGedrukt, 1);
    }

    // One stamp five minutes ahead of the window system's others (a stamp of another clock;
    // another program's input carries none) moves the clock for a while only: once the child
    // has gone on for a few minutes, a press made 1.5 s after "&Juist ?" appeared presses it.
    void aStampAheadIsForgotten()
    {
        TestEnv env;
        Plek plek;
        qint64 teller = 5'000'000; // the window system's counter now
        plek.klik(teller);         // an input, handled at once
        QCoreApplication::processEvents();
        QKeyEvent voor(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        voor.setTimestamp(quint64(teller + 5 * 60'000));
        QCoreApplication::sendEvent(&plek.venster, &voor);
        for (int i = 0; i < 15; ++i) { // the child goes on: a key every ten seconds
            passTime(10'000);
            teller += 10'000;
            QKeyEvent toets(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            toets.setTimestamp(quint64(teller));
            QCoreApplication::sendEvent(&plek.venster, &toets);
        }
        plek.juist->hide();
        plek.juist->show();
        plek.juist->repaint(); // "&Juist ?" appears
        passTime(1500);
        plek.klik(teller + 1500);
        QCoreApplication::processEvents();
        QCOMPARE(plek.juistGedrukt, 1);
    }

    // One input handled a minute late (a computer that swaps) leaves the rule as it was: a
    // double click on "&Juist ?" after it, both presses waiting while the program is busy,
    // presses "&Juist ?" once and never "Volgende".
    void aDoubleClickAfterAnInputHandledLate()
    {
        TestEnv env;
        Plek plek;
        plek.bezig = 600;
        const qint64 teller = 5'000'000; // the window system's counter now
        QKeyEvent laat(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        laat.setTimestamp(quint64(teller - 70'000)); // made 70 s before it is handled
        QCoreApplication::sendEvent(&plek.venster, &laat);
        plek.juist->hide();
        plek.juist->show();
        plek.juist->repaint(); // "&Juist ?" appears
        passTime(1000);        // the child looks at it
        const qint64 t = teller + 1000;
        plek.klik(t);
        plek.klik(t + 100);
        QCoreApplication::processEvents();
        QCOMPARE(plek.juistGedrukt, 1);
        QCOMPARE(plek.volgendeGedrukt, 0);
    }
};

QTEST_MAIN(TestInput)
#include "tst_input.moc"
