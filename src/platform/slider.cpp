/*
 * Keeps the slider's value in `value_` and shows it on a horizontal scroll bar that runs from 0 to
 * |Max − Min|. Moves of the bar come in through barMoved, and setters come through moveTo or
 * boundSet. Each of these paths ends in showOnBar, and changed() is emitted only when the value
 * really differs.
 */
#include "platform/slider.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace tallimo {

// The bar itself always runs from position 0 at the left to |Max - Min| at the right;
// position p stands for the value Min + p, or Min - p when the bounds cross.

Slider::Slider(int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(Qt::Horizontal, this)), min_(minimum), max_(maximum),
      value_(std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum)))
{
    setFocusPolicy(bar_->focusPolicy());
    // Focus given to the slider lands on the bar, so the bar takes the arrow keys.
    setFocusProxy(bar_);
    showOnBar();
    connect(bar_, &QScrollBar::valueChanged, this, &Slider::barMoved);
}

void Slider::setMinimum(int minimum)
{
    min_ = minimum;
    boundSet(minimum);
}

void Slider::setMaximum(int maximum)
{
    max_ = maximum;
    boundSet(maximum);
}

void Slider::boundSet(int bound)
{
    const int before = value_;
    // Example: Min 0, Max 10, value 8, then setMaximum(5) moves the value to 5 and emits
    // changed(5).
    if (value_ < low() || value_ > high())
        value_ = bound;
    showOnBar();
    if (value_ != before)
        emit changed(value_);
}

void Slider::setValue(int value) { moveTo(std::clamp(value, low(), high())); }

void Slider::moveTo(int value)
{
    if (value == value_)
        return;
    value_ = value;
    showOnBar();
    emit changed(value_);
}

void Slider::showOnBar()
{
    // Without the blocker, setRange clamping the old position would echo through barMoved and
    // overwrite value_.
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0, high() - low());
    bar_->setValue(max_ >= min_ ? value_ - min_ : min_ - value_);
}

// Example: Min 10, Max 2, position 3 gives the value 7.
void Slider::barMoved(int position) { moveTo(max_ >= min_ ? min_ + position : min_ - position); }

void Slider::setSteps(int small, int large)
{
    bar_->setSingleStep(small);
    bar_->setPageStep(large);
}

int Slider::smallChange() const { return bar_->singleStep(); }

int Slider::largeChange() const { return bar_->pageStep(); }

void Slider::triggerAction(QAbstractSlider::SliderAction action) { bar_->triggerAction(action); }

void Slider::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    bar_->setGeometry(rect());
}

} // namespace tallimo
