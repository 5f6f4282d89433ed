#pragma once
// The settings of the background music's synthesizer, shared by the player and the tests that
// render the music.
#include <fluidsynth.h>

namespace tallimo {

// New settings (the caller deletes them with delete_fluid_settings).
fluid_settings_t* newMusicSettings();

} // namespace tallimo
