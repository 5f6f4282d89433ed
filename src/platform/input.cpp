#include "platform/input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputEvent>
#include <optional>

namespace tallimo {

namespace {

// No input waits this long in the queue: a stamp that far from the clock comes from a clock
// that started again (the window system's counter wraps after 49 days) or from another one.
constexpr qint64 implausible = 60 * 1000;

bool scriptedMode = false;
qint64 scriptedNow = 0;
std::optional<qint64> offset; // the input clock minus our own: the least delay seen
std::optional<qint64> keyMadeAt; // the key being handled, for the access key it gives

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

void observe(const QInputEvent* e)
{
    if (const qint64 stamp = e->timestamp()) {
        const qint64 d = stamp - own();
        if (!offset || d < *offset - implausible) // the first input, or the window system's clock started again
            offset = d;
        else if (d > *offset && d - *offset < implausible) // handled sooner after it was made than any before
            offset = d;
    }
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
        keyMadeAt = InputClock::madeAt(e);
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

class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (isPressOrKey(e->type()))
            observe(static_cast<const QInputEvent*>(e));
        return altTypes(e);
    }
};

} // namespace

qint64 InputClock::now() { return own() + offset.value_or(0); }

qint64 InputClock::madeAt(const QEvent* e)
{
    if (e->type() == QEvent::Shortcut)
        return keyMadeAt ? *keyMadeAt : now();
    if (isPressOrKey(e->type()))
        if (const qint64 stamp = static_cast<const QInputEvent*>(e)->timestamp(); stamp && qAbs(now() - stamp) < implausible)
            return stamp;
    return now();
}

void InputClock::setScripted(bool scripted)
{
    if (scripted && !scriptedMode)
        scriptedNow = own(); // the scripted clock goes on from where the running one stood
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
