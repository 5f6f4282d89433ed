#pragma once
// The media player behind the background music: a file name, play, stop and a play
// state (2 playing, 0 stopped; other values are the player's other states).
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace tallimo {

class MediaPlayer {
public:
    enum State { Stopped = 0, Playing = 2, Unavailable = 10 };
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual int playState() const = 0;
};

// Plays MIDI files through FluidSynth with a General MIDI soundfont of the system.
// A file that the synthesizer cannot play through is refused at the first play: the
// player reports Unavailable and stays silent. The soundfont loads on a worker thread
// so start-up is not delayed; until it is ready the player reports the state it was
// asked for. Without a soundfont or a sound device it reports Unavailable as well.
// With the music stopped no audio thread runs.
// The audio drivers are tried in order; the benchmark adds "file" (rendering into
// /dev/null) to play on a machine without a sound device.
std::unique_ptr<MediaPlayer> createFluidSynthPlayer(std::vector<std::string> audioDrivers = {"pulseaudio", "alsa"});

// Which player the start screen gets: the FluidSynth one unless a test installs a factory.
using MediaPlayerFactory = std::unique_ptr<MediaPlayer> (*)();
std::unique_ptr<MediaPlayer> createMediaPlayer();
void setMediaPlayerFactory(MediaPlayerFactory factory); // nullptr: back to FluidSynth

} // namespace tallimo
