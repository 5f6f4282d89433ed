#pragma once
// Doubles for the program's services and the fixture every screen test starts with.
#include "platform/form.h"
#include "platform/input.h"
#include "platform/media_player.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace tallimo::test {

// Message boxes that answer from a script and remember what they showed.
// `whileOpen` runs while a box stands open (a tick may arrive then).
struct ScriptedMessageBoxes : MessageBoxService {
    std::vector<MessageBox> shown;
    std::deque<Answer> answers; // Yes/No boxes take the next answer; empty: Yes
    std::function<void(const MessageBox&)> whileOpen;

    Answer show(const MessageBox& box) override;
    const MessageBox& last() const { return shown.back(); }
};

// A random source that gives the scripted values first, then the program's own sequence.
struct ScriptedRandom : RandomSource {
    std::deque<float> script;
    int draws = 0;
    FixedSeedRandom fallback;

    float next() override;
};

// A media player that only keeps its state.
struct FakeMediaPlayer : MediaPlayer {
    QString fileName;
    int state = Stopped;
    int plays = 0;
    void setFileName(const QString& path) override { fileName = path; }
    void play() override { ++plays; state = Playing; }
    void stop() override { state = Stopped; }
    int playState() const override { return state; }
    static FakeMediaPlayer* latest; // the one the start screen made
};

// A printer that answers from a script (empty: Printed) at once and counts the jobs it was
// given; with `through` set it hands every job on to that service and answers what it answers.
struct ScriptedPrinter : PrinterService {
    std::deque<PrintResult> outcomes;
    std::vector<PrintJob> jobs;
    std::unique_ptr<PrinterService> through;
    void print(const PrintJob& job, PrintDone done) override;
};

// A printing system with one default queue (A4 without margins unless set) that takes every
// job unless told to refuse; it keeps what it was handed.
struct ScriptedSpooler : PrintSpooler {
    struct Submission {
        QString queue, title;
        QByteArray pdf;
        QPageLayout::Orientation orientation;
    };
    std::optional<PrintQueue> queue = PrintQueue{QStringLiteral("Proef"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), {}};
    bool refuses = false;
    std::vector<Submission> submitted; // also the refused ones

    QueueAnswer defaultQueue() override { return queue ? QueueAnswer(*queue) : QueueAnswer(PrintResult::NoPrinter); }
    bool submit(const PrintQueue& q, const QString& pdfFile, const QString& title, QPageLayout::Orientation orientation) override;
};

// The X server's keyboard as a test scripts it: it has its keyboard extension and repeats a
// held key as presses alone, and it tells the keys down after the focus comes to a window
// (when `tellsOnFocus`) or when asked. It notes what it was asked.
struct FakeKeyboard : KeyboardServer {
    bool has = true;
    bool pressesAlone = true;
    bool tellsOnFocus = true;
    KeysDown down; // the keys down now
    QStringList asked;
    std::set<quint32> followed; // the windows whose focus it follows with the keys down

    bool present() override;
    bool repeatAsPressesAlone() override;
    bool tellKeysOnFocus(quint32 window) override;
    std::optional<KeysDown> keysDown() override;
    // The focus comes to `window`, as the server tells it: with the keys down right after,
    // where it follows that window.
    void focusTo(const QWidget* window);
};

// A key as the X server tells it (its key code), to the program, before Qt hands it on;
// `sent`: another program sent it, and the server marks it so. The time stamp that Qt's copy
// of it carries: Qt makes its copy from the event as the program left it.
quint32 xKey(bool press, quint32 code, quint32 stamp, bool sent = false);
// The same for a press or release of the left mouse button.
quint32 xButton(bool press, quint32 stamp, bool sent = false);
// The focus comes to `window`, as the X server tells it (`sent`: as another program sends it).
void xFocusIn(const QWidget* window, bool sent = false);
// The keys down, as the X server tells them right after a focus (`sent`: as another program
// sends them).
void xKeysDown(const KeysDown& down, bool sent = false);

// Prints the job and waits for its outcome, the event loop running meanwhile.
PrintResult printed(PrinterService& printer, const PrintJob& job);

// Installs the doubles (manual timers, the scripted input clock, scripted boxes, random and
// printer, a fake player, a picture folder of the source tree) and ends every screen
// afterwards. A test clicks and types at once, faster than any child: the double-click
// interval is 0 unless the test sets one (the rule that ignores a press on a button that
// has just appeared), and the input clock moves only when the test lets time pass
// (passTime).
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    ScriptedMessageBoxes& boxes() { return *boxes_; }
    ScriptedRandom& random() { return *random_; }
    ScriptedPrinter& printer() { return *printer_; }
    FakeMediaPlayer& player();
    // The X server the keys come from, as on an X desktop (Qt's key events of their own, sent
    // without one, are each a press of its own, unless flagged as a repeat).
    FakeKeyboard& keyboard() { return keyboard_; }
    // The keys come from a window system that tells no repeat: they are guessed.
    void guessRepeats();

private:
    ScriptedMessageBoxes* boxes_;
    ScriptedRandom* random_;
    ScriptedPrinter* printer_;
    FakeKeyboard keyboard_;
    std::function<void()> oldEnd_;
    int oldDoubleClickInterval_;
};

// A click with the mouse at `at` (a point of `control`; its centre when not given), made now
// by the input clock: the window finds the control under the point, as for a click of the
// window system, and the click carries the clock's time as its time stamp. QTest's own
// clicks that follow come after it.
void clickNow(QWidget* control, QPoint at = {});
// The child's time passes: the input clock moves on by `ms`, and QTest's clicks that follow
// come after it.
void passTime(int ms);
// The child looks at the screen for `ms`: the program paints what it showed (a button is
// seen from its first paint on), then the time passes.
void childWaits(int ms);

// Clicks a control by name (it must be visible and enabled, as for a child).
void click(Form& form, const QString& name, int index = -1);
// Types text into a box, key by key.
void typeInto(Form& form, const QString& name, const QString& text);

// Runs `step` in a child process and tells whether it stopped the program there, as a
// program fault does under the test kit; `output` gets what the child wrote.
bool stopsTheProgram(const std::function<void()>& step, QString* output = nullptr);
// Runs `step` in a child process and tells whether the child came to its end normally
// (no crash, no stop); `output` gets what it wrote.
bool goesOn(const std::function<void()>& step, QString* output = nullptr);

// Notes the program faults met while it lives, in place of the stop that the test kit
// makes of them; the stop comes back after it.
struct NotedFaults {
    NotedFaults();
    ~NotedFaults();
    QStringList what;
};

// Set when the end screen ended the program.
extern bool programEnded;

} // namespace tallimo::test
