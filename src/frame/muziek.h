#pragma once
// The background music: one piece for the whole run, on the start screen's player.
#include "platform/design.h"

namespace tallimo {

namespace Muziek {
void startMuziek();  // loads Geluid/standbyme.mid under the working directory and plays it
void muziekAanUit(); // stops the music when it plays, plays it when it stands stopped
} // namespace Muziek
using Muziek::muziekAanUit;
using Muziek::startMuziek;

// The "&MUZIEK AAN/UIT" button, the same on every screen that carries it.
ControlDef muziekKnop();

} // namespace tallimo
