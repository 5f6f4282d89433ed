// The stand-in CUPS library: see cups_standin.h. Each function has libcups's own prototype and
// answers as libcups does with such a scheduler behind it, down to what libcups leaves in its
// last status.
#include "cups_standin.h"

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A connection: the callback and data that httpSetTimeout stores and waitInVain polls, the job
// number cupsStartDestDocument stores so cupsGetResponse knows whose document arrived, and the
// Date text dateReply writes for httpGetField.
struct _http_s {
    http_timeout_cb_t waitOn = nullptr;
    void* data = nullptr;
    int job = 0;      // the job whose document it carries
    char date[64]{};  // the Date field of the last reply
};

// One value: an integer, a nested collection or a text; ippFindAttribute counts it as a collection
// exactly when `collection` is set, and ippGetString gives no text for such an attribute.
struct _ipp_attribute_s {
    int integer = 0;
    std::shared_ptr<_ipp_s> collection;
    std::string text;
};

// Serves as request and as reply: replies carry a status, requests made by ippNewRequest carry
// their operation, which cupsDoRequest branches on.
struct _ipp_s {
    ipp_status_t status = IPP_STATUS_OK;
    std::map<std::string, _ipp_attribute_s> attributes;
    ipp_op_t operation = IPP_OP_CUPS_INVALID; // of a request
};

// Holds only the media-col default, built when cupsCopyDestInfo is called, so later changes to the
// scheduler's paper or margins do not reach info already copied.
struct _cups_dinfo_s {
    _ipp_attribute_s mediaColDefault;
};

namespace {

// The single state every function below reads and changes; tests reach it through cupsStandIn()
// while holding the mutex.
CupsStandIn scheduler;
// Held by every call that reads or changes the scheduler, and by a test that does so while a
// spooler's threads may call; let go of while a call waits.
std::recursive_mutex schedulerMutex;
using Lock = std::unique_lock<std::recursive_mutex>;
// thread_local, so a status set by a call on one thread is not what cupsLastError returns on
// another.
thread_local ipp_status_t lastStatus = IPP_STATUS_OK; // libcups keeps it for each thread
// Atomic because cupsStandInWaits reads it without taking the mutex.
std::atomic<int> waits = 0;

// Waits for an answer that never comes, as libcups does: asks the connection's callback after
// every wait until it gives up. Without a callback libcups waits a minute, and so does this.
void waitInVain(http_t* http, Lock& lock)
{
    // Counted while the lock is still held, so a test that sees the count rise knows the call is
    // waiting or about to, and can change the scheduler meanwhile.
    ++waits;
    // The mutex is let go for the whole wait so the test and other threads can go on; it is taken
    // back before the caller reads or sets state again.
    lock.unlock();
    if (!http->waitOn)
        std::this_thread::sleep_for(std::chrono::minutes(1));
    else
        while (http->waitOn(http, http->data))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lock.lock();
}

// The scheduler's local socket, in a folder of its own: listening, its queue of connections full,
// only while the scheduler is busy; else there is none.
struct Socket {
    std::string path;
    int listening = -1, waiting = -1;

    // mkdtemp makes a fresh folder; if it fails the path stays empty, fill then does nothing and
    // cupsServer gives an empty path.
    Socket()
    {
        char folder[] = "/tmp/cups-standin.XXXXXX";
        if (mkdtemp(folder))
            path = std::string(folder) + "/cups.sock";
    }
    ~Socket()
    {
        // The socket file must be unlinked by empty before rmdir, which removes only an empty
        // folder.
        empty();
        if (!path.empty())
            rmdir(path.substr(0, path.rfind('/')).c_str());
    }
    // Does nothing while already listening or without a folder; otherwise binds the listener at
    // the path and connects one nonblocking client to it, so that client already takes the queue's
    // only room.
    void fill()
    {
        if (listening >= 0 || path.empty())
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying one byte less than the field leaves its zeroed last byte as the terminator; a
        // longer path is cut short.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listening = socket(AF_UNIX, SOCK_STREAM, 0);
        waiting = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // Room for one connection, and one waits in it.
        if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 0) != 0 ||
            connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            empty();
    }
    // Returns at once when nothing listens, so every connect may call it; unlinking the file lets
    // a later fill bind the same path again.
    void empty()
    {
        if (listening < 0)
            return;
        close(waiting);
        close(listening);
        unlink(path.c_str());
        listening = waiting = -1;
    }
};

// Function-local static: the folder is made at first use and removed by ~Socket when the program
// ends.
Socket& schedulerSocket()
{
    static Socket s;
    return s;
}

// The papers the printer knows, in hundredths of a millimetre.
struct Paper {
    const char* name;
    int width, length;
};
constexpr Paper papers[] = {{"iso_a4_210x297mm", 21000, 29700},
                            {"na_letter_8.5x11in", 21590, 27940},
                            {"iso_a5_148x210mm", 14800, 21000},
                            {"iso_a3_297x420mm", 29700, 42000}};

// Exact match on the name; an unknown name gives null, which mediaColDefault turns into zero
// dimensions and cupsGetDestMediaByName into a result of 0.
const Paper* paperNamed(const char* name)
{
    for (const Paper& p : papers)
        if (std::strcmp(name, p.name) == 0)
            return &p;
    return nullptr;
}

// An integer attribute with no collection and no text.
_ipp_attribute_s number(int value) { return {value, nullptr, {}}; }

// The printer's "media-col-default": its paper's size and margins.
_ipp_attribute_s mediaColDefault()
{
    // Nested as a caller walks it: media-col holds media-size, itself a collection of x- and
    // y-dimension, beside four margins; so "iso_a5_148x210mm" gives 14800 by 21000 with the
    // scheduler's margins.
    const Paper* paper = paperNamed(scheduler.media.c_str());
    auto size = std::make_shared<_ipp_s>();
    size->attributes = {{"x-dimension", number(paper ? paper->width : 0)}, {"y-dimension", number(paper ? paper->length : 0)}};
    auto media = std::make_shared<_ipp_s>();
    media->attributes = {{"media-size", {0, size, {}}},
                         {"media-left-margin", number(scheduler.left)},
                         {"media-top-margin", number(scheduler.top)},
                         {"media-right-margin", number(scheduler.right)},
                         {"media-bottom-margin", number(scheduler.bottom)}};
    return {0, media, {}};
}

// strdup copies, released with free by cupsFreeOptions, cupsFreeDests and cupsFreeJobs; a null
// text becomes an empty one.
char* copied(const char* text) { return strdup(text ? text : ""); }

// Points into scheduler.jobs, so callers use it within the same locked call, before jobs can
// change.
CupsStandIn::Job* jobNumbered(int id)
{
    const auto job = std::find_if(scheduler.jobs.begin(), scheduler.jobs.end(), [id](const CupsStandIn::Job& j) { return j.id == id; });
    return job != scheduler.jobs.end() ? &*job : nullptr;
}

// A reply's Date field, as HTTP writes it.
void dateReply(http_t* http)
{
    // Writes scheduler.now in UTC in the very form httpGetDateTime parses, so a test sets the
    // clock and reads the same second back from the reply.
    std::tm tm{};
    gmtime_r(&scheduler.now, &tm);
    std::strftime(http->date, sizeof http->date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
}

// A missing attribute gives an empty text, which cupsDoRequest treats as no value.
std::string textOf(ipp_t* ipp, const char* name)
{
    const auto found = ipp->attributes.find(name);
    return found != ipp->attributes.end() ? found->second.text : std::string();
}

} // namespace

extern "C" {

CupsStandIn* cupsStandIn() { return &scheduler; }

std::recursive_mutex* cupsStandInMutex() { return &schedulerMutex; }

int cupsStandInWaits() { return waits; }

// With no address set, the socket folder's path is given, and a socket exists there only while
// fill has left it listening.
const char* cupsServer() { return scheduler.address.empty() ? schedulerSocket().path.c_str() : scheduler.address.c_str(); }

int ippPort() { return 631; }

http_encryption_t cupsEncryption() { return HTTP_ENCRYPTION_IF_REQUESTED; }

ipp_status_t cupsLastError() { return lastStatus; }

// Checked in order: silentOnConnect waits out msec or a cancel and fails; a positive busy refuses
// this attempt, uses one of its count up and fills the socket; else the socket is emptied and
// reachable decides. With busy at 2, two connects fail and the third goes on.
http_t* httpConnect2(const char*, int, http_addrlist_t*, int, http_encryption_t, int, int msec, int* cancel)
{
    Lock lock(schedulerMutex);
    if (scheduler.silentOnConnect) { // as libcups: gives up after msec, or when *cancel is set
        ++waits;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(msec);
        lock.unlock();
        // atomic_ref because the caller may set *cancel from another thread while this loop reads
        // it.
        while (!(cancel && std::atomic_ref<int>(*cancel).load()) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lock.lock();
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    if (scheduler.busy > 0) { // as libcups: refused at once, "Host is down"
        --scheduler.busy;
        schedulerSocket().fill();
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    schedulerSocket().empty();
    if (!scheduler.reachable) {
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    // handedOut counts every object given out and not yet freed; each matching free lowers it, so
    // a test can see that everything came back.
    ++scheduler.handedOut;
    return new _http_s;
}

void httpSetTimeout(http_t* http, double, http_timeout_cb_t cb, void* user_data)
{
    http->waitOn = cb;
    http->data = user_data;
}

void httpClose(http_t* http)
{
    Lock lock(schedulerMutex);
    // Closing null leaves the count as it is.
    if (http)
        --scheduler.handedOut;
    delete http;
}

cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance)
{
    Lock lock(schedulerMutex);
    if (scheduler.silentOnLookup) {
        waitInVain(http, lock);
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND; // libcups's "No default destination" after a timeout too
        return nullptr;
    }
    // Only the queue "Proef" exists, without instances; a null name asks for the default, found
    // only when hasDefault is set.
    if ((!name && !scheduler.hasDefault) || (name && std::strcmp(name, "Proef")) || instance) {
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND;
        return nullptr;
    }
    auto* dest = static_cast<cups_dest_t*>(calloc(1, sizeof(cups_dest_t)));
    dest->name = copied("Proef");
    dest->is_default = scheduler.hasDefault;
    // printer-info first, then the user's media and hold only when set; cupsAddOption with an
    // existing name would replace instead of adding.
    dest->num_options = cupsAddOption("printer-info", "Proef", 0, &dest->options);
    if (!scheduler.userMedia.empty())
        dest->num_options = cupsAddOption("media", scheduler.userMedia.c_str(), dest->num_options, &dest->options);
    if (!scheduler.userHold.empty())
        dest->num_options = cupsAddOption("job-hold-until", scheduler.userHold.c_str(), dest->num_options, &dest->options);
    ++scheduler.handedOut;
    lastStatus = IPP_STATUS_OK;
    return dest;
}

void cupsFreeDests(int num_dests, cups_dest_t* dests)
{
    Lock lock(schedulerMutex);
    // Each destination was counted once when given out, so each is counted back.
    for (int i = 0; i < num_dests; ++i) {
        free(dests[i].name);
        free(dests[i].instance);
        cupsFreeOptions(dests[i].num_options, dests[i].options);
        --scheduler.handedOut;
    }
    free(dests);
}

cups_dinfo_t* cupsCopyDestInfo(http_t*, cups_dest_t*)
{
    Lock lock(schedulerMutex);
    ++scheduler.handedOut;
    return new _cups_dinfo_s{mediaColDefault()};
}

void cupsFreeDestInfo(cups_dinfo_t* dinfo)
{
    Lock lock(schedulerMutex);
    if (dinfo)
        --scheduler.handedOut;
    delete dinfo;
}

ipp_attribute_t* cupsFindDestDefault(http_t*, cups_dest_t*, cups_dinfo_t* dinfo, const char* option)
{
    // Only media-col has a default; any other option gives null.
    return std::strcmp(option, "media-col") == 0 ? &dinfo->mediaColDefault : nullptr;
}

ipp_t* ippGetCollection(ipp_attribute_t* attr, int element) { return attr && element == 0 ? attr->collection.get() : nullptr; }

ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t type)
{
    // The default iterator for a null ipp is never compared, since the next line tests !ipp first.
    const auto found = ipp ? ipp->attributes.find(name) : std::map<std::string, _ipp_attribute_s>::iterator();
    // The kind must match: asking with IPP_TAG_BEGIN_COLLECTION finds only collections, any other
    // tag only plain values.
    if (!ipp || found == ipp->attributes.end() || (type == IPP_TAG_BEGIN_COLLECTION) != bool(found->second.collection))
        return nullptr;
    return &found->second;
}

int ippGetInteger(ipp_attribute_t* attr, int element) { return attr && element == 0 ? attr->integer : 0; }

// Fills the size from the paper table and the scheduler's current margins; an unknown name gives 0
// and leaves *size untouched.
int cupsGetDestMediaByName(http_t*, cups_dest_t*, cups_dinfo_t*, const char* media, unsigned, cups_size_t* size)
{
    Lock lock(schedulerMutex);
    const Paper* paper = paperNamed(media);
    if (!paper)
        return 0;
    *size = {};
    std::strncpy(size->media, paper->name, sizeof(size->media) - 1);
    size->width = paper->width;
    size->length = paper->length;
    size->left = scheduler.left;
    size->top = scheduler.top;
    size->right = scheduler.right;
    size->bottom = scheduler.bottom;
    return 1;
}

// A name already present gets its value replaced and the count stays; otherwise the array grows by
// one. From printer-info alone, adding media gives 2, adding media again still 2.
int cupsAddOption(const char* name, const char* value, int num_options, cups_option_t** options)
{
    for (int i = 0; i < num_options; ++i)
        if (std::strcmp((*options)[i].name, name) == 0) {
            free((*options)[i].value);
            (*options)[i].value = copied(value);
            return num_options;
        }
    *options = static_cast<cups_option_t*>(realloc(*options, sizeof(cups_option_t) * size_t(num_options + 1)));
    (*options)[num_options] = {copied(name), copied(value)};
    return num_options + 1;
}

void cupsFreeOptions(int num_options, cups_option_t* options)
{
    for (int i = 0; i < num_options; ++i) {
        free(options[i].name);
        free(options[i].value);
    }
    free(options);
}

// The options are kept as "name=value " text and document is emptied even for a refusal; a refused
// job gets id 0, else the next number after numbering, held unless its job-hold-until is absent or
// "no-hold".
ipp_status_t cupsCreateDestJob(http_t* http, cups_dest_t*, cups_dinfo_t*, int* job_id, const char* title, int num_options,
                               cups_option_t* options)
{
    Lock lock(schedulerMutex);
    scheduler.options.clear();
    for (int i = 0; i < num_options; ++i)
        scheduler.options += std::string(options[i].name) + "=" + options[i].value + " ";
    scheduler.document.clear();
    *job_id = scheduler.refuses ? 0 : ++scheduler.numbering;
    if (*job_id) {
        ++scheduler.jobsMade;
        const char* hold = cupsGetOption("job-hold-until", num_options, options);
        CupsStandIn::Job job{*job_id, title, scheduler.user, scheduler.now};
        job.hold = hold ? hold : "no-hold";
        job.held = job.hold != "no-hold";
        // A mark, from markOf, only when givesMarks is set.
        if (scheduler.givesMarks)
            job.uuid = scheduler.markOf(*job_id);
        scheduler.jobs.push_back(job);
    }
    dateReply(http);
    lastStatus = scheduler.refuses ? IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS : IPP_STATUS_OK;
    return lastStatus;
}

http_status_t cupsStartDestDocument(http_t* http, cups_dest_t*, cups_dinfo_t*, int job_id, const char*, const char* format, int,
                                    cups_option_t*, int)
{
    Lock lock(schedulerMutex);
    // Remembers the job so cupsGetResponse marks that job's document; any format but PDF is
    // answered with an error.
    http->job = job_id;
    return std::strcmp(format, CUPS_FORMAT_PDF) == 0 ? HTTP_STATUS_CONTINUE : HTTP_STATUS_ERROR;
}

http_status_t cupsWriteRequestData(http_t*, const char* buffer, size_t length)
{
    Lock lock(schedulerMutex);
    // Appends every chunk, so document holds all that was written since the last
    // cupsCreateDestJob.
    scheduler.document.append(buffer, length);
    return HTTP_STATUS_CONTINUE;
}

// The scheduler takes the document whole, unless it refuses it, whether or not its reply arrives.
ipp_t* cupsGetResponse(http_t* http, const char*)
{
    Lock lock(schedulerMutex);
    // Set before the reply is decided, so a lost or unanswered reply still leaves the document
    // taken.
    if (CupsStandIn::Job* job = jobNumbered(http->job))
        job->whole = !scheduler.refusesDocument;
    if (scheduler.losesReply) { // the last status stays as the job's creation left it
        // goneWithReply also makes the following connects fail.
        if (scheduler.goneWithReply)
            scheduler.reachable = false;
        return nullptr;
    }
    if (scheduler.silentOnDocument) {
        waitInVain(http, lock);
        return nullptr;
    }
    ++scheduler.handedOut;
    lastStatus = scheduler.refusesDocument ? IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR : IPP_STATUS_OK;
    return new _ipp_s{lastStatus, {}};
}

// A null reply gives IPP_STATUS_CUPS_INVALID, so a missing reply never reads as success.
ipp_status_t ippGetStatusCode(ipp_t* ipp) { return ipp ? ipp->status : IPP_STATUS_CUPS_INVALID; }

void ippDelete(ipp_t* ipp)
{
    Lock lock(schedulerMutex);
    if (ipp)
        --scheduler.handedOut;
    delete ipp;
}

// The active jobs of the queue; only the user's own with `myjobs`.
int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs)
{
    // Any other queue, or a request other than the active jobs, fails with NOT_FOUND; each job
    // shows as held or pending with its creation time.
    Lock lock(schedulerMutex);
    *jobs = nullptr;
    if (scheduler.silentOnJobs) {
        waitInVain(http, lock);
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return -1;
    }
    if (!name || std::strcmp(name, "Proef") != 0 || whichjobs != CUPS_WHICHJOBS_ACTIVE) {
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND;
        return -1;
    }
    int count = 0;
    for (const CupsStandIn::Job& job : scheduler.jobs)
        if (!myjobs || job.user == scheduler.user) {
            *jobs = static_cast<cups_job_t*>(realloc(*jobs, sizeof(cups_job_t) * size_t(count + 1)));
            (*jobs)[count++] = {job.id, copied(name), copied(job.title.c_str()), copied(job.user.c_str()), copied("application/pdf"),
                                job.held ? IPP_JSTATE_HELD : IPP_JSTATE_PENDING, 0, 50, 0, job.created, 0};
        }
    // Counted once for the whole array and only when it exists, as cupsFreeJobs counts back only a
    // non-null array.
    if (count)
        ++scheduler.handedOut;
    lastStatus = IPP_STATUS_OK;
    return count;
}

void cupsFreeJobs(int num_jobs, cups_job_t* jobs)
{
    Lock lock(schedulerMutex);
    for (int i = 0; i < num_jobs; ++i) {
        free(jobs[i].dest);
        free(jobs[i].title);
        free(jobs[i].user);
        free(jobs[i].format);
    }
    if (jobs)
        --scheduler.handedOut;
    free(jobs);
}

// Every cancel is recorded; a job that is not in the list is not found.
ipp_status_t cupsCancelJob2(http_t*, const char*, int job_id, int)
{
    Lock lock(schedulerMutex);
    // Recorded before the lookup, so a cancel of an unknown job shows in cancelled too.
    scheduler.cancelled.push_back(job_id);
    const auto job = std::find_if(scheduler.jobs.begin(), scheduler.jobs.end(),
                                  [job_id](const CupsStandIn::Job& j) { return j.id == job_id; });
    lastStatus = job != scheduler.jobs.end() ? IPP_STATUS_OK : IPP_STATUS_ERROR_NOT_FOUND;
    if (job != scheduler.jobs.end())
        scheduler.jobs.erase(job);
    return lastStatus;
}

const char* cupsGetOption(const char* name, int num_options, cups_option_t* options)
{
    for (int i = 0; i < num_options; ++i)
        if (std::strcmp(options[i].name, name) == 0)
            return options[i].value;
    return nullptr;
}

const char* cupsUser() { return scheduler.user.c_str(); }

// Only the Date field is kept; any other field reads as empty.
const char* httpGetField(http_t* http, http_field_t field) { return field == HTTP_FIELD_DATE ? http->date : ""; }

time_t httpGetDateTime(const char* s)
{
    std::tm tm{};
    const char* end = strptime(s, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    // Gives 0 unless the whole text has exactly that form, trailing text included.
    return end && !*end ? timegm(&tm) : 0;
}

ipp_t* ippNewRequest(ipp_op_t op)
{
    Lock lock(schedulerMutex);
    // Counted until cupsDoRequest takes the request.
    ++scheduler.handedOut;
    auto* request = new _ipp_s;
    request->operation = op;
    return request;
}

ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t, ipp_tag_t, const char* name, const char*, const char* value)
{
    _ipp_attribute_s& attribute = ipp->attributes[name];
    attribute.text = value ? value : "";
    return &attribute;
}

// Keeps the values as one text, each followed by a comma.
ipp_attribute_t* ippAddStrings(ipp_t* ipp, ipp_tag_t, ipp_tag_t, const char* name, int num_values, const char*,
                               const char* const* values)
{
    // Values "a" and "b" become the text "a,b,".
    _ipp_attribute_s& attribute = ipp->attributes[name];
    attribute.text.clear();
    for (int i = 0; i < num_values; ++i)
        attribute.text += std::string(values[i]) + ",";
    return &attribute;
}

const char* ippGetString(ipp_attribute_t* attr, int element, const char** language)
{
    if (language)
        *language = nullptr;
    // An attribute holding a collection has no text, and an element other than 0 gives null.
    return attr && element == 0 && !attr->collection ? attr->text.c_str() : nullptr;
}

// Get-Job-Attributes of an active job (its mark, name, owner and state), and Set-Job-Attributes of
// a job's hold, by its owner: "no-hold" releases the job. The request is freed, as libcups does.
ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char*)
{
    Lock lock(schedulerMutex);
    // The request is owned from here and deleted on every return, so its count is lowered at once.
    const std::unique_ptr<_ipp_s> taken(request);
    --scheduler.handedOut;
    const std::string uri = textOf(request, "job-uri"), prefix = "ipp://localhost/jobs/";
    const int id = uri.rfind(prefix, 0) == 0 ? std::atoi(uri.c_str() + prefix.size()) : 0;
    const bool release = request->operation == IPP_OP_SET_JOB_ATTRIBUTES;
    if ((release && scheduler.silentOnRelease) ||
        (request->operation == IPP_OP_GET_JOB_ATTRIBUTES && scheduler.silentOnJobAttributes)) {
        // A release that goes silent is still recorded with its hold value, so a test sees it was
        // begun.
        if (release && id)
            scheduler.releasesBegun.emplace_back(id, textOf(request, "job-hold-until"));
        waitInVain(http, lock);
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    CupsStandIn::Job* job = jobNumbered(id);
    if (request->operation == IPP_OP_GET_JOB_ATTRIBUTES) {
        auto* reply = new _ipp_s{job ? IPP_STATUS_OK : IPP_STATUS_ERROR_NOT_FOUND, {}};
        if (job) {
            const auto text = [](const std::string& t) { return _ipp_attribute_s{0, nullptr, t}; };
            reply->attributes = {{"job-name", text(job->title)},
                                 {"job-originating-user-name", text(job->user)},
                                 {"job-state", number(job->held ? IPP_JSTATE_HELD : IPP_JSTATE_PENDING)}};
            if (scheduler.givesMarks && !job->uuid.empty())
                reply->attributes["job-uuid"] = text(job->uuid);
        }
        lastStatus = reply->status;
        dateReply(http);
        ++scheduler.handedOut;
        return reply;
    }
    const std::string hold = textOf(request, "job-hold-until");
    // Set-Job-Attributes is checked in order: a hold value given, the job found, the requesting
    // user its owner; only then does the hold change, "no-hold" releasing the job.
    if (!release || hold.empty())
        lastStatus = IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED;
    else if (!job)
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND;
    else if (textOf(request, "requesting-user-name") != job->user)
        lastStatus = IPP_STATUS_ERROR_NOT_AUTHORIZED;
    else {
        job->held = hold != "no-hold";
        job->hold = hold;
        lastStatus = IPP_STATUS_OK;
    }
    // Every answer, refusals included, is a counted reply with the status and a Date.
    dateReply(http);
    ++scheduler.handedOut;
    return new _ipp_s{lastStatus, {}};
}

} // extern "C"
