// The program as a user starts it, on an X server of its own: its shown window has the server
// tell the keys down on its focus, a write to a connection whose other end is gone (SIGPIPE)
// leaves it running, and however the display goes away (the X server ends at a logout, or
// drops the program), the program ends with the exit status 1, never by a signal.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The program, started in the folder `dir` with the environment `env`, its output beside the
// test's; unlike QProcess it tells by which signal it ended.
class Program {
public:
    Program(const QString& path, const QString& dir, const QProcessEnvironment& env)
    {
        const QByteArray file = QFile::encodeName(path);
        const QByteArray folder = QFile::encodeName(dir);
        QByteArrayList vars;
        for (const QString& v : env.toStringList())
            vars << v.toLocal8Bit();
        std::vector<char*> envp;
        for (QByteArray& v : vars)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(file.constData()), nullptr};
        pid_ = fork();
        if (pid_ == 0) { // only what is safe in the child of a program with threads
            if (chdir(folder.constData()) == 0)
                execve(file.constData(), argv, envp.data());
            _exit(127);
        }
    }
    ~Program()
    {
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    bool running()
    {
        if (pid_ > 0 && !ended_ && waitpid(pid_, &status_, WNOHANG) == pid_)
            ended_ = true;
        return pid_ > 0 && !ended_;
    }
    // Waits up to `ms` for its end; true when it ended.
    bool waitForEnd(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (running() && waited.elapsed() < ms)
            QTest::qWait(50);
        return ended_;
    }
    // How it ended, as a test reads it: "status <n>" or "signal <n> (<its name>)".
    QString end() const
    {
        if (WIFSIGNALED(status_))
            return QStringLiteral("signal %1 (%2)").arg(WTERMSIG(status_)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status_))));
        return QStringLiteral("status %1").arg(WEXITSTATUS(status_));
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The name of the window `w`, as the window manager reads it.
QByteArray windowName(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    if (!r)
        return {};
    const QByteArray name(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return name;
}

// The program's start screen once it stands on the screen, or 0.
xcb_window_t startScreen(xcb_connection_t* c)
{
    xcb_window_t found = 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && windowName(c, children[i]).startsWith("TALLIMO"))
            found = children[i];
        free(a);
    }
    free(tree);
    return found;
}

// Whether the program has the X server tell it the keys down whenever the window `w` gets the
// focus (the rule of held keys reads them there). Each client selects its own events on a
// window; the selection of all of them together is what another client can read.
bool tellsKeysOnFocus(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool selected = a && (a->all_event_masks & XCB_EVENT_MASK_KEYMAP_STATE);
    free(a);
    return selected;
}

} // namespace

class TestProgramEnd : public QObject {
    Q_OBJECT
private slots:
    void aLostDisplayEndsWithoutASignal_data()
    {
        QTest::addColumn<bool>("serverEnds"); // else the server drops the program
        QTest::addColumn<bool>("pipe");       // a SIGPIPE at the start screen first
        QTest::newRow("the X server ends") << true << false;
        QTest::newRow("the X server drops the program") << false << false;
        QTest::newRow("a SIGPIPE at the start screen, then the X server drops the program") << false << true;
    }
    void aLostDisplayEndsWithoutASignal()
    {
        QFETCH(bool, serverEnds);
        QFETCH(bool, pipe);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is missing");

        // An X server of its own, on a display number it finds free itself.
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QVERIFY(server.waitForStarted());
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(30000))
            number += server.readAllStandardOutput();
        QVERIFY2(number.contains('\n'), "the X server told no display");
        const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), runtime.path());
        // A crash must show as the signal it is, not as the sanitizer's report and exit.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0:detect_leaks=0"));
        Program program(QStringLiteral(TALLIMO_RUN_DIR "/Tallimo"), QStringLiteral(TALLIMO_RUN_DIR), env);
        QVERIFY(program.started());

        Connection c(xcb_connect(qPrintable(display), nullptr), &xcb_disconnect);
        QVERIFY(!xcb_connection_has_error(c.get()));
        xcb_window_t screen = 0;
        QElapsedTimer waited;
        waited.start();
        while (!(screen = startScreen(c.get())) && program.running() && waited.elapsed() < 60000)
            QTest::qWait(100);
        QVERIFY2(screen, qPrintable(program.running() ? QStringLiteral("the start screen never showed")
                                                      : QStringLiteral("the program ended by ") + program.end()));
        QVERIFY2(tellsKeysOnFocus(c.get(), screen), "the start screen has the keys down told on no focus");
        if (pipe) {
            kill(program.pid(), SIGPIPE);
            QTest::qWait(500);
            QVERIFY2(program.running(), qPrintable(QStringLiteral("the program ended by ") + program.end()));
        }

        if (serverEnds) {
            c.reset();
            server.terminate();
        } else {
            xcb_kill_client(c.get(), screen);
            xcb_flush(c.get());
        }
        QVERIFY2(program.waitForEnd(60000), "the program went on without its display");
        QCOMPARE(program.end(), QStringLiteral("status 1"));
        server.terminate();
        server.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
