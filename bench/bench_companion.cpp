// A bare Qt Widgets program that bench_sitting runs beside the sitting for a moment: a small
// dialog with a label and a button, as another Qt program on a desktop would show. Its
// mappings of the Qt libraries (and of what they load) are shared with the sitting's, so the
// sitting's PSS with it running is what the sitting costs where another Qt program runs.
// It prints "ready" once its window is painted and runs until its standard input closes.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <cstdio>
#include <unistd.h>

namespace {

class Dialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QDialog::paintEvent(e);
        if (!ready) {
            ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }

private:
    bool ready = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Dialog dialog;
    dialog.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Companion")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    dialog.move(0, 0);
    dialog.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
