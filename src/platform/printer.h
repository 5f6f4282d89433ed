#pragma once
// Printing one page. The printer is a service, like the message boxes: the program prints
// on the system's default printer, tests install a double so that nothing ever reaches a
// real printer. A job draws its page with the painter in twips (1440 to the inch), the
// origin at the top left of the printable area.
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace tallimo {

class Form;

enum class PrintResult {
    Printed,   // handed to the printer
    NoPrinter, // the system has no default printer
    Failed,    // the page could not be made, or the printing system did not accept the job
    Cancelled, // the user cancelled a dialog of the printing system: nothing printed
};

struct PrintJob {
    QString documentName;                  // the job's name in the printer queue
    QSize sizeTwips;                       // what the page must hold, from (0, 0)
    std::function<void(QPainter&)> paint;  // draws the page, the painter in twips
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual PrintResult print(const PrintJob& job) = 0;
};

// A queue of the printing system: its name and the page its printer prints on (the
// printer's own paper and the margins it cannot print on).
struct PrintQueue {
    QString name;
    QPageLayout layout; // not valid: the printer is known but cannot be used
};

// The printing system's side of a job: which queue is the default, and handing a finished
// PDF document to a queue. Tests install a double through SystemPrinter.
class PrintSpooler {
public:
    virtual ~PrintSpooler() = default;
    // Nothing when the system has no default printer or cannot be reached.
    virtual std::optional<PrintQueue> defaultQueue() = 0;
    // True only when the system took the job into the queue: a job that waits in a stopped
    // queue is taken, one that the queue refuses or that never arrives whole is not.
    virtual bool submit(const PrintQueue& queue, const QString& pdfFile, const QString& title,
                        QPageLayout::Orientation orientation) = 0;
};

// The CUPS scheduler that the environment names (CUPS_SERVER, the client settings), through
// the CUPS client library of that file name, loaded at the first job. Without the library
// there is no printing system to reach: no default queue, and no job is taken.
class CupsSpooler final : public PrintSpooler {
public:
    explicit CupsSpooler(QString library = QStringLiteral("cups"));
    std::optional<PrintQueue> defaultQueue() override;
    bool submit(const PrintQueue& queue, const QString& pdfFile, const QString& title,
                QPageLayout::Orientation orientation) override;

private:
    QString library_;
};

// The system's default printer, without a printer dialog: the page is written as a PDF
// document on the printer's own paper and handed to its queue.
class SystemPrinter final : public PrinterService {
public:
    explicit SystemPrinter(std::unique_ptr<PrintSpooler> spooler = std::make_unique<CupsSpooler>());
    PrintResult print(const PrintJob& job) override;

private:
    std::unique_ptr<PrintSpooler> spooler_;
};

// Prints through QPrinter in PDF format: every job writes the next file <folder>/blad-<n>.pdf.
class PdfPrinter final : public PrinterService {
public:
    explicit PdfPrinter(QString folder, QPageSize pageSize = QPageSize(QPageSize::A4));
    PrintResult print(const PrintJob& job) override;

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

// Prints the job onto a printer that is set up (its device and paper): one page.
PrintResult printOnto(QPrinter& printer, const PrintJob& job);

// Prints through the installed service.
PrintResult printPage(const PrintJob& job);

// Replaces the service (tests install a double); returns the previous one.
std::unique_ptr<PrinterService> installPrinter(std::unique_ptr<PrinterService> service);

// Draws the visible labels and lines of a loaded screen from its design table, with their
// current texts, at layout size in twips: each label on its own ground, in its font, colour
// and alignment, its text clipped to the label as plain text; the lines over the labels.
void paintForm(QPainter& painter, Form& form);

// The part of the design that the labels and lines of a screen take, from (0, 0).
QSize formExtent(Form& form);

} // namespace tallimo
