// The real FluidSynth player, rendering into /dev/null: a missing or broken music file
// leaves it silent and the switch without effect; switching a playing piece off and on
// many times in a row is safe.
#include "platform/media_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {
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
} // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists("/usr/share/sounds/sf2/TimGM6mb.sf2") && !QFile::exists("/usr/share/sounds/sf2/default-GM.sf2"))
            QSKIP("no General MIDI soundfont on this machine");
    }

    void missingOrBrokenFileStaysSilent_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::newRow("missing") << QString();
        QTest::newRow("not music") << "dit is geen muziek";
    }
    void missingOrBrokenFileStaysSilent()
    {
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("standbyme.mid");
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        auto p = playerInto(path);
        QTRY_COMPARE(p->playState(), int(MediaPlayer::Unavailable));
        for (int i = 0; i < 3; ++i)
            toggle(*p); // the button does nothing
        QCOMPARE(p->playState(), int(MediaPlayer::Unavailable));
    }

    void switchingOffAndOnIsSafe()
    {
        auto p = playerInto(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Geluid/standbyme.mid"));
        QTRY_COMPARE(p->playState(), int(MediaPlayer::Playing));
        for (int i = 0; i < 200; ++i) {
            const int before = p->playState();
            toggle(*p);
            QCOMPARE(p->playState(), before == MediaPlayer::Playing ? int(MediaPlayer::Stopped) : int(MediaPlayer::Playing));
            QTest::qWait(i % 7); // presses at uneven moments of the audio thread's work
        }
        p.reset(); // ends while playing or stopped
    }
};

QTEST_MAIN(TestMusicPlayer)
#include "tst_music_player.moc"
