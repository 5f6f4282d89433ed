// Printing a sheet for real: through the system's default printer, a CUPS queue that
// writes PDF files. tools/print-e2e sets up that queue and runs this test with
// TALLIMO_CUPS_PDF_OUT naming the queue's output folder; without it the test is skipped.
#include "generatorhulp.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    void aSheetReachesTheDefaultPrinter()
    {
        const QString out = qEnvironmentVariable("TALLIMO_CUPS_PDF_OUT");
        if (out.isEmpty())
            QSKIP("no CUPS queue set up (run tools/print-e2e)");
        TestEnv env;
        installPrinter(std::make_unique<SystemPrinter>()); // the real one, on purpose

        frmGenerator& g = openGenerator();
        g.setText("txtKlas", "2B");
        genereer(g, 0, "cmdMaal");
        frmPrint& d = toonAfdruk(g);
        click(d, "chkUitkomst");
        click(d, "cmdPrint");
        QCOMPARE(getoond(env.boxes()), QStringList());

        // The file has 0 bytes while its job runs: wait until the queue is empty.
        QElapsedTimer t;
        t.start();
        while (!run("lpstat", {"-o"}).trimmed().isEmpty() && t.elapsed() < 60000)
            QTest::qWait(200);
        QVERIFY2(run("lpstat", {"-o"}).trimmed().isEmpty(), "the job did not finish");
        QStringList pdfs;
        QDirIterator it(out, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pdfs << it.next();
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(run("pdfinfo", {pdfs[0]}).contains(QRegularExpression(R"(Pages:\s+1\b)")));
        const QString tekst = run("pdftotext", {"-layout", pdfs[0], "-"});
        QVERIFY2(tekst.contains("Naam :") && tekst.contains("2B") && tekst.contains("Schrijf de producten."),
                 qPrintable(tekst));
        for (int i = 0; i < 10; ++i) {
            const QString rij = QStringList{g.text("txtWaardeA1", i), "x", g.text("txtWaardeA2", i), "=",
                                            g.text("txtResultaatA", i)}
                                    .join(R"(\s+)");
            QVERIFY2(tekst.contains(QRegularExpression(R"((^|\s))" + rij + R"((\s|$))")), qPrintable(rij));
        }
    }
};

QTEST_MAIN(TestPrintCups)
#include "tst_print_cups.moc"
