// Printing a sheet for real: through the system's default printer, a CUPS queue that
// writes PDF files. tools/print-e2e sets up that queue and runs each test with
// TALLIMO_CUPS_PDF_OUT naming the queue's output folder, the queue set as the test's name
// says (taking jobs on its first paper, refusing them, stopped, on Letter paper); without
// it the tests are skipped.
#include "generatorhulp.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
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

// The queue's output folder, emptied; empty when no queue is set up.
QString uitvoer()
{
    const QString out = qEnvironmentVariable("TALLIMO_CUPS_PDF_OUT");
    QDirIterator it(out, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (!out.isEmpty() && it.hasNext())
        QFile::remove(it.next());
    return out;
}

// The PDF files in the folder once the queue has no job left.
QStringList gedrukt(const QString& out)
{
    // The file has 0 bytes while its job runs: wait until the queue is empty.
    QElapsedTimer t;
    t.start();
    while (!run("lpstat", {"-o"}).trimmed().isEmpty() && t.elapsed() < 60000)
        QTest::qWait(200);
    if (!run("lpstat", {"-o"}).trimmed().isEmpty())
        return {"the job did not finish"};
    QStringList pdfs;
    QDirIterator it(out, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pdfs << it.next();
    return pdfs;
}

// A sheet of ten products with their results, printed from the print dialog.
frmGenerator& drukProducten()
{
    frmGenerator& g = openGenerator();
    g.setText("txtKlas", "2B");
    genereer(g, 0, "cmdMaal");
    frmPrint& d = toonAfdruk(g);
    click(d, "chkUitkomst");
    drukAf(d);
    return g;
}

} // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    // Jobs the printer keeps to cancel go to the test's own data folder, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aSheetReachesTheDefaultPrinter()
    {
        const QString out = uitvoer();
        if (out.isEmpty())
            QSKIP("no CUPS queue set up (run tools/print-e2e)");
        TestEnv env;
        installPrinter(std::make_unique<SystemPrinter>()); // the real one, on purpose
        frmGenerator& g = drukProducten();
        QCOMPARE(getoond(env.boxes()), QStringList());

        const QStringList pdfs = gedrukt(out);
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

    // The queue refuses jobs (cupsreject): the teacher is told, and nothing comes out.
    void aRefusedJobIsReported()
    {
        const QString out = uitvoer();
        if (out.isEmpty())
            QSKIP("no CUPS queue set up (run tools/print-e2e)");
        QVERIFY2(run("lpstat", {"-a"}).contains("not accepting"), "the default queue must refuse jobs here");
        TestEnv env;
        installPrinter(std::make_unique<SystemPrinter>());
        drukProducten();
        QCOMPARE(getoond(env.boxes()),
                 QStringList{"Oeps ! Een foutje !|Het afdrukken is mislukt.\r\nHet blad is niet afgedrukt !"});
        QTest::qWait(2000); // time for a page that should not come
        QCOMPARE(gedrukt(out), QStringList());
    }

    // The queue is stopped (cupsdisable) but takes jobs: the job waits to be printed when
    // the queue starts again, and that is no failure; it is not left held.
    void aJobWaitingInAStoppedQueueIsNoFailure()
    {
        const QString out = uitvoer();
        if (out.isEmpty())
            QSKIP("no CUPS queue set up (run tools/print-e2e)");
        QVERIFY2(run("lpstat", {"-p"}).contains("disabled"), "the default queue must be stopped here");
        TestEnv env;
        installPrinter(std::make_unique<SystemPrinter>());
        drukProducten();
        QCOMPARE(getoond(env.boxes()), QStringList());
        QVERIFY2(!run("lpstat", {"-o"}).trimmed().isEmpty(), "the job waits in the queue");
        // Made held until its document was confirmed, it waits released: not held any more.
        const QString waiting = run("lpstat", {"-l", "-o"});
        QVERIFY2(!waiting.contains("job-hold-until-specified"), qPrintable(waiting));
    }

    // The queue's paper is Letter: the sheet comes out on Letter.
    void aSheetOnLetterPaper()
    {
        const QString out = uitvoer();
        if (out.isEmpty())
            QSKIP("no CUPS queue set up (run tools/print-e2e)");
        TestEnv env;
        installPrinter(std::make_unique<SystemPrinter>());
        drukProducten();
        QCOMPARE(getoond(env.boxes()), QStringList());
        const QStringList pdfs = gedrukt(out);
        QCOMPARE(pdfs.size(), 1);
        const QString info = run("pdfinfo", {pdfs[0]});
        QVERIFY2(info.contains(QRegularExpression(R"(Page size:\s+612 x 792 pts)")), qPrintable(info));
    }
};

QTEST_MAIN(TestPrintCups)
#include "tst_print_cups.moc"
