#include "platform/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputEvent>
#include <map>
#include <optional>

namespace tallimo {

namespace {

// No input waits this long in the queue: a stamp that far behind the clock comes from a
// window system's clock that started again (its counter wraps after 49 days).
constexpr qint64 restarted = 10 * 60 * 1000;

bool scriptedMode = false;
qint64 scriptedNow = 0;
std::optional<qint64> ahead; // the window system's clock minus ours: the most seen, for the least delay
std::optional<qint64> keyMadeAt; // the key being handled, for the access key it gives
bool keyRepeats = false;         // the key being handled is a repeat, and so the access key it gives

// A window system repeats a held key several times a second: a press that comes later than
// this after the last one is a new press, also where the release between them was lost (it
// went to no window, while one screen gave its place to the next).
constexpr qint64 repeatsWithin = 2000;

// The keys pressed: for each, the time stamp of its last press (a repeat brings a new one),
// when it was made, whether it was a repeat, and the stamp of its release since. A window
// system may repeat a held key as a release and a press with one same stamp, which a busy
// program can't tell from a release and a new press by the flag alone.
struct Held {
    qint64 stamp;
    qint64 made;
    bool repeat;
    std::optional<qint64> released;
};
std::map<qint64, Held> held;

// Our own clock: the program's running time, or the scripted time of a test.
qint64 own()
{
    if (scriptedMode)
        return scriptedNow;
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool isPressOrKey(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default: return false;
    }
}

bool isKeyPress(QEvent::Type t) { return t == QEvent::KeyPress || t == QEvent::ShortcutOverride; }

// The physical key where the window system tells it, else the key it gives.
qint64 keyOf(const QKeyEvent* k)
{
    return k->nativeScanCode() ? qint64(k->nativeScanCode()) : (qint64(1) << 32) + k->key();
}

// Whether the press `k`, made at `made`, is a repeat of a key held down. One press is seen
// more than once (as the shortcut override, for the window and for the control, and as the
// key press): the same stamp is the same press.
bool isRepeat(const QKeyEvent* k, qint64 made)
{
    const qint64 stamp = qint64(k->timestamp());
    const auto [it, first] = held.try_emplace(keyOf(k), Held{stamp, made, false, {}});
    Held& h = it->second;
    if (!first && h.stamp != stamp) {
        const bool stillDown = !h.released || *h.released == stamp;
        h = {stamp, made, stillDown && made - h.made < repeatsWithin, {}};
    }
    return h.repeat || k->isAutoRepeat();
}

void observe(const QInputEvent* e)
{
    if (const qint64 stamp = qint64(e->timestamp())) {
        const qint64 d = stamp - own();
        if (!ahead || d > *ahead || d <= *ahead - restarted)
            ahead = d;
    }
    if (isKeyPress(e->type())) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        keyMadeAt = InputClock::madeAt(e);
        keyRepeats = isRepeat(k, *keyMadeAt);
    } else if (e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (const auto it = held.find(keyOf(k)); it != held.end() && !k->isAutoRepeat())
            it->second.released = qint64(k->timestamp());
    }
}

// Alt with a key that would type a character. A key press reaches a control only when no
// shown button took it as its access key.
bool altTypes(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() && k->text().at(0).isPrint();
}

// A repeat of a held key that would press a button.
bool repeatPresses(const QObject* receiver, const QEvent* e)
{
    if (e->type() == QEvent::Shortcut)
        return keyRepeats;
    if (e->type() != QEvent::KeyPress || !keyRepeats)
        return false;
    switch (static_cast<const QKeyEvent*>(e)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    case Qt::Key_Space: return qobject_cast<const QAbstractButton*>(receiver); // in a box it types
    default: return false;
    }
}

class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (isPressOrKey(e->type()))
            observe(static_cast<const QInputEvent*>(e));
        else if (e->type() == QEvent::ApplicationDeactivate)
            held.clear(); // a key let go of in another program's window
        return altTypes(e) || repeatPresses(receiver, e);
    }
};

} // namespace

qint64 InputClock::now() { return own(); }

qint64 InputClock::madeAt(const QEvent* e)
{
    if (e->type() == QEvent::Shortcut)
        return keyMadeAt ? *keyMadeAt : now();
    if (isPressOrKey(e->type()))
        if (const qint64 stamp = qint64(static_cast<const QInputEvent*>(e)->timestamp()); stamp && ahead)
            return std::min(stamp - *ahead, now());
    return now();
}

qint64 InputClock::stampFor(qint64 time) { return time + ahead.value_or(0); }

void InputClock::setScripted(bool scripted)
{
    if (scripted) {
        scriptedNow = own(); // the scripted clock goes on from where the running one stood
        ahead.reset();
        keyMadeAt.reset();
        keyRepeats = false;
        held.clear();
    }
    scriptedMode = scripted;
}

void InputClock::advance(qint64 ms) { scriptedNow += ms; }

void watchInput()
{
    static InputWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new InputWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace tallimo
