#pragma once
// The list of print jobs to cancel: one file for every program of the user. A job goes on it
// as soon as the scheduler gives its number, and comes off once it is released with an answer
// or cancelled, so that whatever ends the program, its held jobs are listed for the next run.
// Each entry names the scheduler the job was made on, the mark that scheduler gave the job (its
// job-uuid, where it gives one) and the program that made it: a run acts only on entries of the
// scheduler it talks to, and on another program's only once that program no longer runs, as far
// as this machine can tell; where it cannot (another computer, another boot, another PID
// namespace), only once no print of that program can still be undecided. PCs that each have a
// scheduler of their own reach it at one same address and number their jobs alike: a job of a
// program this machine cannot see is known by its mark alone, and settled only by a run whose
// scheduler reports that number with that mark.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace tallimo {

// The PID namespace that a program names when it could not read its own.
inline constexpr char unknownPidSpace[] = "unknown";

// The program that made a job: a spooler of a process of a computer's boot. A later process
// of that number is told apart by its start time. Computers installed from one image share
// their machine id, so the host name and the PID namespace (a sandbox, a container) tell
// them apart as well.
struct JobMaker {
    QByteArray machine;
    QByteArray boot;
    qint64 pid = 0; // 0: not named (an older list): a program that ended
    quint64 started = 0; // the process's start, in clock ticks after the boot
    quint64 sitting = 0; // the spooler within the process
    QByteArray pidSpace{}; // its PID namespace; empty: not named (an older list): this one's;
                           // `unknownPidSpace`: its program could not read it: never this one's
    QByteArray host{};     // its host name; empty: not named (an older list): this one's
    bool operator==(const JobMaker&) const = default;

    // A maker for a new spooler of this program; it runs until ended().
    static JobMaker begin();
    void ended() const;
    // Whether this machine can see the program's process: one of its own boot and PID namespace.
    bool seenFromHere() const;
    // Whether the program may still run: one that cannot be seen from here may, as far as this
    // machine can tell.
    bool runs() const;
    // For a program known to have run on this computer (its job is on this computer's own
    // scheduler): whether it ended with the boot it names, another than this one. Not while a
    // process of its number and start time runs in this PID namespace: a copy beside this one that
    // names a boot of its own (in a sandbox). One of another PID namespace cannot be told so.
    bool endedWithItsBoot() const;
};

// A job the spooler made, as it is listed.
struct KeptJob {
    QByteArray queue;
    int id = 0;
    QByteArray title;       // its name in the queue
    std::time_t madeBy = 0; // the scheduler's time when it told the number; 0: not known
    bool earlier = false;   // made by a program that no longer runs (read so from the file): cancelled
                            // only while still held
    QByteArray server{};    // the scheduler it was made on; empty: not named (an older list)
    int port = 0;
    JobMaker maker{};
    std::time_t listed = 0; // this machine's time when it went on the list
    QByteArray uuid{};      // the mark its scheduler gave it (job-uuid); empty: none known (an older
                            // list, a scheduler that gives none): known by its number, as ever
    bool operator==(const KeptJob&) const = default;

    // The same job of the same maker, however it is marked for cancelling: the one notion of it.
    bool sameAs(const KeptJob& other) const;
    // Known by its mark alone: a job with a mark, of a program this machine cannot see. The
    // scheduler at its address may be another PC's, which gives its numbers to other jobs: only
    // that number with that mark is this job. Any other is known by its number at that address.
    bool knownByMark() const;
    // The same job is among `jobs`.
    bool in(const std::vector<KeptJob>& jobs) const;
    // Of that scheduler: an entry that names none is of the one the run talks to.
    bool madeOn(const QByteArray& onServer, int onPort) const;
};

// The entries of the file. Only a regular file is read, and never through a symbolic link;
// anything else, a damaged file or one of more than a megabyte lists none. Each entry is read
// on its own: a damaged one is skipped.
std::vector<KeptJob> readKeptJobs(const QString& file);

// The file, changed by every program of the user: each change reads what the file holds, under
// a lock file of its own, and writes it back changed, as a new file put in the place of the
// old (a symbolic link there is replaced, never written through). A change that cannot be made
// now (the lock is taken for long, the folder cannot be written) is made with the next. The
// file is read and written on a thread of the list's own, which nobody waits for past a time it
// is given: a home folder that hangs holds up no print for long, and never the program's end.
// When the process exits while that thread is still inside the file, it leaves at once with its
// exit status (exit_gate.h); the new file it was writing is cleared up by the next write. Callers
// on several threads; the constructor throws std::system_error when the thread cannot start.
class JobsToCancel {
public:
    // `file` empty: none; `server` and `port` name the scheduler the program talks to.
    JobsToCancel(QString file, QByteArray server, int port);
    ~JobsToCancel(); // the changes asked for are still written, unless the file hangs

    // What the file lists now, as read by `by`; nothing when it was not read by then.
    std::optional<std::vector<KeptJob>> read(std::chrono::steady_clock::time_point by);
    // Adds the jobs and takes off those listed; an added job ends the entries of its scheduler
    // and queue whose number it received anew, those known by their mark aside. Entries of
    // another scheduler, and those known by their mark, are dropped once they are 30 days old: by
    // then no run will reach their job. Only jobs whose making time is known are listed: a later
    // run could not tell them from a later job of that number.
    void change(const std::vector<KeptJob>& add, const std::vector<KeptJob>& remove = {});
    // Waits until the changes asked for so far were tried, or `by`; whether they were written. A
    // change that could not be written stays asked for: it is tried again with the next.
    bool tried(std::chrono::steady_clock::time_point by);
    // The program ends: no wait on the file goes on past `by`. Any thread may call it.
    void endBy(std::chrono::steady_clock::time_point by);

private:
    struct Writer;
    std::shared_ptr<Writer> writer_;
};

} // namespace tallimo
