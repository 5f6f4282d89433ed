// A sitting: the real program from its splash to walk after walk through every module of the
// menu's table, each level left by its own leave button. Prints the resident memory (RSS) and
// the proportional share (PSS) at the splash, the start screen, the menu and after walks 1, 4
// and the last; then the splash's time on screen over several runs of its own.
// Run from the run folder so Beeld and Geluid are found (see README.md):
//   cd build/run && ../bench/bench_sitting [walks] [splash runs]
//   cd build/run && ../bench/bench_sitting shots <folder>   (one walk, every screen photographed)
#include "frame/frmEinde.h"
#include "frame/frmIntro.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "frame/onderdeel.h"
#include "platform/desktop.h"
#include "platform/media_player.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

using namespace tallimo;

namespace {

// The whole process's memory from /proc/self/smaps_rollup, in MB: resident (RSS), its
// proportional share (PSS: shared pages split among the processes that map them), and the PSS
// split into the process's own part (anonymous and shared memory: heap, stacks, X window
// buffers) and the part in mapped files (libraries, fonts, data).
struct Memory {
    double rss = 0, pss = 0, pssAnon = 0, pssShmem = 0, pssFile = 0;
};

Memory memory()
{
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    Memory m;
    if (!f.open(QIODevice::ReadOnly))
        return m;
    const std::pair<const char*, double Memory::*> fields[] = {
        {"Rss:", &Memory::rss},           {"Pss:", &Memory::pss},           {"Pss_Anon:", &Memory::pssAnon},
        {"Pss_Shmem:", &Memory::pssShmem}, {"Pss_File:", &Memory::pssFile},
    };
    for (const QByteArray& l : f.readAll().split('\n'))
        for (const auto& [name, field] : fields)
            if (l.startsWith(name))
                m.*field = l.mid(l.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return m;
}

// The PSS while a bare Qt program (bench_companion, beside this benchmark) runs too, as on a
// desktop where another Qt program runs: the pages of the libraries both map count half.
// Negative when the companion did not start.
double pssBesideCompanion()
{
    QProcess companion;
    companion.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_companion"), {});
    if (!companion.waitForStarted(5000))
        return -1;
    QElapsedTimer waited;
    waited.start();
    while (!companion.readAllStandardOutput().contains("ready") && waited.elapsed() < 10000)
        companion.waitForReadyRead(100);
    const double pss = memory().pss;
    companion.closeWriteChannel();
    if (!companion.waitForFinished(5000))
        companion.kill();
    return pss;
}

// With BENCH_SMAPS naming a folder, the whole /proc/self/smaps is saved there at every moment
// reported, for bench/smaps_breakdown.py.
void saveSmaps(const char* moment)
{
    const QString folder = qEnvironmentVariable("BENCH_SMAPS");
    if (folder.isEmpty())
        return;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile copy(QStringLiteral("%1/%2.smaps").arg(folder, QString::fromLatin1(moment).replace(u' ', u'-')));
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copy.write(smaps.readAll());
}

void report(const char* moment)
{
    const Memory m = memory();
    saveSmaps(moment);
    std::printf("%-14s RSS %5.1f   PSS %5.1f = own %5.1f + files %5.1f   PSS beside a Qt program %5.1f  (MB)\n", moment,
                m.rss, m.pss, m.pssAnon + m.pssShmem, m.pssFile, pssBesideCompanion());
}

// Lets the program run for a while, as the child would look at the screen.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Message boxes answered at once with their first button, counted.
struct AnsweredBoxes : MessageBoxService {
    int shown = 0;
    Answer show(const MessageBox& box) override
    {
        ++shown;
        return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
};

Form& current() { return *Screens::get<frmStart>().eenForm; }

// With a folder given, every screen on the way is photographed there (the whole display).
QString shotFolder;

void photograph(const QString& what)
{
    if (shotFolder.isEmpty())
        return;
    static int n = 0;
    pause(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/%2-%3.png").arg(shotFolder).arg(++n, 2, 10, QLatin1Char('0')).arg(what));
}

QString className(const Form& screen)
{
    return QString::fromLatin1(screen.metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Presses a button; the screen that then stands is the navigation's latest, or `shown`.
void press(Form& screen, const QString& button, Form* shown = nullptr)
{
    screen.cmd(button)->click();
    pause(60);
    photograph(className(shown ? *shown : current()));
}

// The screens off the modules' way, for the photographs: info, agreement, score board, end.
void tourTheFrame()
{
    frmStart& start = Screens::get<frmStart>();
    press(current(), QStringLiteral("cmdEinde"));
    press(start, QStringLiteral("cmdInfo"));
    press(current(), QStringLiteral("cmdEinde"), &start);
    press(start, QStringLiteral("cmdMolvex"));
    press(current(), QStringLiteral("cmdSluit"), &start);
    frmScore& board = Screens::get<frmScore>();
    press(start, QStringLiteral("cmdEinde"), &board);
    press(board, QStringLiteral("cmdTotaal"), &board); // with no scores yet its box leads to the end screen
    if (board.isLoaded())
        press(board, QStringLiteral("cmdEinde"), &Screens::get<frmEinde>());
}

// From the menu through every level of one module and back to a new menu.
void walkModule(const Onderdeel& part)
{
    press(current(), QStringLiteral("cmdKwabo%1").arg(part.nummer));
    for (int step = 0; step < 6 && !qobject_cast<frmMenu*>(&current()); ++step)
        press(current(), QStringLiteral("cmdEinde"));
    if (!qobject_cast<frmMenu*>(&current()))
        std::printf("module %d did not lead back to the menu\n", part.nummer);
}

// The program as main() starts it; the music falls back to /dev/null without a sound server.
void startProgram(QApplication& app, QTranslator& dutch)
{
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (dutch.load(QLocale(QLocale::Dutch, QLocale::Belgium), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&dutch);
    setPictureFolder(QDir::currentPath() + QStringLiteral("/Beeld"));
    setMediaPlayerFactory([] { return createFluidSynthPlayer({"pulseaudio", "alsa", "file"}); });
    Screens::get<frmIntro>().show();
}

bool startScreenShown() { return Screens::exists<frmStart>() && Screens::get<frmStart>().isShown(); }

void sitting(int walks)
{
    pause(1500);
    photograph(QStringLiteral("frmIntro"));
    report("splash");
    while (!startScreenShown())
        pause(50);
    pause(4000); // the soundfont loads and the music plays
    const int state = Screens::get<frmStart>().MediaPlayer1().playState();
    std::printf("music: player state %d (2 playing)\n", state);
    report("start screen");
    photograph(QStringLiteral("frmStart"));
    AnsweredBoxes* boxes = new AnsweredBoxes;
    installMessageBoxes(std::unique_ptr<MessageBoxService>(boxes));
    press(Screens::get<frmStart>(), QStringLiteral("cmdVerder"));
    pause(1000);
    report("menu");
    for (int walk = 1; walk <= walks; ++walk) {
        for (const Onderdeel& part : onderdelen())
            walkModule(part);
        pause(500);
        if (walk == 1 || walk == 4 || walk == walks)
            report(qPrintable(QStringLiteral("after walk %1").arg(walk)));
    }
    if (!shotFolder.isEmpty())
        tourTheFrame();
    if (boxes->shown)
        std::printf("(%d message boxes answered on the way)\n", boxes->shown);
}

// The splash's time on screen: from its first paint to the start screen's first paint.
class SplashWatch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(o)->window();
            if (splashPainted < 0 && w == Screens::get<frmIntro>().window())
                splashPainted = clock.elapsed();
            else if (!done && splashPainted >= 0 && Screens::exists<frmStart>() && w == Screens::get<frmStart>().window()) {
                done = true;
                std::printf("%lld\n", clock.elapsed() - splashPainted);
                QCoreApplication::exit(0);
            }
        }
        return QObject::eventFilter(o, e);
    }
    QElapsedTimer clock;
    qint64 splashPainted = -1;
    bool done = false;
};

// Runs this benchmark `runs` times for the splash alone and prints what they measured.
void splashRuns(const QString& self, int runs)
{
    QList<qint64> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess run;
        run.start(self, {QStringLiteral("splash")});
        run.waitForFinished(20000);
        ms << run.readAllStandardOutput().trimmed().toLongLong();
    }
    std::sort(ms.begin(), ms.end());
    QStringList all;
    for (qint64 m : ms)
        all << QString::number(m);
    std::printf("splash on screen over %d runs (ms): %s\n", runs, qPrintable(all.join(QLatin1Char(' '))));
    if (!ms.isEmpty())
        std::printf("  least %lld, median %lld, most %lld, before 3000: %lld\n", ms.first(), ms[ms.size() / 2], ms.last(),
                    qint64(std::count_if(ms.begin(), ms.end(), [](qint64 m) { return m < 3000; })));
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    prepareDesktopEnvironment(); // as main() does
    QApplication app(argc, argv);
    QTranslator dutch;
    const QStringList args = app.arguments();
    SplashWatch watch;
    std::function<void()> run;
    if (args.value(1) == QLatin1String("splash")) { // one splash, timed (splashRuns starts these)
        watch.clock.start();
        app.installEventFilter(&watch);
    } else if (args.value(1) == QLatin1String("shots")) { // one walk, photographed into the folder named
        shotFolder = args.value(2);
        run = [] { sitting(1); };
    } else {
        const int walks = args.size() > 1 ? args[1].toInt() : 20;
        const int runs = args.size() > 2 ? args[2].toInt() : 10;
        run = [walks, runs, self = app.applicationFilePath()] {
            sitting(walks);
            splashRuns(self, runs);
        };
    }
    startProgram(app, dutch);
    if (run)
        QTimer::singleShot(0, [&run] {
            run();
            QCoreApplication::exit(0);
        });
    const int rc = app.exec();
    Screens::reset();
    return rc;
}
