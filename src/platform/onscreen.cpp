#include "platform/onscreen.h"

#include "platform/timer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <map>
#include <set>
#include <vector>

namespace tallimo {

namespace {

// The window whose controls the event `e` for `receiver` paints and hands to the screen: an
// update request of a window (also one that repaints at once), or the window system's word
// that the window is in view (its first frame).
QWidget* windowPaintedBy(QObject* receiver, const QEvent* e)
{
    if (e->type() == QEvent::UpdateRequest && receiver->isWidgetType()) {
        auto* w = static_cast<QWidget*>(receiver);
        return w->isWindow() ? w : nullptr;
    }
    if ((e->type() == QEvent::Expose || e->type() == QEvent::Paint) && receiver->isWindowType())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == receiver)
                return w;
    return nullptr;
}

// Watches the paint of the windows: a window paints its controls and hands the frame to the
// screen while it handles its update request (or the window system's word that it is in
// view); the controls it painted then are on the screen once that event is done.
class PaintWatch : public QObject {
    struct Waiting {
        std::function<void()> seen;
        bool painted;
    };
    using Waitlist = std::map<QWidget*, Waiting>;

public:
    static PaintWatch& instance()
    {
        static PaintWatch* watch = new PaintWatch(qApp);
        return *watch;
    }

    void add(QWidget* w, std::function<void()> seen)
    {
        if (!waiting_.count(w))
            connect(w, &QObject::destroyed, this, [this, w] { waiting_.erase(w); });
        waiting_[w] = {std::move(seen), false};
        FormTimer* bound = boundOf(w);
        if (!bound) {
            bound = new FormTimer(boundName, unseenFor, false, w);
            connect(bound, &FormTimer::tick, this, [this, w] {
                if (const auto it = waiting_.find(w); it != waiting_.end())
                    done(it)();
            });
        }
        bound->setEnabled(false); // counts afresh
        bound->setEnabled(true);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (waiting_.empty())
            return false;
        if (e->type() == QEvent::Hide && !e->spontaneous() && receiver->isWidgetType()) {
            // Hidden before it was seen (not the window made an icon): nobody waits for it now.
            if (const auto it = waiting_.find(static_cast<QWidget*>(receiver)); it != waiting_.end())
                done(it);
            return false;
        }
        if (e->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* w = static_cast<QWidget*>(receiver);
            if (const auto it = waiting_.find(w); it != waiting_.end() && painting_.count(w->window()))
                it->second.painted = true;
            return false;
        }
        QWidget* window = windowPaintedBy(receiver, e);
        if (!window || painting_.count(window))
            return false;
        // Handled here, so that what the window painted is known to be on the screen once it
        // is done.
        painting_.insert(window);
        QCoreApplication::sendEvent(receiver, e);
        painting_.erase(window);
        seen(window);
        return true;
    }

private:
    explicit PaintWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    // Tells the controls of `window` that its frame drew that they are seen.
    void seen(const QWidget* window)
    {
        std::vector<std::function<void()>> calls;
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->second.painted && it->first->window() == window)
                calls.push_back(done(it++));
            else
                ++it;
        }
        for (const auto& call : calls)
            call();
    }

    // The control of `it` waits no more: its entry is dropped, its call handed back.
    std::function<void()> done(Waitlist::iterator it)
    {
        QWidget* w = it->first;
        std::function<void()> call = std::move(it->second.seen);
        disconnect(w, &QObject::destroyed, this, nullptr);
        if (FormTimer* bound = boundOf(w))
            bound->setEnabled(false);
        waiting_.erase(it);
        return call;
    }

    // The timer after which the control `w` counts as seen, once it was asked for.
    static FormTimer* boundOf(const QWidget* w) { return w->findChild<FormTimer*>(boundName, Qt::FindDirectChildrenOnly); }
    static inline const QString boundName = QStringLiteral("TimerNietGezien");

    Waitlist waiting_;
    std::set<const QWidget*> painting_; // the windows whose paint is under way
};

} // namespace

void whenOnScreen(QWidget* w, std::function<void()> seen)
{
    if (w && qApp)
        PaintWatch::instance().add(w, std::move(seen));
}

} // namespace tallimo
