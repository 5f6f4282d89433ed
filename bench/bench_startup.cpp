// Start-up benchmark: time from process start until the splash is first painted, and the
// resident memory at the start screen once the music is playing (or the player gave up).
// Run from the run folder so Beeld and Geluid are found:  cd build/run && ../bench/bench_startup
#include "frame/frmIntro.h"
#include "frame/frmStart.h"
#include "platform/desktop.h"
#include "platform/media_player.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Seconds since this process started, from the kernel's record of its start (clock ticks).
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / sysconf(_SC_CLK_TCK); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - started;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The splash's tick as soon as its three seconds count (once its first frame is on the
// screen), so that the start screen follows without the wait.
void tickOnceCounting()
{
    tallimo::FormTimer* t = tallimo::Screens::get<tallimo::frmIntro>().timer(QStringLiteral("Timer1"));
    if (t->isEnabled())
        t->fire();
    else
        QTimer::singleShot(0, tickOnceCounting);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            std::printf("splash painted: %.1f ms after process start\n", secondsSinceProcessStart() * 1000);
            QTimer::singleShot(0, tickOnceCounting);
        }
        return QObject::eventFilter(o, e);
    }
    bool seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    tallimo::prepareDesktopEnvironment(); // as main() does
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Without a sound device the music is rendered into /dev/null, so it still plays.
    tallimo::setMediaPlayerFactory([] { return tallimo::createFluidSynthPlayer({"pulseaudio", "alsa", "file"}); });
    FirstPaint paint;
    app.installEventFilter(&paint); // the first paint of the run is the splash's
    tallimo::Screens::get<tallimo::frmIntro>().show();

    // Once the start screen stands, wait for the player to settle, then read the memory.
    QElapsedTimer settle;
    settle.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!tallimo::Screens::exists<tallimo::frmStart>() || !tallimo::Screens::get<tallimo::frmStart>().isShown())
            return;
        const int state = tallimo::Screens::get<tallimo::frmStart>().MediaPlayer1().playState();
        if (settle.elapsed() < 4000) // the soundfont loads and the first notes sound
            return;
        std::printf("start screen: player state %d (2 playing, 10 no sound device or file), resident %.1f MB\n",
                    state, residentKiB() / 1024.0);
        poll.stop();
        QCoreApplication::exit(0);
    });
    poll.start(100);
    const int rc = app.exec();
    tallimo::Screens::reset();
    return rc;
}
