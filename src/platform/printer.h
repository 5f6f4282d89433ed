#pragma once
// Printing one page. The printer is a service, like the message boxes: the program prints
// on the system's default printer, tests install a double so that nothing ever reaches a
// real printer. A job draws its page with the painter in twips (1440 to the inch), the
// origin at the top left of the printable area.
//
// The printing system may be slow to answer, or not answer at all: the system printer talks
// with it on a thread of its own and tells the outcome later, on the screen's thread, while
// the screen goes on.
#include "platform/print_jobs.h"

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

namespace tallimo {

class Form;

enum class PrintResult {
    Printed,   // handed to the printer
    NoPrinter, // the system has no default printer
    Failed,    // the page could not be made, or the printing system did not take the job
    Cancelled, // the user cancelled a dialog of the printing system: nothing printed
};

struct PrintJob {
    QString documentName;                  // the job's name in the printer queue
    QSize sizeTwips;                       // what the page must hold, from (0, 0)
    // Draws the page, the painter in twips, on the screen's thread. It may run after print()
    // has returned, so it draws what it holds (formPage), not what a screen shows by then.
    std::function<void(QPainter&)> paint;
};

// Receives the outcome of a job, once, on the screen's thread.
using PrintDone = std::function<void(PrintResult)>;

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Prints the job; `done` gets the outcome before print() returns or later, from the event loop.
    virtual void print(const PrintJob& job, PrintDone done) = 0;
};

// What a spooler keeps of a queue it found, for the job it hands to that queue.
struct PrintQueueDetails {
    virtual ~PrintQueueDetails() = default;
};

// A queue of the printing system: its name and the page its printer prints on (the
// printer's own paper and the margins it cannot print on).
struct PrintQueue {
    QString name;
    QPageLayout layout; // not valid: the printer is known but cannot be used
    std::shared_ptr<const PrintQueueDetails> details;
};

// The printing system's answer to "which queue is the default, on what paper": the queue, or
// why there is none to print on: NoPrinter (no default printer, no printing system to reach)
// or Failed (the system did not answer in time, or cannot tell the queue's paper).
using QueueAnswer = std::variant<PrintQueue, PrintResult>;

// The printing system's side of a job: which queue is the default, and handing a finished
// PDF document to it. Its calls may wait long for the system: the system printer makes them
// on a thread of its own, one at a time. Tests install a double through SystemPrinter.
class PrintSpooler {
public:
    virtual ~PrintSpooler() = default;
    virtual QueueAnswer defaultQueue() = 0;
    // True only when the system confirmed that it took the whole document into the queue: a
    // job that waits in a stopped queue is taken; one that the queue refuses, that does not
    // arrive whole or whose confirmation never comes is not.
    virtual bool submit(const PrintQueue& queue, const QString& pdfFile, const QString& title,
                        QPageLayout::Orientation orientation) = 0;
    // The program ends. The step under way stops waiting for the system at its next wait, and
    // no later step waits past `by`. Called on another thread than the steps, while one may run.
    virtual void stopBy([[maybe_unused]] std::chrono::steady_clock::time_point by) {}
    // The last step, after stopBy(): what was kept for later (jobs to cancel) is done now, as far
    // as the system answers in time, or left.
    virtual void finish() {}
};

// The CUPS scheduler that the environment names (CUPS_SERVER, the client settings), through
// the CUPS client library of that file name, loaded at the first job. Without the library
// there is no printing system to reach: no default queue, and no job is taken. Each step (the
// queue and its paper; the job with its document; cancelling a job) gives up when the
// scheduler has not answered within `patience`. A job is made held and released only once the
// scheduler has confirmed its whole document, so that a job told failed cannot print when the
// scheduler goes on later; a release without an answer fails the job too. A job made for a
// sheet that failed is cancelled: at once, or, when the scheduler does not answer then, by
// tries every few seconds on a thread of the spooler's own for as long as the program runs (a
// release the scheduler carries out late is cancelled right after it), at the end, and at the
// first print of a later run. Every job is on the list of jobs to cancel in `keptFile` (see
// JobsToCancel) from the moment the scheduler gives its number until it is released with an
// answer or cancelled: whatever ends the program, the first print of a later run cancels the
// jobs it left, those of the scheduler it talks to, once their program no longer runs; a job of a
// program it cannot see (on another computer, of another boot or in another PID namespace) it
// takes over only when it has seen it listed for longer than a print can stay undecided (four
// times `patience`: about two minutes), judged by its own clock, while it runs; one of an earlier
// boot that this computer's own scheduler (a local socket, localhost) holds with its mark, at the
// first print (see JobMaker::endedWithItsBoot). A job is cancelled only while the scheduler still
// lists it as this user's job of that name. Every job is listed with the mark the scheduler gave
// it (its job-uuid): PCs that each have a scheduler of their own reach it at one address and
// number their jobs alike, so a job of a program this machine cannot see is that number with that
// mark alone, whatever the clocks; one the scheduler does not hold so stays listed for a run that
// reaches its own. Any other job is that number made no later than it: a scheduler that started
// again numbers its jobs anew, and the number may be another document's by then (a kept number
// that a new job of ours receives is dropped). A job of a program that no longer runs is
// cancelled only while it is still held: released, it is no longer ours to stop. It submits only
// to queues it found itself.
class CupsSpooler final : public PrintSpooler {
public:
    // `keptFile` empty: the file in the user's own data folder.
    explicit CupsSpooler(QString library = QStringLiteral("cups"),
                         std::chrono::milliseconds patience = std::chrono::seconds(30), QString keptFile = {});
    ~CupsSpooler() override;
    QueueAnswer defaultQueue() override;
    bool submit(const PrintQueue& queue, const QString& pdfFile, const QString& title,
                QPageLayout::Orientation orientation) override;
    void stopBy(std::chrono::steady_clock::time_point by) override;
    void finish() override;

    // A job the spooler made: what tells it from the scheduler's other jobs.
    using MadeJob = KeptJob;
    // The program's end as the steps see it: set once, by stopBy().
    struct Ending {
        // Also libcups's flag that gives up on a connection being made.
        alignas(std::atomic_ref<int>::required_alignment) int now = 0;
        std::chrono::steady_clock::time_point by; // written before `now`
    };

private:
    // What a try at cancelling left: the jobs the scheduler did not answer for, to be tried
    // again, and those known by their mark that it does not hold, for a run that reaches theirs.
    struct CancelTry {
        std::vector<MadeJob> again;
        std::vector<MadeJob> elsewhere;
    };
    // `kept`: jobs kept to cancel, as against the job of the sheet being printed.
    CancelTry cancelJobs(std::vector<MadeJob> jobs, bool kept);
    void readKept(const QByteArray& server, int port);
    void keep(std::vector<MadeJob> jobs);
    void keepCancelling();
    void takeOverDue();
    void cancelKept();
    std::chrono::steady_clock::time_point listingBy();

    QString library_;
    std::chrono::milliseconds patience_;
    QString keptFile_;
    const JobMaker maker_ = JobMaker::begin();
    Ending ending_;
    std::mutex mutex_; // guards what follows
    // Set once, at the first print, before the canceller starts: the list and the scheduler.
    std::unique_ptr<JobsToCancel> list_;
    QByteArray server_;
    int port_ = 0;
    std::vector<MadeJob> toCancel_;
    // Listed jobs of programs this machine cannot see, taken over once they are still listed then.
    struct Awaited {
        MadeJob job;
        std::chrono::steady_clock::time_point takeOverAt;
    };
    std::vector<Awaited> awaited_;
    int making_ = 0;        // jobs being made now
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread canceller_; // tries the kept cancels again
};

// The system's default printer, without a printer dialog: the page is written as a PDF
// document on the printer's own paper and handed to its queue. The spooler is asked on a
// thread of the printer's own, one step after another; the page is drawn on the screen's
// thread between the question for the paper and the hand-over. A printer that goes away ends
// its printing within a few seconds: the step under way gives up at its next wait for the
// system, a job made for a sheet the system did not confirm is cancelled when the system
// answers within that time, the steps not begun are dropped, and nobody is told an outcome.
class SystemPrinter final : public PrinterService {
public:
    explicit SystemPrinter(std::unique_ptr<PrintSpooler> spooler = std::make_unique<CupsSpooler>());
    ~SystemPrinter() override;
    void print(const PrintJob& job, PrintDone done) override;

private:
    struct Sheet;
    class SpoolerThread;
    void writeSheet(const std::shared_ptr<Sheet>& sheet, const QueueAnswer& answer);

    // On the spooler's thread: hands `answer` to the screen's thread, unless the printer is ending.
    void tellScreen(std::function<void()> answer);

    std::unique_ptr<PrintSpooler> spooler_;
    QObject screen_; // the spooler's answers arrive here, on the screen's thread
    std::atomic<bool> ending_ = false;
    std::unique_ptr<SpoolerThread> thread_;
};

// Prints through Qt's PDF writer: every job writes the next file <folder>/blad-<n>.pdf.
class PdfPrinter final : public PrinterService {
public:
    explicit PdfPrinter(QString folder, QPageSize pageSize = QPageSize(QPageSize::A4));
    void print(const PrintJob& job, PrintDone done) override;

    const QStringList& files() const { return files_; } // one file per job, in order

private:
    QString folder_;
    QPageSize pageSize_;
    QStringList files_;
};

// How the page holds the content: the orientation whose printable area holds it whole
// (portrait first); when neither does, the one that needs the least shrinking, and the scale.
struct PagePlan {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double scale = 1.0; // 1: layout size, 1440 twips to the inch
};
PagePlan planPage(const QPageLayout& layout, QSize contentTwips);

// Writes the job as one page of a PDF file on the paper of the layout, turned as planPage
// says; the orientation it used, or nothing when the file could not be written.
std::optional<QPageLayout::Orientation> writePdfPage(const QString& file, QPageLayout layout, const PrintJob& job);

// Prints through the installed service; `done` runs only while `receiver` lives.
void printPage(const PrintJob& job, QObject* receiver, PrintDone done);

// Replaces the service (tests install a double); returns the previous one.
std::unique_ptr<PrinterService> installPrinter(std::unique_ptr<PrinterService> service);

// Ends the service at the program's end, while the application object is still there: a
// system printer ends its printing within a few seconds (see SystemPrinter). A page printed
// after it fails.
void endPrinting();

// The visible labels and lines of a loaded screen as they show now, with their current texts,
// for drawing later at layout size in twips: each label on its own ground, in its font, colour
// and alignment, its text clipped to the label as plain text; the lines over the labels.
std::function<void(QPainter&)> formPage(Form& form);

// Draws them at once.
void paintForm(QPainter& painter, Form& form);

// The part of the design that the labels and lines of a screen take, from (0, 0).
QSize formExtent(Form& form);

} // namespace tallimo
