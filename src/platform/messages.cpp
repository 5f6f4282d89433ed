#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tallimo {

Answer QtMessageBoxes::show(const MessageBox& box)
{
    QMessageBox mb(QApplication::activeWindow());
    mb.setWindowTitle(box.title.isEmpty() ? programTitle : box.title);
    QString text = box.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mb.setText(text);
    mb.setTextFormat(Qt::PlainText);
    QFont f = mb.font();
    f.setPointSizeF(f.pointSizeF() * 1.3); // readable for young children
    mb.setFont(f);
    if (box.buttons == Buttons::YesNo) {
        QPushButton* ja = mb.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        mb.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        mb.setDefaultButton(ja);
        mb.exec();
        return mb.clickedButton() == ja ? Answer::Yes : Answer::No;
    }
    QPushButton* ok = mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    mb.setDefaultButton(ok);
    mb.setEscapeButton(ok);
    mb.exec();
    return Answer::Ok;
}

namespace {
std::unique_ptr<MessageBoxService>& service()
{
    static std::unique_ptr<MessageBoxService> s = std::make_unique<QtMessageBoxes>();
    return s;
}
} // namespace

void msgBox(const QString& text, const QString& title) { service()->show({text, title, Buttons::Ok}); }

bool vraagJaNee(const QString& text, const QString& title)
{
    return service()->show({text, title, Buttons::YesNo}) == Answer::Yes;
}

std::unique_ptr<MessageBoxService> installMessageBoxes(std::unique_ptr<MessageBoxService> s)
{
    service().swap(s);
    return s;
}

} // namespace tallimo
