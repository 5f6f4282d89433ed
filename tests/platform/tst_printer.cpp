// Printing: the page plan, the drawing routine and the printers that write real output.
#include "testkit.h"

#include "cups_standin.h"
#include "platform/exit_gate.h"
#include "platform/form.h"
#include "platform/printer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLockFile>
#include <QSysInfo>
#include <QtTest>
#include <mutex>
#include <pthread.h>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallimo;
using test::printed;
using test::ScriptedSpooler;

using SchedulerSetup = std::function<void(CupsStandIn&)>;
Q_DECLARE_METATYPE(SchedulerSetup)
using ListSetup = std::function<void(CupsStandIn&, const QString& list)>;
Q_DECLARE_METATYPE(ListSetup)

namespace {

// A label clipped to its box, a hidden label, a text box, and a line that runs through a
// label's white ground although the table lists the line first.
class Proefblad : public Form {
protected:
    FormLook look() const override { return {QStringLiteral("Proef"), 0xFFFFFF}; }
    DesignTable design() const override
    {
        return {
            Ctl::line("Line1", 0, 1440, 1500, 1440).fore(0x000000),
            Ctl::label("lblLang", "WWWWWWWWWWWWWWWWWWWW").at(0, 0, 600, 375).font(12).back(0xFFFFFF).noWrap(),
            Ctl::label("lblWeg", "WWWWWWWW").at(0, 600, 1500, 375).font(12).hidden(),
            Ctl::label("lblGrond").at(0, 1200, 1500, 375).back(0xFFFFFF),
            Ctl::textBox("txtVak", "WWWWWWWW").at(1800, 0, 1500, 375).font(12),
            Ctl::label("lblRechts", "W").at(1800, 1200, 600, 375).font(12).right(),
        };
    }
};

// Whether any pixel of the twips box is dark.
bool inkIn(const QImage& img, QRect twips)
{
    const QRect px(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

// The size of the first page of a PDF document that Qt wrote, in points; empty when none.
QSize pdfPageSize(const QByteArray& pdf)
{
    const auto m = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())) : QSize();
}

QPageLayout paper(QPageSize::PageSizeId id, double marginMm)
{
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                       QPageLayout::Millimeter);
}

// The scheduler of the stand-in CUPS library, set afresh; nullptr when the library is missing.
CupsStandIn* freshStandIn()
{
    const auto get = reinterpret_cast<CupsStandIn* (*)()>(QLibrary::resolve(QStringLiteral(TALLIMO_CUPS_STANDIN), "cupsStandIn"));
    if (!get)
        return nullptr;
    *get() = {};
    return get();
}

// How many waits in vain the stand-in scheduler has seen so far.
int standInWaits()
{
    const auto get = reinterpret_cast<int (*)()>(QLibrary::resolve(QStringLiteral(TALLIMO_CUPS_STANDIN), "cupsStandInWaits"));
    return get ? get() : -1;
}

// Reads or changes the stand-in scheduler while a spooler's threads may call it.
template <typename Use>
auto atScheduler(CupsStandIn& s, Use use)
{
    const auto get = reinterpret_cast<std::recursive_mutex* (*)()>(
        QLibrary::resolve(QStringLiteral(TALLIMO_CUPS_STANDIN), "cupsStandInMutex"));
    std::lock_guard lock(*get());
    return use(s);
}

QList<int> cancelledBy(CupsStandIn& s)
{
    return atScheduler(s, [](CupsStandIn& s) { return QList<int>(s.cancelled.begin(), s.cancelled.end()); });
}

// The file where the spoolers of the tests keep the jobs still to cancel past their end.
QString keptFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("kept.json"));
}

// The real CUPS spooler with the stand-in library, giving up after a little while without an answer.
std::unique_ptr<PrintSpooler> standInSpooler(std::chrono::milliseconds patience = std::chrono::milliseconds(300))
{
    return std::make_unique<CupsSpooler>(QStringLiteral(TALLIMO_CUPS_STANDIN), patience, keptFile());
}

// A spooler that waits a minute for an answer: a step that gets none waits until the program ends.
std::unique_ptr<SystemPrinter> patientPrinter()
{
    return std::make_unique<SystemPrinter>(
        std::make_unique<CupsSpooler>(QStringLiteral(TALLIMO_CUPS_STANDIN), std::chrono::minutes(1), keptFile()));
}

QByteArray contentsOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Writes the file whole, as the program does: a spooler's list that is still finishing its
// last change never reads it half written.
void writeFile(const QString& file, const QByteArray& text)
{
    QSaveFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    QVERIFY(out.commit());
}

// A held sheet of this user's in the stand-in's queue, made at the scheduler's time.
void heldSheet(CupsStandIn& s, int id)
{
    s.jobs.push_back({id, "proef", s.user, s.now, true, true, "indefinite"});
    s.numbering = std::max(s.numbering, id);
}

QByteArray entry(int id, const QByteArray& more = {})
{
    return R"({"queue":"Proef","job":)" + QByteArray::number(id) + R"(,"title":"proef","madeBy":1700000000)" + more + "}";
}

// When the process started, in clock ticks after the boot, as /proc tells it.
quint64 startOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19).toULongLong();
}

// The fields of an entry that name its program: this test's parent, which runs, with this
// process's marks but for those that `others` names ("machine", "boot", "pidns" or "host", with
// commas between); with "started" among them, an earlier process of its number, which does not.
QByteArray makerFields(const QByteArray& others)
{
    char pidSpace[64] = {};
    if (readlink("/proc/self/ns/pid", pidSpace, sizeof pidSpace - 1) <= 0)
        qFatal("no PID namespace to read");
    std::map<QByteArray, QByteArray> marks{{"machine", QSysInfo::machineUniqueId()},
                                           {"boot", QSysInfo::bootUniqueId()},
                                           {"pidns", pidSpace},
                                           {"host", QSysInfo::machineHostName().toUtf8()}};
    for (const QByteArray& other : others.split(','))
        if (marks.count(other))
            marks[other] = "elders";
    const quint64 started = startOf(getppid()) - (others.split(',').contains("started") ? 1 : 0);
    QByteArray maker = ",\"pid\":" + QByteArray::number(getppid()) + ",\"started\":" + QByteArray::number(started) + ",\"sitting\":1";
    for (const auto& [name, text] : marks)
        maker += ",\"" + name + "\":\"" + text + "\"";
    return maker;
}

// Waits until `ms` have passed since `since` began.
void waitUntil(const QElapsedTimer& since, qint64 ms) { QTest::qWait(int(std::max<qint64>(0, ms - since.elapsed()))); }

// A printer runs on while a job listed by a program this machine cannot see is taken over, or
// not: nothing is cancelled before four times the patience has passed since `since` (before the
// first print), and a while after it, `cancelled` is.
void seenLonger(CupsStandIn& s, const QElapsedTimer& since, int patience, const QList<int>& cancelled)
{
    waitUntil(since, 5 * patience / 2);
    QCOMPARE(cancelledBy(s), QList<int>());
    if (cancelled.isEmpty())
        waitUntil(since, 4 * patience + 1500);
    QTRY_COMPARE_WITH_TIMEOUT(cancelledBy(s), cancelled, 4 * patience + 10000);
}

// For as long as it lives, no thread can start: the process has reached its limit.
class NoThreads {
public:
    NoThreads() : stack_(defaultStack(std::size_t(1) << 46)) {} // no room for such a stack
    ~NoThreads() { defaultStack(stack_); }

private:
    // Sets the stack size of the threads made from now on; the one before.
    static std::size_t defaultStack(std::size_t size)
    {
        pthread_attr_t attr;
        pthread_getattr_default_np(&attr);
        std::size_t before = 0;
        pthread_attr_getstacksize(&attr, &before);
        pthread_attr_setstacksize(&attr, size);
        pthread_setattr_default_np(&attr);
        pthread_attr_destroy(&attr);
        return before;
    }
    const std::size_t stack_;
};

// A list of jobs whose lock file hangs whoever opens it, as a home folder that hangs does:
// it is a FIFO that nobody writes, until let go of.
struct HangingList {
    QString file;
    explicit HangingList(const QString& folder) : file(folder + QStringLiteral("/kept.json"))
    {
        mkfifo(QFile::encodeName(file + ".lock").constData(), 0600);
    }
    // The thread that waits in it goes on, and takes the lock.
    void letGo() const
    {
        const QByteArray lock = QFile::encodeName(file + ".lock");
        const int fd = ::open(lock.constData(), O_RDWR | O_NONBLOCK);
        ::unlink(lock.constData());
        if (fd >= 0)
            ::close(fd);
    }
};

const PrintJob sheet{QStringLiteral("proef"), {11295, 7455}, [](QPainter& p) { p.drawText(QPointF(0, 300), QStringLiteral("Naam :")); }};

} // namespace

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        for (const QString& file : {keptFile(), keptFile() + ".doel"})
            QFile::remove(file);
    }

    void pagePlan_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("marginMm");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("layoutSize");
        // The sheets reach 11295 twips (7.84 in) to the right and 7455 down.
        QTest::newRow("A4, no margins: portrait") << QPageSize::A4 << 0.0 << int(QPageLayout::Portrait) << true;
        QTest::newRow("A4, 10 mm: too narrow, landscape") << QPageSize::A4 << 10.0 << int(QPageLayout::Landscape) << true;
        QTest::newRow("Letter, 6 mm: portrait") << QPageSize::Letter << 6.0 << int(QPageLayout::Portrait) << true;
        QTest::newRow("Letter, 10 mm: landscape") << QPageSize::Letter << 10.0 << int(QPageLayout::Landscape) << true;
        QTest::newRow("A6: shrunk to fit") << QPageSize::A6 << 5.0 << int(QPageLayout::Landscape) << false;
    }
    void pagePlan()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, marginMm);
        QFETCH(int, orientation);
        QFETCH(bool, layoutSize);
        const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                 QPageLayout::Millimeter);
        const QSize content(11295, 7455);
        const PagePlan plan = planPage(layout, content);
        QCOMPARE(int(plan.orientation), orientation);
        QCOMPARE(plan.scale == 1.0, layoutSize);
        QPageLayout used = layout;
        used.setOrientation(plan.orientation);
        const QSizeF room = used.paintRect(QPageLayout::Point).size() * 20.0;
        QVERIFY(content.width() * plan.scale <= room.width() + 0.5);
        QVERIFY(content.height() * plan.scale <= room.height() + 0.5);
    }

    void drawsVisibleLabelsAndLinesAtLayoutSize()
    {
        test::TestEnv env;
        Proefblad blad;
        blad.load();
        QImage img(240, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(1 / 15.0, 1 / 15.0); // one pixel per 15 twips
            paintForm(p, blad);
        }
        QVERIFY(inkIn(img, {0, 0, 600, 375}));             // the long label, within its box
        QVERIFY(!inkIn(img, {660, 0, 1100, 375}));         // ... and clipped there
        QVERIFY(!inkIn(img, {0, 600, 1500, 375}));         // a hidden label is not drawn
        QVERIFY(!inkIn(img, {1800, 0, 1500, 375}));        // nor a text box
        QVERIFY(inkIn(img, {150, 1425, 1200, 30}));        // the line shows over the white ground
        QVERIFY(!inkIn(img, {1800, 1200, 300, 375}));      // right-aligned: nothing on the left
        QVERIFY(inkIn(img, {2100, 1200, 300, 375}));

        const auto before = formPage(blad);
        blad.setText("lblLang", QStringLiteral("."));      // the current text, not the design's
        blad.setVisible("lblWeg", true);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(1 / 15.0, 1 / 15.0);
            paintForm(p, blad);
        }
        QVERIFY(!inkIn(img, {150, 0, 450, 375}));
        QVERIFY(inkIn(img, {0, 600, 1500, 375}));
        img.fill(Qt::white); // a page taken before draws the screen as it showed then
        {
            QPainter p(&img);
            p.scale(1 / 15.0, 1 / 15.0);
            before(p);
        }
        QVERIFY(inkIn(img, {150, 0, 450, 375}));
        QVERIFY(!inkIn(img, {0, 600, 1500, 375}));
        QCOMPARE(formExtent(blad), QSize(2400, 1575)); // labels and lines only
    }

    void pdfPrinterWritesOneFilePerJob()
    {
        QTemporaryDir dir;
        PdfPrinter pdf(dir.path());
        int painted = 0;
        const PrintJob job{QStringLiteral("proef"), {11295, 7455}, [&painted](QPainter&) { ++painted; }};
        QCOMPARE(printed(pdf, job), PrintResult::Printed);
        QCOMPARE(printed(pdf, job), PrintResult::Printed);
        QCOMPARE(painted, 2);
        QCOMPARE(pdf.files().size(), 2);
        for (const QString& f : pdf.files())
            QVERIFY(QFileInfo(f).size() > 0);
    }

    // What the system printer answers for each thing the printing system does with a job.
    void systemPrinterOutcomes_data()
    {
        QTest::addColumn<bool>("queueKnown");
        QTest::addColumn<bool>("queueUsable");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("submitted");
        QTest::newRow("taken into the queue") << true << true << false << int(PrintResult::Printed) << 1;
        QTest::newRow("refused at submission") << true << true << true << int(PrintResult::Failed) << 1;
        QTest::newRow("no default printer") << false << true << false << int(PrintResult::NoPrinter) << 0;
        QTest::newRow("a printer that cannot be used") << true << false << false << int(PrintResult::Failed) << 0;
    }
    void systemPrinterOutcomes()
    {
        QFETCH(bool, queueKnown);
        QFETCH(bool, queueUsable);
        QFETCH(bool, refuses);
        QFETCH(int, outcome);
        QFETCH(int, submitted);
        auto* spooler = new ScriptedSpooler;
        if (!queueKnown)
            spooler->queue.reset();
        else if (!queueUsable)
            spooler->queue->layout = QPageLayout();
        spooler->refuses = refuses;
        SystemPrinter printer{std::unique_ptr<PrintSpooler>(spooler)};
        int painted = 0;
        QCOMPARE(int(printed(printer, {QStringLiteral("proef"), {11295, 7455}, [&painted](QPainter&) { ++painted; }})), outcome);
        QCOMPARE(painted, submitted);
        QCOMPARE(int(spooler->submitted.size()), submitted);
        if (submitted) {
            const ScriptedSpooler::Submission& s = spooler->submitted[0];
            QCOMPARE(s.queue, QStringLiteral("Proef"));
            QCOMPARE(s.title, QStringLiteral("proef"));
            QCOMPARE(pdfPageSize(s.pdf), QSize(595, 842)); // one A4 page, written whole before it was handed on
        }
    }

    // The page goes out on the queue's own paper, turned as the plan for that paper says.
    void systemPrinterUsesTheQueuesPaper_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("pagePoints");
        QTest::newRow("Letter, 6 mm: portrait") << paper(QPageSize::Letter, 6) << int(QPageLayout::Portrait) << QSize(612, 792);
        QTest::newRow("Letter, 10 mm: landscape") << paper(QPageSize::Letter, 10) << int(QPageLayout::Landscape) << QSize(792, 612);
        QTest::newRow("A5: shrunk, landscape") << paper(QPageSize::A5, 5) << int(QPageLayout::Landscape) << QSize(595, 420);
    }
    void systemPrinterUsesTheQueuesPaper()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(int, orientation);
        QFETCH(QSize, pagePoints);
        auto* spooler = new ScriptedSpooler;
        spooler->queue->layout = layout;
        SystemPrinter printer{std::unique_ptr<PrintSpooler>(spooler)};
        QCOMPARE(printed(printer, {QStringLiteral("proef"), {11295, 7455}, [](QPainter&) {}}), PrintResult::Printed);
        QCOMPARE(spooler->submitted.size(), size_t(1));
        QCOMPARE(int(spooler->submitted[0].orientation), orientation);
        QCOMPARE(pdfPageSize(spooler->submitted[0].pdf), pagePoints);
    }

    // The real CUPS spooler, its scheduler answering as each row says: what the printer tells,
    // whether the document arrived whole, which jobs were cancelled, and which print when the
    // scheduler goes on after the printer has ended: only a sheet told printed. Whatever the
    // outcome, every connection, destination, request and reply it was handed is given back.
    void cupsSpoolerOutcomes_data()
    {
        QTest::addColumn<SchedulerSetup>("scheduler");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("jobs"); // made
        QTest::addColumn<bool>("whole"); // the document arrived whole
        QTest::addColumn<QList<int>>("cancelled");
        QTest::addColumn<QList<int>>("printedJobs"); // once the scheduler goes on
        const auto row = [](const char* name, SchedulerSetup setup, PrintResult outcome, int jobs, bool whole,
                            QList<int> cancelled, QList<int> printedJobs) {
            QTest::newRow(name) << setup << int(outcome) << jobs << whole << cancelled << printedJobs;
        };
        row("taken", [](CupsStandIn&) {}, PrintResult::Printed, 1, true, {}, {1});
        row("taken, its user's own hold (lpoptions) kept: it waits", [](CupsStandIn& s) { s.userHold = "night"; },
            PrintResult::Printed, 1, true, {}, {});
        row("refused: job number 0", [](CupsStandIn& s) { s.refuses = true; }, PrintResult::Failed, 0, false, {}, {});
        row("connection lost before the reply", [](CupsStandIn& s) { s.losesReply = true; }, PrintResult::Failed, 1, true, {1}, {});
        row("the document refused", [](CupsStandIn& s) { s.refusesDocument = true; }, PrintResult::Failed, 1, true, {1}, {});
        row("no answer after the document", [](CupsStandIn& s) { s.silentOnDocument = true; }, PrintResult::Failed, 1, true, {1}, {});
        // The scheduler stopped with the document: no cancel reaches it; going on, it prints nothing.
        row("no answer after the document nor to the cancel: the job stays held",
            [](CupsStandIn& s) { s.silentOnDocument = s.silentOnJobs = true; }, PrintResult::Failed, 1, true, {}, {});
        row("no answer to the release: failed, cancelled", [](CupsStandIn& s) { s.silentOnRelease = true; },
            PrintResult::Failed, 1, true, {1}, {});
        row("no answer to the release nor to the cancel: the job stays held",
            [](CupsStandIn& s) { s.silentOnRelease = s.silentOnJobs = true; }, PrintResult::Failed, 1, true, {}, {});
        row("no answer to the question for the queue: no \"no printer\"", [](CupsStandIn& s) { s.silentOnLookup = true; },
            PrintResult::Failed, 0, false, {}, {});
        // Stopped for a while, the scheduler takes no more connections on its socket.
        row("connections refused for a moment, its queue of connections full: no \"no printer\"",
            [](CupsStandIn& s) { s.busy = 2; }, PrintResult::Printed, 1, true, {}, {1});
        row("no default queue", [](CupsStandIn& s) { s.hasDefault = false; }, PrintResult::NoPrinter, 0, false, {}, {});
        row("no scheduler", [](CupsStandIn& s) { s.reachable = false; }, PrintResult::NoPrinter, 0, false, {}, {});
    }
    void cupsSpoolerOutcomes()
    {
        QFETCH(SchedulerSetup, scheduler);
        QFETCH(int, outcome);
        QFETCH(int, jobs);
        QFETCH(bool, whole);
        QFETCH(QList<int>, cancelled);
        QFETCH(QList<int>, printedJobs);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        scheduler(*s);
        {
            SystemPrinter printer(standInSpooler());
            QCOMPARE(int(printed(printer, sheet)), outcome);
        }
        QCOMPARE(s->jobsMade, jobs);
        const QByteArray document = QByteArray::fromStdString(s->document);
        QCOMPARE(pdfPageSize(document).isValid() && document.trimmed().endsWith("%%EOF"), whole);
        QCOMPARE(QList<int>(s->cancelled.begin(), s->cancelled.end()), cancelled);
        QCOMPARE(s->handedOut, 0);
        if (outcome == int(PrintResult::Printed)) // released to the hold its user chose, if any
            QCOMPARE(s->jobs.back().hold, s->userHold.empty() ? "no-hold" : s->userHold);
        s->silentOnDocument = s->silentOnJobs = s->silentOnRelease = false;
        s->goOn();
        QCOMPARE(QList<int>(s->printed.begin(), s->printed.end()), printedJobs);
    }

    // The queue's paper and margins through the real CUPS spooler: the page is written on that
    // paper, turned as the plan says; the job goes out turned so, on the paper its user chose
    // for the queue, else on the printer's own.
    void cupsSpoolerUsesTheQueuesPaper_data()
    {
        QTest::addColumn<QString>("media");     // the printer's
        QTest::addColumn<QString>("userMedia"); // the one its user chose, if any
        QTest::addColumn<int>("margin");        // hundredths of a millimetre, all round
        QTest::addColumn<QSize>("pagePoints");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A4, no margins") << "iso_a4_210x297mm" << "" << 0 << QSize(595, 842) << false;
        QTest::newRow("Letter, 6 mm") << "na_letter_8.5x11in" << "" << 600 << QSize(612, 792) << false;
        QTest::newRow("Letter, 10 mm: landscape") << "na_letter_8.5x11in" << "" << 1000 << QSize(792, 612) << true;
        QTest::newRow("A5: shrunk, landscape") << "iso_a5_148x210mm" << "" << 500 << QSize(595, 420) << true;
        QTest::newRow("A3") << "iso_a3_297x420mm" << "" << 500 << QSize(842, 1191) << false;
        QTest::newRow("the user's Letter over the printer's A4") << "iso_a4_210x297mm" << "na_letter_8.5x11in" << 0
                                                                 << QSize(612, 792) << false;
        QTest::newRow("the user's paper with its tray") << "iso_a4_210x297mm" << "tray-2,iso_a5_148x210mm" << 500
                                                        << QSize(595, 420) << true;
    }
    void cupsSpoolerUsesTheQueuesPaper()
    {
        QFETCH(QString, media);
        QFETCH(QString, userMedia);
        QFETCH(int, margin);
        QFETCH(QSize, pagePoints);
        QFETCH(bool, landscape);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        s->media = media.toStdString();
        s->userMedia = userMedia.toStdString();
        s->left = s->top = s->right = s->bottom = margin;
        {
            SystemPrinter printer(standInSpooler());
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
        }
        QCOMPARE(pdfPageSize(QByteArray::fromStdString(s->document)), pagePoints);
        const QString options = QString::fromStdString(s->options);
        QVERIFY2(userMedia.isEmpty() ? !options.contains("media=") : options.contains("media=" + userMedia + " "), qPrintable(options));
        QCOMPARE(options.contains(QStringLiteral("landscape=")), landscape);
    }

    // A job made for a sheet told failed that the scheduler may still print is cancelled once
    // the scheduler is back (as it is then: `back`): while the printer runs, without waiting for
    // a print, or, when the printer ended first, at the first print of the next sitting. Only
    // while the scheduler still lists it as the program's job of that name, and for a job kept
    // by an earlier sitting, only while still held. A job it no longer knows or that is another
    // document by now is dropped: the end cancels nothing more, and keeps nothing past it. One
    // the scheduler did not answer for is kept, and cancelled at the end. The next sheet prints.
    void aFailedJobIsCancelledOnlyWhileItIsTheSheets_data()
    {
        QTest::addColumn<SchedulerSetup>("failure");
        QTest::addColumn<bool>("nextSitting"); // the printer ends before the scheduler is back
        QTest::addColumn<SchedulerSetup>("back");
        QTest::addColumn<QList<int>>("cancelledBack"); // before the next sheet has printed
        QTest::addColumn<QList<int>>("printedJobs");   // once the scheduler goes on
        QTest::addColumn<QList<int>>("cancelledEnd");  // after the printer ends
        const SchedulerSetup lost = [](CupsStandIn& s) { s.losesReply = s.goneWithReply = true; };
        const auto row = [](const char* name, SchedulerSetup failure, bool nextSitting, SchedulerSetup back,
                            QList<int> cancelledBack, QList<int> printedJobs, QList<int> cancelledEnd) {
            QTest::newRow(name) << failure << nextSitting << back << cancelledBack << printedJobs << cancelledEnd;
        };
        row("a lost job is cancelled when the scheduler is back", lost, false, [](CupsStandIn&) {}, {1}, {2}, {1});
        // Started again, the scheduler has forgotten job 1 and handed its number to another program.
        row("the kept number now belongs to another program's job: no cancel", lost, false,
            [](CupsStandIn& s) { s.jobs = {{1, "brief.txt", s.user}}; }, {}, {2}, {});
        row("the kept number now belongs to another user's sheet of the same name: no cancel", lost, false,
            [](CupsStandIn& s) { s.jobs = {{1, "proef", "buur"}}; }, {}, {2}, {});
        row("the scheduler no longer knows the job: dropped", lost, false, [](CupsStandIn& s) { s.jobs.clear(); }, {},
            {2}, {});
        row("no answer to the question for the jobs: kept, cancelled at the end", lost, false,
            [](CupsStandIn& s) { s.silentOnJobs = true; }, {}, {2}, {1});
        // Started again without its jobs, silent on the question for them, the scheduler gives
        // the kept number to the next sheet, which prints.
        row("the kept number given to the next sheet: that sheet is never cancelled", lost, false, [](CupsStandIn& s) {
            s.jobs.clear();
            s.numbering = 0;
            s.silentOnJobs = true;
        }, {}, {1}, {});
        row("the kept number now belongs to a later sheet of this user of the same name: no cancel", lost, false,
            [](CupsStandIn& s) { s.jobs = {{1, "proef", s.user, s.now + 60}}; }, {}, {2}, {});
        // Stopped as the release reached it, the scheduler carries it out when it goes on.
        row("a release carried out after the failure was told: cancelled before the next print",
            [](CupsStandIn& s) { s.silentOnRelease = s.silentOnJobs = true; }, false,
            [](CupsStandIn& s) { s.carryOutReleases(); }, {1}, {2}, {1});
        // The scheduler stopped with the document, the program ended, the scheduler went on; the
        // user holds a sheet of the same name (lp -H).
        const SchedulerSetup stalled = [](CupsStandIn& s) { s.silentOnDocument = s.silentOnJobs = true; };
        const CupsStandIn::Job usersOwn{0, "proef", "kind", 1700000000, true, true, "indefinite"};
        row("a job left held by an earlier sitting: cancelled at the next one's first print, not the user's held sheet",
            stalled, true, [usersOwn](CupsStandIn& s) {
                s.jobs.push_back(usersOwn);
                s.jobs.back().id = ++s.numbering;
            }, {1}, {3}, {1});
        row("started again, the number of a job left held is the user's held sheet of that name now: no cancel", stalled,
            true, [usersOwn](CupsStandIn& s) {
                s.jobs = {usersOwn};
                s.jobs.back().id = s.numbering = 1;
                s.jobs.back().created = s.now + 60;
            }, {}, {2}, {});
        row("a job left held by an earlier sitting, released since: no cancel", stalled, true, [](CupsStandIn& s) {
            s.jobs.front().held = false;
        }, {}, {1, 2}, {});
    }
    void aFailedJobIsCancelledOnlyWhileItIsTheSheets()
    {
        QFETCH(SchedulerSetup, failure);
        QFETCH(bool, nextSitting);
        QFETCH(SchedulerSetup, back);
        QFETCH(QList<int>, cancelledBack);
        QFETCH(QList<int>, printedJobs);
        QFETCH(QList<int>, cancelledEnd);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        failure(*s);
        auto printer = std::make_unique<SystemPrinter>(standInSpooler());
        QCOMPARE(printed(*printer, sheet), PrintResult::Failed);
        QCOMPARE(cancelledBy(*s), QList<int>());
        if (nextSitting) {
            printer.reset();
            QCOMPARE(readKeptJobs(keptFile()).size(), size_t(1));
        }
        const auto othersBefore = atScheduler(*s, [&back](CupsStandIn& s) {
            s.losesReply = s.silentOnDocument = s.silentOnRelease = s.silentOnJobs = false;
            s.reachable = true;
            back(s);
            return s.jobs.size();
        });
        if (nextSitting)
            printer = std::make_unique<SystemPrinter>(standInSpooler());
        else
            QTRY_COMPARE(cancelledBy(*s), cancelledBack);
        QCOMPARE(printed(*printer, sheet), PrintResult::Printed);
        QTRY_COMPARE(cancelledBy(*s), cancelledBack);
        atScheduler(*s, [&](CupsStandIn& s) {
            QCOMPARE(s.jobsMade, 2);
            QCOMPARE(s.jobs.size(), othersBefore + 1 - cancelledBack.size()); // only ours goes
            s.goOn();
            QCOMPARE(QList<int>(s.printed.begin(), s.printed.end()), printedJobs);
            s.silentOnJobs = false;
        });
        printer.reset();
        QCOMPARE(cancelledBy(*s), cancelledEnd);
        QCOMPARE(s->handedOut, 0);
        QVERIFY(readKeptJobs(keptFile()).empty());
    }

    // The program ends without its ending (a signal, a crash, a power cut) while its job waits at
    // the document: the list held the job from the moment it had its number, and the next run's
    // first print cancels it, still held.
    void aJobIsListedFromItsNumberOn()
    {
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        s->silentOnDocument = s->silentOnJobs = true;
        auto printer = patientPrinter();
        const int waits = standInWaits();
        printer->print(sheet, [](PrintResult) {});
        QTRY_VERIFY(standInWaits() > waits); // at the document
        const QByteArray atTheEnd = contentsOf(keptFile());
        QCOMPARE(readKeptJobs(keptFile()).size(), size_t(1));
        printer.reset();
        writeFile(keptFile(), atTheEnd); // as the program left it
        atScheduler(*s, [](CupsStandIn& s) { s.silentOnDocument = s.silentOnJobs = false; });
        printer = std::make_unique<SystemPrinter>(standInSpooler());
        QCOMPARE(printed(*printer, sheet), PrintResult::Printed);
        QTRY_COMPARE(cancelledBy(*s), QList<int>{1});
        printer.reset();
        QCOMPARE(cancelledBy(*s), QList<int>{1});
        QVERIFY(readKeptJobs(keptFile()).empty());
    }

    // Two programs of one user print while the scheduler hangs, and neither can cancel its job.
    // The first ends while it still hangs; the other settles its own job only, and the next run
    // cancels the first one's.
    void programsOfOneUserKeepEachOthersJobs()
    {
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        s->silentOnDocument = s->silentOnJobs = true;
        auto first = std::make_unique<SystemPrinter>(standInSpooler());
        auto second = std::make_unique<SystemPrinter>(standInSpooler());
        QCOMPARE(printed(*first, sheet), PrintResult::Failed);
        QCOMPARE(printed(*second, sheet), PrintResult::Failed);
        QCOMPARE(readKeptJobs(keptFile()).size(), size_t(2));
        first.reset();
        atScheduler(*s, [](CupsStandIn& s) { s.silentOnDocument = s.silentOnJobs = false; });
        QTRY_COMPARE(cancelledBy(*s), QList<int>{2});
        second.reset();
        QCOMPARE(cancelledBy(*s), QList<int>{2});
        auto next = std::make_unique<SystemPrinter>(standInSpooler());
        QCOMPARE(printed(*next, sheet), PrintResult::Printed);
        QTRY_COMPARE(cancelledBy(*s), (QList<int>{2, 1}));
        next.reset();
        atScheduler(*s, [](CupsStandIn& s) {
            s.goOn();
            QCOMPARE(QList<int>(s.printed.begin(), s.printed.end()), QList<int>{3});
        });
        QVERIFY(readKeptJobs(keptFile()).empty());
        QCOMPARE(s->handedOut, 0);
    }

    // Whether the program that made a job still runs, by its process: this test's parent does;
    // a child that has ended does not, also while nobody has taken note of its end yet; an
    // earlier process of this one's number does not, told by its start time.
    void aProgramThatEndedRunsNoMore()
    {
        const auto makerOf = [](pid_t pid) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
            JobMaker maker = JobMaker::begin();
            maker.ended();
            maker.pid = pid;
            maker.started = startOf(pid);
            return std::pair(maker, line.mid(line.lastIndexOf(')') + 2, 1));
        };
        JobMaker self = JobMaker::begin();
        JobMaker earlier = self;
        earlier.started -= 1;
        QVERIFY(self.runs());
        QVERIFY(!earlier.runs());
        self.ended();
        QVERIFY(!self.runs());
        QVERIFY(makerOf(getppid()).first.runs());
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        JobMaker ended = makerOf(child).first;
        QTRY_COMPARE(makerOf(child).second, QByteArray("Z"));
        QVERIFY(!ended.runs());
        waitpid(child, nullptr, 0);
        QVERIFY(!ended.runs());
    }

    // One program's job waits at the document while another program prints its first sheet: the
    // job is listed, and left alone by the other program.
    void aRunningProgramsJobIsLeftAlone()
    {
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        s->silentOnDocument = true;
        auto waiting = patientPrinter();
        const int waits = standInWaits();
        waiting->print(sheet, [](PrintResult) {});
        QTRY_VERIFY(standInWaits() > waits);
        QCOMPARE(readKeptJobs(keptFile()).size(), size_t(1));
        atScheduler(*s, [](CupsStandIn& s) { s.silentOnDocument = false; }); // the first still waits
        {
            SystemPrinter other(standInSpooler());
            QCOMPARE(printed(other, sheet), PrintResult::Printed);
        }
        QCOMPARE(cancelledBy(*s), QList<int>());
        waiting.reset(); // gives up at the document: its job is cancelled
        QCOMPARE(cancelledBy(*s), QList<int>{1});
        QVERIFY(readKeptJobs(keptFile()).empty());
    }

    // Jobs of programs this machine cannot see: of another boot (a computer installed from the
    // same image, a power cut), of another PID namespace (a sandbox), of another computer. While
    // a print of theirs may still be undecided they are left alone; seen listed for longer than
    // that (four times the patience) and still listed, they are taken over, as jobs of a program
    // that ended: cancelled only while still held. The program named is this test's parent, which
    // runs. The patience is far from the time a print takes: a minute, where the job is seen a
    // moment only.
    void jobsOfProgramsNotSeenFromHere_data()
    {
        QTest::addColumn<QByteArray>("other"); // the mark that differs from this process's
        QTest::addColumn<int>("patience");     // in ms
        QTest::addColumn<bool>("settled");     // its program takes it off the list meanwhile
        QTest::addColumn<bool>("released");    // its program released it, and could not take it off the list
        QTest::addColumn<QList<int>>("cancelled");
        QTest::newRow("another boot, seen a moment: left alone") << QByteArray("boot") << 60000 << false << false << QList<int>{};
        QTest::newRow("another boot, seen longer than a print takes: taken over")
            << QByteArray("boot") << 600 << false << false << QList<int>{1};
        QTest::newRow("another boot, settled by its program meanwhile")
            << QByteArray("boot") << 600 << true << false << QList<int>{};
        QTest::newRow("another boot, released by its program: not cancelled")
            << QByteArray("boot") << 600 << false << true << QList<int>{};
        QTest::newRow("another PID namespace, seen a moment: left alone")
            << QByteArray("pidns") << 60000 << false << false << QList<int>{};
        QTest::newRow("another PID namespace, seen longer: taken over")
            << QByteArray("pidns") << 600 << false << false << QList<int>{1};
        QTest::newRow("another host name, seen longer: taken over") << QByteArray("host") << 600 << false << false << QList<int>{1};
        QTest::newRow("another computer, seen longer: taken over") << QByteArray("machine") << 600 << false << false << QList<int>{1};
    }
    void jobsOfProgramsNotSeenFromHere()
    {
        QFETCH(QByteArray, other);
        QFETCH(int, patience);
        QFETCH(bool, settled);
        QFETCH(bool, released);
        QFETCH(QList<int>, cancelled);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        heldSheet(*s, 1);
        s->jobs.front().held = !released;
        writeFile(keptFile(), "[" + entry(1, makerFields(other)) + "]");
        QElapsedTimer since;
        since.start();
        {
            SystemPrinter printer(standInSpooler(std::chrono::milliseconds(patience)));
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
            if (settled) { // as that program does: under the list's lock
                QLockFile lock(keptFile() + ".lock");
                QVERIFY(lock.lock());
                writeFile(keptFile(), "[]");
            }
            if (patience < 60000)
                seenLonger(*s, since, patience, cancelled);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(cancelledBy(*s), cancelled);
        QCOMPARE(int(readKeptJobs(keptFile()).size()), cancelled.isEmpty() && !settled && !released ? 1 : 0);
    }

    // PCs that each have a scheduler of their own reach it at one address (its local socket), and
    // number their jobs alike; so may schedulers of one name that PCs reach apart. A job of a
    // program this machine cannot see is known by the mark its scheduler gave it: it is that
    // number with that mark alone, whatever the clocks say. Here the job is PC A's (job 1 of its
    // scheduler, marked "pc-a-1"), and this run is PC B's, whose scheduler marks its jobs "pc-b":
    // nothing of PC B's is cancelled, and the entry stays listed until a run that reaches PC A's
    // scheduler cancels it. A job of an earlier boot that this computer's own scheduler holds with
    // its mark is cancelled at the first print, unless its program's process runs beside this one
    // (a copy that names a boot of its own); on a scheduler of a name, another boot may be another
    // PC: only once seen for four times the patience.
    void aJobKnownByItsMark_data()
    {
        QTest::addColumn<QByteArray>("address");  // the scheduler's; empty: its local socket
        QTest::addColumn<QByteArray>("other");    // the marks of its program that differ from this process's
        QTest::addColumn<QByteArray>("jobOne");   // the mark of job 1 on this scheduler, held; empty: no job 1
        QTest::addColumn<int>("clockBehind");     // this scheduler's clock behind the one that made the job, in s
        QTest::addColumn<int>("patience");        // in ms
        QTest::addColumn<QList<int>>("cancelled");
        QTest::addColumn<bool>("itsOwnRun");      // then a run on PC A cancels it
        QTest::newRow("another PC's, job 1 a held sheet of this PC's: nothing cancelled, kept")
            << QByteArray() << QByteArray("machine,boot,host,started") << QByteArray("urn:uuid:pc-b-1") << 0 << 600 << QList<int>{}
            << true;
        QTest::newRow("another PC's, this PC's sheet receives its number: kept")
            << QByteArray() << QByteArray("machine,boot,host,started") << QByteArray() << 0 << 600 << QList<int>{} << true;
        QTest::newRow("another PC's on a scheduler of a name, the clocks two hours apart: nothing cancelled")
            << QByteArray("drukker.school") << QByteArray("machine,boot,host") << QByteArray("urn:uuid:pc-b-1") << 7200 << 600
            << QList<int>{} << false;
        QTest::newRow("an earlier boot's, on this computer's own scheduler: cancelled at the first print")
            << QByteArray() << QByteArray("boot,started") << QByteArray("urn:uuid:pc-a-1") << 0 << 60000 << QList<int>{1} << false;
        QTest::newRow("a copy beside this one that names another boot, on this computer's own scheduler: left alone")
            << QByteArray() << QByteArray("boot") << QByteArray("urn:uuid:pc-a-1") << 0 << 60000 << QList<int>{} << false;
        QTest::newRow("an earlier boot's, on a scheduler of a name: taken over after four times the patience")
            << QByteArray("drukker.school") << QByteArray("boot,started") << QByteArray("urn:uuid:pc-a-1") << 0 << 600
            << QList<int>{1} << false;
    }
    void aJobKnownByItsMark()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, other);
        QFETCH(QByteArray, jobOne);
        QFETCH(int, clockBehind);
        QFETCH(int, patience);
        QFETCH(QList<int>, cancelled);
        QFETCH(bool, itsOwnRun);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        const auto scheduler = [&address](const char* marks) {
            CupsStandIn pc;
            pc.address = address.toStdString();
            pc.marks = marks;
            return pc;
        };
        *s = scheduler("pc-b");
        s->now -= clockBehind;
        if (!jobOne.isEmpty()) {
            heldSheet(*s, 1);
            s->jobs.front().uuid = jobOne.toStdString();
        }
        const QByteArray listed = QByteArray::number(QDateTime::currentSecsSinceEpoch());
        writeFile(keptFile(), "[" + entry(1, makerFields(other) + R"(,"uuid":"urn:uuid:pc-a-1","listed":)" + listed) + "]");
        QElapsedTimer since;
        since.start();
        {
            SystemPrinter printer(standInSpooler(std::chrono::milliseconds(patience)));
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
            if (patience < 60000)
                seenLonger(*s, since, patience, cancelled);
            else
                QTRY_COMPARE(cancelledBy(*s), cancelled);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(cancelledBy(*s), cancelled);
        QCOMPARE(int(readKeptJobs(keptFile()).size()), cancelled.isEmpty() ? 1 : 0);
        atScheduler(*s, [](CupsStandIn& s) {
            s.goOn(); // this PC's sheet prints
            QVERIFY(!s.printed.empty());
        });
        if (!itsOwnRun)
            return;
        atScheduler(*s, [&scheduler](CupsStandIn& s) {
            s = scheduler("pc-a");
            heldSheet(s, 1);
            s.jobs.front().uuid = s.markOf(1);
        });
        {
            SystemPrinter printer(standInSpooler(std::chrono::minutes(1)));
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
            QTRY_COMPARE(cancelledBy(*s), QList<int>{1});
        }
        QVERIFY(readKeptJobs(keptFile()).empty());
    }

    // A change that could not be written (a file stands where the list's folder should be) is
    // told so, and stays asked for: the next change writes it, and so does the end.
    void aChangeThatCouldNotBeWritten_data()
    {
        QTest::addColumn<bool>("nextPrint"); // else the printer ends
        QTest::newRow("written with the next print's changes") << true;
        QTest::newRow("written at the end") << false;
    }
    void aChangeThatCouldNotBeWritten()
    {
        QFETCH(bool, nextPrint);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("Tallimo")), file = folder + QStringLiteral("/kept.json");
        const auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(10); };
        writeFile(folder, "geen map");
        {
            JobsToCancel list(file, "", 0);
            list.change({{"Proef", 9, "proef", 1700000000}});
            QVERIFY(!list.tried(soon()));
            QVERIFY(QFile::remove(folder));
            list.change({});
            QVERIFY(list.tried(soon()));
            QCOMPARE(readKeptJobs(file).size(), size_t(1));
        }
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "geen map");
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        s->silentOnDocument = s->silentOnJobs = true; // the job is kept to cancel
        auto printer = std::make_unique<SystemPrinter>(
            std::make_unique<CupsSpooler>(QStringLiteral(TALLIMO_CUPS_STANDIN), std::chrono::milliseconds(300), file));
        QCOMPARE(printed(*printer, sheet), PrintResult::Failed);
        QVERIFY(readKeptJobs(file).empty());
        QVERIFY(QFile::remove(folder));
        if (nextPrint) {
            atScheduler(*s, [](CupsStandIn& s) { s.silentOnDocument = false; });
            QCOMPARE(printed(*printer, sheet), PrintResult::Printed);
            QTRY_COMPARE(readKeptJobs(file).size(), size_t(1));
        } else {
            printer.reset();
        }
        const auto kept = readKeptJobs(file);
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(kept[0].id, 1);
    }

    // Another program holds the list while a run prints and cancels a job an ended program left:
    // none of its changes can be written. Once the list is free, the end writes them, though no
    // cancel is left to try by then.
    void theEndWritesWhatCouldNotBeWritten()
    {
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        heldSheet(*s, 1);
        writeFile(keptFile(), "[" + entry(1) + "]");
        auto held = std::make_unique<QLockFile>(keptFile() + ".lock");
        QVERIFY(held->lock());
        auto printer = std::make_unique<SystemPrinter>(standInSpooler());
        QCOMPARE(printed(*printer, sheet), PrintResult::Printed);
        QTRY_COMPARE(cancelledBy(*s), QList<int>{1});
        QTest::qWait(5000); // each try waits two seconds for the lock: the last has given up
        QCOMPARE(readKeptJobs(keptFile()).size(), size_t(1));
        held.reset();
        printer.reset();
        QVERIFY(readKeptJobs(keptFile()).empty());
    }

    // The process exits: from then on no thread goes inside a file, also none that comes after
    // the exit handlers registered before the gate have begun.
    void theExitGateLetsNoThreadInOnceShut()
    {
        QVERIFY(ExitGate::enter());
        ExitGate::leave();
        const pid_t child = fork();
        if (child == 0) {
            std::atexit([] { _exit(ExitGate::enter() ? 1 : 2); }); // runs after the gate's
            ExitGate::watchExit();
            std::exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 2);
    }

    // Two programs change the list at the same moment, twenty jobs each: none is lost. A job
    // listed under a number that an entry of that queue holds ends that entry. A new file that a
    // writer left as it had to leave at once is cleared up.
    void theListAsSeveralProgramsChangeIt()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("kept.json"));
        const auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(30); };
        {
            JobsToCancel first(file, "", 0), second(file, "", 0);
            const JobMaker one = JobMaker::begin(), two = JobMaker::begin();
            for (int id = 1; id <= 20; ++id) {
                KeptJob a{"Proef", id, "proef", 1700000000}, b{"Proef", 100 + id, "proef", 1700000000};
                a.maker = one;
                b.maker = two;
                first.change({a});
                second.change({b});
            }
            QVERIFY(first.tried(soon()));
            QVERIFY(second.tried(soon()));
            one.ended();
            two.ended();
        }
        QCOMPARE(readKeptJobs(file).size(), size_t(40));
        writeFile(file + ".Xq3zT9", "half written");
        JobsToCancel list(file, "", 0);
        KeptJob anew{"Proef", 7, "proef", 1700000100};
        anew.maker = JobMaker::begin();
        anew.maker.ended();
        list.change({anew});
        QVERIFY(list.tried(soon()));
        const auto kept = readKeptJobs(file);
        QCOMPARE(kept.size(), size_t(40));
        QCOMPARE(std::count_if(kept.begin(), kept.end(), [](const KeptJob& j) { return j.id == 7; }), 1);
        QVERIFY(std::any_of(kept.begin(), kept.end(), [](const KeptJob& j) { return j.id == 7 && j.madeBy == 1700000100; }));
        QVERIFY(!QFile::exists(file + ".Xq3zT9"));
    }

    // The home folder hangs while a job waits for its listing: the program's end keeps its time,
    // though the list's thread is still inside the file.
    void endingWhileTheListHangs()
    {
        static QTemporaryDir home; // the list's thread goes on in it after the test
        const HangingList hanging(home.path());
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        auto printer = std::make_unique<SystemPrinter>(
            std::make_unique<CupsSpooler>(QStringLiteral(TALLIMO_CUPS_STANDIN), std::chrono::minutes(1), hanging.file));
        printer->print(sheet, [](PrintResult) {});
        QTRY_COMPARE(atScheduler(*s, [](CupsStandIn& s) { return s.jobsMade; }), 1);
        QTest::qWait(300); // the step waits for the listing
        QElapsedTimer ending;
        ending.start();
        printer.reset();
        QVERIFY2(ending.elapsed() < 4000, qPrintable(QString::number(ending.elapsed())));
        hanging.letGo();
    }

    // The process exits while the list's thread is inside a file that hangs: it leaves at once
    // with its status, and no exit handler runs.
    void anExitWhileTheListIsInsideTheFile()
    {
        QTemporaryDir home;
        const HangingList hanging(home.path());
        static QByteArray handlersRan;
        handlersRan = QFile::encodeName(home.filePath(QStringLiteral("handlers-ran")));
        const pid_t child = fork();
        if (child == 0) {
            std::atexit([] { ::close(::open(handlersRan.constData(), O_CREAT | O_WRONLY, 0600)); });
            JobsToCancel list(hanging.file, "", 0);
            list.change({{"Proef", 1, "proef", 1700000000}});
            list.tried(std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
            std::exit(7);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        hanging.letGo();
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 7);
        QVERIFY(!QFile::exists(QFile::decodeName(handlersRan)));
    }

    // No thread can be had: the print is told failed, and the next prints as usual.
    void aThreadThatCannotStartFailsThePrint()
    {
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        { // the printer's own
            SystemPrinter printer(standInSpooler());
            {
                NoThreads none;
                QCOMPARE(printed(printer, sheet), PrintResult::Failed);
            }
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
        }
        { // the list's, at the first print
            auto spooler = standInSpooler();
            {
                NoThreads none;
                QVERIFY_THROWS_EXCEPTION(std::system_error, spooler->defaultQueue());
            }
            SystemPrinter printer(std::move(spooler));
            QCOMPARE(printed(printer, sheet), PrintResult::Printed);
        }
        struct NoThreadSpooler : ScriptedSpooler { // a step throws as the spooler does then
            QueueAnswer defaultQueue() override { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }
        };
        SystemPrinter printer(std::make_unique<NoThreadSpooler>());
        QCOMPARE(printed(printer, sheet), PrintResult::Failed);
        QCOMPARE(atScheduler(*s, [](CupsStandIn& s) { return s.jobsMade; }), 2);
    }

    // Whatever is at the list's path, a sheet prints as usual, without waiting for the file: only
    // a regular file is read, each entry on its own; a symbolic link is replaced by a file, the
    // file it points to untouched; entries of another scheduler are left alone, for 30 days.
    void theListAsBadInput_data()
    {
        QTest::addColumn<ListSetup>("setup");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<int>>("cancelled");
        QTest::addColumn<int>("listedAfter"); // entries once the program has ended
        QTest::newRow("a FIFO") << ListSetup([](CupsStandIn&, const QString& list) {
            QCOMPARE(mkfifo(QFile::encodeName(list).constData(), 0600), 0);
        }) << int(PrintResult::Printed) << QList<int>{} << 0;
        QTest::newRow("a symbolic link: replaced") << ListSetup([](CupsStandIn& s, const QString& list) {
            writeFile(list + ".doel", "niet van ons");
            QVERIFY(QFile::link(list + ".doel", list));
            s.silentOnDocument = s.silentOnJobs = true; // the job is kept
        }) << int(PrintResult::Failed) << QList<int>{} << 1;
        QTest::newRow("a symbolic link to a FIFO: never opened, replaced") << ListSetup([](CupsStandIn& s, const QString& list) {
            QCOMPARE(mkfifo(QFile::encodeName(list + ".doel").constData(), 0600), 0);
            QVERIFY(QFile::link(list + ".doel", list));
            s.silentOnDocument = s.silentOnJobs = true; // the job is kept
        }) << int(PrintResult::Failed) << QList<int>{} << 1;
        QTest::newRow("an unreadable number beside a whole entry: that one is cancelled")
            << ListSetup([](CupsStandIn& s, const QString& list) {
                   heldSheet(s, 1);
                   heldSheet(s, 2);
                   writeFile(list, "[" + entry(1).replace("1700000000", "1e400") + "," + entry(2) + "]");
               })
            << int(PrintResult::Printed) << QList<int>{2} << 0;
        QTest::newRow("entries of another scheduler: left alone, dropped after 30 days")
            << ListSetup([](CupsStandIn& s, const QString& list) {
                   heldSheet(s, 1);
                   heldSheet(s, 2);
                   const qint64 now = QDateTime::currentSecsSinceEpoch();
                   const QByteArray elsewhere = R"(,"server":"drukker.school","port":631,"listed":)";
                   writeFile(list, "[" + entry(1, elsewhere + QByteArray::number(now)) + "," +
                                       entry(2, elsewhere + QByteArray::number(now - 31 * 24 * 3600)) + "]");
               })
            << int(PrintResult::Printed) << QList<int>{} << 1;
    }
    void theListAsBadInput()
    {
        QFETCH(ListSetup, setup);
        QFETCH(int, outcome);
        QFETCH(QList<int>, cancelled);
        QFETCH(int, listedAfter);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        setup(*s, keptFile());
        {
            SystemPrinter printer(standInSpooler());
            QCOMPARE(int(printed(printer, sheet)), outcome);
            QTRY_COMPARE(cancelledBy(*s), cancelled);
        }
        QCOMPARE(cancelledBy(*s), cancelled);
        QCOMPARE(int(readKeptJobs(keptFile()).size()), listedAfter);
        QVERIFY(!QFileInfo(keptFile()).isSymLink());
        if (QFileInfo(keptFile() + ".doel").isFile())
            QCOMPARE(contentsOf(keptFile() + ".doel"), QByteArray("niet van ons"));
    }

    // The list of jobs kept by an earlier sitting, however the file was left.
    void aDamagedListIsEmpty_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<int>("jobs");
        const QByteArray whole = R"({"queue":"Proef","job":7,"title":"proef","madeBy":1700000000})";
        QTest::newRow("no file") << QByteArray() << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("not a list") << QByteArray("{}") << 0;
        QTest::newRow("cut short") << "[" + whole + ",{\"queue\":\"Pr" << 0;
        QTest::newRow("binary") << QByteArray("\x00\xff[\x01", 4) << 0;
        QTest::newRow("damaged entries beside a whole one")
            << "[" + whole + R"(,{"queue":"Proef","job":"8","title":"proef","madeBy":1700000000},)"
                   R"({"queue":"Proef","job":-1,"title":"proef","madeBy":1700000000},{"queue":"Proef","job":9,"title":"proef"},)"
                   R"({"queue":"","job":10,"title":"proef","madeBy":1700000000},12,null])"
            << 1;
    }
    void aDamagedListIsEmpty()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, jobs);
        if (!file.isNull()) {
            QFile out(keptFile());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        const auto kept = readKeptJobs(keptFile());
        QCOMPARE(int(kept.size()), jobs);
        if (jobs)
            QCOMPARE(kept[0], (CupsSpooler::MadeJob{"Proef", 7, "proef", 1700000000, true}));
    }

    // The program ends while a step waits for a scheduler that does not answer, the spooler's
    // patience a minute: the printer service is gone within a few seconds and tells nothing,
    // to a receiver that is gone as well. A job made for the sheet that the scheduler did not
    // confirm is cancelled: the scheduler answers that.
    void endingWhileAStepHangs_data()
    {
        QTest::addColumn<SchedulerSetup>("scheduler");
        QTest::addColumn<QList<int>>("cancelled");
        QTest::newRow("no connection made") << SchedulerSetup([](CupsStandIn& s) { s.silentOnConnect = true; }) << QList<int>{};
        QTest::newRow("no answer to the question for the queue")
            << SchedulerSetup([](CupsStandIn& s) { s.silentOnLookup = true; }) << QList<int>{};
        QTest::newRow("no answer after the document")
            << SchedulerSetup([](CupsStandIn& s) { s.silentOnDocument = true; }) << QList<int>{1};
        QTest::newRow("no answer to the release")
            << SchedulerSetup([](CupsStandIn& s) { s.silentOnRelease = true; }) << QList<int>{1};
    }
    void endingWhileAStepHangs()
    {
        QFETCH(SchedulerSetup, scheduler);
        QFETCH(QList<int>, cancelled);
        CupsStandIn* s = freshStandIn();
        QVERIFY(s);
        scheduler(*s);
        auto previous = installPrinter(std::make_unique<SystemPrinter>(
            std::make_unique<CupsSpooler>(QStringLiteral(TALLIMO_CUPS_STANDIN), std::chrono::minutes(1), keptFile())));
        auto* receiver = new QObject;
        bool told = false;
        const int waits = standInWaits();
        QVERIFY(waits >= 0);
        printPage(sheet, receiver, [&told](PrintResult) { told = true; });
        QTRY_VERIFY(standInWaits() > waits); // the step under way waits
        QElapsedTimer ending;
        ending.start();
        endPrinting();
        QVERIFY2(ending.elapsed() < 5000, qPrintable(QString::number(ending.elapsed())));
        delete receiver;
        QTest::qWait(100);
        QVERIFY(!told);
        QCOMPARE(QList<int>(s->cancelled.begin(), s->cancelled.end()), cancelled);
        QCOMPARE(s->handedOut, 0);
        installPrinter(std::move(previous));
    }

    void aPrinterThatCannotStartFails()
    {
        // The PDF writer cannot open its file: the painter does not begin.
        PdfPrinter pdf(QStringLiteral("/nonexistent/folder"));
        bool painted = false;
        QCOMPARE(printed(pdf, {QStringLiteral("proef"), {100, 100}, [&painted](QPainter&) { painted = true; }}),
                 PrintResult::Failed);
        QVERIFY(!painted);
        QVERIFY(pdf.files().isEmpty());
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
