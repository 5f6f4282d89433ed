#include "platform/print_jobs.h"

#include "platform/exit_gate.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallimo {

namespace {

constexpr qint64 mostRead = 1 << 20;
// Entries that no run here may reach: of another scheduler, or known by their mark.
constexpr std::time_t keptUnreached = 30 * 24 * 3600;

// The whole of a small file read without waiting: nothing when it is not a regular file (a
// FIFO, a device, a folder), a symbolic link or larger than `most`.
std::optional<QByteArray> readRegularFile(const QString& file, qint64 most)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    QByteArray data;
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= most;
    while (whole) {
        char part[8192];
        const ssize_t n = ::read(fd, part, sizeof part);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            whole = n == 0;
            break;
        }
        data.append(part, n);
        whole = data.size() <= most;
    }
    ::close(fd);
    if (!whole)
        return std::nullopt;
    return data;
}

// The texts of the values of a JSON list, each for reading on its own; nothing when the text is
// not one whole list.
std::optional<std::vector<QByteArray>> listItems(const QByteArray& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && blank(text[i]))
        ++i;
    if (i == n || text[i] != '[')
        return std::nullopt;
    ++i;
    std::vector<QByteArray> items;
    qsizetype start = i;
    int depth = 0;
    bool inString = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0 && c == ']')
                break;
            if (--depth < 0)
                return std::nullopt;
        } else if (c == ',' && depth == 0) {
            items.push_back(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (i >= n)
        return std::nullopt; // cut short
    const QByteArray last = text.mid(start, i - start).trimmed();
    if (!last.isEmpty() || !items.empty())
        items.push_back(last);
    for (++i; i < n; ++i)
        if (!blank(text[i]))
            return std::nullopt;
    return items;
}

// A whole number of the entry within the bounds; `absent` when it is not there.
std::optional<double> numberIn(const QJsonObject& entry, const char* name, double least, double most,
                               std::optional<double> absent = std::nullopt)
{
    const QJsonValue value = entry.value(QLatin1String(name));
    if (value.isUndefined())
        return absent;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= least && number <= most && number == std::floor(number)))
        return std::nullopt;
    return number;
}

std::optional<QByteArray> textIn(const QJsonObject& entry, const char* name, bool needed)
{
    const QJsonValue value = entry.value(QLatin1String(name));
    if (value.isUndefined() && !needed)
        return QByteArray();
    if (!value.isString() || (needed && value.toString().isEmpty()))
        return std::nullopt;
    return value.toString().toUtf8();
}

std::optional<KeptJob> entryOf(const QByteArray& item)
{
    const QJsonDocument document = QJsonDocument::fromJson("[" + item + "]");
    const QJsonObject entry = document.array().at(0).toObject();
    const auto queue = textIn(entry, "queue", true), title = textIn(entry, "title", true);
    const auto server = textIn(entry, "server", false), machine = textIn(entry, "machine", false),
               boot = textIn(entry, "boot", false), pidSpace = textIn(entry, "pidns", false),
               host = textIn(entry, "host", false), uuid = textIn(entry, "uuid", false);
    const auto id = numberIn(entry, "job", 1, INT_MAX), madeBy = numberIn(entry, "madeBy", 1, 1e15);
    const auto port = numberIn(entry, "port", 0, 65535, 0), pid = numberIn(entry, "pid", 0, INT_MAX, 0),
               started = numberIn(entry, "started", 0, 1e15, 0), sitting = numberIn(entry, "sitting", 0, 1e15, 0),
               listed = numberIn(entry, "listed", 0, 1e15, 0);
    if (!queue || !title || !server || !machine || !boot || !pidSpace || !host || !uuid || !id || !madeBy || !port ||
        !pid || !started || !sitting || !listed)
        return std::nullopt;
    KeptJob job{*queue, int(*id), *title, std::time_t(*madeBy)};
    job.server = *server;
    job.port = int(*port);
    job.maker = {*machine, *boot, qint64(*pid), quint64(*started), quint64(*sitting), *pidSpace, *host};
    job.listed = std::time_t(*listed);
    job.uuid = *uuid;
    job.earlier = !job.maker.runs();
    return job;
}

QJsonObject entryText(const KeptJob& job)
{
    QJsonObject entry{{QStringLiteral("queue"), QString::fromUtf8(job.queue)},
                      {QStringLiteral("job"), job.id},
                      {QStringLiteral("title"), QString::fromUtf8(job.title)},
                      {QStringLiteral("madeBy"), double(job.madeBy)},
                      {QStringLiteral("listed"), double(job.listed)}};
    if (!job.server.isEmpty()) {
        entry.insert(QStringLiteral("server"), QString::fromUtf8(job.server));
        entry.insert(QStringLiteral("port"), job.port);
    }
    if (!job.uuid.isEmpty())
        entry.insert(QStringLiteral("uuid"), QString::fromUtf8(job.uuid));
    if (job.maker.pid > 0) {
        entry.insert(QStringLiteral("machine"), QString::fromUtf8(job.maker.machine));
        entry.insert(QStringLiteral("boot"), QString::fromUtf8(job.maker.boot));
        entry.insert(QStringLiteral("pid"), double(job.maker.pid));
        entry.insert(QStringLiteral("started"), double(job.maker.started));
        entry.insert(QStringLiteral("sitting"), double(job.maker.sitting));
        if (!job.maker.pidSpace.isEmpty())
            entry.insert(QStringLiteral("pidns"), QString::fromUtf8(job.maker.pidSpace));
        if (!job.maker.host.isEmpty())
            entry.insert(QStringLiteral("host"), QString::fromUtf8(job.maker.host));
    }
    return entry;
}

// When the process started, in clock ticks after the boot; 0: not known, or it has ended (one
// that its parent has not taken note of yet is still listed, as a zombie).
quint64 startOf(qint64 pid)
{
    const auto stat = readRegularFile(QStringLiteral("/proc/%1/stat").arg(pid), 4096);
    const qsizetype name = stat ? stat->lastIndexOf(')') : -1;
    if (name < 0)
        return 0;
    // After the name: the state, then the fields up to the start, the 22nd of the line.
    const QList<QByteArray> fields = stat->mid(name + 1).simplified().split(' ');
    const bool ended = fields.value(0) == "Z" || fields.value(0) == "X";
    return fields.size() > 19 && !ended ? fields[19].toULongLong() : 0;
}

// The spoolers of this process that have not ended.
struct Sittings {
    std::mutex mutex;
    std::set<quint64> running;
    quint64 last = 0;
};
Sittings& sittings()
{
    static auto* s = new Sittings; // used by spoolers' threads while the program ends
    return *s;
}

// This process's PID namespace, as the kernel names it ("pid:[4026531836]"); unknownPidSpace
// when it cannot be read: an entry that named none would be read as any reader's own.
QByteArray pidSpaceOfThisProcess()
{
    char name[64];
    const ssize_t n = ::readlink("/proc/self/ns/pid", name, sizeof name);
    return n > 0 && n < ssize_t(sizeof name) ? QByteArray(name, n) : QByteArray(unknownPidSpace);
}

const JobMaker& thisProcess()
{
    // Read by the list's thread, which may still run while the program ends.
    static const auto* self = new JobMaker{QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId(), qint64(::getpid()),
                                           startOf(::getpid()), 0, pidSpaceOfThisProcess(),
                                           QSysInfo::machineHostName().toUtf8()};
    return *self;
}

} // namespace

JobMaker JobMaker::begin()
{
    JobMaker maker = thisProcess();
    Sittings& s = sittings();
    std::lock_guard lock(s.mutex);
    maker.sitting = ++s.last;
    s.running.insert(maker.sitting);
    return maker;
}

void JobMaker::ended() const
{
    Sittings& s = sittings();
    std::lock_guard lock(s.mutex);
    s.running.erase(sitting);
}

bool JobMaker::seenFromHere() const
{
    const JobMaker& self = thisProcess();
    const auto same = [](const QByteArray& named, const QByteArray& here) {
        return named.isEmpty() || (named == here && named != unknownPidSpace);
    };
    return machine == self.machine && boot == self.boot && same(pidSpace, self.pidSpace) && same(host, self.host);
}

bool JobMaker::runs() const
{
    const JobMaker& self = thisProcess();
    if (pid <= 0)
        return false;
    if (!seenFromHere())
        return true; // its process cannot be seen from here: its pid may be another's
    if (pid == self.pid && started == self.started) {
        Sittings& s = sittings();
        std::lock_guard lock(s.mutex);
        return s.running.count(sitting) > 0;
    }
    if (started == 0 || self.started == 0) // start times not known here: the number alone
        return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    return startOf(pid) == started;
}

bool JobMaker::endedWithItsBoot() const
{
    const JobMaker& self = thisProcess();
    const bool anotherBoot = !boot.isEmpty() && !self.boot.isEmpty() && boot != self.boot;
    const bool thisPidSpace = (pidSpace.isEmpty() || pidSpace == self.pidSpace) && self.pidSpace != unknownPidSpace;
    return anotherBoot && thisPidSpace && pid > 0 && started != 0 && startOf(pid) != started;
}

bool KeptJob::sameAs(const KeptJob& other) const
{
    return queue == other.queue && id == other.id && title == other.title && madeBy == other.madeBy &&
           server == other.server && port == other.port && maker == other.maker && uuid == other.uuid;
}

bool KeptJob::knownByMark() const { return !uuid.isEmpty() && !maker.seenFromHere(); }

bool KeptJob::in(const std::vector<KeptJob>& jobs) const
{
    return std::any_of(jobs.begin(), jobs.end(), [this](const KeptJob& j) { return j.sameAs(*this); });
}

bool KeptJob::madeOn(const QByteArray& onServer, int onPort) const
{
    return server.isEmpty() || (server == onServer && port == onPort);
}

std::vector<KeptJob> readKeptJobs(const QString& file)
{
    std::vector<KeptJob> jobs;
    const auto text = file.isEmpty() ? std::nullopt : readRegularFile(file, mostRead);
    const auto items = text ? listItems(*text) : std::nullopt;
    if (items)
        for (const QByteArray& item : *items)
            if (const auto job = entryOf(item))
                jobs.push_back(*job);
    return jobs;
}

struct JobsToCancel::Writer {
    const QString file;
    const QByteArray server;
    const int port;
    std::mutex mutex; // guards what follows; never held while the file is read or written
    std::condition_variable wake;
    std::vector<KeptJob> toAdd, toRemove; // not written yet
    unsigned asked = 0, done = 0, written = 0; // changes: asked for, tried, written
    unsigned readsAsked = 0, readsDone = 0;
    std::vector<KeptJob> listed; // as the last read found it
    std::optional<std::chrono::steady_clock::time_point> ending; // no wait goes on past it
    bool closing = false;

    Writer(QString f, QByteArray s, int p) : file(std::move(f)), server(std::move(s)), port(p) {}
    void run();
    bool write(const std::vector<KeptJob>& add, const std::vector<KeptJob>& remove);
    // Waits until `ready`, or `by`, or the end's time; whether it is ready.
    template <typename Ready>
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point by, Ready ready)
    {
        while (!ready()) {
            const auto until = ending ? std::min(by, *ending) : by;
            if (std::chrono::steady_clock::now() >= until)
                return false;
            wake.wait_until(lock, until); // woken early when the end comes
        }
        return true;
    }
};

JobsToCancel::JobsToCancel(QString file, QByteArray server, int port)
    : writer_(std::make_shared<Writer>(std::move(file), std::move(server), port))
{
    if (writer_->file.isEmpty())
        return;
    ExitGate::watchExit(); // for each list: as late as may be, before the exit handlers of what came before
    std::thread([writer = writer_] { writer->run(); }).detach();
}

JobsToCancel::~JobsToCancel()
{
    {
        std::lock_guard lock(writer_->mutex);
        writer_->closing = true;
    }
    writer_->wake.notify_all();
}

std::optional<std::vector<KeptJob>> JobsToCancel::read(std::chrono::steady_clock::time_point by)
{
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    if (w.file.isEmpty())
        return std::vector<KeptJob>();
    const unsigned asked = ++w.readsAsked;
    w.wake.notify_all();
    if (!w.waitUntil(lock, by, [&w, asked] { return w.readsDone >= asked; }))
        return std::nullopt;
    return w.listed;
}

void JobsToCancel::change(const std::vector<KeptJob>& add, const std::vector<KeptJob>& remove)
{
    Writer& w = *writer_;
    if (w.file.isEmpty())
        return;
    {
        std::lock_guard lock(w.mutex);
        for (const KeptJob& job : add)
            if (job.madeBy > 0) {
                w.toAdd.push_back(job);
                if (!w.toAdd.back().listed)
                    w.toAdd.back().listed = std::time(nullptr);
            }
        w.toRemove.insert(w.toRemove.end(), remove.begin(), remove.end());
        ++w.asked;
    }
    w.wake.notify_all();
}

bool JobsToCancel::tried(std::chrono::steady_clock::time_point by)
{
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    const unsigned asked = w.asked;
    return w.waitUntil(lock, by, [&w, asked] { return w.done >= asked; }) && w.written >= asked;
}

void JobsToCancel::endBy(std::chrono::steady_clock::time_point by)
{
    {
        std::lock_guard lock(writer_->mutex);
        writer_->ending = by;
    }
    writer_->wake.notify_all();
}

// On the list's thread, until the list is let go of and all asked is tried, or the process exits.
void JobsToCancel::Writer::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return closing || readsDone != readsAsked || done != asked; });
        if (readsDone != readsAsked) {
            const unsigned upTo = readsAsked;
            lock.unlock();
            std::vector<KeptJob> jobs;
            if (!ExitGate::inside([&] { jobs = readKeptJobs(file); }))
                return;
            lock.lock();
            listed = std::move(jobs);
            readsDone = upTo;
        } else if (done != asked) {
            const unsigned upTo = asked;
            const std::vector<KeptJob> add = toAdd, remove = toRemove;
            lock.unlock();
            // Nothing to change (a change that only asks the earlier ones to be tried again): the
            // file stays as it is, unread.
            bool changed = add.empty() && remove.empty();
            if (!changed) {
                if (!ExitGate::inside([&] { changed = write(add, remove); }))
                    return;
                static std::once_flag broughtUp; // watched once more: the first write brought up what writing uses
                std::call_once(broughtUp, ExitGate::watchExit);
            }
            lock.lock();
            if (changed) { // else tried again with the next change
                std::erase_if(toAdd, [&add](const KeptJob& job) { return job.in(add); });
                std::erase_if(toRemove, [&remove](const KeptJob& job) { return job.in(remove); });
                written = upTo;
            }
            done = upTo;
        } else {
            return; // closing
        }
        wake.notify_all();
    }
}

bool JobsToCancel::Writer::write(const std::vector<KeptJob>& add, const std::vector<KeptJob>& remove)
{
    const QFileInfo where(file);
    QDir().mkpath(where.absolutePath());
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(2000))
        return false;
    // What a writer left that had to leave at once (exit_gate.h): its new file, never put in place.
    // Only a writer that holds the lock writes one.
    const QDir folder = where.absoluteDir();
    for (const QString& left : folder.entryList({where.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(left));
    std::vector<KeptJob> jobs = readKeptJobs(file);
    const std::time_t now = std::time(nullptr);
    std::erase_if(jobs, [&](const KeptJob& job) {
        // The scheduler gave its number anew: the job it was is gone, unless it is known by its
        // mark (its number may be one of another PC's scheduler).
        const bool renumbered = !job.knownByMark() && std::any_of(add.begin(), add.end(), [&job](const KeptJob& a) {
            return a.queue == job.queue && a.id == job.id && job.madeOn(a.server, a.port);
        });
        const bool stale = (!job.madeOn(server, port) || job.knownByMark()) && job.listed + keptUnreached < now;
        return job.in(remove) || renumbered || stale;
    });
    for (const KeptJob& job : add)
        if (!job.in(remove) && !job.in(jobs))
            jobs.push_back(job);
    if (jobs.empty()) {
        struct stat st{};
        if (::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode))
            return QFile::remove(file);
        return true;
    }
    QJsonArray list;
    for (const KeptJob& job : jobs)
        list.append(entryText(job));
    // A new file put in the old one's place: a symbolic link there is replaced, not followed.
    QTemporaryFile out(where.absolutePath() + u'/' + where.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open() || out.write(QJsonDocument(list).toJson(QJsonDocument::Compact)) < 0 || !out.flush() ||
        ::fsync(out.handle()) != 0)
        return false;
    out.close();
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}

} // namespace tallimo
