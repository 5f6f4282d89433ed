#pragma once
// The canonical level of the one-exercise cycle: the lean base with the cycle mixed in,
// all hooks at their defaults. The sheets' levels and the missing sign derive from it
// directly and override the few hooks where they differ; a module whose levels share
// more steps mixes the cycle into its own base instead (oefencyclus.h).
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"

namespace tallimo {

class Oefenniveau : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    Oefenniveau() : Oefencyclus(this) {}
};

} // namespace tallimo
