// The real printer service on a machine whose printing system cannot be reached: it must
// say so instead of writing the page to a file nobody asked for.
#include "platform/printer.h"
#include "testkit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

class TestPrinterNone : public QObject {
    Q_OBJECT
private slots:
    void noPrintingSystemMeansNoPrinter()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        bool painted = false;
        SystemPrinter printer;
        const PrintResult r = test::printed(printer, {QStringLiteral("proef"), {11295, 7455}, [&painted](QPainter&) { painted = true; }});
        QDir::setCurrent(before);
        QCOMPARE(r, PrintResult::NoPrinter);
        QVERIFY(!painted);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The CUPS client library is loaded at the first job: where it is missing, the program
    // still runs and tells that there is no printer; no job is ever handed over.
    void missingCupsLibraryMeansNoPrinter()
    {
        const QString missing = QStringLiteral("tallimo-no-such-cups");
        CupsSpooler spooler(missing);
        const QueueAnswer answer = spooler.defaultQueue();
        QVERIFY(std::holds_alternative<PrintResult>(answer));
        QCOMPARE(std::get<PrintResult>(answer), PrintResult::NoPrinter);
        const PrintQueue queue{QStringLiteral("proef"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}), {}};
        QVERIFY(!spooler.submit(queue, QStringLiteral("/dev/null"), QStringLiteral("proef"), QPageLayout::Portrait));

        bool painted = false;
        SystemPrinter printer(std::make_unique<CupsSpooler>(missing));
        QCOMPARE(test::printed(printer, {QStringLiteral("proef"), {11295, 7455}, [&painted](QPainter&) { painted = true; }}),
                 PrintResult::NoPrinter);
        QVERIFY(!painted);
    }
};

int main(int argc, char* argv[])
{
    // Before the application starts: the print support reads it once.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication app(argc, argv);
    TestPrinterNone t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_printer_none.moc"
