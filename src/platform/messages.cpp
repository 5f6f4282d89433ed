#include "platform/messages.h"

#include "platform/sharedspot.h"
#include "platform/textlines.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace tallimo {

namespace {

const char* const keepClearProperty = "keepClearOfBoxes";

// Room a window manager's frame may take around the box.
constexpr int frameRoom = 16;
// Distance of a box from what it leaves in view.
constexpr int gap = 12;

class BoxDialog : public QDialog {
public:
    explicit BoxDialog(QWidget* parent) : QDialog(parent) {}
    QPushButton* escapeButton = nullptr;

protected:
    // Escape answers as the box's last button, Return and Enter as the button that has the
    // focus (a click on it), each judged as a press on that button.
    void keyPressEvent(QKeyEvent* e) override
    {
        QPushButton* button = nullptr;
        if (e->key() == Qt::Key_Escape)
            button = escapeButton;
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            button = qobject_cast<QPushButton*>(focusWidget());
        if (!button) {
            QDialog::keyPressEvent(e);
            return;
        }
        if (!tooNewFor(button, e))
            button->click();
    }
};

QRect keepClearArea(const QWidget* window)
{
    QRect area;
    if (!window)
        return area;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->property(keepClearProperty).toBool() && w->isVisible())
            area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return area;
}

} // namespace

void keepClearOfBoxes(QWidget* control)
{
    if (control)
        control->setProperty(keepClearProperty, true);
}

QPoint boxPlace(QSize size, QPoint centre, const QRect& keepClear, const QRect& screen)
{
    const QRect centred(centre - QPoint(size.width() / 2, size.height() / 2), size);
    if (keepClear.isEmpty() || !centred.intersects(keepClear))
        return centred.topLeft();
    auto clampX = [&](int x) { return std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())); };
    auto clampY = [&](int y) { return std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())); };
    const QRect tries[] = {
        QRect(QPoint(keepClear.right() + 1 + gap, clampY(centred.top())), size),         // right of it
        QRect(QPoint(keepClear.left() - gap - size.width(), clampY(centred.top())), size), // left of it
        QRect(QPoint(clampX(centred.left()), keepClear.bottom() + 1 + gap), size),        // below
        QRect(QPoint(clampX(centred.left()), keepClear.top() - gap - size.height()), size), // above
    };
    const QRect* best = nullptr;
    for (const QRect& r : tries) {
        if (!screen.contains(r) || r.intersects(keepClear))
            continue;
        if (!best || (r.center() - centre).manhattanLength() < (best->center() - centre).manhattanLength())
            best = &r;
    }
    return best ? best->topLeft() : centred.topLeft();
}

Answer QtMessageBoxes::show(const MessageBox& box)
{
    QWidget* parent = QApplication::activeWindow();
    BoxDialog dialog(parent);
    dialog.setWindowTitle(box.title.isEmpty() ? programTitle : box.title);
    QFont f = dialog.font();
    f.setPointSizeF(f.pointSizeF() * 1.3); // readable for young children
    dialog.setFont(f);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(14);
    auto* text = new QLabel(&dialog);
    text->setObjectName(QStringLiteral("boxText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(false);
    layout->addWidget(text);

    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QMargins m = layout->contentsMargins();
    const int room = area.width() - m.left() - m.right() - frameRoom;
    text->setText(wrapTextAtBlanks(box.text, QFontMetricsF(f), room).join(QLatin1Char('\n')));

    auto* row = new QHBoxLayout;
    row->addStretch();
    layout->addLayout(row);
    auto addButton = [&](const QString& caption) {
        auto* b = new QPushButton(caption, &dialog);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    Answer answer = box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok; // closed without a button
    if (box.buttons == Buttons::YesNo) {
        QPushButton* yes = addButton(QStringLiteral("&Ja"));
        QPushButton* no = addButton(QStringLiteral("&Nee"));
        yes->setDefault(true);
        yes->setFocus();
        dialog.escapeButton = no;
        QObject::connect(yes, &QPushButton::clicked, &dialog, [&] { answer = Answer::Yes; dialog.accept(); });
        QObject::connect(no, &QPushButton::clicked, &dialog, [&] { answer = Answer::No; dialog.reject(); });
    } else {
        QPushButton* ok = addButton(QStringLiteral("OK"));
        ok->setDefault(true);
        ok->setFocus();
        dialog.escapeButton = ok;
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
    row->addStretch();
    // The rule of the screens' buttons: a press made before a button of the box appeared, or
    // just after, is not an answer to it (the second press of a double click on the "Ja" of
    // the box before).
    watchButtons(&dialog);

    dialog.adjustSize();
    const QSize outer = dialog.size() + QSize(frameRoom, frameRoom + 24); // with a title bar
    const QPoint centre = parent ? parent->frameGeometry().center() : area.center();
    dialog.move(boxPlace(outer, centre, keepClearArea(parent ? parent->window() : nullptr), area));
    dialog.exec();
    return answer;
}

namespace {
std::unique_ptr<MessageBoxService>& service()
{
    static auto* s = new std::unique_ptr<MessageBoxService>(std::make_unique<QtMessageBoxes>()); // outlives any end
    return *s;
}
} // namespace

void msgBox(const QString& text, const QString& title) { service()->show({text, title, Buttons::Ok}); }

bool askYesNo(const QString& text, const QString& title)
{
    return service()->show({text, title, Buttons::YesNo}) == Answer::Yes;
}

std::unique_ptr<MessageBoxService> installMessageBoxes(std::unique_ptr<MessageBoxService> s)
{
    service().swap(s);
    return s;
}

} // namespace tallimo
