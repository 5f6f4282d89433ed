#include "platform/input.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include <xcb/xcb.h>
// The XKB header names a member `explicit`, which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace tallimo {

namespace {

// No input waits this long in the queue: a stamp that far behind the clock comes from a
// window system's clock that started again (its counter wraps after 49 days).
constexpr qint64 restarted = 10 * 60 * 1000;
// The window system's clock runs ahead of ours by the lead of the inputs of this last while:
// a stamp of another clock, or a window system's clock that runs slower than ours, is
// forgotten after it.
constexpr qint64 leadMemory = 2 * 60 * 1000;

bool scriptedMode = false;
qint64 scriptedNow = 0;

// The window system's clock minus ours, as the inputs seen tell it (their stamp minus the
// time they were handled), each with the time it was seen: only those that the largest of
// the last while may still become, the largest first.
struct Lead {
    qint64 seen;
    qint64 lead;
};
std::deque<Lead> leads;

// A window system repeats a held key several times a second: a press that comes later than
// this after the last one is a new press, also where the release between them was lost (it
// went to no window that tells it, while one screen gave its place to the next).
constexpr qint64 repeatsWithin = 2000;

// What the window system told of one key. A window system may repeat a held key as presses
// alone, or as a release and a press with one same stamp, which a busy program can't tell
// from a release and a new press by the flag alone. One press is told more than once (by the
// window system itself, as the shortcut override, for the window and for the control): the
// same stamp is the same press, judged once, and so for a release.
struct KeyTrail {
    struct Press {
        qint64 stamp;
        bool repeat;
    };
    std::deque<Press> presses;      // the last ones, the newest last
    std::deque<qint64> releases;    // the stamps of the last releases
    qint64 made = 0;                // when the newest was made
    std::optional<qint64> released; // the stamp of its release, once that came
    bool onButton = false;          // it went down on a button
};
std::map<qint64, KeyTrail> keys;
constexpr std::size_t stampsKept = 32;

// The key being handled, for the access key it gives.
std::optional<qint64> keyMadeAt;
const KeyTrail* keyHandled = nullptr;
bool keyRepeats = false;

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

std::optional<qint64> ahead()
{
    if (leads.empty())
        return std::nullopt;
    return leads.front().lead;
}

void learnLead(qint64 stamp)
{
    const qint64 now = own();
    const qint64 lead = stamp - now;
    if (!leads.empty() && lead <= leads.front().lead - restarted)
        leads.clear(); // the window system's clock started again
    while (!leads.empty() && leads.back().lead <= lead)
        leads.pop_back();
    leads.push_back({now, lead});
    while (leads.size() > 1 && leads.front().seen < now - leadMemory)
        leads.pop_front();
}

// When an input with the window system's stamp `stamp` was made, in our clock.
qint64 madeAtStamp(qint64 stamp)
{
    const std::optional<qint64> lead = ahead();
    return stamp && lead ? std::min(stamp - *lead, own()) : own();
}

// The key of the trail `k` went down: whether this press is a repeat of the key held down.
bool keyDown(KeyTrail& k, qint64 stamp, qint64 made)
{
    for (const KeyTrail::Press& p : k.presses)
        if (p.stamp == stamp)
            return p.repeat;
    const bool stillDown = !k.released || *k.released == stamp;
    const bool repeat = !k.presses.empty() && stillDown && made - k.made < repeatsWithin;
    k.presses.push_back({stamp, repeat});
    if (k.presses.size() > stampsKept)
        k.presses.pop_front();
    k.made = made;
    k.released.reset();
    return repeat;
}

// The key `key` came up.
void keyUp(qint64 key, qint64 stamp)
{
    const auto it = keys.find(key);
    if (it == keys.end())
        return;
    KeyTrail& k = it->second;
    if (std::find(k.releases.begin(), k.releases.end(), stamp) != k.releases.end())
        return; // told before
    k.releases.push_back(stamp);
    if (k.releases.size() > stampsKept)
        k.releases.pop_front();
    k.released = stamp;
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

// The physical key where the window system tells it (its key code), else the key it gives.
qint64 keyOf(const QKeyEvent* k)
{
    return k->nativeScanCode() ? qint64(k->nativeScanCode()) : (qint64(1) << 32) + k->key();
}

void observe(const QObject* receiver, const QInputEvent* e)
{
    const qint64 stamp = qint64(e->timestamp());
    if (stamp)
        learnLead(stamp);
    if (isKeyPress(e->type())) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        keyMadeAt = InputClock::madeAt(e);
        keyRepeats = k->isAutoRepeat();
        keyHandled = nullptr;
        if (stamp) {
            KeyTrail& trail = keys[keyOf(k)];
            keyRepeats = keyDown(trail, stamp, *keyMadeAt) || keyRepeats;
            keyHandled = &trail;
            // The control the key went down on (the window sees it first, then the control).
            if (e->type() == QEvent::KeyPress && !keyRepeats && receiver->isWidgetType())
                trail.onButton = qobject_cast<const QAbstractButton*>(receiver);
        }
    } else if (e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (stamp && !k->isAutoRepeat())
            keyUp(keyOf(k), stamp);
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

// A repeat of a held key that would press a button, or that Space, held down on a button,
// would type in the control that has the focus once the button has done its work.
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
    case Qt::Key_Space: // held down in a box, it types
        return qobject_cast<const QAbstractButton*>(receiver) || (keyHandled && keyHandled->onButton);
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
            observe(receiver, static_cast<const QInputEvent*>(e));
        return altTypes(e) || repeatPresses(receiver, e);
    }
};

// The keys as the X window system tells them, before Qt does: Qt passes over a key meant for
// a window that a message box blocks (the release of the Return that opened the box), or for
// a window that is gone.
class WindowSystemKeys : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto* k = static_cast<const xcb_key_press_event_t*>(message);
            keyDown(keys[k->detail], k->time, madeAtStamp(k->time));
            break;
        }
        case XCB_KEY_RELEASE: {
            const auto* k = static_cast<const xcb_key_release_event_t*>(message);
            keyUp(k->detail, k->time);
            break;
        }
        default: break;
        }
        return false;
    }
};

// Asks the X server to repeat a held key as presses alone, without a release between them:
// then every release is a key let go of, and a button that Space holds down acts once, when
// the key comes up.
void repeatsWithoutReleases()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    free(xcb_xkb_per_client_flags_reply(c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
}

} // namespace

qint64 InputClock::now() { return own(); }

qint64 InputClock::madeAt(const QEvent* e)
{
    if (e->type() == QEvent::Shortcut)
        return keyMadeAt ? *keyMadeAt : now();
    if (isPressOrKey(e->type()))
        return madeAtStamp(qint64(static_cast<const QInputEvent*>(e)->timestamp()));
    return now();
}

qint64 InputClock::stampFor(qint64 time) { return time + ahead().value_or(0); }

void InputClock::setScripted(bool scripted)
{
    if (scripted) {
        scriptedNow = own(); // the scripted clock goes on from where the running one stood
        leads.clear();
        keyMadeAt.reset();
        keyHandled = nullptr;
        keyRepeats = false;
        keys.clear();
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
        static WindowSystemKeys windowSystemKeys;
        qApp->installNativeEventFilter(&windowSystemKeys);
        repeatsWithoutReleases();
    }
}

} // namespace tallimo
