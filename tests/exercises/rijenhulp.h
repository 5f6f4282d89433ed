#pragma once
// Helpers for the tests of the number rows: scripted rows and level c's start.
#include "oefenhulp.h"

#include "exercises/rows/frmKwabo6.h"
#include "exercises/rows/frmKwabo6b.h"
#include "exercises/rows/frmKwabo6c.h"

namespace tallimo::test {

// Draws for ten rows, each taking `rij`.
inline void scriptRijen(TestEnv& env, const QList<float>& rij)
{
    for (int i = 0; i < 10; ++i)
        env.random().script.insert(env.random().script.end(), rij.begin(), rij.end());
}

// Level c's rows with every draw 0.5: 11 22 25 28 31 34 37 (gaps 28, 31 and 34).
inline void startC(TestEnv& env, Form& c)
{
    scriptRijen(env, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    click(c, "cmdGenereer");
}

} // namespace tallimo::test
