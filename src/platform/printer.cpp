#include "platform/printer.h"

#include "platform/form.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <system_error>
#include <vector>

#include <cups/cups.h>

#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tallimo {

namespace {

// Ended by endPrinting() while the application stands; an end that skips it (a lost display
// connection) leaves it as it is.
std::unique_ptr<PrinterService>& service()
{
    static auto* s = new std::unique_ptr<PrinterService>(std::make_unique<SystemPrinter>());
    return *s;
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

// The CUPS client library, loaded when a sheet is first printed rather than with the program:
// it brings TLS, Kerberos and DNS-SD libraries that nothing else needs. Valid only when the
// library and all its functions were found. Its functions may be called on any thread.
struct Cups {
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&ippGetCollection) getCollection = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&cupsGetDestMediaByName) getMediaByName = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsCreateDestJob) createDestJob = nullptr;
    decltype(&cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsGetResponse) getResponse = nullptr;
    decltype(&ippGetStatusCode) statusCode = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddStrings) addStrings = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&cupsUser) user = nullptr;
    decltype(&httpGetField) getField = nullptr;
    decltype(&httpGetDateTime) dateTime = nullptr;
    bool valid = false;

    explicit Cups(const QString& fileName)
    {
        QLibrary library(fileName, 2);
        valid = library.load() && resolve(library, "cupsServer", server) && resolve(library, "ippPort", port) &&
                resolve(library, "cupsEncryption", encryption) && resolve(library, "httpConnect2", connect) &&
                resolve(library, "httpSetTimeout", setTimeout) && resolve(library, "httpClose", close) &&
                resolve(library, "cupsLastError", lastError) && resolve(library, "cupsGetNamedDest", getNamedDest) &&
                resolve(library, "cupsFreeDests", freeDests) && resolve(library, "cupsCopyDestInfo", copyDestInfo) &&
                resolve(library, "cupsFreeDestInfo", freeDestInfo) &&
                resolve(library, "cupsFindDestDefault", findDestDefault) &&
                resolve(library, "ippGetCollection", getCollection) && resolve(library, "ippFindAttribute", findAttribute) &&
                resolve(library, "ippGetInteger", getInteger) &&
                resolve(library, "cupsGetDestMediaByName", getMediaByName) &&
                resolve(library, "cupsAddOption", addOption) && resolve(library, "cupsFreeOptions", freeOptions) &&
                resolve(library, "cupsCreateDestJob", createDestJob) &&
                resolve(library, "cupsStartDestDocument", startDestDocument) &&
                resolve(library, "cupsWriteRequestData", writeRequestData) &&
                resolve(library, "cupsGetResponse", getResponse) && resolve(library, "ippGetStatusCode", statusCode) &&
                resolve(library, "ippDelete", deleteIpp) && resolve(library, "cupsCancelJob2", cancelJob) &&
                resolve(library, "cupsGetJobs2", getJobs) && resolve(library, "cupsFreeJobs", freeJobs) &&
                resolve(library, "ippNewRequest", newRequest) && resolve(library, "ippAddString", addString) &&
                resolve(library, "ippAddStrings", addStrings) && resolve(library, "ippGetString", getString) &&
                resolve(library, "cupsDoRequest", doRequest) && resolve(library, "cupsUser", user) &&
                resolve(library, "httpGetField", getField) && resolve(library, "httpGetDateTime", dateTime);
    }

private:
    template <typename Function>
    static bool resolve(QLibrary& library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }
};

// The library of that name, loaded once; it stays loaded for the rest of the sitting, and so
// does this table: a spooler's thread may still use it while the program ends.
const Cups& cupsLibrary(const QString& fileName)
{
    struct Loaded {
        std::mutex mutex;
        std::map<QString, Cups> byName;
    };
    static auto* loaded = new Loaded;
    std::lock_guard lock(loaded->mutex);
    return loaded->byName.try_emplace(fileName, fileName).first->second;
}

bool endingNow(CupsSpooler::Ending& ending)
{
    return std::atomic_ref<int>(ending.now).load(std::memory_order_acquire) != 0;
}

// Whether a scheduler listens at the local socket `server`, though libcups was refused a
// connection: its queue of connections is full, as it is when the scheduler has stopped
// answering for a while, or had room again just now. libcups tells this apart from there being
// no scheduler by nothing: it gives up at once either way.
bool takesConnections(const char* server)
{
    sockaddr_un address{};
    if (!server || server[0] != '/' || qstrlen(server) >= sizeof address.sun_path)
        return false; // over the network a full queue is no refusal: the connection waits
    address.sun_family = AF_UNIX;
    qstrcpy(address.sun_path, server);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool listens = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
    ::close(probe);
    return listens;
}

// A connection to the scheduler for one step of a job. It gives up waiting when the scheduler
// has not answered by the deadline: libcups asks it after every second (a quarter second while
// the program ends) without an answer.
// When the program ends, one made before gives up at once (at its next wait, or while it is
// being made); one made after gives up by the end's time.
class Connection {
public:
    Connection(const Cups& cups, std::chrono::milliseconds patience, CupsSpooler::Ending& ending)
        : cups_(cups), ending_(ending), madeEnding_(endingNow(ending)),
          deadline_(std::min(std::chrono::steady_clock::now() + patience,
                             madeEnding_ ? ending.by : std::chrono::steady_clock::time_point::max()))
    {
        using namespace std::chrono;
        for (;;) {
            const auto left = duration_cast<milliseconds>(deadline_ - steady_clock::now()).count();
            if (left <= 0) {
                gaveUp_ = true;
                return;
            }
            http_ = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1, int(left),
                                 madeEnding_ ? nullptr : &ending.now);
            if (http_) { // asked more often while the program ends: its time is short
                cups.setTimeout(http_, madeEnding_ ? 0.25 : 1.0, &Connection::waitOn, this);
                return;
            }
            // No connection in time, or the end came; else refused, at once: by no scheduler, or
            // by one that takes no more connections for now.
            gaveUp_ = steady_clock::now() >= deadline_ || (!madeEnding_ && endingNow(ending));
            if (gaveUp_ || !takesConnections(cups.server()))
                return;
            std::this_thread::sleep_for(std::min(milliseconds(100), duration_cast<milliseconds>(deadline_ - steady_clock::now())));
        }
    }
    ~Connection()
    {
        if (http_)
            cups_.close(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }
    // Whether it stopped waiting for an answer, as against being answered (with a no, perhaps).
    bool gaveUp() const { return gaveUp_; }

private:
    static int waitOn(http_t*, void* connection)
    {
        auto* c = static_cast<Connection*>(connection);
        c->gaveUp_ = std::chrono::steady_clock::now() >= c->deadline_ || (!c->madeEnding_ && endingNow(c->ending_));
        return !c->gaveUp_;
    }

    const Cups& cups_;
    CupsSpooler::Ending& ending_;
    const bool madeEnding_;
    const std::chrono::steady_clock::time_point deadline_;
    http_t* http_ = nullptr;
    bool gaveUp_ = false;
};

bool answeredYes(ipp_status_t status) { return status < IPP_STATUS_REDIRECTION_OTHER_SITE; }

// Whether a request went unanswered, as against being answered (with a no, perhaps): such a
// request is tried again later.
bool unanswered(const Connection& connection, ipp_status_t status)
{
    return !connection.http() || connection.gaveUp() || status >= IPP_STATUS_ERROR_INTERNAL;
}

// A queue as the scheduler described it.
struct CupsQueue final : PrintQueueDetails {
    const Cups& cups;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    explicit CupsQueue(const Cups& c) : cups(c) {}
    ~CupsQueue() override
    {
        if (info)
            cups.freeDestInfo(info);
        if (dest)
            cups.freeDests(1, dest);
    }
};

// A number of an IPP collection; 0 when it is not there.
int numberOf(const Cups& cups, ipp_t* collection, const char* name)
{
    ipp_attribute_t* number = collection ? cups.findAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
    return number ? cups.getInteger(number, 0) : 0;
}

// The paper the queue's jobs go out on, with its margins: the one its user chose for it
// (lpoptions: "media" or "PageSize", a list perhaps), else the printer's own.
std::optional<cups_size_t> paperOf(const Cups& cups, http_t* http, const CupsQueue& queue)
{
    cups_size_t paper{};
    for (int i = 0; i < queue.dest->num_options; ++i) {
        const cups_option_t& option = queue.dest->options[i];
        if (qstrcmp(option.name, "media") == 0 || qstrcmp(option.name, "PageSize") == 0)
            for (const QByteArray& name : QByteArray(option.value).split(','))
                if (cups.getMediaByName(http, queue.dest, queue.info, name.constData(), CUPS_MEDIA_FLAGS_DEFAULT, &paper))
                    return paper;
    }
    // The printer's: its "media-col-default" (its "media-default" may be empty).
    ipp_attribute_t* byDefault = cups.findDestDefault(http, queue.dest, queue.info, "media-col");
    ipp_t* media = byDefault ? cups.getCollection(byDefault, 0) : nullptr;
    ipp_attribute_t* sizeOf = media ? cups.findAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* size = sizeOf ? cups.getCollection(sizeOf, 0) : nullptr;
    paper.width = numberOf(cups, size, "x-dimension");
    paper.length = numberOf(cups, size, "y-dimension");
    paper.left = numberOf(cups, media, "media-left-margin");
    paper.top = numberOf(cups, media, "media-top-margin");
    paper.right = numberOf(cups, media, "media-right-margin");
    paper.bottom = numberOf(cups, media, "media-bottom-margin");
    if (paper.width <= 0 || paper.length <= 0)
        return std::nullopt;
    return paper;
}

// The paper in the layout's terms: a standard size where it is one, with its margins.
QPageLayout layoutOf(const cups_size_t& paper)
{
    const QPageSize size(QSizeF(paper.width, paper.length) / 100.0, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(paper.left, paper.top, paper.right, paper.bottom) / 100.0, QPageLayout::Millimeter);
}

// The options of the job: those the queue's user set for it (its paper among them), as lp uses
// them, and the orientation.
struct CupsOptions {
    const Cups& cups;
    int count = 0;
    cups_option_t* list = nullptr;
    ~CupsOptions() { cups.freeOptions(count, list); }
    void add(const char* name, const char* value) { count = cups.addOption(name, value, count, &list); }
};

// Sends the document of the job and waits for the scheduler to confirm it whole.
bool sendDocument(const Cups& cups, http_t* http, const CupsQueue& queue, int job, const QString& pdfFile,
                  const QByteArray& title)
{
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly) ||
        cups.startDestDocument(http, queue.dest, queue.info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
            HTTP_STATUS_CONTINUE)
        return false;
    while (!file.atEnd()) {
        const QByteArray part = file.read(1 << 16);
        if (part.isEmpty() || cups.writeRequestData(http, part.constData(), size_t(part.size())) != HTTP_STATUS_CONTINUE)
            return false;
    }
    // The reply itself, not libcups's last status: that stays "OK" from the job's creation when
    // the connection ends before the reply.
    ipp_t* reply = cups.getResponse(http, (QByteArrayLiteral("/printers/") + queue.dest->name).constData());
    const bool confirmed = reply && answeredYes(cups.statusCode(reply));
    cups.deleteIpp(reply);
    return confirmed;
}

// The hold the queue's user chose for its jobs (lpoptions), else none.
const char* userHold(const cups_dest_t& dest)
{
    for (int i = 0; i < dest.num_options; ++i)
        if (qstrcmp(dest.options[i].name, "job-hold-until") == 0)
            return dest.options[i].value;
    return "no-hold";
}

// A request of ours about the job of that number, as this user (the scheduler reads the number
// from the job's address).
ipp_t* jobRequest(const Cups& cups, ipp_op_t operation, int job)
{
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(job);
    ipp_t* request = cups.newRequest(operation);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.user());
    return request;
}

// Lets the job print: it was made held, so that a document the scheduler has not confirmed
// cannot print, whatever the scheduler does later. Its hold becomes the one its user chose.
// True only when the scheduler answered yes.
bool releaseJob(const Cups& cups, http_t* http, const CupsQueue& queue, int job)
{
    const char* hold = userHold(*queue.dest);
    const bool keyword = std::all_of(hold, hold + qstrlen(hold), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    ipp_t* request = jobRequest(cups, IPP_OP_SET_JOB_ATTRIBUTES, job);
    cups.addString(request, IPP_TAG_JOB, keyword ? IPP_TAG_KEYWORD : IPP_TAG_NAME, "job-hold-until", nullptr, hold);
    ipp_t* reply = cups.doRequest(http, request, "/jobs/"); // takes the request
    const bool released = reply && answeredYes(cups.statusCode(reply));
    cups.deleteIpp(reply);
    return released;
}

// A text the scheduler reported; empty when it did not.
QByteArray textOf(const Cups& cups, ipp_t* reply, const char* name, ipp_tag_t tag)
{
    ipp_attribute_t* attribute = cups.findAttribute(reply, name, tag);
    const char* text = attribute ? cups.getString(attribute, 0, nullptr) : nullptr;
    return text ? QByteArray(text) : QByteArray();
}

// The job of that number as the scheduler reports it: its mark (empty: none), name, owner and
// state; `known` false when the scheduler has no job of that number, or will not tell of it.
struct JobReport {
    bool known = false;
    QByteArray uuid, name, user;
    int state = 0;
};

// Asks the scheduler for the job of that number; nothing when it did not answer.
std::optional<JobReport> reportOf(const Cups& cups, const Connection& connection, int job)
{
    http_t* http = connection.http();
    if (!http)
        return std::nullopt;
    static const char* const asked[] = {"job-uuid", "job-name", "job-originating-user-name", "job-state"};
    ipp_t* request = jobRequest(cups, IPP_OP_GET_JOB_ATTRIBUTES, job);
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(asked)), nullptr, asked);
    ipp_t* reply = cups.doRequest(http, request, "/jobs/"); // takes the request
    const ipp_status_t status = reply ? cups.statusCode(reply) : cups.lastError();
    std::optional<JobReport> report;
    if (reply && !unanswered(connection, status)) {
        report.emplace();
        report->known = answeredYes(status);
        if (report->known) {
            report->uuid = textOf(cups, reply, "job-uuid", IPP_TAG_URI);
            report->name = textOf(cups, reply, "job-name", IPP_TAG_NAME);
            report->user = textOf(cups, reply, "job-originating-user-name", IPP_TAG_NAME);
            ipp_attribute_t* state = cups.findAttribute(reply, "job-state", IPP_TAG_ENUM);
            report->state = state ? cups.getInteger(state, 0) : 0;
        }
    }
    cups.deleteIpp(reply);
    return report;
}

// Whether the scheduler at `server` is this computer's own: a local socket, or this computer's
// own name for itself. Another PC's own scheduler has the same address there.
bool onThisComputer(const QByteArray& server)
{
    return server.startsWith('/') || server == "localhost" || server == "127.0.0.1" || server == "::1" || server == "[::1]";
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

std::optional<QPageLayout::Orientation> writePdfPage(const QString& file, QPageLayout layout, const PrintJob& job)
{
    const PagePlan plan = planPage(layout, job.sizeTwips);
    layout.setOrientation(plan.orientation);
    layout.setMode(QPageLayout::StandardMode); // the origin is the top left of the printable area
    QPdfWriter pdf(file);
    pdf.setTitle(job.documentName);
    pdf.setResolution(1200);
    pdf.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&pdf))
        return std::nullopt;
    painter.scale(pdf.logicalDpiX() / 1440.0 * plan.scale, pdf.logicalDpiY() / 1440.0 * plan.scale);
    job.paint(painter);
    if (!painter.end())
        return std::nullopt;
    return plan.orientation;
}

CupsSpooler::CupsSpooler(QString library, std::chrono::milliseconds patience, QString keptFile)
    : library_(std::move(library)), patience_(patience), keptFile_(std::move(keptFile))
{
}

CupsSpooler::~CupsSpooler()
{
    if (canceller_.joinable()) {
        bool stopped;
        {
            std::lock_guard lock(mutex_);
            stopped = stopping_;
        }
        if (!stopped)
            stopBy(std::chrono::steady_clock::now());
        canceller_.join();
    }
    maker_.ended(); // what it left on the list is for later runs now
}

QueueAnswer CupsSpooler::defaultQueue()
{
    const Cups& cups = cupsLibrary(library_);
    if (!cups.valid)
        return PrintResult::NoPrinter; // no printing system to reach
    readKept(cups.server(), cups.port());
    Connection connection(cups, patience_, ending_);
    http_t* http = connection.http();
    if (!http)
        return connection.gaveUp() ? PrintResult::Failed : PrintResult::NoPrinter;
    auto queue = std::make_shared<CupsQueue>(cups);
    queue->dest = cups.getNamedDest(http, nullptr, nullptr);
    // Without an answer libcups says "no default destination" too.
    if (!queue->dest)
        return connection.gaveUp() || cups.lastError() != IPP_STATUS_ERROR_NOT_FOUND ? PrintResult::Failed
                                                                                      : PrintResult::NoPrinter;
    queue->info = cups.copyDestInfo(http, queue->dest);
    const auto paper = queue->info ? paperOf(cups, http, *queue) : std::nullopt;
    if (!paper)
        return PrintResult::Failed;
    QString name = QString::fromLocal8Bit(queue->dest->name);
    if (queue->dest->instance)
        name += u'/' + QString::fromLocal8Bit(queue->dest->instance);
    return PrintQueue{name, layoutOf(*paper), std::move(queue)};
}

bool CupsSpooler::submit(const PrintQueue& printQueue, const QString& pdfFile, const QString& title,
                         QPageLayout::Orientation orientation)
{
    const Cups& cups = cupsLibrary(library_);
    const auto* queue = dynamic_cast<const CupsQueue*>(printQueue.details.get());
    if (!cups.valid || !queue)
        return false;
    readKept(cups.server(), cups.port());
    Connection connection(cups, patience_, ending_);
    http_t* http = connection.http();
    if (!http)
        return false;
    CupsOptions options{cups};
    for (int i = 0; i < queue->dest->num_options; ++i)
        options.add(queue->dest->options[i].name, queue->dest->options[i].value);
    if (orientation == QPageLayout::Landscape)
        options.add("landscape", "");
    options.add("job-hold-until", "indefinite"); // released once its document is confirmed
    MadeJob job{queue->dest->name, 0, title.toUtf8()}; // the number stays 0 when the queue refuses the job
    {
        std::lock_guard lock(mutex_);
        ++making_;
    }
    const ipp_status_t made = cups.createDestJob(http, queue->dest, queue->info, &job.id, job.title.constData(),
                                                 options.count, options.list);
    // The scheduler's clock when it answered: the job was made no later.
    const char* date = job.id > 0 ? cups.getField(http, HTTP_FIELD_DATE) : nullptr;
    job.madeBy = date && *date ? cups.dateTime(date) : 0;
    {
        // The scheduler has just given this number anew: a kept job of that number is gone, unless
        // it is known by its mark (of another PC's scheduler, perhaps).
        std::lock_guard lock(mutex_);
        --making_;
        std::erase_if(toCancel_, [&job](const MadeJob& kept) {
            return kept.queue == job.queue && kept.id == job.id && !kept.knownByMark();
        });
    }
    if (job.id <= 0)
        return false;
    job.server = server_;
    job.port = port_;
    job.maker = maker_;
    list_->change({job}); // listed before its document, whatever ends the program
    // Listed anew with the mark the scheduler gave it, by which another run may know it.
    if (const auto report = answeredYes(made) ? reportOf(cups, connection, job.id) : std::nullopt;
        report && !report->uuid.isEmpty()) {
        MadeJob marked = job;
        marked.uuid = report->uuid;
        list_->change({marked}, {job});
        job = std::move(marked);
    }
    // Not written (a home folder that cannot be written, or hangs): the sheet still prints, and
    // the listing is tried again with the list's next change and at the end.
    list_->tried(listingBy());
    // A release without an answer leaves the job held, or lets it print unseen, perhaps long
    // after: either way the sheet is not known to print, and the job is cancelled like any
    // other that failed.
    if (answeredYes(made) && sendDocument(cups, http, *queue, job.id, pdfFile, job.title) &&
        releaseJob(cups, http, *queue, job.id)) {
        list_->change({}, {job});
        return true;
    }
    if (std::vector<MadeJob> left = cancelJobs({job}, false).again; !left.empty())
        keep(std::move(left));
    else
        list_->change({}, {job});
    return false;
}

void CupsSpooler::stopBy(std::chrono::steady_clock::time_point by)
{
    ending_.by = by;
    std::atomic_ref<int>(ending_.now).store(1, std::memory_order_release);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (list_)
            list_->endBy(by); // a wait on the list under way too
    }
    wake_.notify_all();
}

void CupsSpooler::finish()
{
    if (canceller_.joinable())
        canceller_.join(); // its try under way gave up at the end
    cancelKept();
    if (list_) {
        list_->change({}); // what could not be written yet, once more
        list_->tried(ending_.by);
    }
}

// How long a step waits for the list of jobs to cancel: a home folder that hangs holds up a
// print only a little, and the end not past its time.
std::chrono::steady_clock::time_point CupsSpooler::listingBy()
{
    const auto by = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    return endingNow(ending_) ? std::min(by, ending_.by) : by;
}

// The list of jobs to cancel, for the scheduler the program talks to, read at the first print:
// the jobs it lists that programs left which no longer run join those to cancel, and those of
// programs this machine cannot see are awaited, but for those of an earlier boot on this
// computer's own scheduler. A canceller that could not start is started at the next print.
void CupsSpooler::readKept(const QByteArray& server, int port)
{
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        if (!list_) {
            if (keptFile_.isEmpty()) {
                const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
                if (!folder.isEmpty())
                    keptFile_ = folder + QStringLiteral("/print-jobs-to-cancel.json");
            }
            list_ = std::make_unique<JobsToCancel>(keptFile_, server, port);
            if (endingNow(ending_))
                list_->endBy(ending_.by);
            server_ = server;
            port_ = port;
            first = true;
        }
    }
    std::vector<MadeJob> left;
    if (first) {
        left = list_->read(listingBy()).value_or(std::vector<MadeJob>());
        std::erase_if(left, [&](const MadeJob& job) { return !job.madeOn(server, port); });
        const auto takeOverAt = std::chrono::steady_clock::now() + 4 * patience_;
        // A job that this computer's own scheduler holds with its mark was made on this computer:
        // one of an earlier boot is of a program that has ended. Cancelled only while that
        // scheduler reports it so (with a scheduler that several PCs share, another boot may be
        // another PC).
        const auto ofEarlierBoot = [&](const MadeJob& job) {
            return job.knownByMark() && onThisComputer(server) && job.maker.endedWithItsBoot();
        };
        std::lock_guard lock(mutex_);
        for (MadeJob& job : left)
            if (!job.earlier && !job.maker.seenFromHere()) {
                if (ofEarlierBoot(job))
                    job.earlier = true;
                else
                    awaited_.push_back({job, takeOverAt});
            }
        std::erase_if(left, [](const MadeJob& job) { return !job.earlier; });
    }
    keep(std::move(left));
}

// The jobs join those to cancel: tried again every few seconds, as the awaited ones are
// looked at. They are on the list meanwhile.
void CupsSpooler::keep(std::vector<MadeJob> jobs)
{
    std::lock_guard lock(mutex_);
    for (MadeJob& job : jobs)
        if (!job.in(toCancel_))
            toCancel_.push_back(std::move(job));
    if (toCancel_.empty() && awaited_.empty())
        return;
    // Throws std::system_error when the canceller cannot start: it is started at the next print.
    if (!canceller_.joinable() && !stopping_)
        canceller_ = std::thread([this] { keepCancelling(); });
    wake_.notify_all();
}

// On the canceller's thread, while the program runs: a try at the kept cancels every few
// seconds, the next begun as soon as one that waited in vain gave up, so that a request of
// ours waits at a scheduler that has stopped, to be answered as soon as it goes on; and the
// awaited jobs taken over as they fall due.
void CupsSpooler::keepCancelling()
{
    const auto pause = std::min<std::chrono::milliseconds>(patience_, std::chrono::seconds(3));
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto ready = [this] { return stopping_ || !toCancel_.empty(); };
        if (awaited_.empty()) {
            wake_.wait(lock, [&] { return ready() || !awaited_.empty(); });
        } else {
            const auto firstDue = std::min_element(awaited_.begin(), awaited_.end(), [](const Awaited& a, const Awaited& b) {
                return a.takeOverAt < b.takeOverAt;
            })->takeOverAt;
            wake_.wait_until(lock, firstDue, ready);
        }
        if (stopping_)
            return;
        const auto next = std::chrono::steady_clock::now() + pause;
        lock.unlock();
        takeOverDue();
        cancelKept();
        lock.lock();
        wake_.wait_until(lock, next, [this] { return stopping_; });
    }
}

// The awaited jobs that are due and still listed join those to cancel, as jobs of a program
// that no longer runs: by now it has released them, or wants them cancelled. Those no longer
// listed were settled by their program. With the list not read in time, they wait for the next try.
void CupsSpooler::takeOverDue()
{
    std::vector<Awaited> due;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        const auto notDue = std::partition(awaited_.begin(), awaited_.end(), [now](const Awaited& a) { return a.takeOverAt <= now; });
        due.assign(std::make_move_iterator(awaited_.begin()), std::make_move_iterator(notDue));
        awaited_.erase(awaited_.begin(), notDue);
    }
    if (due.empty())
        return;
    const std::optional<std::vector<MadeJob>> listed = list_->read(listingBy());
    if (!listed) {
        std::lock_guard lock(mutex_);
        awaited_.insert(awaited_.end(), due.begin(), due.end());
        return;
    }
    std::vector<MadeJob> takenOver;
    for (Awaited& a : due)
        if (a.job.in(*listed)) {
            a.job.earlier = true;
            takenOver.push_back(std::move(a.job));
        }
    keep(std::move(takenOver));
}

// One try at every kept cancel. A job answered for is no longer kept, nor listed, unless it is
// of another scheduler (another PC's at the same address, perhaps): that one stays listed for a
// run that reaches its own. One dropped meanwhile (a new job of ours received its number) stays
// dropped.
void CupsSpooler::cancelKept()
{
    std::vector<MadeJob> tried;
    {
        std::lock_guard lock(mutex_);
        tried = toCancel_;
    }
    if (tried.empty())
        return;
    const CancelTry outcome = cancelJobs(tried, true);
    std::erase_if(tried, [&outcome](const MadeJob& job) { return job.in(outcome.again); });
    {
        std::lock_guard lock(mutex_);
        std::erase_if(toCancel_, [&tried](const MadeJob& job) { return job.in(tried); });
    }
    std::erase_if(tried, [&outcome](const MadeJob& job) { return job.in(outcome.elsewhere); });
    list_->change({}, tried);
}

// Cancels each job while it is still the one made: an active job of this user, of that name, as
// the scheduler reports it; one of a program that no longer runs only while it is still held. A
// job known by its mark is that number with that mark; any other, that number made no later than
// it, as the scheduler lists its active jobs (one look per queue). A job that is gone, done,
// released since or another document by now needs nothing more. A short try: tells the jobs the
// scheduler did not answer for, to be tried again, and those known by their mark that it does not
// hold (another PC's, perhaps).
CupsSpooler::CancelTry CupsSpooler::cancelJobs(std::vector<MadeJob> jobs, bool kept)
{
    // A kept job is cancelled only while it is still kept, right before the cancel: one of our
    // sheets may have received its number since, or be receiving a number now (next try).
    enum { Kept, Dropped, Making };
    const auto now = [this](const MadeJob& job) {
        std::lock_guard lock(mutex_);
        if (making_ > 0)
            return Making;
        return job.in(toCancel_) ? Kept : Dropped;
    };
    const Cups& cups = cupsLibrary(library_);
    CancelTry outcome;
    while (!jobs.empty()) {
        const QByteArray queue = jobs.front().queue;
        const auto others = std::stable_partition(jobs.begin(), jobs.end(), [&queue](const MadeJob& j) { return j.queue == queue; });
        std::vector<MadeJob> ofQueue(std::make_move_iterator(jobs.begin()), std::make_move_iterator(others));
        jobs.erase(jobs.begin(), others);
        Connection connection(cups, std::min<std::chrono::milliseconds>(patience_, std::chrono::seconds(5)), ending_);
        http_t* http = connection.http();
        cups_job_t* listed = nullptr;
        int count = -1;
        bool listAnswered = true;
        if (std::any_of(ofQueue.begin(), ofQueue.end(), [](const MadeJob& job) { return !job.knownByMark(); })) {
            count = http ? cups.getJobs(http, &listed, queue.constData(), 1, CUPS_WHICHJOBS_ACTIVE) : -1;
            listAnswered = count >= 0 || !unanswered(connection, cups.lastError());
        }
        for (const MadeJob& job : ofQueue) {
            bool ours = false;
            if (job.knownByMark()) {
                const std::optional<JobReport> report = reportOf(cups, connection, job.id);
                if (!report) {
                    outcome.again.push_back(job);
                    continue;
                }
                if (!report->known || report->uuid != job.uuid || report->name != job.title || report->user != cups.user()) {
                    if (!(job.maker == maker_)) // one of ours is on this scheduler: gone
                        outcome.elsewhere.push_back(job);
                    continue;
                }
                ours = report->state < IPP_JSTATE_CANCELED && (!job.earlier || report->state == IPP_JSTATE_HELD);
            } else if (!listAnswered) {
                outcome.again.push_back(job);
                continue;
            } else {
                ours = count > 0 && std::any_of(listed, listed + count, [&job](const cups_job_t& j) {
                    return j.id == job.id && qstrcmp(j.title, job.title) == 0 && (job.madeBy == 0 || j.creation_time <= job.madeBy) &&
                           (!job.earlier || j.state == IPP_JSTATE_HELD);
                });
            }
            const auto state = ours && kept ? now(job) : Kept;
            if (ours && state != Dropped &&
                (state == Making || unanswered(connection, cups.cancelJob(http, queue.constData(), job.id, 0))))
                outcome.again.push_back(job);
        }
        if (listed)
            cups.freeJobs(count, listed);
    }
    return outcome;
}

// The thread that talks with the printing system: it runs the steps given to it one after
// another. At its end it finishes the step under way, drops the rest and runs the last one.
class SystemPrinter::SpoolerThread {
public:
    SpoolerThread() : thread_([this] { run(); }) {}
    ~SpoolerThread() { end({}); }

    void end(std::function<void()> last)
    {
        std::deque<std::function<void()>> dropped; // let go of here, on the screen's thread
        {
            std::lock_guard lock(mutex_);
            dropped.swap(steps_);
            if (last)
                steps_.push_back(std::move(last));
            ending_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    void add(std::function<void()> step)
    {
        {
            std::lock_guard lock(mutex_);
            steps_.push_back(std::move(step));
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> step;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return ending_ || !steps_.empty(); });
                if (steps_.empty())
                    return;
                step = std::move(steps_.front());
                steps_.pop_front();
            }
            step();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> steps_;
    bool ending_ = false;
    std::thread thread_; // last: it starts when the rest is there
};

// A job on its way: its PDF document lives in a folder of its own while it is handed over.
struct SystemPrinter::Sheet {
    PrintJob job;
    PrintDone done;
    QTemporaryDir folder;
    Sheet(PrintJob j, PrintDone d) : job(std::move(j)), done(std::move(d)) {}
};

SystemPrinter::SystemPrinter(std::unique_ptr<PrintSpooler> spooler) : spooler_(std::move(spooler)) {}

// Long enough for a scheduler that answers to take a cancel; short enough, with the step under
// way giving up within a second, for the program to be gone soon after its window.
constexpr std::chrono::milliseconds endingTime(1500);

SystemPrinter::~SystemPrinter()
{
    if (!thread_)
        return;
    ending_ = true;
    spooler_->stopBy(std::chrono::steady_clock::now() + endingTime);
    thread_->end([this] { spooler_->finish(); }); // the thread ends first: it uses the rest
}

void SystemPrinter::tellScreen(std::function<void()> answer)
{
    if (!ending_)
        QMetaObject::invokeMethod(&screen_, std::move(answer), Qt::QueuedConnection);
}

void SystemPrinter::print(const PrintJob& job, PrintDone done)
{
    if (!thread_) {
        try {
            thread_ = std::make_unique<SpoolerThread>();
        } catch (const std::system_error&) { // no thread to be had now
            return done(PrintResult::Failed);
        }
    }
    thread_->add([this, sheet = std::make_shared<Sheet>(job, std::move(done))]() mutable {
        QueueAnswer answer = PrintResult::Failed;
        try {
            answer = spooler_->defaultQueue();
        } catch (const std::system_error&) { // a thread of the spooler's could not start
        }
        tellScreen([this, sheet = std::move(sheet), answer = std::move(answer)] { writeSheet(sheet, answer); });
    });
}

// On the screen's thread: the page drawn on the queue's paper, then handed over.
void SystemPrinter::writeSheet(const std::shared_ptr<Sheet>& sheet, const QueueAnswer& answer)
{
    if (const auto* none = std::get_if<PrintResult>(&answer))
        return sheet->done(*none);
    const PrintQueue& queue = std::get<PrintQueue>(answer);
    const QString file = sheet->folder.filePath(QStringLiteral("blad.pdf"));
    const auto orientation = queue.layout.isValid() && sheet->folder.isValid() ? writePdfPage(file, queue.layout, sheet->job)
                                                                               : std::nullopt;
    if (!orientation)
        return sheet->done(PrintResult::Failed);
    thread_->add([this, sheet, queue, file, orientation = *orientation]() mutable {
        bool taken = false;
        try {
            taken = spooler_->submit(queue, file, sheet->job.documentName, orientation);
        } catch (const std::system_error&) { // a thread of the spooler's could not start
        }
        tellScreen([sheet = std::move(sheet), taken] { sheet->done(taken ? PrintResult::Printed : PrintResult::Failed); });
    });
}

PdfPrinter::PdfPrinter(QString folder, QPageSize pageSize) : folder_(std::move(folder)), pageSize_(std::move(pageSize)) {}

void PdfPrinter::print(const PrintJob& job, PrintDone done)
{
    const QString file = QDir(folder_).filePath(QStringLiteral("blad-%1.pdf").arg(files_.size() + 1));
    // The margins of Qt's PDF writer.
    const QPageLayout layout(pageSize_, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const bool written = writePdfPage(file, layout, job).has_value();
    if (written)
        files_ << file;
    done(written ? PrintResult::Printed : PrintResult::Failed);
}

void printPage(const PrintJob& job, QObject* receiver, PrintDone done)
{
    if (!service())
        return done(PrintResult::Failed);
    service()->print(job, [receiver = QPointer<QObject>(receiver), done = std::move(done)](PrintResult result) {
        if (receiver)
            done(result);
    });
}

std::unique_ptr<PrinterService> installPrinter(std::unique_ptr<PrinterService> s)
{
    service().swap(s);
    return s;
}

void endPrinting() { service().reset(); }

std::function<void(QPainter&)> formPage(Form& form)
{
    struct Label {
        ControlDef def;
        QString text;
    };
    std::vector<Label> labels;
    std::vector<ControlDef> lines;
    if (form.isLoaded())
        for (const ControlDef& d : form.designTable()) {
            if (d.kind == Kind::Label) {
                if (auto* label = qobject_cast<QLabel*>(shownControl(form, d)))
                    labels.push_back({d, label->text()});
            } else if (d.kind == Kind::Line && shownControl(form, d)) {
                lines.push_back(d);
            }
        }
    return [labels = std::move(labels), lines = std::move(lines)](QPainter& painter) {
        struct Shown {
            const Label* label;
            QRectF box;
            int flags;
        };
        std::vector<Shown> shown;
        for (const Label& l : labels) {
            const ControlDef& d = l.def;
            const int flags = alignmentOf(d.alignment) | (d.middle ? Qt::AlignVCenter : Qt::AlignTop)
                              | (d.wrap && !d.autoSize ? Qt::TextWordWrap : 0);
            QRectF box = d.place;
            if (d.autoSize) {
                painter.setFont(fontOf(d));
                box.setSize(painter.boundingRect(QRectF(box.topLeft(), QSizeF(1e6, 1e6)), flags, l.text).size());
            }
            shown.push_back({&l, box, flags});
        }
        // The grounds first, so that where labels overlap none covers another's text.
        for (const Shown& s : shown)
            if (s.label->def.backColour && !s.label->def.transparent)
                painter.fillRect(s.box, QColor(*s.label->def.backColour));
        for (const Shown& s : shown) {
            painter.save();
            painter.setClipRect(s.box);
            painter.setFont(fontOf(s.label->def));
            painter.setPen(QColor(s.label->def.foreColour.value_or(0x000000)));
            painter.drawText(s.box, s.flags, s.label->text);
            painter.restore();
        }
        // The lines over the labels: a line may run through a label's ground.
        for (const ControlDef& d : lines) {
            painter.setPen(QPen(QColor(d.foreColour.value_or(0x000000)), 15.0 * d.lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(d.place.left(), d.place.top()), QPointF(d.place.right(), d.place.bottom()));
        }
    };
}

void paintForm(QPainter& painter, Form& form) { formPage(form)(painter); }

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
