#pragma once
// A stand-in for the CUPS client library (libcups.so.2): the functions the print spooler uses,
// answering as a scheduler with one queue, "Proef", would, in the way a test chooses. The
// printer tests load it in libcups's place (CupsSpooler takes the library's file name) so that
// the default suite reaches the spooler's real code. cupsStandIn() gives its scheduler: a
// test sets it up before a job (*cupsStandIn() = {} starts afresh) and reads it afterwards.
#include <algorithm>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct CupsStandIn {
    // A job in the scheduler's list of active jobs.
    struct Job {
        int id = 0;
        std::string title; // its name in the queue
        std::string user;  // who printed it
        std::time_t created = 0; // on the scheduler's clock
        bool held = false;       // held until released: it does not print
        bool whole = false;      // the scheduler has its whole document
        std::string hold = "no-hold"; // its job-hold-until: as made, or as the last release set it
        std::string uuid{};           // the mark the scheduler gave it (job-uuid); empty: none
    };

    // The scheduler, as the test sets it.
    std::string address;                    // its address (cupsServer); empty: its local socket
    std::string marks = "standin";          // what its jobs' marks begin with: another scheduler's differ
    bool givesMarks = true;                 // it marks the jobs it makes, and tells a job's mark when asked
    bool reachable = true;                  // connections can be made
    bool hasDefault = true;                 // "Proef" is the default queue
    std::string media = "iso_a4_210x297mm"; // the printer's paper: A4, Letter, A5 or A3 (PWG names)
    std::string userMedia;                  // the papers its user chose for the queue (lpoptions); empty: none
    std::string userHold;                   // the hold its user chose for the queue's jobs (lpoptions); empty: none
    int left = 0, top = 0, right = 0, bottom = 0; // the paper's margins, in hundredths of a millimetre
    bool silentOnLookup = false;            // no answer to the question for the default queue
    bool refuses = false;                   // the queue refuses the job: job number 0
    bool refusesDocument = false;           // the scheduler answers "no" to the document
    bool losesReply = false;                // the connection ends after the document, before the reply
    bool goneWithReply = false;             // ... and the scheduler with it: no connection until reachable again
    bool silentOnDocument = false;          // no answer after the document
    bool silentOnConnect = false;           // a connection is never made (until the caller gives up)
    int busy = 0;                           // the next `busy` connections are refused at once, as libcups
                                            // does when the scheduler has stopped answering and its local
                                            // socket's queue of connections is full (which it is then)
    bool silentOnJobs = false;              // no answer to the question for the active jobs
    bool silentOnRelease = false;           // no answer to the release of a held job (and it stays held,
                                            // unless carryOutReleases())
    bool silentOnJobAttributes = false;     // no answer to the question for one job's attributes
    std::time_t now = 1700000000;           // the scheduler's clock: its jobs' creation, its replies' date
    int numbering = 0;                      // the number last given to a job (0 after a restart that forgot its jobs)
    std::string user = "kind";              // the user the program prints as: the owner of its jobs
    std::vector<Job> jobs;                  // the active jobs, in order: those the program made, and those
                                            // a test adds (another program's; after a restart)

    // What it saw.
    int jobsMade = 0;                       // the jobs are numbered from 1
    std::string options;                    // the last job's options, "name=value" each followed by a space
    std::string document;                   // the last job's document, as far as it arrived
    std::vector<int> cancelled;             // the jobs cancelled, in order
    std::vector<int> printed;               // the jobs printed, in order (by goOn())
    int handedOut = 0;                      // connections, destinations, informations, requests and replies not given back
    std::vector<std::pair<int, std::string>> releasesBegun; // releases it got no further with: job, hold

    // The mark it gives the job of that number.
    std::string markOf(int id) const { return "urn:uuid:" + marks + "-" + std::to_string(id); }

    // The scheduler carries out the releases it had begun when it stopped.
    void carryOutReleases()
    {
        for (const auto& [id, hold] : releasesBegun)
            for (Job& job : jobs)
                if (job.id == id) {
                    job.hold = hold;
                    job.held = hold != "no-hold";
                }
        releasesBegun.clear();
    }

    // The scheduler goes on (as it does by itself after a stop): every job that holds its whole
    // document and is not held prints, and leaves the active jobs.
    void goOn()
    {
        for (const Job& job : jobs)
            if (job.whole && !job.held)
                printed.push_back(job.id);
        std::erase_if(jobs, [](const Job& job) { return job.whole && !job.held; });
    }
};

extern "C" CupsStandIn* cupsStandIn();
// Held by each call of the library: a test holds it to read or change the scheduler while a
// spooler's threads may call.
extern "C" std::recursive_mutex* cupsStandInMutex();
// How many times a call has begun to wait for an answer that does not come, so far (never reset:
// it may change on a spooler's thread while a test reads it).
extern "C" int cupsStandInWaits();
