#include "platform/media_player.h"

#include <fluidsynth.h>

#include <QFile>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

namespace tallimo {

namespace {

// The small General MIDI soundfont first: it keeps the program light; the others are fallbacks.
const char* const soundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

class FluidSynthPlayer final : public MediaPlayer {
public:
    explicit FluidSynthPlayer(std::vector<std::string> drivers) : drivers_(std::move(drivers)) {}

    ~FluidSynthPlayer() override
    {
        if (loader_.joinable())
            loader_.join();
        std::lock_guard lock(mutex_);
        if (driver_)
            delete_fluid_audio_driver(driver_); // the audio thread ends first: it runs the player
        if (player_)
            delete_fluid_player(player_);
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
    }

    void setFileName(const QString& path) override
    {
        std::lock_guard lock(mutex_);
        file_ = QFile::encodeName(path).toStdString();
        fileSet_ = true;
    }

    void play() override
    {
        std::lock_guard lock(mutex_);
        wantPlaying_ = true;
        if (!loaderStarted_) {
            loaderStarted_ = true;
            loader_ = std::thread([this] { loadSynth(); });
            return;
        }
        if (ready_)
            startPlayer();
    }

    void stop() override
    {
        std::lock_guard lock(mutex_);
        wantPlaying_ = false;
        if (player_) {
            fluid_player_stop(player_);
            fluid_synth_all_notes_off(synth_, -1);
        }
    }

    int playState() const override
    {
        std::lock_guard lock(mutex_);
        if (failed_ || !fileSet_)
            return Unavailable;
        if (!ready_)
            return wantPlaying_ ? Playing : Stopped;
        return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ? Playing : Stopped;
    }

private:
    void loadSynth()
    {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // keeps memory low
        fluid_synth_t* synth = new_fluid_synth(settings);
        bool ok = false;
        for (const char* sf : soundfonts) {
            if (QFile::exists(QString::fromLatin1(sf)) && fluid_synth_sfload(synth, sf, 1) != FLUID_FAILED) {
                ok = true;
                break;
            }
        }
        fluid_audio_driver_t* driver = nullptr;
        if (ok) {
            fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
            for (const std::string& name : drivers_) {
                fluid_settings_setstr(settings, "audio.driver", name.c_str());
                driver = new_fluid_audio_driver(settings, synth);
                if (driver)
                    break;
            }
        }
        std::lock_guard lock(mutex_);
        settings_ = settings;
        synth_ = synth;
        driver_ = driver;
        if (!driver) {
            failed_ = true;
            return;
        }
        ready_ = true;
        if (wantPlaying_)
            startPlayer();
    }

    // Called with the lock held: plays the file from its beginning, over and over.
    // The one player is kept while the audio thread runs it: it is stopped and
    // rewound, never deleted under it.
    void startPlayer()
    {
        if (!player_) {
            if (!fluid_is_midifile(file_.c_str())) { // missing or not music: stay silent
                failed_ = true;
                return;
            }
            player_ = new_fluid_player(synth_);
            fluid_player_add(player_, file_.c_str());
            fluid_player_set_loop(player_, -1);
        } else {
            fluid_player_seek(player_, 0);
        }
        fluid_player_play(player_);
    }

    const std::vector<std::string> drivers_;
    mutable std::mutex mutex_;
    std::thread loader_;
    std::string file_;
    bool fileSet_ = false;
    bool loaderStarted_ = false;
    bool ready_ = false;
    bool failed_ = false;
    bool wantPlaying_ = false;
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
