/*
 * Implements the test kit's doubles and helpers. Scripted message boxes, random source, printer
 * and spooler answer from queues and record what they were given. A fake X keyboard and the x*
 * functions push hand-built xcb events through Qt's native event filters. TestEnv installs the
 * doubles when built, and when destroyed deletes every top-level window and puts the system
 * services back. The click helpers keep QTest's time stamps after the scripted input clock, and
 * fork-based helpers judge a step by how its child process ends. TestEnv's constructor resets the
 * shared programEnded and FakeMediaPlayer::latest.
 */
#include "testkit.h"

#include "frame/frmEinde.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tallimo::test {

bool programEnded = false;

namespace {

// QTest stamps its clicks with a counter of its own: it moves on to the input clock's time,
// so that QTest's clicks come after every input made until now.
void keepQTestClicksAfterNow()
{
    // Only ever raises QTest's counter. If it stands at 500 and the clock stamps 1200, it becomes
    // 1200; if it already stands past the clock, it stays.
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, int(InputClock::stampFor(InputClock::now())));
}

} // namespace
FakeMediaPlayer* FakeMediaPlayer::latest = nullptr;

Answer ScriptedMessageBoxes::show(const MessageBox& box)
{
    shown.push_back(box);
    // Runs before the answer is taken, while the box counts as open.
    if (whileOpen)
        whileOpen(box);
    // Ok-only boxes take nothing from the script, so the scripted answers are kept for the Yes/No
    // boxes that follow.
    if (box.buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        return Answer::Yes;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

float ScriptedRandom::next()
{
    // Counts every draw, whether it comes from the script or the fallback sequence.
    ++draws;
    if (script.empty())
        return fallback.next();
    const float r = script.front();
    script.pop_front();
    return r;
}

void ScriptedPrinter::print(const PrintJob& job, PrintDone done)
{
    jobs.push_back(job);
    // The job is still recorded, but the scripted outcomes are left untouched and the other
    // service decides when `done` runs.
    if (through)
        return through->print(job, std::move(done));
    PrintResult r = PrintResult::Printed;
    if (!outcomes.empty()) {
        r = outcomes.front();
        outcomes.pop_front();
    }
    // Answers synchronously, before print returns.
    done(r);
}

bool ScriptedSpooler::submit(const PrintQueue& q, const QString& pdfFile, const QString& title,
                             QPageLayout::Orientation orientation)
{
    QFile f(pdfFile);
    f.open(QIODevice::ReadOnly);
    submitted.push_back({q.name, title, f.readAll(), orientation});
    // The submission is recorded before the refusal, so `submitted` also holds refused jobs.
    return !refuses;
}

PrintResult printed(PrinterService& printer, const PrintJob& job)
{
    std::optional<PrintResult> outcome;
    printer.print(job, [&outcome](PrintResult r) { outcome = r; });
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms for up to 30 s; qWait keeps the event loop running so a printer that
    // answers later can call back.
    while (!outcome && waited.elapsed() < 30000)
        QTest::qWait(5);
    if (!outcome)
        QTest::qFail("the printer did not answer", __FILE__, __LINE__);
    // qFail only records the failure, so a value is still returned: Cancelled when no answer came.
    return outcome.value_or(PrintResult::Cancelled);
}

namespace {

// A program fault (a control name the screen lacks, a control of an unloaded screen) stops
// the test at once, naming the control.
void stopAtFaults()
{
    // qFatal aborts the process, which is the SIGABRT that stopsTheProgram looks for.
    setFaultHandler([](const QString& what) { qFatal("program fault: %s", qPrintable(what)); });
}

} // namespace

namespace {
// An event of the X server, to the program's filters of X events.
void fromXServer(void* event)
{
    qintptr result = 0;
    // The filters' result is ignored; the event is handed on under xcb's generic event type.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}
} // namespace

bool FakeKeyboard::present()
{
    asked << QStringLiteral("present");
    return has;
}

bool FakeKeyboard::repeatAsPressesAlone()
{
    asked << QStringLiteral("presses alone");
    return pressesAlone;
}

bool FakeKeyboard::tellKeysOnFocus(quint32 window)
{
    // A window is followed only when it asks while tellsOnFocus is set.
    if (tellsOnFocus)
        followed.insert(window);
    return tellsOnFocus;
}

std::optional<KeysDown> FakeKeyboard::keysDown()
{
    asked << QStringLiteral("keys down");
    return down;
}

void FakeKeyboard::focusTo(const QWidget* window)
{
    const auto id = quint32(window->winId());
    xFocusIn(window);
    // The keys down go out after the focus event and only for followed windows, matching the order
    // the server uses.
    if (followed.count(id))
        xKeysDown(down);
}

namespace {
// An input event of the X server (a key's or a button's: they keep their time in one place),
// to the program's filters of X events; the time that Qt's copy of it then carries.
quint32 xInput(quint8 type, quint32 detail, quint32 stamp, bool sent)
{
    xcb_key_press_event_t e{};
    // Bit 0x80 of response_type is the X protocol's mark for an event sent by another client.
    // Button events are built on the key event struct, whose fields they share.
    e.response_type = quint8(type | (sent ? 0x80 : 0));
    e.detail = xcb_keycode_t(detail);
    e.time = stamp;
    fromXServer(&e);
    // Read back after the filters ran: a filter may rewrite the time, and this is the time Qt's
    // copy then carries.
    return e.time;
}
} // namespace

quint32 xKey(bool press, quint32 code, quint32 stamp, bool sent)
{
    return xInput(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, stamp, sent);
}

quint32 xButton(bool press, quint32 stamp, bool sent)
{
    return xInput(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, stamp, sent);
}

void xFocusIn(const QWidget* window, bool sent)
{
    xcb_focus_in_event_t focus{};
    focus.response_type = quint8(XCB_FOCUS_IN | (sent ? 0x80 : 0));
    focus.event = quint32(window->winId());
    fromXServer(&focus);
}

void xKeysDown(const KeysDown& down, bool sent)
{
    xcb_keymap_notify_event_t keys{};
    keys.response_type = quint8(XCB_KEYMAP_NOTIFY | (sent ? 0x80 : 0));
    // The keymap bytes start at key code 8, so codes below 8 are skipped. For example, code 38
    // sets bit 38 % 8 = 6 of byte 38 / 8 - 1 = 3.
    for (std::size_t code = 8; code < down.size(); ++code)
        if (down[code])
            keys.keys[code / 8 - 1] |= quint8(1 << (code % 8));
    fromXServer(&keys);
}

NotedFaults::NotedFaults()
{
    // Each fault is collected in `what` instead of stopping the test; the destructor puts back the
    // stopping handler, not whatever handler was there before.
    setFaultHandler([this](const QString& fault) { what << fault; });
}

NotedFaults::~NotedFaults() { stopAtFaults(); }

// The interval is saved so the destructor can restore it.
TestEnv::TestEnv() : oldDoubleClickInterval_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    stopAtFaults();
    FormTimer::setManual(true);
    InputClock::setScripted(true);
    watchInput();
    judgeRepeatsBy(keyboard_);
    keepQTestClicksAfterNow();
    // Ownership passes to the installer; the raw pointers behind the accessors stay valid until
    // the destructor installs the real services.
    auto boxes = std::make_unique<ScriptedMessageBoxes>();
    boxes_ = boxes.get();
    installMessageBoxes(std::move(boxes));
    auto random = std::make_unique<ScriptedRandom>();
    random_ = random.get();
    installRandomSource(std::move(random));
    auto printer = std::make_unique<ScriptedPrinter>();
    printer_ = printer.get();
    installPrinter(std::move(printer));
    // Reset so that player() asserts unless a player was made under this environment.
    FakeMediaPlayer::latest = nullptr;
    setMediaPlayerFactory([]() -> std::unique_ptr<MediaPlayer> {
        auto p = std::make_unique<FakeMediaPlayer>();
        FakeMediaPlayer::latest = p.get();
        return p;
    });
    setPictureFolder(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Beeld"));
    programEnded = false;
    // The end screen sets the flag instead of ending the test process.
    frmEinde::setProgramEnd([] { programEnded = true; });
}

void TestEnv::guessRepeats()
{
    // Registers the keyboard again, now reporting no keyboard extension.
    keyboard_.has = false;
    judgeRepeatsBy(keyboard_);
}

TestEnv::~TestEnv()
{
    Screens::reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        w->deleteLater();
    // deleteLater only posts the deletions; sending the DeferredDelete events now removes every
    // window before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installMessageBoxes(std::make_unique<QtMessageBoxes>());
    installRandomSource(std::make_unique<FixedSeedRandom>());
    installPrinter(std::make_unique<SystemPrinter>());
    setMediaPlayerFactory(nullptr);
    setPictureFolder({});
    setPictureFailureHandler({});
    InputClock::setScripted(true); // the keyboard goes
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(oldDoubleClickInterval_);
}

FakeMediaPlayer& TestEnv::player()
{
    Q_ASSERT(FakeMediaPlayer::latest);
    return *FakeMediaPlayer::latest;
}

void click(Form& form, const QString& name, int index)
{
    // qobject_cast yields null for a missing control or one that is not a button, and QVERIFY2
    // then fails the test and returns.
    auto* b = qobject_cast<QAbstractButton*>(form.control(name, index));
    QVERIFY2(b, qPrintable(QStringLiteral("no button ") + name));
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(name + QStringLiteral(" cannot be clicked")));
    b->click();
}

void clickNow(QWidget* control, QPoint at)
{
    QWidget* window = control->window();
    // A null point means the centre, so the control's own (0,0) cannot be chosen.
    const QPointF p = control->mapTo(window, at.isNull() ? control->rect().center() : at);
    const int stamp = int(InputClock::stampFor(InputClock::now()));
    // Goes through the window, so the widget under the point receives the click; press and release
    // carry the same stamp.
    qt_handleMouseEvent(window->windowHandle(), p, window->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, stamp);
    qt_handleMouseEvent(window->windowHandle(), p, window->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, stamp);
    keepQTestClicksAfterNow();
    QCoreApplication::processEvents();
}

void passTime(int ms)
{
    InputClock::advance(ms);
    keepQTestClicksAfterNow();
}

void childWaits(int ms)
{
    // Pending paints run first, so a button counts as seen before the time moves on.
    QCoreApplication::processEvents();
    passTime(ms);
}

void typeInto(Form& form, const QString& name, const QString& text)
{
    QWidget* w = form.control(name);
    QVERIFY2(w, qPrintable(QStringLiteral("no box ") + name));
    QTest::keyClicks(w, text);
}

namespace {

// Runs `step` in a child process; its wait status (-1 when no child could run), and what it wrote.
int inChild(const std::function<void()>& step, QString* output)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        // Both of the child's streams go into the pipe the parent reads.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::signal(SIGABRT, SIG_DFL); // no stack trace of the test runner: the stop is expected
        try {
            step();
        } catch (const std::exception& e) {
            // What the program would do: an exception that leaves a handler ends it.
            std::fprintf(stderr, "an exception escaped: %s\n", e.what());
            std::abort();
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0); // it went on: no atexit handlers, no test report from the child
    }
    // The parent closes its write end, or its read loop would never see end-of-file.
    close(pipeEnds[1]);
    QByteArray written;
    char buffer[4096];
    // Reads until end-of-file, which comes once the child has exited and closed the pipe. If fork
    // failed, it ends at once.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    // A failed fork is caught only here, after the read.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(written);
    return status;
}

} // namespace

bool stopsTheProgram(const std::function<void()>& step, QString* output)
{
    const int status = inChild(step, output);
    // Only a SIGABRT counts, which covers both qFatal and the abort on an escaped exception.
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
}

bool goesOn(const std::function<void()>& step, QString* output)
{
    const int status = inChild(step, output);
    // Only a normal exit with status 0 counts as going on.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tallimo::test
