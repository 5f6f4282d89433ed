#pragma once
// The screens' horizontal slider. Its lower bound (Min) stands at the left end and its
// upper bound (Max) at the right end, also when Min is above Max: the slider then runs
// from the larger number at the left to the smaller at the right. The value always lies
// between the two bounds; a new bound that leaves it outside puts it on that bound.
// changed() comes whenever the value changes, by the child, from code or through such
// a move, and only then.
#include <QAbstractSlider>
#include <QWidget>

class QScrollBar;

namespace tallimo {

class Slider : public QWidget {
    Q_OBJECT
public:
    Slider(int minimum, int maximum, int value, QWidget* parent = nullptr);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value); // a value outside the bounds is kept within them
    // SmallChange (an arrow) and LargeChange (a click in the track).
    void setSteps(int small, int large);
    int smallChange() const;
    int largeChange() const;

    // A step as the child makes it with the arrows or in the track (...Add: towards Max).
    void triggerAction(QAbstractSlider::SliderAction action);
    // The bar the child drags.
    QScrollBar* bar() const { return bar_; }

signals:
    void changed(int value);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int low() const { return std::min(min_, max_); }
    int high() const { return std::max(min_, max_); }
    void boundSet(int bound);
    void moveTo(int value);
    void showOnBar();
    void barMoved(int position);

    QScrollBar* bar_;
    int min_, max_, value_;
};

} // namespace tallimo
