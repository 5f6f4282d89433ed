#pragma once
// Which presets of a General MIDI soundfont a piece of music can ask for, read from the bytes of
// its Standard MIDI File the way FluidSynth's player reads them.
#include <QByteArray>
#include <compare>
#include <optional>
#include <set>

namespace tallimo {

// A preset of a soundfont: bank 128 holds the drum kits.
struct MidiPreset {
    int bank = 0;
    int program = 0;
    friend auto operator<=>(const MidiPreset&, const MidiPreset&) = default;
};

constexpr int drumBank = 128;

// Every (bank, program) the synthesizer can be asked for while it plays the file, with FluidSynth's
// default bank selection ("gs"): a program change selects the program in the channel's bank; bank
// select MSB (controller 0) sets the bank of a melodic channel, LSB (controller 32) is ignored;
// channel 10 (index 9) plays the drum bank; every channel starts on program 0 of its bank. Every
// bank a channel is set to is combined with every program it is set to, so the order of the
// events does not matter. A file with system exclusive messages may turn any channel into a drum
// channel or back, or switch to a bank selection by LSB, so then every channel is taken both
// ways and its LSB values count as banks as well.
// std::nullopt where the file is not read as the player reads it (not a MIDI file, cut short, a
// status byte the player does not know).
std::optional<std::set<MidiPreset>> presetsAskedBy(const QByteArray& midi);

} // namespace tallimo
