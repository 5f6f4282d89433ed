#pragma once
// Helpers for the tests of the memory game.
#include "oefenhulp.h"

#include "exercises/memory/frmKwabo7.h"
#include "exercises/memory/frmKwabo7b.h"
#include "exercises/memory/frmKwabo7c.h"

namespace tallimo::test {

// The operation chosen (1 "+" .. 4 ":") and a game started with the scripted draws.
inline void speel(Form& f, ScriptedRandom& random, int bewerking, const QList<float>& trekkingen)
{
    click(f, bewerkingen[bewerking - 1]);
    random.script.insert(random.script.end(), trekkingen.begin(), trekkingen.end());
    click(f, "cmdGenereer");
}

} // namespace tallimo::test
