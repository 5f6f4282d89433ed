#include "platform/media_player.h"

#include <fluidsynth.h>

#include <QFile>
#include <condition_variable>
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

// One worker thread owns the synthesizer, the player and the audio driver; the screen thread
// only says what it wants and reads the answer. The audio driver runs only while the music
// plays, so with the music off no audio thread is left, and the player is made, started and
// deleted only while no audio thread renders with it.
class FluidSynthPlayer final : public MediaPlayer {
public:
    explicit FluidSynthPlayer(std::vector<std::string> drivers) : drivers_(std::move(drivers)) {}

    ~FluidSynthPlayer() override
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_one();
        if (worker_.joinable())
            worker_.join();
    }

    void setFileName(const QString& path) override
    {
        std::lock_guard lock(mutex_);
        path_ = path;
        fileSet_ = true;
        checked_ = false;
        wantPlaying_ = false;
        changed_.notify_one();
    }

    void play() override
    {
        std::unique_lock lock(mutex_);
        if (!fileSet_)
            return;
        if (!checked_) { // read once: a file changed or damaged later does not reach the player
            checked_ = true;
            QFile file(path_);
            music_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            playable_ = playsThrough(music_);
        }
        if (!playable_ || failed_)
            return;
        wantPlaying_ = true;
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
        changed_.notify_one();
    }

    void stop() override
    {
        std::lock_guard lock(mutex_);
        wantPlaying_ = false;
        changed_.notify_one();
    }

    int playState() const override
    {
        std::lock_guard lock(mutex_);
        if (!fileSet_ || (checked_ && !playable_) || failed_)
            return Unavailable;
        return wantPlaying_ ? Playing : Stopped;
    }

private:
    void run()
    {
        if (!loadSynth()) {
            std::lock_guard lock(mutex_);
            failed_ = true;
        }
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return quit_ || (!failed_ && wantPlaying_ != (driver_ != nullptr)); });
            if (quit_)
                break;
            const bool start = wantPlaying_;
            const QByteArray music = music_;
            lock.unlock();
            const bool ok = start ? startAudio(music) : (stopAudio(), true);
            lock.lock();
            if (!ok)
                failed_ = true;
        }
        lock.unlock();
        stopAudio();
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
    }

    bool loadSynth()
    {
        settings_ = new_fluid_settings();
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1); // keeps memory low
        // Long audio periods keep the cost low: the audio thread and the sound server wake up
        // some twenty times a second instead of some seven hundred; background music needs no
        // quick answer. The piece sounds at most some forty voices at once.
        fluid_settings_setint(settings_, "synth.polyphony", 48);
        fluid_settings_setint(settings_, "audio.period-size", 2048);
        fluid_settings_setint(settings_, "audio.periods", 2);
        fluid_settings_setstr(settings_, "audio.file.name", "/dev/null");
        synth_ = new_fluid_synth(settings_);
        if (!synth_)
            return false;
        for (const char* sf : soundfonts)
            if (QFile::exists(QString::fromLatin1(sf)) && fluid_synth_sfload(synth_, sf, 1) != FLUID_FAILED)
                return true;
        return false;
    }

    // Plays the piece from its beginning, over and over.
    bool startAudio(const QByteArray& music)
    {
        player_ = new_fluid_player(synth_);
        if (!player_)
            return false;
        fluid_player_add_mem(player_, music.constData(), size_t(music.size()));
        fluid_player_set_loop(player_, -1);
        fluid_player_play(player_);
        for (const std::string& name : drivers_) {
            fluid_settings_setstr(settings_, "audio.driver", name.c_str());
            driver_ = new_fluid_audio_driver(settings_, synth_);
            if (driver_)
                return true;
        }
        delete_fluid_player(player_);
        player_ = nullptr;
        return false;
    }

    void stopAudio()
    {
        if (driver_)
            delete_fluid_audio_driver(driver_); // ends the audio thread
        driver_ = nullptr;
        if (player_)
            delete_fluid_player(player_);
        player_ = nullptr;
        if (synth_)
            fluid_synth_system_reset(synth_); // no note sounds on when the music starts again
    }

    const std::vector<std::string> drivers_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread worker_;
    // Shared with the worker, under the mutex.
    QString path_;
    QByteArray music_;
    bool fileSet_ = false;
    bool checked_ = false;
    bool playable_ = false;
    bool failed_ = false;
    bool wantPlaying_ = false;
    bool quit_ = false;
    // The worker's own.
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
};

MediaPlayerFactory& factory()
{
    static MediaPlayerFactory f = nullptr;
    return f;
}

} // namespace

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
