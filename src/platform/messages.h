#pragma once
// Modal message boxes. Every box of the program goes through msgBox()/askYesNo(),
// so tests can answer them and see which text came with which title.
#include <QRect>
#include <QString>
#include <memory>

class QWidget;

namespace tallimo {

// The title a box shows when it has none of its own.
inline const QString programTitle = QStringLiteral("Tallimo");

enum class Answer { Ok, Yes, No };
enum class Buttons { Ok, YesNo };

struct MessageBox {
    QString text;  // as written by the caller, CR LF included
    QString title; // empty: the box shows programTitle
    Buttons buttons = Buttons::Ok;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual Answer show(const MessageBox& box) = 0; // modal: returns when the box closes
};

// The real boxes, with "OK", "Ja" and "Nee". A box is as wide as its longest line needs,
// up to the width of the screen; only a line longer than that is broken, at blanks, and
// its continuations keep the line's indent. It stands centred on the window it belongs
// to, unless that covers a control marked with keepClearOfBoxes: then it stands beside.
class QtMessageBoxes final : public MessageBoxService {
public:
    Answer show(const MessageBox& box) override;
};

void msgBox(const QString& text, const QString& title = {});
bool askYesNo(const QString& text, const QString& title); // true for "Ja"

std::unique_ptr<MessageBoxService> installMessageBoxes(std::unique_ptr<MessageBoxService> service);

// Marks a control that a message box must leave in view while it is open.
void keepClearOfBoxes(QWidget* control);

// Where a box of `size` stands: centred on `centre`, or, where that covers `keepClear`,
// the nearest place beside, above or below it that lies on `screen` (centred when there
// is none).
QPoint boxPlace(QSize size, QPoint centre, const QRect& keepClear, const QRect& screen);

} // namespace tallimo
