#pragma once
// Modal message boxes. Every box of the program goes through msgBox()/vraagJaNee(),
// so tests can answer them and see which text came with which title.
#include <QString>
#include <memory>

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

// The real boxes: QMessageBox with "OK", "Ja" and "Nee", CR LF shown as line breaks.
class QtMessageBoxes final : public MessageBoxService {
public:
    Answer show(const MessageBox& box) override;
};

void msgBox(const QString& text, const QString& title = {});
bool vraagJaNee(const QString& text, const QString& title); // true for "Ja"

std::unique_ptr<MessageBoxService> installMessageBoxes(std::unique_ptr<MessageBoxService> service);

} // namespace tallimo
