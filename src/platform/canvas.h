#pragma once
// The drawing area of a screen. Controls are placed in twips; the canvas scales the
// whole design area uniformly to fill its window and centres it, fonts included.
// Fixed screens (the splash) keep scale 1.
#include <QSize>
#include <QWidget>

namespace tallimo {

class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    DesignCanvas(QSize designTwips, bool fixedScale, QWidget* parent = nullptr);

    double scale() const { return scale_; }
    QSize designTwips() const { return design_; }

    // Places every control again at the current scale (after building or changes).
    void relayout();

    // Twips to pixels at the current scale, and a widget's place after a change of its twips.
    int px(double twips) const;
    void placeControl(QWidget* w) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QSize design_;
    bool fixed_;
    double scale_ = 1.0;
    QPoint offset_;
};

// A straight line between two points of the design.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setColour(QColor c) { colour_ = c; update(); }
    void setPenWidth(int px) { width_ = px; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_ = Qt::black;
    int width_ = 1;
};

} // namespace tallimo
