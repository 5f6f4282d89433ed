// The real FluidSynth player with a live audio driver (the file driver into /dev/null runs
// a real audio thread): a missing or damaged music file leaves it silent and the switch
// without effect, the player always ends, and with the music off no audio thread is left.
#include "platform/media_player.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <future>
#include <thread>

using namespace tallimo;

namespace {
const QString realPiece = QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Geluid/standbyme.mid");

std::unique_ptr<MediaPlayer> playerInto(const QString& file)
{
    auto p = createFluidSynthPlayer({"file"});
    p->setFileName(file);
    p->play();
    return p;
}

// What the music button does.
void toggle(MediaPlayer& p)
{
    if (p.playState() == MediaPlayer::Playing)
        p.stop();
    else if (p.playState() == MediaPlayer::Stopped)
        p.play();
}

// Ends the player on a thread of its own; a player that does not end stops the test.
void destroyWithWatchdog(std::unique_ptr<MediaPlayer> p)
{
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    std::thread end([p = std::move(p), done = std::move(done)]() mutable {
        p.reset();
        done.set_value();
    });
    if (ended.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
        qFatal("the music player did not end within 2 s");
    end.join();
}

int threadsOfProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QByteArray firstBytes(qsizetype n)
{
    QFile f(realPiece);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}
} // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists("/usr/share/sounds/sf2/TimGM6mb.sf2") && !QFile::exists("/usr/share/sounds/sf2/default-GM.sf2"))
            QSKIP("no General MIDI soundfont on this machine");
        QVERIFY(QFile(realPiece).size() > 100);
    }

    void unplayableFileStaysSilent_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        const QByteArray header = firstBytes(14);
        QByteArray noTracks = header;
        noTracks[10] = noTracks[11] = 0; // a header that announces no track: a piece of no length
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("not music") << true << QByteArray("dit is geen muziek");
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("header only") << true << header;
        QTest::newRow("header without tracks") << true << noTracks;
        QTest::newRow("first 40 bytes") << true << firstBytes(40);
        QTest::newRow("first half") << true << firstBytes(QFile(realPiece).size() / 2);
    }
    void unplayableFileStaysSilent()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("standbyme.mid");
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        auto p = playerInto(path);
        for (int i = 0; i < 50; ++i) { // quick presses on the music button
            QVERIFY(p->playState() != MediaPlayer::Playing);
            toggle(*p);
            QTest::qWait(i % 3);
        }
        QCOMPARE(p->playState(), int(MediaPlayer::Unavailable));
        destroyWithWatchdog(std::move(p));
    }

    void switchingOffAndOnIsSafe()
    {
        auto p = playerInto(realPiece);
        QCOMPARE(p->playState(), int(MediaPlayer::Playing));
        for (int i = 0; i < 200; ++i) {
            const int before = p->playState();
            toggle(*p);
            QCOMPARE(p->playState(), before == MediaPlayer::Playing ? int(MediaPlayer::Stopped) : int(MediaPlayer::Playing));
            QTest::qWait(i % 7); // presses at uneven moments of the audio thread's work
        }
        destroyWithWatchdog(std::move(p)); // ends while stopped
        destroyWithWatchdog(playerInto(realPiece)); // and while playing
    }

    // With the music off nothing is rendered: the audio thread is gone until the music comes back.
    void musicOffLeavesNoAudioThread()
    {
        const int before = threadsOfProcess();
        auto p = playerInto(realPiece);
        QTRY_COMPARE(threadsOfProcess(), before + 2); // the player's own worker and the audio thread
        p->stop();
        QTRY_COMPARE(threadsOfProcess(), before + 1);
        p->play();
        QTRY_COMPARE(threadsOfProcess(), before + 2);
        QCOMPARE(p->playState(), int(MediaPlayer::Playing));
        destroyWithWatchdog(std::move(p));
        QCOMPARE(threadsOfProcess(), before);
    }
};

QTEST_MAIN(TestMusicPlayer)
#include "tst_music_player.moc"
