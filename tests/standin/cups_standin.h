#pragma once
// A stand-in for the CUPS client library (libcups.so.2): the functions the print spooler uses,
// answering as a scheduler with one queue, "Proef", would, in the way a test chooses. The
// printer tests load it in libcups's place (CupsSpooler takes the library's file name) so that
// the default suite reaches the spooler's real code. cupsStandIn() gives its scheduler: a
// test sets it up before a job (*cupsStandIn() = {} starts afresh) and reads it afterwards.
#include <string>
#include <vector>

struct CupsStandIn {
    // The scheduler, as the test sets it.
    bool reachable = true;                  // connections can be made
    bool hasDefault = true;                 // "Proef" is the default queue
    std::string media = "iso_a4_210x297mm"; // the printer's paper: A4, Letter, A5 or A3 (PWG names)
    std::string userMedia;                  // the papers its user chose for the queue (lpoptions); empty: none
    int left = 0, top = 0, right = 0, bottom = 0; // the paper's margins, in hundredths of a millimetre
    bool silentOnLookup = false;            // no answer to the question for the default queue
    bool refuses = false;                   // the queue refuses the job: job number 0
    bool refusesDocument = false;           // the scheduler answers "no" to the document
    bool losesReply = false;                // the connection ends after the document, before the reply
    bool goneWithReply = false;             // ... and the scheduler with it: no connection until reachable again
    bool silentOnDocument = false;          // no answer after the document

    // What it saw.
    int jobsMade = 0;                       // the jobs are numbered from 1
    std::string options;                    // the last job's options, "name=value" each followed by a space
    std::string document;                   // the last job's document, as far as it arrived
    std::vector<int> cancelled;             // the jobs cancelled, in order
    int handedOut = 0;                      // connections, destinations, informations and replies not given back
};

extern "C" CupsStandIn* cupsStandIn();
