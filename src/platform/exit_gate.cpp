/*
 * An exit handler registered by watchExit shuts the gate under the mutex that guards the count of
 * threads inside; if any thread is still inside, the process ends at once.
 */
#include "platform/exit_gate.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace tallimo {

namespace {

struct Gate {
    std::mutex mutex;
    int inside = 0;
    bool shut = false;
};

Gate& gate()
{
    static auto* g = new Gate; // used as the process exits
    return *g;
}

void shutAtExit(int status, void*)
{
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.shut = true;
    if (g.inside > 0) {
        // _exit skips the stdio buffers, so they are written out first.
        std::fflush(nullptr);
        ::_exit(status);
    }
}

} // namespace

void ExitGate::watchExit() { ::on_exit(&shutAtExit, nullptr); }

bool ExitGate::enter()
{
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    if (g.shut)
        return false;
    ++g.inside;
    return true;
}

void ExitGate::leave()
{
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    --g.inside;
}

} // namespace tallimo
