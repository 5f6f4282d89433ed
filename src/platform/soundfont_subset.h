#pragma once
// A General MIDI soundfont cut down to the presets a piece plays, so that FluidSynth builds the
// presets, instruments and zones of those alone. The cut is handed to FluidSynth without a file
// on disk: a loader of its own reads the original file's header and sample data through the
// original file and the new preset section from memory.
#include "platform/midi_presets.h"

#include <fluidsynth.h>

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tallimo {

// An SF2 file as FluidSynth reads it: the original file up to its preset section ("pdta"), then a
// preset section with only the kept presets and the instruments and samples they refer to, each
// record as in the original apart from the indices that point at other records. The sample data
// stays where it was, so the sample headers keep their offsets and FluidSynth's dynamic sample
// loading reads only the samples that are played.
class SoundfontSubset {
public:
    // The presets kept for `asked` are those FluidSynth would select for them from the whole file:
    // a missing melodic preset falls back to program `program` of bank 0, then to program 0 of
    // bank 0; a missing drum kit to program 0 of the drum bank. nullptr for a file that is not a
    // SoundFont 2 file this can read, and for one that FluidSynth refuses whole for a record out
    // of place (an index out of order, a reference to nothing) in any preset or instrument, used
    // by the piece or not: such a file is loaded whole and refused as it would be without the cut.
    // Only the preset section is checked record by record, because it is the only part the cut
    // changes: a fault there in a preset the piece does not play would be cut away, and the cut
    // would load where the whole file is refused. The INFO list and the sample data ("sdta") are
    // read by FluidSynth from the original file's own bytes, the same in the cut as in the whole
    // file: where FluidSynth refuses them (an INFO sub-chunk of odd size or over 256 bytes, an
    // unknown INFO id, a sample chunk not named "smpl" or larger than its list), it refuses the
    // cut, loadSoundfontFor() then loads the whole file and that is refused for the same fault.
    // The music is off either way, as it would be without the cut; checking those here as well
    // would only spare one failed load of a damaged file.
    static std::shared_ptr<const SoundfontSubset> cut(const std::string& path, const std::set<MidiPreset>& asked);
    ~SoundfontSubset();
    SoundfontSubset(const SoundfontSubset&) = delete;
    SoundfontSubset& operator=(const SoundfontSubset&) = delete;

    // The name the loader of addSoundfontSubsetLoader() knows it by while it lives.
    const std::string& name() const { return name_; }
    std::int64_t size() const { return presetSectionStart_ + std::int64_t(presetSection_.size()); }
    const std::string& originalPath() const { return path_; }
    // Reads `count` bytes at `pos` of the cut file; `original` is the original file, opened.
    bool read(std::FILE* original, std::int64_t pos, char* to, std::int64_t count) const;

private:
    SoundfontSubset(std::string path, QByteArray riffHeader, std::int64_t presetSectionStart, QByteArray presetSection);

    const std::string path_;
    const QByteArray riffHeader_;
    const std::int64_t presetSectionStart_;
    const QByteArray presetSection_;
    std::string name_;
};

// Adds to a new synthesizer, before any soundfont is loaded, the loader that opens subsets by name.
void addSoundfontSubsetLoader(fluid_synth_t* synth);

// A soundfont loaded into a synthesizer; `subset` (when cut) must outlive its use by the synthesizer.
struct LoadedSoundfont {
    int id = FLUID_FAILED;
    std::shared_ptr<const SoundfontSubset> subset;
};

// Loads the soundfont at `path` with only the presets `piece` can select, or the whole soundfont
// where the piece or the soundfont cannot be read for that. The synthesizer has the subset loader.
LoadedSoundfont loadSoundfontFor(fluid_synth_t* synth, const std::string& path, const QByteArray& piece);

} // namespace tallimo
