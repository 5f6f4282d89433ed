#include "platform/sharedspot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <map>
#include <tuple>
#include <vector>

namespace tallimo {

namespace {

const char* const shownAtProperty = "sharedSpotShownAt";

qint64 now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool isPress(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent*>(e)->key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default: return false;
    }
}

class SharedSpot : public QObject {
public:
    SharedSpot(std::vector<QWidget*> buttons, QObject* parent) : QObject(parent)
    {
        for (QWidget* b : buttons) {
            buttons_.emplace_back(b);
            b->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* button = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            if (e->spontaneous())
                break; // the window came back (restored), nothing appeared
            button->setProperty(shownAtProperty, now());
            if (focusOwed_) {
                focusOwed_ = false;
                button->setFocus(Qt::OtherFocusReason);
            }
            break;
        case QEvent::Hide:
            // The focus is still on the button (or, while a box stands open, it comes
            // back to it): it passes to the button of the spot that is shown, or to the
            // one that will be shown next.
            if (button->hasFocus() || button->window()->focusWidget() == button) {
                if (QWidget* other = shownOther(button))
                    other->setFocus(Qt::OtherFocusReason);
                else
                    focusOwed_ = true;
            }
            break;
        case QEvent::FocusIn:
            focusOwed_ = false;
            break;
        default:
            if (isPress(e) && justAppeared(button))
                return true;
            break;
        }
        return false;
    }

private:
    QWidget* shownOther(const QWidget* hidden) const
    {
        for (const QPointer<QWidget>& b : buttons_)
            if (b && b != hidden && b->isVisibleTo(b->parentWidget()))
                return b;
        return nullptr;
    }

    std::vector<QPointer<QWidget>> buttons_;
    bool focusOwed_ = false; // the focus left a hidden button of the spot for the next one shown
};

} // namespace

void watchSharedSpots(QWidget* canvas)
{
    using Place = std::tuple<const QObject*, int, int, int, int>;
    std::map<Place, std::vector<QWidget*>> spots;
    for (QPushButton* b : canvas->findChildren<QPushButton*>()) {
        const QVariant twips = b->property("twips");
        if (!twips.isValid())
            continue;
        const QRect r = twips.toRect();
        spots[{b->parent(), r.x(), r.y(), r.width(), r.height()}].push_back(b);
    }
    for (auto& [place, buttons] : spots)
        if (buttons.size() > 1)
            new SharedSpot(std::move(buttons), canvas);
}

bool justAppeared(const QWidget* button)
{
    const QVariant shownAt = button->property(shownAtProperty);
    return shownAt.isValid() && now() - shownAt.toLongLong() < QApplication::doubleClickInterval();
}

} // namespace tallimo
