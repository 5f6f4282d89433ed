#pragma once
// The process's exit, as threads that work in the user's files see it. A thread that is inside
// such a file (one of a home folder that hangs, perhaps) must not have the exit handlers tear
// down what it uses (Qt's own parts among them) under it: once the process exits, no thread
// enters a file any more, and one still inside makes the process leave at once, with the exit
// status, its exit handlers not run.
//
// The gate watches exit() (main's return among them, and Qt's own exit on a lost display); what
// a thread inside was writing stays as it is, for the next writer to clear up.

namespace tallimo {

class ExitGate {
public:
    // Has the gate shut at the process's exit, before the exit handlers registered so far: the
    // handlers run the last registered first, so the later this is called, the fewer run before
    // the gate. Each call registers it once more.
    static void watchExit();

    // Runs `work`, a stay inside a file, unless the process is exiting; whether it ran.
    template <typename Work>
    static bool inside(Work work)
    {
        if (!enter())
            return false;
        struct Leave {
            ~Leave() { ExitGate::leave(); }
        } goingOut;
        work();
        return true;
    }

    // A thread goes in, unless the gate has shut: whether it went in. Each entry is left once.
    static bool enter();
    static void leave();
};

} // namespace tallimo
