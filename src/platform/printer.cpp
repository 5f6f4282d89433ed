#include "platform/printer.h"

#include "platform/form.h"

#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

#include <cups/cups.h>

namespace tallimo {

namespace {

std::unique_ptr<PrinterService>& service()
{
    static std::unique_ptr<PrinterService> s = std::make_unique<SystemPrinter>();
    return s;
}

// The printable area of the layout in the orientation, in twips (1 point = 20 twips).
QSizeF printableTwips(QPageLayout layout, QPageLayout::Orientation orientation)
{
    layout.setOrientation(orientation);
    return layout.paintRect(QPageLayout::Point).size() * 20.0;
}

double fitScale(QSizeF room, QSize content)
{
    if (content.width() <= 0 || content.height() <= 0)
        return 1.0;
    return std::min({1.0, room.width() / content.width(), room.height() / content.height()});
}

QFont fontOf(const ControlDef& d)
{
    QFont f(QStringLiteral("Arial"));
    // The painter works in twips: a point is 20 of them. A point size would be scaled twice.
    f.setPixelSize(std::max(1, static_cast<int>(d.fontSize * 20.0 + 0.5)));
    f.setBold(d.fontStyle & Bold);
    f.setUnderline(d.fontStyle & Underline);
    return f;
}

Qt::Alignment alignmentOf(Align a)
{
    switch (a) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// A printer that writes the page into a PDF file at printing resolution.
void writeInto(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

// The CUPS client library, loaded when a sheet is first printed rather than with the program:
// it brings TLS, Kerberos and DNS-SD libraries that nothing else needs. Valid only when the
// library and all its functions were found.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;

    explicit Cups(const QString& fileName)
    {
        QLibrary library(fileName, 2);
        if (!library.load())
            return;
        resolve(library, "cupsGetNamedDest", getNamedDest);
        resolve(library, "cupsFreeDests", freeDests);
        resolve(library, "cupsAddOption", addOption);
        resolve(library, "cupsFreeOptions", freeOptions);
        resolve(library, "cupsPrintFile2", printFile2);
    }
    bool isValid() const { return getNamedDest && freeDests && addOption && freeOptions && printFile2; }

private:
    template <typename Function>
    static void resolve(QLibrary& library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
    }
};

// The library of that name, loaded once; it stays loaded for the rest of the sitting.
const Cups& cupsLibrary(const QString& fileName)
{
    static std::map<QString, Cups> loaded;
    return loaded.try_emplace(fileName, fileName).first->second;
}

// The options of a queue's instance ("queue/instance") as its user set them, as lp uses them.
struct CupsOptions {
    const Cups& cups;
    int count = 0;
    cups_option_t* list = nullptr;
    ~CupsOptions() { cups.freeOptions(count, list); }
    void add(const char* name, const char* value) { count = cups.addOption(name, value, count, &list); }
};

void addQueueOptions(CupsOptions& options, const QByteArray& name, const QByteArray& instance)
{
    const Cups& cups = options.cups;
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return;
    for (int i = 0; i < dest->num_options; ++i)
        options.add(dest->options[i].name, dest->options[i].value);
    cups.freeDests(1, dest);
}

QWidget* shownControl(Form& form, const ControlDef& d)
{
    QWidget* w = form.window()->findChild<QWidget*>(controlName(d.name, d.index));
    return w && w->isVisibleTo(form.window()) ? w : nullptr;
}

} // namespace

PagePlan planPage(const QPageLayout& layout, QSize content)
{
    const QSizeF portrait = printableTwips(layout, QPageLayout::Portrait);
    const QSizeF landscape = printableTwips(layout, QPageLayout::Landscape);
    const double p = fitScale(portrait, content), l = fitScale(landscape, content);
    if (p >= 1.0 || p >= l)
        return {QPageLayout::Portrait, p};
    return {QPageLayout::Landscape, l};
}

PrintResult printOnto(QPrinter& printer, const PrintJob& job)
{
    printer.setDocName(job.documentName);
    printer.setFullPage(false); // the origin is the top left of the printable area
    const PagePlan plan = planPage(printer.pageLayout(), job.sizeTwips);
    printer.setPageOrientation(plan.orientation);

    QPainter painter;
    if (!painter.begin(&printer))
        return printer.printerState() == QPrinter::Aborted ? PrintResult::Cancelled : PrintResult::Failed;
    painter.scale(printer.logicalDpiX() / 1440.0 * plan.scale, printer.logicalDpiY() / 1440.0 * plan.scale);
    job.paint(painter);
    if (!painter.end())
        return PrintResult::Failed;
    switch (printer.printerState()) {
    case QPrinter::Aborted: return PrintResult::Cancelled;
    case QPrinter::Error: return PrintResult::Failed;
    default: return PrintResult::Printed;
    }
}

CupsSpooler::CupsSpooler(QString library) : library_(std::move(library)) {}

std::optional<PrintQueue> CupsSpooler::defaultQueue()
{
    if (!cupsLibrary(library_).isValid())
        return std::nullopt; // no printing system to reach
    // Without a default printer a plain QPrinter quietly becomes a PDF writer without a
    // file: ask for the printer first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    if (!printer.isValid())
        return PrintQueue{info.printerName(), QPageLayout()};
    // A printer starts on the paper it was made with, whatever the queue holds.
    printer.setPageSize(info.defaultPageSize());
    return PrintQueue{info.printerName(), printer.pageLayout()};
}

bool CupsSpooler::submit(const PrintQueue& queue, const QString& pdfFile, const QString& title,
                         QPageLayout::Orientation orientation)
{
    const Cups& cups = cupsLibrary(library_);
    if (!cups.isValid())
        return false;
    const QByteArray name = queue.name.section(u'/', 0, 0).toLocal8Bit();
    CupsOptions options{cups};
    addQueueOptions(options, name, queue.name.section(u'/', 1).toLocal8Bit());
    options.add("media", queue.layout.pageSize().key().toLocal8Bit().constData());
    if (orientation == QPageLayout::Landscape)
        options.add("landscape", "");
    // The job number, or 0 when the queue refused the job, the scheduler could not be
    // reached or the document did not arrive whole (the job is then cancelled).
    const int jobId = cups.printFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(pdfFile).constData(),
                                      title.toUtf8().constData(), options.count, options.list);
    return jobId > 0;
}

SystemPrinter::SystemPrinter(std::unique_ptr<PrintSpooler> spooler) : spooler_(std::move(spooler)) {}

PrintResult SystemPrinter::print(const PrintJob& job)
{
    const std::optional<PrintQueue> queue = spooler_->defaultQueue();
    if (!queue)
        return PrintResult::NoPrinter;
    const QTemporaryDir dir;
    if (!queue->layout.isValid() || !dir.isValid())
        return PrintResult::Failed;
    const QString file = dir.filePath(QStringLiteral("blad.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    writeInto(printer, file);
    printer.setPageLayout(queue->layout);
    const PrintResult made = printOnto(printer, job);
    if (made != PrintResult::Printed)
        return made;
    return spooler_->submit(*queue, file, job.documentName, printer.pageLayout().orientation()) ? PrintResult::Printed
                                                                                               : PrintResult::Failed;
}

PdfPrinter::PdfPrinter(QString folder, QPageSize pageSize) : folder_(std::move(folder)), pageSize_(std::move(pageSize)) {}

PrintResult PdfPrinter::print(const PrintJob& job)
{
    const QString file = QDir(folder_).filePath(QStringLiteral("blad-%1.pdf").arg(files_.size() + 1));
    QPrinter printer(QPrinter::HighResolution);
    writeInto(printer, file);
    printer.setPageSize(pageSize_);
    const PrintResult result = printOnto(printer, job);
    if (result == PrintResult::Printed)
        files_ << file;
    return result;
}

PrintResult printPage(const PrintJob& job) { return service()->print(job); }

std::unique_ptr<PrinterService> installPrinter(std::unique_ptr<PrinterService> s)
{
    service().swap(s);
    return s;
}

void paintForm(QPainter& painter, Form& form)
{
    if (!form.isLoaded())
        return;
    struct Shown {
        const ControlDef* def;
        QString text;
        QRectF box;
        int flags;
    };
    std::vector<Shown> labels;
    for (const ControlDef& d : form.designTable()) {
        if (d.kind != Kind::Label)
            continue;
        if (auto* label = qobject_cast<QLabel*>(shownControl(form, d))) {
            const int flags = alignmentOf(d.alignment) | (d.middle ? Qt::AlignVCenter : Qt::AlignTop)
                              | (d.wrap && !d.autoSize ? Qt::TextWordWrap : 0);
            QRectF box = d.place;
            if (d.autoSize) {
                painter.setFont(fontOf(d));
                box.setSize(painter.boundingRect(QRectF(box.topLeft(), QSizeF(1e6, 1e6)), flags, label->text()).size());
            }
            labels.push_back({&d, label->text(), box, flags});
        }
    }
    // The grounds first, so that where labels overlap none covers another's text.
    for (const Shown& l : labels)
        if (l.def->backColour && !l.def->transparent)
            painter.fillRect(l.box, QColor(*l.def->backColour));
    for (const Shown& l : labels) {
        painter.save();
        painter.setClipRect(l.box);
        painter.setFont(fontOf(*l.def));
        painter.setPen(QColor(l.def->foreColour.value_or(0x000000)));
        painter.drawText(l.box, l.flags, l.text);
        painter.restore();
    }
    // The lines over the labels: a line may run through a label's ground.
    for (const ControlDef& d : form.designTable()) {
        if (d.kind != Kind::Line || !shownControl(form, d))
            continue;
        painter.setPen(QPen(QColor(d.foreColour.value_or(0x000000)), 15.0 * d.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(d.place.left(), d.place.top()), QPointF(d.place.right(), d.place.bottom()));
    }
}

QSize formExtent(Form& form)
{
    int right = 0, bottom = 0;
    for (const ControlDef& d : form.designTable()) {
        if (d.kind == Kind::Label) {
            right = std::max(right, d.place.left() + d.place.width());
            bottom = std::max(bottom, d.place.top() + d.place.height());
        } else if (d.kind == Kind::Line) {
            right = std::max({right, d.place.left(), d.place.right()});
            bottom = std::max({bottom, d.place.top(), d.place.bottom()});
        }
    }
    return {right, bottom};
}

} // namespace tallimo
