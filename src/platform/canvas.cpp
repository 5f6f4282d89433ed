#include "platform/canvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

namespace tallimo {

namespace {

// The program's own style, with the marks of option buttons and check boxes (and the room
// beside them) grown with the design scale the control carries in "markScale", so a mark
// keeps its size beside its text as fonts scale. Everything else is the style itself.
class ScaledMarks : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            if (const double scale = w ? w->property("markScale").toDouble() : 0.0; scale > 0.0)
                return std::max(1, static_cast<int>(base * scale + 0.5));
            return base;
        default:
            return base;
        }
    }
};

QStyle* scaledMarks()
{
    static QPointer<ScaledMarks> style;
    if (!style) {
        style = new ScaledMarks;
        style->setParent(qApp); // lives as long as the program
    }
    return style;
}

} // namespace

DesignCanvas::DesignCanvas(QSize designTwips, bool fixedScale, QWidget* parent)
    : QWidget(parent), design_(designTwips), fixed_(fixedScale)
{
}

int DesignCanvas::px(double twips) const { return static_cast<int>(twips * scale_ / 15.0 + 0.5); }

void DesignCanvas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (fixed_) {
        scale_ = 1.0;
        offset_ = {};
    } else {
        const double sx = width() * 15.0 / design_.width();
        const double sy = height() * 15.0 / design_.height();
        scale_ = std::max(0.1, std::min(sx, sy));
        offset_ = QPoint((width() - px(design_.width())) / 2, (height() - px(design_.height())) / 2);
    }
    relayout();
}

void DesignCanvas::relayout()
{
    for (QWidget* w : findChildren<QWidget*>())
        placeControl(w);
}

void DesignCanvas::placeControl(QWidget* w) const
{
    const QVariant tw = w->property("twips");
    if (!tw.isValid())
        return;
    const QRect t = tw.toRect();
    const QPoint off = w->parentWidget() == this ? offset_ : QPoint();

    // Rounded down: a text never grows beyond its scaled place, so a caption that fits its
    // control in the design fits it at every scale.
    QFont f = w->font();
    f.setPixelSize(std::max(1, static_cast<int>(w->property("fontPt").toDouble() * 4.0 / 3.0 * scale_ + 1e-6)));
    w->setFont(f);
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        w->setProperty("markScale", scale_);
        if (w->style() != scaledMarks())
            w->setStyle(scaledMarks());
        w->update();
    }

    if (w->property("isLine").toBool()) {
        // place holds the two end points: (left, top) and (right, bottom).
        const QPoint a(px(t.left()), px(t.top())), b(px(t.right()), px(t.bottom()));
        const int pen = std::max(1, px(15.0 * w->property("lineWidth").toInt()));
        const int half = pen / 2 + 1;
        const QRect box = QRect(a, b).normalized().adjusted(-half, -half, half, half);
        if (auto* l = qobject_cast<LineWidget*>(w))
            l->setPenWidth(pen);
        w->setGeometry(box.translated(off));
        w->setProperty("from", a - box.topLeft());
        w->setProperty("to", b - box.topLeft());
        w->update();
        return;
    }
    // Edges are scaled, not sizes: controls that touch in the design never overlap.
    QRect r(off.x() + px(t.left()), off.y() + px(t.top()), std::max(1, px(t.left() + t.width()) - px(t.left())),
            std::max(1, px(t.top() + t.height()) - px(t.top())));
    if (w->property("autoSize").toBool())
        r.setSize(w->sizeHint());
    w->setGeometry(r);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QSize pic = b->property("picSize").toSize();
        if (pic.isValid()) {
            const QSize size(px(pic.width() * 15), px(pic.height() * 15));
            b->setIconSize(size);
            // An icon shrinks its picture but never enlarges it: on a larger screen the
            // button gets a copy at its own size, beside the picture itself.
            if ((size.width() > pic.width() || size.height() > pic.height())
                && !b->icon().availableSizes().contains(size)) {
                const QPixmap picture = b->property("picture").value<QPixmap>();
                QIcon icon(picture);
                icon.addPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                b->setIcon(icon);
            }
        }
    }
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(property("from").toPoint(), property("to").toPoint());
}

} // namespace tallimo
