#include "platform/sharedspot.h"

#include "platform/input.h"
#include "platform/onscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QKeySequence>
#include <QShortcutEvent>
#include <map>
#include <tuple>
#include <vector>

namespace tallimo {

namespace {

// When a button appeared: the time its first frame after it was shown was on the screen
// (onscreen.h; input.h's clock); until then it is shown but not yet seen.
const char* const shownAtProperty = "buttonShownAt";
const char* const unseenProperty = "buttonNotYetSeen";

bool isMousePress(const QEvent* e)
{
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
}

bool isPress(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Shortcut:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent*>(e)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default: return false;
    }
}

// The last move of the keyboard focus, as the application reports it.
class FocusTrail : public QObject {
public:
    static FocusTrail& instance()
    {
        static FocusTrail* trail = new FocusTrail(qApp);
        return *trail;
    }
    QWidget* before(const QWidget* w) const { return w && to_ == w ? from_.data() : nullptr; }

private:
    explicit FocusTrail(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
            from_ = from;
            to_ = to;
        });
    }
    QPointer<QWidget> from_;
    QPointer<QWidget> to_;
};

// One spot: the buttons designed on the same place.
struct Spot {
    std::vector<QPointer<QWidget>> buttons;
    bool focusOwed = false; // the focus left a hidden button of the spot for the next one shown

    QWidget* shownOther(const QWidget* hidden) const
    {
        for (const QPointer<QWidget>& b : buttons)
            if (b && b != hidden && b->isVisibleTo(b->parentWidget()))
                return b;
        return nullptr;
    }
};

// Watches the buttons of one screen.
class ButtonWatch : public QObject {
public:
    ButtonWatch(QWidget* canvas, std::vector<std::vector<QWidget*>> spots) : QObject(canvas)
    {
        FocusTrail::instance();
        for (auto& buttons : spots) {
            auto& spot = spots_.emplace_back(std::make_unique<Spot>());
            for (QWidget* b : buttons) {
                spot->buttons.emplace_back(b);
                spotOf_[b] = spot.get();
            }
        }
        for (QAbstractButton* b : canvas->findChildren<QAbstractButton*>())
            b->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* button = static_cast<QWidget*>(watched);
        Spot* spot = spotOf(button);
        switch (e->type()) {
        case QEvent::Show:
            if (e->spontaneous())
                break; // the window came back (restored), nothing appeared
            // A busy program paints what it showed only once it is done: the child sees the
            // button from then on.
            button->setProperty(unseenProperty, true);
            whenOnScreen(button, [button] {
                button->setProperty(unseenProperty, false);
                button->setProperty(shownAtProperty, InputClock::now());
            });
            if (spot && spot->focusOwed) {
                spot->focusOwed = false;
                button->setFocus(Qt::OtherFocusReason);
            }
            return false;
        case QEvent::Hide:
            if (spot)
                passFocus(*spot, button);
            return false;
        case QEvent::FocusIn:
            if (spot)
                spot->focusOwed = false;
            // The focus a press gives before the press itself comes in: kept in mind, so
            // that an ignored press can give it back.
            focusByPress_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason ? button : nullptr;
            return false;
        default: break;
        }
        if (!isPress(e))
            return false;
        if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->isAmbiguous())
            return pressSpotButtonFor(static_cast<QShortcutEvent*>(e)->key(), e);
        if (tooNewFor(button, e)) {
            if (isMousePress(e))
                giveFocusBack(button);
            return true;
        }
        if (spot && e->type() == QEvent::Shortcut)
            button->setFocus(Qt::ShortcutFocusReason);
        return false;
    }

    // An access key that two captions share ("&Volgende", "&Verder") presses the button
    // shown on a spot, the screen's next step, rather than putting the focus on one of them
    // in turn. Without such a button the key goes its usual way.
    bool pressSpotButtonFor(const QKeySequence& key, const QEvent* press)
    {
        for (const auto& spot : spots_)
            for (const QPointer<QWidget>& w : spot->buttons) {
                auto* b = qobject_cast<QAbstractButton*>(w.data());
                if (!b || !b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != key)
                    continue;
                if (!tooNewFor(b, press)) {
                    b->setFocus(Qt::ShortcutFocusReason);
                    b->animateClick();
                }
                return true;
            }
        return false;
    }

private:
    Spot* spotOf(const QWidget* b) const
    {
        const auto it = spotOf_.find(b);
        return it == spotOf_.end() ? nullptr : it->second;
    }

    // The focus is still on the hidden button (or, while a box stands open, it comes back
    // to it): it passes to the button of the spot that is shown, or to the one shown next.
    static void passFocus(Spot& spot, QWidget* hidden)
    {
        if (!hidden->hasFocus() && hidden->window()->focusWidget() != hidden)
            return;
        if (QWidget* other = spot.shownOther(hidden))
            other->setFocus(Qt::OtherFocusReason);
        else
            spot.focusOwed = true;
    }

    // The press that is ignored took the focus on its way in: it goes back.
    void giveFocusBack(QWidget* button)
    {
        if (focusByPress_ != button)
            return;
        focusByPress_ = nullptr;
        if (QWidget* before = focusBefore(button))
            before->setFocus(Qt::OtherFocusReason);
        else
            button->clearFocus();
    }

    std::vector<std::unique_ptr<Spot>> spots_;
    std::map<const QWidget*, Spot*> spotOf_;
    QPointer<QWidget> focusByPress_; // the button a mouse press just gave the focus
};

std::vector<std::vector<QWidget*>> sharedSpots(QWidget* canvas)
{
    using Place = std::tuple<const QObject*, int, int, int, int>;
    std::map<Place, std::vector<QWidget*>> places;
    for (QPushButton* b : canvas->findChildren<QPushButton*>()) {
        const QVariant twips = b->property("twips");
        if (!twips.isValid())
            continue;
        const QRect r = twips.toRect();
        places[{b->parent(), r.x(), r.y(), r.width(), r.height()}].push_back(b);
    }
    std::vector<std::vector<QWidget*>> spots;
    for (auto& [place, buttons] : places)
        if (buttons.size() > 1)
            spots.push_back(std::move(buttons));
    return spots;
}

} // namespace

void watchButtons(QWidget* canvas)
{
    watchInput();
    new ButtonWatch(canvas, sharedSpots(canvas));
}

bool tooNewFor(const QWidget* button, const QEvent* press)
{
    const int interval = QApplication::doubleClickInterval();
    if (interval <= 0)
        return false;
    if (button->property(unseenProperty).toBool())
        return true;
    const QVariant shownAt = button->property(shownAtProperty);
    return shownAt.isValid() && InputClock::madeAt(press) - shownAt.toLongLong() < interval;
}

QWidget* focusBefore(const QWidget* w) { return FocusTrail::instance().before(w); }

} // namespace tallimo
