// Music benchmark: the CPU share of the background music, as a share of one core, over
// ten seconds of playback and ten seconds with the music switched off. The player renders
// through the given audio drivers (default: FluidSynth's file driver into /dev/null, which
// paces itself like a sound card, so it works on a machine without a sound device).
//   cd build/run && ../bench/bench_music                 # the file driver into /dev/null
//   cd build/run && ../bench/bench_music pulseaudio      # a real sound server
#include "platform/media_player.h"

#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

int threads()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith("Threads:"))
            return l.mid(8).trimmed().toInt();
    return -1;
}

// The CPU share of one core while the player does what it does for `seconds`.
double cpuShare(int seconds)
{
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return 100.0 * (cpuSeconds() - cpu0) / wall;
}

const char* stateName(int s)
{
    return s == tallimo::MediaPlayer::Playing ? "playing" : s == tallimo::MediaPlayer::Stopped ? "stopped" : "unavailable";
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::vector<std::string> drivers;
    for (int i = 1; i < argc; ++i)
        drivers.emplace_back(argv[i]);
    if (drivers.empty())
        drivers = {"file"};

    auto player = tallimo::createFluidSynthPlayer(drivers);
    player->setFileName(QStringLiteral("Geluid/standbyme.mid"));
    player->play();
    std::this_thread::sleep_for(std::chrono::seconds(3)); // the soundfont loads, the first notes sound
    std::printf("music on  (%s, %d threads): %5.2f %% of one core over 10 s\n", stateName(player->playState()), threads(),
                cpuShare(10));
    player->stop();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::printf("music off (%s, %d threads): %5.2f %% of one core over 10 s\n", stateName(player->playState()), threads(),
                cpuShare(10));
    return 0;
}
