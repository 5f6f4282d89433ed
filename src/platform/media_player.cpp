#include "platform/media_player.h"

#include "platform/music_synth.h"
#include "platform/soundfont_subset.h"

#include <fluidsynth.h>

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tallimo {

namespace {

// The small General MIDI soundfont first: it keeps the program light; the others are fallbacks.
const char* const soundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

// Whether FluidSynth can play the whole piece: its player reads every track when it loads a
// file, so a piece that loads and lasts longer than no time at all plays through. The trial
// runs on a synthesizer of its own without an audio driver, so nothing else is touched.
bool playsThrough(const QByteArray& music)
{
    if (music.isEmpty())
        return false;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    bool ok = false;
    if (player && fluid_player_add_mem(player, music.constData(), size_t(music.size())) == FLUID_OK) {
        fluid_player_set_loop(player, 1);
        fluid_player_play(player);
        float block[2 * 64];
        fluid_synth_write_float(synth, 64, block, 0, 2, block, 1, 2); // the player loads the file here
        ok = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && fluid_player_get_total_ticks(player) > 0;
    }
    if (player)
        delete_fluid_player(player);
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}

// The synthesizer, the player and the audio driver belong to one worker thread; the screen
// thread only says what it wants and reads the answer. The audio driver runs only while the
// music plays, so with the music off no audio thread is left, and the player is made, started
// and deleted only while no audio thread renders with it.
struct Engine {
    explicit Engine(std::vector<std::string> d) : drivers(std::move(d)) {}

    const std::vector<std::string> drivers;
    std::mutex mutex;
    std::condition_variable changed;
    // Shared with the screen thread, under the mutex.
    QByteArray music;
    bool wantPlaying = false;
    bool failed = false;
    bool quit = false;
    bool finished = false;
    // The worker's own.
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    LoadedSoundfont soundfont;
    QByteArray soundfontPiece; // the piece the soundfont was cut for

    void run()
    {
        std::unique_lock lock(mutex);
        const QByteArray firstPiece = music;
        lock.unlock();
        const bool loaded = loadSynth(firstPiece);
        lock.lock();
        failed = failed || !loaded;
        for (;;) {
            changed.wait(lock, [this] { return quit || (!failed && wantPlaying != (driver != nullptr)); });
            if (quit)
                break;
            const bool start = wantPlaying;
            const QByteArray piece = music;
            lock.unlock();
            const bool ok = start ? startAudio(piece) : (stopAudio(), true);
            lock.lock();
            failed = failed || !ok;
        }
        lock.unlock();
        stopAudio();
        if (synth)
            delete_fluid_synth(synth);
        soundfont = {}; // read by the synthesizer until here
        if (settings)
            delete_fluid_settings(settings);
        lock.lock();
        finished = true;
        changed.notify_all();
    }

    bool loadSynth(const QByteArray& piece)
    {
        settings = newMusicSettings();
        fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
        synth = new_fluid_synth(settings);
        if (!synth)
            return false;
        addSoundfontSubsetLoader(synth);
        return loadSoundfont(piece);
    }

    // The soundfont with the presets of this piece (the whole soundfont where it cannot be cut).
    bool loadSoundfont(const QByteArray& piece)
    {
        if (soundfont.id != FLUID_FAILED)
            fluid_synth_sfunload(synth, soundfont.id, 1);
        soundfont = {};
        for (const char* sf : soundfonts)
            if (QFile::exists(QString::fromLatin1(sf)) && (soundfont = loadSoundfontFor(synth, sf, piece)).id != FLUID_FAILED) {
                soundfontPiece = piece;
                return true;
            }
        return false;
    }

    // Plays the piece from its beginning, over and over.
    bool startAudio(const QByteArray& piece)
    {
        if (piece != soundfontPiece && !loadSoundfont(piece))
            return false;
        player = new_fluid_player(synth);
        if (!player)
            return false;
        fluid_player_add_mem(player, piece.constData(), size_t(piece.size()));
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        for (const std::string& name : drivers) {
            fluid_settings_setstr(settings, "audio.driver", name.c_str());
            driver = new_fluid_audio_driver(settings, synth);
            if (driver)
                return true;
        }
        delete_fluid_player(player);
        player = nullptr;
        return false;
    }

    void stopAudio()
    {
        if (driver)
            delete_fluid_audio_driver(driver); // ends the audio thread
        driver = nullptr;
        if (player)
            delete_fluid_player(player);
        player = nullptr;
        if (synth)
            fluid_synth_system_reset(synth); // no note sounds on when the music starts again
    }
};

class FluidSynthPlayer final : public MediaPlayer {
public:
    explicit FluidSynthPlayer(std::vector<std::string> drivers) : engine_(std::make_shared<Engine>(std::move(drivers))) {}

    // Ending the audio thread waits for its sound server to take the last period. A server that
    // never takes it (a stream held paused) must not keep the program from ending: after a while
    // the worker is left to finish on its own, holding what it still uses.
    ~FluidSynthPlayer() override
    {
        if (!worker_.joinable())
            return;
        std::unique_lock lock(engine_->mutex);
        engine_->quit = true;
        engine_->changed.notify_all();
        const bool ended = engine_->changed.wait_for(lock, std::chrono::milliseconds(1500), [this] { return engine_->finished; });
        lock.unlock();
        if (ended)
            worker_.join();
        else
            worker_.detach();
    }

    void setFileName(const QString& path) override
    {
        std::lock_guard lock(engine_->mutex);
        path_ = path;
        fileSet_ = true;
        checked_ = false;
        engine_->wantPlaying = false;
        engine_->changed.notify_all();
    }

    void play() override
    {
        std::lock_guard lock(engine_->mutex);
        if (!fileSet_)
            return;
        if (!checked_) { // read once: a file changed or damaged later does not reach the player
            checked_ = true;
            QFile file(path_);
            engine_->music = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            playable_ = playsThrough(engine_->music);
        }
        if (!playable_ || engine_->failed)
            return;
        engine_->wantPlaying = true;
        if (!worker_.joinable())
            worker_ = std::thread([engine = engine_] { engine->run(); });
        engine_->changed.notify_all();
    }

    void stop() override
    {
        std::lock_guard lock(engine_->mutex);
        engine_->wantPlaying = false;
        engine_->changed.notify_all();
    }

    int playState() const override
    {
        std::lock_guard lock(engine_->mutex);
        if (!fileSet_ || (checked_ && !playable_) || engine_->failed)
            return Unavailable;
        return engine_->wantPlaying ? Playing : Stopped;
    }

private:
    const std::shared_ptr<Engine> engine_;
    std::thread worker_;
    // The screen thread's own.
    QString path_;
    bool fileSet_ = false;
    bool checked_ = false;
    bool playable_ = false;
};

MediaPlayerFactory& factory()
{
    static MediaPlayerFactory f = nullptr;
    return f;
}

} // namespace

fluid_settings_t* newMusicSettings()
{
    fluid_settings_t* settings = new_fluid_settings();
    // Samples are read when a preset is selected, so only those the piece plays are in memory.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The piece sounds at most forty voices at once; each voice kept costs some 10 KB.
    fluid_settings_setint(settings, "synth.polyphony", 40);
    // Long audio periods keep the cost low: the audio thread and the sound server wake up
    // some ten times a second instead of some seven hundred; background music needs no
    // quick answer.
    fluid_settings_setint(settings, "audio.period-size", 4096);
    fluid_settings_setint(settings, "audio.periods", 2);
    return settings;
}

std::unique_ptr<MediaPlayer> createFluidSynthPlayer(std::vector<std::string> audioDrivers)
{
    // FluidSynth's own complaints (no sound server, say) are not the child's concern.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    return std::make_unique<FluidSynthPlayer>(std::move(audioDrivers));
}

std::unique_ptr<MediaPlayer> createMediaPlayer()
{
    return factory() ? factory()() : createFluidSynthPlayer();
}

void setMediaPlayerFactory(MediaPlayerFactory f) { factory() = f; }

} // namespace tallimo
