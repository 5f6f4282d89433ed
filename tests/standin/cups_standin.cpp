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
#include <thread>

struct _http_s {
    http_timeout_cb_t waitOn = nullptr;
    void* data = nullptr;
};

struct _ipp_attribute_s {
    int integer = 0;
    std::shared_ptr<_ipp_s> collection;
};

struct _ipp_s {
    ipp_status_t status = IPP_STATUS_OK;
    std::map<std::string, _ipp_attribute_s> attributes;
};

struct _cups_dinfo_s {
    _ipp_attribute_s mediaColDefault;
};

namespace {

CupsStandIn scheduler;
thread_local ipp_status_t lastStatus = IPP_STATUS_OK; // libcups keeps it for each thread
std::atomic<int> waits = 0;

// Waits for an answer that never comes, as libcups does: asks the connection's callback after
// every wait until it gives up. Without a callback libcups waits a minute, and so does this.
void waitInVain(http_t* http)
{
    ++waits;
    if (!http->waitOn) {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return;
    }
    while (http->waitOn(http, http->data))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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

const Paper* paperNamed(const char* name)
{
    for (const Paper& p : papers)
        if (std::strcmp(name, p.name) == 0)
            return &p;
    return nullptr;
}

_ipp_attribute_s number(int value) { return {value, nullptr}; }

// The printer's "media-col-default": its paper's size and margins.
_ipp_attribute_s mediaColDefault()
{
    const Paper* paper = paperNamed(scheduler.media.c_str());
    auto size = std::make_shared<_ipp_s>();
    size->attributes = {{"x-dimension", number(paper ? paper->width : 0)}, {"y-dimension", number(paper ? paper->length : 0)}};
    auto media = std::make_shared<_ipp_s>();
    media->attributes = {{"media-size", {0, size}},
                         {"media-left-margin", number(scheduler.left)},
                         {"media-top-margin", number(scheduler.top)},
                         {"media-right-margin", number(scheduler.right)},
                         {"media-bottom-margin", number(scheduler.bottom)}};
    return {0, media};
}

char* copied(const char* text) { return strdup(text ? text : ""); }

} // namespace

extern "C" {

CupsStandIn* cupsStandIn() { return &scheduler; }

int cupsStandInWaits() { return waits; }

const char* cupsServer() { return "/stand-in/cups.sock"; }

int ippPort() { return 631; }

http_encryption_t cupsEncryption() { return HTTP_ENCRYPTION_IF_REQUESTED; }

ipp_status_t cupsLastError() { return lastStatus; }

http_t* httpConnect2(const char*, int, http_addrlist_t*, int, http_encryption_t, int, int msec, int* cancel)
{
    if (scheduler.silentOnConnect) { // as libcups: gives up after msec, or when *cancel is set
        ++waits;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(msec);
        while (!(cancel && std::atomic_ref<int>(*cancel).load()) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    if (!scheduler.reachable) {
        lastStatus = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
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
    if (http)
        --scheduler.handedOut;
    delete http;
}

cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance)
{
    if (scheduler.silentOnLookup) {
        waitInVain(http);
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND; // libcups's "No default destination" after a timeout too
        return nullptr;
    }
    if ((!name && !scheduler.hasDefault) || (name && std::strcmp(name, "Proef")) || instance) {
        lastStatus = IPP_STATUS_ERROR_NOT_FOUND;
        return nullptr;
    }
    auto* dest = static_cast<cups_dest_t*>(calloc(1, sizeof(cups_dest_t)));
    dest->name = copied("Proef");
    dest->is_default = scheduler.hasDefault;
    dest->num_options = cupsAddOption("printer-info", "Proef", 0, &dest->options);
    if (!scheduler.userMedia.empty())
        dest->num_options = cupsAddOption("media", scheduler.userMedia.c_str(), dest->num_options, &dest->options);
    ++scheduler.handedOut;
    lastStatus = IPP_STATUS_OK;
    return dest;
}

void cupsFreeDests(int num_dests, cups_dest_t* dests)
{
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
    ++scheduler.handedOut;
    return new _cups_dinfo_s{mediaColDefault()};
}

void cupsFreeDestInfo(cups_dinfo_t* dinfo)
{
    if (dinfo)
        --scheduler.handedOut;
    delete dinfo;
}

ipp_attribute_t* cupsFindDestDefault(http_t*, cups_dest_t*, cups_dinfo_t* dinfo, const char* option)
{
    return std::strcmp(option, "media-col") == 0 ? &dinfo->mediaColDefault : nullptr;
}

ipp_t* ippGetCollection(ipp_attribute_t* attr, int element) { return attr && element == 0 ? attr->collection.get() : nullptr; }

ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t type)
{
    const auto found = ipp ? ipp->attributes.find(name) : std::map<std::string, _ipp_attribute_s>::iterator();
    if (!ipp || found == ipp->attributes.end() || (type == IPP_TAG_BEGIN_COLLECTION) != bool(found->second.collection))
        return nullptr;
    return &found->second;
}

int ippGetInteger(ipp_attribute_t* attr, int element) { return attr && element == 0 ? attr->integer : 0; }

int cupsGetDestMediaByName(http_t*, cups_dest_t*, cups_dinfo_t*, const char* media, unsigned, cups_size_t* size)
{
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

ipp_status_t cupsCreateDestJob(http_t*, cups_dest_t*, cups_dinfo_t*, int* job_id, const char* title, int num_options,
                               cups_option_t* options)
{
    scheduler.options.clear();
    for (int i = 0; i < num_options; ++i)
        scheduler.options += std::string(options[i].name) + "=" + options[i].value + " ";
    scheduler.document.clear();
    *job_id = scheduler.refuses ? 0 : ++scheduler.jobsMade;
    if (*job_id)
        scheduler.jobs.push_back({*job_id, title, scheduler.user});
    lastStatus = scheduler.refuses ? IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS : IPP_STATUS_OK;
    return lastStatus;
}

http_status_t cupsStartDestDocument(http_t*, cups_dest_t*, cups_dinfo_t*, int, const char*, const char* format, int,
                                    cups_option_t*, int)
{
    return std::strcmp(format, CUPS_FORMAT_PDF) == 0 ? HTTP_STATUS_CONTINUE : HTTP_STATUS_ERROR;
}

http_status_t cupsWriteRequestData(http_t*, const char* buffer, size_t length)
{
    scheduler.document.append(buffer, length);
    return HTTP_STATUS_CONTINUE;
}

ipp_t* cupsGetResponse(http_t* http, const char*)
{
    if (scheduler.losesReply) { // the last status stays as the job's creation left it
        if (scheduler.goneWithReply)
            scheduler.reachable = false;
        return nullptr;
    }
    if (scheduler.silentOnDocument) {
        waitInVain(http);
        return nullptr;
    }
    ++scheduler.handedOut;
    lastStatus = scheduler.refusesDocument ? IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR : IPP_STATUS_OK;
    return new _ipp_s{lastStatus, {}};
}

ipp_status_t ippGetStatusCode(ipp_t* ipp) { return ipp ? ipp->status : IPP_STATUS_CUPS_INVALID; }

void ippDelete(ipp_t* ipp)
{
    if (ipp)
        --scheduler.handedOut;
    delete ipp;
}

// The active jobs of the queue; only the user's own with `myjobs`.
int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs)
{
    *jobs = nullptr;
    if (scheduler.silentOnJobs) {
        waitInVain(http);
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
                                IPP_JSTATE_PENDING, 0, 50, 0, 0, 0};
        }
    if (count)
        ++scheduler.handedOut;
    lastStatus = IPP_STATUS_OK;
    return count;
}

void cupsFreeJobs(int num_jobs, cups_job_t* jobs)
{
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
    scheduler.cancelled.push_back(job_id);
    const auto job = std::find_if(scheduler.jobs.begin(), scheduler.jobs.end(),
                                  [job_id](const CupsStandIn::Job& j) { return j.id == job_id; });
    lastStatus = job != scheduler.jobs.end() ? IPP_STATUS_OK : IPP_STATUS_ERROR_NOT_FOUND;
    if (job != scheduler.jobs.end())
        scheduler.jobs.erase(job);
    return lastStatus;
}

} // extern "C"
