#include "platform/input.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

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

// Where the window system tells no repeat, the guess: it repeats a held key several times a
// second, so a press that comes later than this after the last one is a new press, also where
// the release between them was lost.
constexpr qint64 repeatsWithin = 2000;

RepeatsTold told = RepeatsTold::ByGuess;
KeyboardServer* server = nullptr; // the X server's keyboard, when it tells the repeats
std::set<quint32> focusTellsKeys; // the windows whose focus the server follows with the keys down
std::optional<quint32> keysDue;   // the focus came to such a window: the keys down come next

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
    std::deque<Press> presses;   // the last ones with a stamp, the newest last
    std::deque<qint64> releases; // the stamps of the last releases
    qint64 made = 0;             // when the newest was made
    // The stamp of the release of its last press, once that came (0: the key is up, the stamp
    // not known); nothing while it is held down.
    std::optional<qint64> released = 0;
    bool lastRepeat = false; // the verdict on the last press, also one without a stamp
    bool onButton = false;   // it went down on a button
};
std::map<qint64, KeyTrail> keys;
// The presses kept of a key: the repeats make way first, so that a press keeps its verdict for
// Qt's copy of it however many repeats a busy program finds queued behind it.
constexpr std::size_t pressesKept = 256;
constexpr std::size_t releasesKept = 32;

// The key being handled, for the access key it gives.
std::optional<qint64> keyMadeAt;
KeyTrail* keyHandled = nullptr;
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

// The guess: the key of the trail `k` was not released since its last press (or the release
// came with this press's stamp), a moment before.
bool guessedRepeat(const KeyTrail& k, qint64 stamp, qint64 made)
{
    const bool stillDown = !k.released || *k.released == stamp;
    return !k.presses.empty() && stillDown && made - k.made < repeatsWithin;
}

// Keeps the verdict on a press; of too many, the oldest repeat goes (the oldest press, where
// none was a repeat).
void remember(KeyTrail& k, KeyTrail::Press press)
{
    k.presses.push_back(press);
    if (k.presses.size() <= pressesKept)
        return;
    const auto repeat = std::find_if(k.presses.begin(), std::prev(k.presses.end()), [](const KeyTrail::Press& p) { return p.repeat; });
    k.presses.erase(repeat != std::prev(k.presses.end()) ? repeat : k.presses.begin());
}

// The verdict given on the press of the trail `k` with the stamp `stamp`, while it is kept.
std::optional<bool> verdictOn(const KeyTrail& k, qint64 stamp)
{
    for (const KeyTrail::Press& p : k.presses)
        if (p.stamp == stamp)
            return p.repeat;
    return std::nullopt;
}

// The key of the trail `k` went down: whether this press is a repeat of the key held down (on
// X: the server told no release since its last press). A press without a stamp was sent by
// another program (one that the X server marks as sent comes here without its stamp): a press
// of its own, which leaves the key as it was.
bool keyDown(KeyTrail& k, qint64 stamp, qint64 made)
{
    if (!stamp)
        return k.lastRepeat = false;
    if (const std::optional<bool> given = verdictOn(k, stamp))
        return *given;
    const bool repeat = told == RepeatsTold::ByServer ? !k.released : guessedRepeat(k, stamp, made);
    remember(k, {stamp, repeat});
    k.made = made;
    k.released.reset();
    return k.lastRepeat = repeat;
}

// The verdict the window system's own press gave a copy of it: the press with its stamp, or,
// for a copy without one, the key's last press.
bool toldRepeat(const KeyTrail& k, qint64 stamp)
{
    return verdictOn(k, stamp).value_or(k.lastRepeat); // no press is kept without a stamp
}

// The key `key` came up. A release without a stamp was sent by another program: the key
// may well be held still.
void keyUp(qint64 key, qint64 stamp)
{
    const auto it = keys.find(key);
    if (it == keys.end() || !stamp)
        return;
    KeyTrail& k = it->second;
    if (std::find(k.releases.begin(), k.releases.end(), stamp) != k.releases.end())
        return; // told before
    k.releases.push_back(stamp);
    if (k.releases.size() > releasesKept)
        k.releases.pop_front();
    k.released = stamp;
}

// The server told the keys down as the focus came to a window of ours: a key let go of while
// the focus was away is up, and one held meanwhile is held, whatever went before.
void keysAre(const KeysDown& down)
{
    for (std::size_t code = 0; code < down.size(); ++code) {
        if (down[code])
            keys[qint64(code)].released.reset();
        else if (const auto it = keys.find(qint64(code)); it != keys.end() && !it->second.released)
            it->second.released = 0;
    }
}

// The keys down as the X server packs them, a bit each, from the key code `first` on (a
// multiple of 8).
KeysDown unpackKeys(const uint8_t* bytes, std::size_t first)
{
    KeysDown down;
    for (std::size_t code = first; code < down.size(); ++code)
        down[code] = bytes[(code - first) / 8] & (1 << (code % 8));
    return down;
}

// Takes the time away from an input event (of a key or of the pointer) that another program
// sent, whatever time it was sent with: Qt makes its own event of it from what the filters
// leave, so neither it nor Qt's copy dates an input or moves the clock.
void forgetTime(void* message, quint8 responseType)
{
    switch (responseType) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: static_cast<xcb_key_press_event_t*>(message)->time = XCB_CURRENT_TIME; break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: static_cast<xcb_button_press_event_t*>(message)->time = XCB_CURRENT_TIME; break;
    case XCB_MOTION_NOTIFY: static_cast<xcb_motion_notify_event_t*>(message)->time = XCB_CURRENT_TIME; break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: static_cast<xcb_enter_notify_event_t*>(message)->time = XCB_CURRENT_TIME; break;
    default: break;
    }
}

// Asks the server which keys are down, where no event tells them.
void askKeysDown()
{
    if (server)
        if (const std::optional<KeysDown> down = server->keysDown())
            keysAre(*down);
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
        switch (told) {
        case RepeatsTold::ByServer: // the X server's press gave the verdict
            if (const auto it = keys.find(keyOf(k)); it != keys.end()) {
                keyRepeats = toldRepeat(it->second, stamp) || keyRepeats;
                keyHandled = &it->second;
            }
            break;
        case RepeatsTold::ByQt: keyHandled = &keys[keyOf(k)]; break;
        case RepeatsTold::ByGuess:
            if (stamp) {
                KeyTrail& trail = keys[keyOf(k)];
                keyRepeats = keyDown(trail, stamp, *keyMadeAt) || keyRepeats;
                keyHandled = &trail;
            }
            break;
        }
        // The control the key went down on (the window sees it first, then the control).
        if (keyHandled && e->type() == QEvent::KeyPress && !keyRepeats && receiver->isWidgetType())
            keyHandled->onButton = qobject_cast<const QAbstractButton*>(receiver);
    } else if (e->type() == QEvent::KeyRelease && told == RepeatsTold::ByGuess) {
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

// The server is asked to tell the keys down whenever the focus comes to the window `id` of
// ours; where it won't, they are asked at each focus.
void followKeys(quint32 id)
{
    if (server->tellKeysOnFocus(id))
        focusTellsKeys.insert(id);
    else
        focusTellsKeys.erase(id);
}

// A window of ours was made or is going: the server is asked to tell the keys down whenever
// the focus comes to it.
void followFocus(QObject* receiver, const QEvent* e)
{
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (!window || !server)
        return;
    const auto id = quint32(window->winId());
    if (static_cast<const QPlatformSurfaceEvent*>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
        followKeys(id);
    else
        focusTellsKeys.erase(id);
}

class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() == QEvent::PlatformSurface)
            followFocus(receiver, e);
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
        const quint8 responseType = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        // Another program may send any event in the server's name, with a time of its choosing;
        // the server marks those. Such an input carries no time, here and in Qt's copy of it (a
        // key so sent is a press of its own, and the key stays as it was), and no such event
        // tells the focus or the keys down.
        const bool sent = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x80;
        if (sent)
            forgetTime(message, responseType);
        // A window no longer has the server tell the keys when Qt sets its events anew (as it
        // does when the window's flags change): they are asked this once, and the window is
        // asked again to have them told.
        if (const std::optional<quint32> window = std::exchange(keysDue, std::nullopt);
            window && (responseType != XCB_KEYMAP_NOTIFY || sent)) {
            askKeysDown();
            followKeys(*window);
        }
        switch (responseType) {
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
        case XCB_FOCUS_IN:
            if (told == RepeatsTold::ByServer && !sent) {
                if (const xcb_window_t window = static_cast<const xcb_focus_in_event_t*>(message)->event; focusTellsKeys.count(window))
                    keysDue = window;
                else
                    askKeysDown();
            }
            break;
        case XCB_KEYMAP_NOTIFY:
            if (told == RepeatsTold::ByServer && !sent) // key codes from 8 on: codes 0 to 7 are left out
                keysAre(unpackKeys(static_cast<const xcb_keymap_notify_event_t*>(message)->keys, 8));
            break;
        default: break;
        }
        return false;
    }
};

// The keyboard of the X server that the program runs on.
class XServerKeyboard final : public KeyboardServer {
public:
    explicit XServerKeyboard(xcb_connection_t* c) : c_(c) {}

    bool present() override
    {
        const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c_, &xcb_xkb_id);
        return xkb && xkb->present;
    }

    // Without a release between the repeats, every release is a key let go of, and a button
    // that Space holds down acts once, when the key comes up.
    bool repeatAsPressesAlone() override
    {
        const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
        xcb_xkb_per_client_flags_reply_t* r = xcb_xkb_per_client_flags_reply(
            c_, xcb_xkb_per_client_flags(c_, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
        const bool granted = r && (r->supported & flag) && (r->value & flag);
        free(r);
        return granted;
    }

    // The window's events for this program, and the keys down after each focus.
    bool tellKeysOnFocus(quint32 window) override
    {
        xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
        if (!r)
            return false;
        const uint32_t mask = r->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
        free(r);
        xcb_generic_error_t* error = xcb_request_check(c_, xcb_change_window_attributes_checked(c_, window, XCB_CW_EVENT_MASK, &mask));
        const bool selected = !error;
        free(error);
        return selected;
    }

    std::optional<KeysDown> keysDown() override
    {
        xcb_query_keymap_reply_t* r = xcb_query_keymap_reply(c_, xcb_query_keymap(c_), nullptr);
        if (!r)
            return std::nullopt;
        const KeysDown down = unpackKeys(r->keys, 0);
        free(r);
        return down;
    }

private:
    xcb_connection_t* c_;
};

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
        told = RepeatsTold::ByGuess;
        server = nullptr;
        focusTellsKeys.clear();
        keysDue.reset();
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
        static auto* windowSystemKeys = new WindowSystemKeys; // outlives any end: its teardown asks the application
        qApp->installNativeEventFilter(windowSystemKeys);
        if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection()) {
            static XServerKeyboard server(x11->connection());
            judgeRepeatsBy(server);
        } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            told = RepeatsTold::ByQt;
        }
    }
}

RepeatsTold judgeRepeatsBy(KeyboardServer& x)
{
    told = RepeatsTold::ByGuess;
    server = nullptr;
    focusTellsKeys.clear();
    keysDue.reset();
    keyHandled = nullptr;
    keys.clear();
    if (!x.present() || !x.repeatAsPressesAlone())
        return told;
    server = &x;
    return told = RepeatsTold::ByServer;
}

} // namespace tallimo
