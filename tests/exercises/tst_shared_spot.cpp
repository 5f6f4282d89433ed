// The shared spot of "Starten !", "&Juist ?" and "&Nog eens" as a child meets it with the
// mouse and the keyboard, on a level of each kind: a typed answer (the sheets), the digit
// pad (the counting machine) and the board (the hundred square). The keyboard focus goes
// to the button that takes the spot, and a double click never presses the button that
// appears under the pointer, there or anywhere else (the worksheet maker), nor moves the
// focus. The clicks and the waits run on the scripted input clock.
#include "kwabohulp.h"
#include "oefenhulp.h"
#include "telhulp.h"

#include "exercises/counting_machine/frmKwabo2b.h"
#include "exercises/sheets/frmKwabo3.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "frame/frmScore.h"
#include "frame/teksten.h"
#include "generator/frmGenerator.h"
#include "platform/input.h"

#include <QApplication>
#include <QStyleHints>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The system's double-click interval for one test.
struct DubbelklikTijd {
    int vroeger;
    explicit DubbelklikTijd(int ms) : vroeger(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    ~DubbelklikTijd() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(vroeger); }
};

// A click with the mouse where the control stands, now by the input clock: the window
// finds the control under the pointer, which takes the focus as a button does.
void muisklik(Form& f, const QString& name, int index = -1)
{
    QWidget* w = f.control(name, index);
    QVERIFY2(w && w->isVisible(), qPrintable(name));
    clickNow(w);
}

// A click with the mouse at a point of the control (fractions of its width and height).
void muisklikOp(Form& f, const QString& name, double x, double y)
{
    QWidget* w = f.control(name);
    clickNow(w, QPoint(int(w->width() * x), int(w->height() * y)));
}

// A second click on the same place a tenth of a second after the first, as in a double click.
void nogEensOpDezelfdePlek(Form& f, const QString& name)
{
    passTime(100);
    muisklik(f, name);
}

// The level shown and its window active, as on a desktop.
template <class F> F& actief(F& f)
{
    if (!QTest::qWaitForWindowActive(f.window()))
        qFatal("the level's window never became active");
    return f;
}

// The child waits a little longer than the double-click interval (on the input clock,
// which stands still unless a test lets time pass).
void wachtDubbelklik() { childWaits(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 30); }

QString focus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString("(none)");
}

// Real message boxes, each closed with its button as soon as it stands open.
struct EchteBoxen {
    QStringList teksten;
    QTimer sluiter;
    EchteBoxen()
    {
        installMessageBoxes(std::make_unique<QtMessageBoxes>());
        QObject::connect(&sluiter, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                teksten << box->findChild<QLabel*>("boxText")->text();
                box->findChild<QPushButton*>()->click();
            }
        });
        sluiter.start(20);
    }
};

// A key on the keyboard as the window system gives it to the control with the focus: made
// now by the input clock, and without a repeat flag (not every window system sets one).
void toets(QEvent::Type soort, Qt::Key toets)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    const QString tekst = toets == Qt::Key_Return ? QStringLiteral("\r") : toets == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const ulong stempel = ulong(InputClock::stampFor(InputClock::now()));
    if (soort == QEvent::KeyPress && qt_sendShortcutOverrideEvent(w, stempel, toets, Qt::NoModifier, tekst))
        return;
    QKeyEvent e(soort, toets, Qt::NoModifier, tekst);
    e.setTimestamp(stempel);
    QApplication::sendEvent(w, &e);
}

// A key as the X window system tells it, made now by the input clock: first to the program
// itself, then, as Qt hands it on, to the control `naar` (nullptr: Qt passes it over, as a
// key meant for a window that a message box blocks); the copy that Qt hands on without its
// stamp when `zonderStempel` (as the accessibility bridge re-sends a key). Without a repeat
// flag.
void xToets(QWidget* naar, QEvent::Type soort, Qt::Key toets, bool zonderStempel = false)
{
    const quint32 code = toets == Qt::Key_Space ? 65 : 36; // the X key codes of Space and Return
    const quint32 stempel = quint32(InputClock::stampFor(InputClock::now()));
    xKey(soort == QEvent::KeyPress, code, stempel);
    if (!naar)
        return;
    QKeyEvent e(soort, toets, Qt::NoModifier, code, 0, 0, toets == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral(" "));
    e.setTimestamp(zonderStempel ? 0 : stempel);
    QApplication::sendEvent(naar, &e);
}

// The control with the focus in the open message box.
QWidget* focusInBox() { return QApplication::activeModalWidget()->focusWidget(); }

// The text of the message box that stands open, or "(none)".
QString openBox()
{
    QWidget* box = QApplication::activeModalWidget();
    return box && box->isVisible() ? box->findChild<QLabel*>("boxText")->text() : QString("(none)");
}

// The button of the open message box with caption `tekst`.
QPushButton* boxKnop(const QString& tekst)
{
    for (QPushButton* b : QApplication::activeModalWidget()->findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    qFatal("no button %s", qPrintable(tekst));
}

} // namespace

class TestSharedSpot : public QObject {
    Q_OBJECT
private slots:
    // A typed answer: "Starten !" and "Volgende" put the focus in the answer box (the
    // machinery sends it there); a check that decides the exercise, right or wrong, gives
    // it to "Volgende".
    void focusOnTheTypedAnswerLevel()
    {
        TestEnv env;
        DubbelklikTijd geen(0); // clicks follow each other at once here
        frmKwabo3b& f = actief(toonNieuw<frmKwabo3b>());
        click(f, "cmdPlus");
        for (const QString antwoord : {"42", "41"}) {
            scriptOptelling(env.random(), 20, 22);
            muisklik(f, "cmdGenereer");
            QCOMPARE(focus(), QString("txtResultaat"));
            QTest::keyClicks(f.control("txtResultaat"), antwoord);
            muisklik(f, "cmdControle");
            QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
            QCOMPARE(focus(), QString("cmdGenereer"));
        }
    }

    // With real boxes the focus leaves for the box and comes back: after a wrong answer
    // it comes back to "Volgende", never to the music button.
    void focusAfterARealBox()
    {
        TestEnv env;
        DubbelklikTijd geen(0); // clicks follow each other at once here
        EchteBoxen boxen;
        frmKwabo3& f = actief(toonVast<frmKwabo3>());
        click(f, "cmdPlus");
        scriptOptelling(env.random(), 20, 22);
        muisklik(f, "cmdGenereer");
        QTest::keyClicks(f.control("txtResultaat"), "41");
        muisklik(f, "cmdControle");
        QCOMPARE(boxen.teksten.size(), 1);
        f.window()->activateWindow(); // the window manager gives the screen back its turn
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QCOMPARE(focus(), QString("cmdGenereer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"}); // "Volgende" was pressed
        installMessageBoxes(std::make_unique<ScriptedMessageBoxes>());
    }

    // The digit pad: no answer box, so "Starten !" hands the focus to "&Juist ?", a
    // decided check to "Volgende", the end of the series to "&Nog eens"; Enter goes on
    // from each of them.
    void focusOnTheDigitPadLevel()
    {
        TestEnv env;
        DubbelklikTijd geen(0); // clicks follow each other at once here
        frmKwabo2b& f = actief(toonNieuw<frmKwabo2b>());
        click(f, "cmdPlus");
        scriptOptelling(env.random(), 20, 22);
        muisklik(f, "cmdGenereer");
        QCOMPARE(focus(), QString("cmdControle"));
        muisklik(f, "cmdCijfer", 4);
        muisklik(f, "cmdCijfer", 2);
        QCOMPARE(f.text("lblResultaat"), QString("42"));
        muisklik(f, "cmdControle");
        QCOMPARE(gezicht(f), QString("goed"));
        QCOMPARE(focus(), QString("cmdGenereer"));
        for (int oefening = 2; oefening <= 10; ++oefening) {
            scriptOptelling(env.random(), 20, 22);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Volgende"
            QCOMPARE(focus(), QString("cmdControle"));
            tikCijfers(f, "41");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "&Juist ?": wrong
            QCOMPARE(gezicht(f), QString("fout"));
            QCOMPARE(focus(), QString("cmdGenereer"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(env.boxes().last().text, QString("Deze oefeningenreeks is ten einde."));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QCOMPARE(focus(), QString("cmdNogEens"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(focus(), QString("cmdGenereer"));
    }

    // The board: after "Starten !" the focus is on "&Juist ?", not in the range box with
    // its text selected, where one key would replace the range.
    void focusOnTheBoardLevel()
    {
        TestEnv env;
        DubbelklikTijd geen(0); // clicks follow each other at once here
        Form& f = actief(toonKwabo("a"));
        QCOMPARE(focus(), QString("cmdGenereer"));
        env.random().script.push_back(rVoorGetal(7, 10));
        muisklik(f, "cmdGenereer");
        QCOMPARE(focus(), QString("cmdControle"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(f.text("txtMaximum"), QString("10"));
        muisklik(f, knop(7));
        muisklik(f, "cmdControle");
        QCOMPARE(gezicht(f), QString("goed"));
        QCOMPARE(focus(), QString("cmdGenereer"));
    }

    // The press a double click makes on the button that appears under the pointer is
    // ignored, and so is the focus it would take: the digits typed next land in the answer
    // box, and the check finds them.
    void doubleClickLeavesTheFocus_data()
    {
        QTest::addColumn<bool>("volgende"); // on "Volgende" after a check, else on "Starten !"
        QTest::newRow("Starten !") << false;
        QTest::newRow("Volgende") << true;
    }
    void doubleClickLeavesTheFocus()
    {
        QFETCH(bool, volgende);
        TestEnv env;
        DubbelklikTijd tijd(300);
        frmKwabo3& f = actief(toonVast<frmKwabo3>());
        click(f, "cmdPlus");
        if (volgende) {
            scriptOptelling(env.random(), 20, 22);
            click(f, "cmdGenereer");
            typeInto(f, "txtResultaat", "42");
            click(f, "cmdControle");
        }
        wachtDubbelklik();
        scriptOptelling(env.random(), 5, 7);
        muisklik(f, "cmdGenereer");
        nogEensOpDezelfdePlek(f, "cmdControle");
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"});
        QCOMPARE(focus(), QString("txtResultaat"));
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QCOMPARE(f.text("txtResultaat"), QString("12"));
        wachtDubbelklik();
        muisklik(f, "cmdControle");
        QCOMPARE(gezicht(f), QString("goed"));
        QVERIFY(env.boxes().shown.empty()); // never "Je moet nog een oplossing geven."
    }

    // The worksheet maker: "Afdrukken oefeningen" and "Nieuwe reeks" appear where "Maak 10
    // oefeningen" stood, each under one half of it. A double click on either half makes the
    // sheet once and presses neither; the focus stays where the first click put it.
    void doubleClickOnTheWorksheetMaker_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("left half, over the print button") << 0.2;
        QTest::newRow("right half, over Nieuwe reeks") << 0.8;
    }
    void doubleClickOnTheWorksheetMaker()
    {
        QFETCH(double, x);
        TestEnv env;
        DubbelklikTijd tijd(300);
        Screens::get<frmStart>().load(); // the maker notes the sheet's size there
        frmGenerator& g = actief(toonVast<frmGenerator>());
        click(g, "cmdPlus");
        wachtDubbelklik();
        muisklikOp(g, "cmdGenereerA", x, 0.5);
        const QString naEersteKlik = focus();
        QCOMPARE(zichtbaar(g, {"cmdGenereerA", "cmdPrint", "cmdNogEens"}), (QStringList{"cmdPrint", "cmdNogEens"}));
        const QString eersteRij = g.text("txtWaardeA1", 0);
        QVERIFY(!eersteRij.isEmpty());
        muisklikOp(g, "cmdGenereerA", x, 0.5);
        QCOMPARE(zichtbaar(g, {"cmdGenereerA", "cmdPrint", "cmdNogEens"}), (QStringList{"cmdPrint", "cmdNogEens"}));
        QCOMPARE(g.text("txtWaardeA1", 0), eersteRij); // not erased by "Nieuwe reeks"
        QVERIFY(g.isShown());                          // no print dialog in its place
        QVERIFY(env.printer().jobs.empty());
        QCOMPARE(focus(), naEersteKlik);
    }

    // A double click on "Starten !" does not press the "&Juist ?" that appears under the
    // pointer; a double click on "&Juist ?" does not press "Volgende", so the face stays.
    // A click after the double-click interval is a click again.
    void doubleClicks_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("typed answer") << "typed";
        QTest::newRow("digit pad") << "pad";
        QTest::newRow("board") << "board";
    }
    void doubleClicks()
    {
        QFETCH(QString, soort);
        TestEnv env;
        DubbelklikTijd tijd(300);
        Form* f = nullptr;
        if (soort == "typed")
            f = &toonNieuw<frmKwabo3>();
        else if (soort == "pad")
            f = &toonNieuw<frmKwabo2b>();
        else
            f = &toonKwabo("a");
        actief(*f);
        if (soort == "board") {
            f->ctl<QAbstractButton>("chkPoging")->click();
            env.random().script.push_back(rVoorGetal(7, 10));
        } else {
            click(*f, "cmdPlus");
            f->ctl<QAbstractButton>("chkPoging")->click();
            scriptOptelling(env.random(), 20, 22);
        }
        wachtDubbelklik(); // the screen has just appeared

        muisklik(*f, "cmdGenereer");
        nogEensOpDezelfdePlek(*f, "cmdControle");
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdControle"});
        QVERIFY(env.boxes().shown.empty()); // no "Je moet nog een oplossing geven."
        QCOMPARE(f->text("txtPoging"), QString("0")); // the first attempt is not spent

        // The answer 42 (the board: button 7), checked with a double click.
        if (soort == "typed")
            typeInto(*f, "txtResultaat", "42");
        else if (soort == "pad")
            tikCijfers(*f, "42");
        else
            click(*f, knop(7));
        wachtDubbelklik();
        muisklik(*f, "cmdControle");
        nogEensOpDezelfdePlek(*f, "cmdGenereer");
        QCOMPARE(gezicht(*f), QString("goed"));
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdGenereer"});
        QVERIFY(env.boxes().shown.empty());

        // Keys are presses too: Enter at once after the check is ignored, later it counts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdGenereer"});
        wachtDubbelklik();
        muisklik(*f, "cmdGenereer");
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdControle"});
        QCOMPARE(gezicht(*f), QString());
    }

    // A key held down presses a button once. Return held two seconds on "&Juist ?" (a
    // press, the window system's repeats, one release) checks the answer; "Volgende", which
    // takes the spot, is not pressed, so the face stays, nor, on the board, the next
    // exercise's "&Juist ?" with nothing chosen, also when the X server stands still a while
    // during the hold (its next repeat comes late). Where the window system tells no repeat
    // (Qt alone), they are guessed: it may send each repeat as a release and a press with one
    // stamp, and where the release never came, a press two seconds later is a press again. On
    // X, a release that went to another window (the focus was away) is told by the server as
    // the focus comes back: the key is up, the next press is a press. Qt's copies of the X
    // server's repeats are repeats, also without a stamp.
    void aHeldKeyPressesOnce_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("paren");      // each repeat a release and a press
        QTest::addColumn<bool>("losgelaten"); // the release comes
        QTest::addColumn<QString>("weg");     // Qt alone; the X server, then Qt's copy with or without its stamp
        QTest::addColumn<int>("stil");        // ms that the window system stands still during the hold
        QTest::newRow("digit pad") << "pad" << false << true << "Qt" << 0;
        QTest::newRow("board") << "board" << false << true << "Qt" << 0;
        QTest::newRow("digit pad, repeats as a release and a press") << "pad" << true << true << "Qt" << 0;
        QTest::newRow("digit pad, the release lost") << "pad" << false << false << "Qt" << 0;
        QTest::newRow("digit pad, X repeats at its interval, the release lost") << "pad" << false << false << "X" << 0;
        QTest::newRow("digit pad, X repeats, Qt's copies without a stamp") << "pad" << false << true << "X zonder stempel" << 0;
        QTest::newRow("digit pad, the X server stands still 300 ms") << "pad" << false << true << "X" << 300;
        QTest::newRow("board, the X server stands still 1 s") << "board" << false << true << "X" << 1000;
    }
    void aHeldKeyPressesOnce()
    {
        QFETCH(QString, soort);
        QFETCH(bool, paren);
        QFETCH(bool, losgelaten);
        QFETCH(QString, weg);
        QFETCH(int, stil);
        TestEnv env;
        DubbelklikTijd tijd(400);
        if (weg == "Qt")
            env.guessRepeats();
        const auto druk = [&](QEvent::Type soort, bool herhaling) {
            if (weg == "Qt")
                toets(soort, Qt::Key_Return);
            else
                xToets(QApplication::focusWidget(), soort, Qt::Key_Return, herhaling && weg == "X zonder stempel");
        };
        Form* f = nullptr;
        if (soort == "pad") {
            f = &actief(toonNieuw<frmKwabo2b>());
            click(*f, "cmdPlus");
            scriptOptelling(env.random(), 20, 22);
        } else {
            f = &actief(toonKwabo("a"));
            env.random().script.push_back(rVoorGetal(7, 10));
        }
        wachtDubbelklik();
        muisklik(*f, "cmdGenereer");
        if (soort == "pad")
            tikCijfers(*f, "42");
        else
            click(*f, knop(7));
        wachtDubbelklik();
        QCOMPARE(focus(), QString("cmdControle"));
        druk(QEvent::KeyPress, false);
        childWaits(500); // the delay before the keyboard repeats
        for (int herhaling = 0; herhaling < 50; ++herhaling) {
            if (paren)
                druk(QEvent::KeyRelease, true);
            druk(QEvent::KeyPress, true);
            childWaits(herhaling == 20 ? stil + 30 : 30);
        }
        if (losgelaten)
            druk(QEvent::KeyRelease, false);
        else if (weg != "Qt")
            env.keyboard().focusTo(f->window()); // the focus was away: the server tells the key is up
        QCOMPARE(gezicht(*f), QString("goed"));
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdGenereer"});
        QCOMPARE(focus(), QString("cmdGenereer"));
        QVERIFY(env.boxes().shown.empty()); // never "Je moet nog een oplossing geven."
        childWaits(losgelaten ? 200 : weg == "Qt" ? 2500 : 1000);
        druk(QEvent::KeyPress, false); // pressed again, it goes on
        druk(QEvent::KeyRelease, false);
        QCOMPARE(zichtbaar(*f, plek), QStringList{"cmdControle"});
    }

    // Return on "&Juist ?" with a wrong answer opens a box; the release of that Return goes
    // to the screen, which the box blocks, and Qt passes it over. Return on the box's "OK" a
    // second later closes the box, and Return on "Volgende" a second after that goes on: each
    // is a press of its own, not a repeat of the one before. The box is gone before the
    // release of its Return comes: the X server tells it to the program, or, where the window
    // manager has the focus meanwhile, to no window of the program at all; where the X server
    // tells the keys down as the focus comes back, Return on "Volgende" then goes on, whenever
    // it comes. Return held on "OK" until the focus is back (a slow window manager): its
    // repeats press nothing, and the next Return goes on.
    void anEnterAfterABox_data()
    {
        QTest::addColumn<bool>("xkb");         // the X server tells the keys down
        QTest::addColumn<bool>("losNaOK");     // the release of the Return on "OK" reaches the program
        QTest::addColumn<int>("naarVolgende"); // ms from the Return on "OK" to the one on "Volgende"
        QTest::addColumn<bool>("vast");        // Return held on "OK" until the focus is back
        QTest::newRow("the release told by the X server alone") << false << true << 1000 << false;
        QTest::newRow("no release, Volgende 1.0 s later") << true << false << 1000 << false;
        QTest::newRow("no release, Volgende 1.8 s later") << true << false << 1800 << false;
        QTest::newRow("Return held on OK until the focus is back 1.5 s later") << true << false << 2500 << true;
    }
    void anEnterAfterABox()
    {
        QFETCH(bool, xkb);
        QFETCH(bool, losNaOK);
        QFETCH(int, naarVolgende);
        QFETCH(bool, vast);
        TestEnv env;
        DubbelklikTijd tijd(400);
        if (!xkb)
            env.guessRepeats();
        installMessageBoxes(std::make_unique<QtMessageBoxes>());
        frmKwabo3& f = actief(toonVast<frmKwabo3>());
        click(f, "cmdPlus");
        scriptOptelling(env.random(), 20, 22);
        wachtDubbelklik();
        muisklik(f, "cmdGenereer");
        QTest::keyClicks(f.control("txtResultaat"), "41");
        f.control("cmdControle")->setFocus();
        wachtDubbelklik();
        QString naOK;
        QTimer kind;
        QObject::connect(&kind, &QTimer::timeout, [&] {
            if (openBox() == "(none)")
                return;
            kind.stop();
            passTime(80);
            xToets(nullptr, QEvent::KeyRelease, Qt::Key_Return);
            childWaits(1000); // the child reads the box
            xToets(focusInBox(), QEvent::KeyPress, Qt::Key_Return);
            naOK = openBox();
            if (naOK != "(none)")
                boxKnop("OK")->click();
            passTime(80);
            if (losNaOK)
                xToets(nullptr, QEvent::KeyRelease, Qt::Key_Return); // the box is gone
        });
        kind.start(5);
        xToets(f.control("cmdControle"), QEvent::KeyPress, Qt::Key_Return);
        installMessageBoxes(std::make_unique<ScriptedMessageBoxes>());
        QCOMPARE(naOK, QString("(none)"));
        if (vast)
            childWaits(1500); // the window manager stands still, the key held
        f.window()->activateWindow(); // the window manager gives the screen back its turn
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QCOMPARE(focus(), QString("cmdGenereer"));
        env.keyboard().down.set(36, vast); // Return
        if (xkb)
            env.keyboard().focusTo(f.window());
        if (vast) {
            for (int herhaling = 0; herhaling < 10; ++herhaling) {
                childWaits(40);
                xToets(f.control("cmdGenereer"), QEvent::KeyPress, Qt::Key_Return);
            }
            xToets(f.control("cmdGenereer"), QEvent::KeyRelease, Qt::Key_Return);
            QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"}); // "Volgende" not pressed
            naarVolgende -= 1500 + 400;
        }
        childWaits(naarVolgende - 80);
        xToets(f.control("cmdGenereer"), QEvent::KeyPress, Qt::Key_Return);
        xToets(f.control("cmdGenereer"), QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"}); // "Volgende" was pressed
    }

    // Space held on "Volgende", each repeat a release and a press with one stamp, the release
    // not flagged as a repeat: "Volgende" is pressed once, and none of the repeats types in
    // the next exercise's answer box, so the right answer typed next is judged right.
    void spaceHeldOnVolgende()
    {
        TestEnv env;
        env.guessRepeats();
        DubbelklikTijd tijd(400);
        frmKwabo3& f = actief(toonVast<frmKwabo3>());
        click(f, "cmdPlus");
        scriptOptelling(env.random(), 20, 22);
        wachtDubbelklik();
        muisklik(f, "cmdGenereer");
        QTest::keyClicks(f.control("txtResultaat"), "42");
        wachtDubbelklik();
        muisklik(f, "cmdControle");
        wachtDubbelklik();
        QCOMPARE(focus(), QString("cmdGenereer"));
        scriptOptelling(env.random(), 30, 12);
        toets(QEvent::KeyPress, Qt::Key_Space);
        childWaits(500); // the delay before the keyboard repeats
        for (int herhaling = 0; herhaling < 30; ++herhaling) {
            toets(QEvent::KeyRelease, Qt::Key_Space);
            toets(QEvent::KeyPress, Qt::Key_Space);
            childWaits(30);
        }
        toets(QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"});
        QCOMPARE(focus(), QString("txtResultaat"));
        QCOMPARE(f.text("txtResultaat"), QString());
        QVERIFY(env.boxes().shown.empty()); // nothing typed: never "Je mag enkel cijfers invullen !"
        QTest::keyClicks(f.control("txtResultaat"), "42");
        wachtDubbelklik();
        muisklik(f, "cmdControle");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
    }

    // A box's keys answer with the button they stand for, judged as a press on it: Return
    // after Tab to "Nee" answers "Nee", as Escape does; right after the box appeared, either
    // key is ignored.
    void keysOnABox_data()
    {
        QTest::addColumn<Qt::Key>("toets");
        QTest::newRow("Tab to Nee, Return") << Qt::Key_Return;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }
    void keysOnABox()
    {
        QFETCH(Qt::Key, toets);
        TestEnv env;
        DubbelklikTijd tijd(400);
        installMessageBoxes(std::make_unique<QtMessageBoxes>());
        frmStart& start = actief(toonVast<frmStart>());
        QStringList vragen;
        QString naVroeg;
        QTimer kind;
        QObject::connect(&kind, &QTimer::timeout, [&] {
            const QString vraag = openBox();
            if (vraag == "(none)" || (!vragen.isEmpty() && vragen.last() == vraag))
                return;
            vragen << vraag;
            if (toets == Qt::Key_Return)
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Tab);
            childWaits(100);
            QTest::keyClick(focusInBox(), toets); // too early
            naVroeg = openBox();
            childWaits(1000);
            QTest::keyClick(focusInBox(), toets);
            if (openBox() == vraag)
                boxKnop("&Nee")->click();
        });
        kind.start(5);
        click(start, "cmdEinde");
        kind.stop();
        installMessageBoxes(std::make_unique<ScriptedMessageBoxes>());
        QCOMPARE(naVroeg, kadertekst::zekerStoppen);
        QCOMPARE(vragen, QStringList{kadertekst::zekerStoppen}); // "Nee": no second question
        QVERIFY(start.isShown());
    }

    // "Stoppen" asks two questions, their "Ja" on one spot. A double click on the first "Ja"
    // (or Return twice) answers the first question only: the second press, made before the
    // second box appeared or just after, is not an answer to it, and the focus stays on its
    // "Ja". The child then answers it.
    void aDoubleAnswerToTheBoxesOfStoppen_data()
    {
        QTest::addColumn<bool>("muis");
        QTest::newRow("double click on Ja") << true;
        QTest::newRow("Return twice") << false;
    }
    void aDoubleAnswerToTheBoxesOfStoppen()
    {
        QFETCH(bool, muis);
        TestEnv env;
        DubbelklikTijd tijd(400);
        installMessageBoxes(std::make_unique<QtMessageBoxes>());
        frmStart& start = actief(toonVast<frmStart>());
        const auto druk = [muis](QPushButton* ja) {
            if (muis)
                clickNow(ja);
            else
                QTest::keyClick(ja, Qt::Key_Return);
        };
        QStringList vragen;
        QString naTweedePress;
        bool focusOpJa = false;
        QTimer kind;
        QObject::connect(&kind, &QTimer::timeout, [&] {
            const QString vraag = openBox();
            if (vraag == "(none)")
                return;
            if (vragen.isEmpty() || vragen.last() != vraag) {
                vragen << vraag;
                if (vragen.size() == 1) {
                    childWaits(1000); // the child reads the first question
                    druk(boxKnop("&Ja"));
                } else {
                    passTime(100); // the second press of the double click
                    druk(boxKnop("&Ja"));
                    naTweedePress = openBox();
                    focusOpJa = naTweedePress != "(none)" && QApplication::activeModalWidget()->focusWidget() == boxKnop("&Ja");
                }
            } else {
                childWaits(1000); // the child reads the second question
                clickNow(boxKnop("&Nee"));
            }
        });
        kind.start(5);
        click(start, "cmdEinde");
        kind.stop();
        installMessageBoxes(std::make_unique<ScriptedMessageBoxes>());
        QCOMPARE(vragen, (QStringList{kadertekst::zekerStoppen, kadertekst::resultatenZien}));
        QCOMPARE(naTweedePress, kadertekst::resultatenZien);
        QVERIFY(focusOpJa);
        QVERIFY(!Screens::get<frmScore>().isShown()); // the child's "Nee": the end screen
    }

    // Return where no button has the focus presses the screen's default button (the menu's
    // "Rekenvraagjes"), judged as any press: not just after the button appeared.
    void returnOnTheDefaultButton()
    {
        TestEnv env;
        DubbelklikTijd tijd(400);
        frmStart& start = actief(toonVast<frmStart>());
        click(start, "cmdVerder");
        Form& menu = actief(*start.eenForm);
        menu.window()->focusWidget()->clearFocus();
        childWaits(100); // the menu is painted, and the Return of a quick double press comes
        QTest::keyClick(menu.window(), Qt::Key_Return);
        QVERIFY(menu.isShown());
        wachtDubbelklik();
        QTest::keyClick(menu.window(), Qt::Key_Return);
        QVERIFY(!menu.isShown());
    }
};

QTEST_MAIN(TestSharedSpot)
#include "tst_shared_spot.moc"
