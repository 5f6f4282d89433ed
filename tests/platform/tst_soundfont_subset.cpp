// The background music's soundfont cut to the presets of the piece: which presets a MIDI file
// asks for, which of them the cut soundfont holds, and that the piece sounds exactly the same
// through the cut soundfont as through the whole one.
#include "platform/midi_presets.h"
#include "platform/music_synth.h"
#include "platform/soundfont_subset.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

using namespace tallimo;

namespace {
const QString realPiece = QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Geluid/standbyme.mid");
const std::string soundfontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

QByteArray readPiece()
{
    QFile f(realPiece);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bigEndian32(quint32 v)
{
    return QByteArray(1, char(v >> 24)) + char((v >> 16) & 0xff) + char((v >> 8) & 0xff) + char(v & 0xff);
}

QByteArray chunk(const char* id, const QByteArray& body) { return id + bigEndian32(quint32(body.size())) + body; }

// A track of the events written in hexadecimal (delta time, status, data), closed by end of track.
QByteArray track(const char* events) { return chunk("MTrk", QByteArray::fromHex(events) + QByteArray::fromHex("00ff2f00")); }

// A Standard MIDI File of these chunks, its header announcing `tracks` tracks.
QByteArray midiFile(const QByteArrayList& chunks, int tracks = -1)
{
    const int n = tracks >= 0 ? tracks : int(chunks.size());
    return chunk("MThd", QByteArray::fromHex("0001") + char(n >> 8) + char(n & 0xff) + QByteArray::fromHex("01e0")) + chunks.join();
}

QString listed(const std::set<MidiPreset>& presets)
{
    QStringList l;
    for (const MidiPreset& p : presets)
        l << QStringLiteral("%1:%2").arg(p.bank).arg(p.program);
    return l.join(' ');
}

// The presets of a loaded soundfont.
std::set<MidiPreset> presetsOf(fluid_synth_t* synth, int id)
{
    std::set<MidiPreset> presets;
    fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth, id);
    fluid_sfont_iteration_start(sfont);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont))
        presets.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
    return presets;
}

// A synthesizer with the music's settings, as the player makes it.
struct Synth {
    explicit Synth(int polyphony = 0)
    {
        if (polyphony)
            fluid_settings_setint(settings, "synth.polyphony", polyphony);
        addSoundfontSubsetLoader(synth);
    }
    ~Synth()
    {
        if (player)
            delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    void play(const QByteArray& piece)
    {
        player = new_fluid_player(synth);
        fluid_player_add_mem(player, piece.constData(), size_t(piece.size()));
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
    }
    // The next frames, left and right interleaved.
    std::vector<float> render(int frames)
    {
        std::vector<float> out(2 * size_t(frames));
        fluid_synth_write_float(synth, frames, out.data(), 0, 2, out.data(), 1, 2);
        return out;
    }

    fluid_settings_t* settings = newMusicSettings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = nullptr;
};

quint32 le16At(const QByteArray& f, qsizetype at) { return quint8(f[at]) | quint32(quint8(f[at + 1])) << 8; }
quint32 le32At(const QByteArray& f, qsizetype at) { return le16At(f, at) | le16At(f, at + 2) << 16; }
void setLe16At(QByteArray& f, qsizetype at, quint32 v)
{
    f[at] = char(v & 0xff);
    f[at + 1] = char(v >> 8);
}

// Where the first record of a table of the preset section ("phdr", "pbag", "pgen", ...) is in the file.
qsizetype tableAt(const QByteArray& sf2, const char* id)
{
    qsizetype pos = 12; // past "RIFF", its size and "sfbk": the lists INFO, sdta, pdta
    while (sf2.mid(pos + 8, 4) != "pdta")
        pos += 8 + le32At(sf2, pos + 4);
    for (pos += 12; sf2.mid(pos, 4) != id;)
        pos += 8 + le32At(sf2, pos + 4);
    return pos + 8;
}

// Writes the file into the folder; its path.
std::string written(const QTemporaryDir& dir, const QByteArray& contents)
{
    const QString path = dir.filePath(QStringLiteral("odd.sf2"));
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size() ? path.toStdString() : std::string();
}

struct Rendering {
    double seconds = 0;      // how far both were rendered
    double differsAt = -1;   // the first moment the two differ, -1 if never
    double loudest = 0;      // the largest sample
    int mostVoices = 0;      // of the first synthesizer
};

// Renders the piece through two synthesizers side by side and compares them sample by sample.
Rendering compareRenderings(Synth& a, Synth& b, const QByteArray& piece, double seconds)
{
    a.play(piece);
    b.play(piece);
    const int block = 4096;
    const double rate = 44100;
    Rendering r;
    for (int done = 0; done < seconds * rate; done += block) {
        const std::vector<float> left = a.render(block), right = b.render(block);
        for (size_t i = 0; i < left.size(); ++i) {
            r.loudest = std::max(r.loudest, double(std::abs(left[i])));
            if (left[i] != right[i] && r.differsAt < 0)
                r.differsAt = (done + double(i / 2)) / rate;
        }
        r.mostVoices = std::max(r.mostVoices, fluid_synth_get_active_voice_count(a.synth));
        r.seconds = (done + block) / rate;
    }
    return r;
}
} // namespace

class TestSoundfontSubset : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    }

    void presetsAskedByPiece_data()
    {
        QTest::addColumn<QByteArray>("midi");
        QTest::addColumn<QString>("asked"); // "bank:program ...", or "unreadable"
        QTest::newRow("program change") << midiFile({track("00c009 00903c64")}) << "0:0 0:9 128:0";
        QTest::newRow("running status") << midiFile({track("00c305 0007")}) << "0:0 0:5 0:7 128:0";
        QTest::newRow("drum channel") << midiFile({track("00c919 00992464")}) << "0:0 128:0 128:25";
        QTest::newRow("bank select MSB, LSB ignored") << midiFile({track("00b10008 00b12005 00c104")})
                                                      << "0:0 0:4 8:0 8:4 128:0";
        QTest::newRow("bank select on the drum channel ignored") << midiFile({track("00b90003 00c901")}) << "0:0 128:0 128:1";
        QTest::newRow("notes without a program change") << midiFile({track("00923c64")}) << "0:0 128:0";
        QTest::newRow("several tracks") << midiFile({track("00c001"), track("00c908")}) << "0:0 0:1 128:0 128:8";
        QTest::newRow("other chunks passed over") << midiFile({chunk("XTRA", "abc"), track("00c002")}, 1) << "0:0 0:2 128:0";
        QTest::newRow("system exclusive: every channel both ways")
            << midiFile({track("00f0057e7f0901f7 00c205 00c902 00b22003")})
            << "0:0 0:2 0:5 3:0 3:5 128:0 128:2 128:5";
        QTest::newRow("the real piece") << readPiece() << "0:0 0:9 0:12 0:32 0:73 128:0";

        QTest::newRow("not MIDI") << QByteArray("dit is geen muziek") << "unreadable";
        QTest::newRow("fewer tracks than announced") << midiFile({track("00c001")}, 2) << "unreadable";
        QTest::newRow("data byte without a status") << midiFile({track("0005")}) << "unreadable";
        QTest::newRow("system message the player refuses") << midiFile({track("00f700")}) << "unreadable";
        QTest::newRow("track without its end") << midiFile({chunk("MTrk", QByteArray::fromHex("00c001"))}) << "unreadable";
    }
    void presetsAskedByPiece()
    {
        QFETCH(QByteArray, midi);
        QFETCH(QString, asked);
        const auto presets = presetsAskedBy(midi);
        QCOMPARE(presets ? listed(*presets) : QStringLiteral("unreadable"), asked);
    }

    // A piece cut short anywhere is not read (and never read past its end).
    void pieceCutShortIsUnreadable()
    {
        const QByteArray piece = readPiece();
        for (qsizetype n = 0; n < piece.size(); ++n)
            QVERIFY2(!presetsAskedBy(piece.left(n)), qPrintable(QStringLiteral("first %1 bytes").arg(n)));
        QVERIFY(presetsAskedBy(piece));
    }

    // The cut soundfont loads in FluidSynth and holds what a program change of the piece would
    // select from the whole soundfont, missing presets replaced as FluidSynth replaces them.
    void subsetHoldsThePresetsSelected_data()
    {
        QTest::addColumn<QByteArray>("midi");
        QTest::addColumn<QString>("held"); // or "whole soundfont"
        QTest::newRow("the real piece") << readPiece() << "0:0 0:9 0:12 0:32 0:73 128:0";
        QTest::newRow("missing bank: program of bank 0") << midiFile({track("00b00005 00c009")}) << "0:0 0:9 128:0";
        QTest::newRow("drum kits, a missing one: the standard kit") << midiFile({track("00c919 00c963")}) << "0:0 128:0 128:25";
        QTest::newRow("unreadable piece") << QByteArray("dit is geen muziek") << "whole soundfont";
    }
    void subsetHoldsThePresetsSelected()
    {
        QFETCH(QByteArray, midi);
        QFETCH(QString, held);
        if (!QFile::exists(QString::fromStdString(soundfontPath)))
            QSKIP("the soundfont TimGM6mb.sf2 is not on this machine");
        Synth whole, cut;
        const int wholeId = fluid_synth_sfload(whole.synth, soundfontPath.c_str(), 1);
        const LoadedSoundfont loaded = loadSoundfontFor(cut.synth, soundfontPath, midi);
        QVERIFY(wholeId != FLUID_FAILED && loaded.id != FLUID_FAILED);
        QCOMPARE(presetsOf(whole.synth, wholeId).size(), size_t(136));
        const std::set<MidiPreset> presets = presetsOf(cut.synth, loaded.id);
        QCOMPARE(presets == presetsOf(whole.synth, wholeId) ? QStringLiteral("whole soundfont") : listed(presets), held);
        QCOMPARE(loaded.subset != nullptr, held != "whole soundfont");
    }

    // A file that is not a SoundFont 2 file FluidSynth reads is not cut: it loads (or fails) as it is.
    void oddSoundfontIsNotCut_data()
    {
        QTest::addColumn<QByteArray>("marker"); // where the change goes: after this text of the file
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("version 3") << QByteArray("ifil") << 4 << QByteArray::fromHex("0300");
        QTest::newRow("zones out of sequence") << QByteArray("EOP") << 21 << QByteArray::fromHex("ffff");
        QTest::newRow("not a soundfont") << QByteArray("RIFF") << -4 << QByteArray("MThd");
    }
    void oddSoundfontIsNotCut()
    {
        QFETCH(QByteArray, marker);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFile whole(QString::fromStdString(soundfontPath));
        if (!whole.open(QIODevice::ReadOnly))
            QSKIP("the soundfont TimGM6mb.sf2 is not on this machine");
        QByteArray odd = whole.readAll();
        odd.replace(odd.indexOf(marker) + marker.size() + offset, bytes.size(), bytes);
        QTemporaryDir dir;
        const std::string path = written(dir, odd);
        QVERIFY(!path.empty());
        QVERIFY(!SoundfontSubset::cut(path, *presetsAskedBy(readPiece())));
        Synth s;
        QVERIFY(!loadSoundfontFor(s.synth, path, readPiece()).subset);
    }

    // A preset the piece never plays (the violin, 0:40), damaged so that FluidSynth refuses the
    // whole soundfont: the soundfont is not cut, and the program's load fails as FluidSynth's own.
    void damagedUnusedPresetIsNotCut_data()
    {
        QTest::addColumn<bool>("reference"); // the damage: an instrument reference to nothing, else zones out of order
        QTest::newRow("instrument reference to nothing") << true;
        QTest::newRow("zone index out of order") << false;
    }
    void damagedUnusedPresetIsNotCut()
    {
        QFETCH(bool, reference);
        QFile whole(QString::fromStdString(soundfontPath));
        if (!whole.open(QIODevice::ReadOnly))
            QSKIP("the soundfont TimGM6mb.sf2 is not on this machine");
        QByteArray odd = whole.readAll();
        qsizetype violin = tableAt(odd, "phdr");
        while (le16At(odd, violin + 20) != 40 || le16At(odd, violin + 22) != 0)
            violin += 38;
        const quint32 zone = le16At(odd, violin + 24);
        if (reference) {
            qsizetype generator = tableAt(odd, "pgen") + 4 * qsizetype(le16At(odd, tableAt(odd, "pbag") + 4 * zone));
            while (le16At(odd, generator) != 41) // the instrument
                generator += 4;
            setLe16At(odd, generator + 2, 0xffff);
        } else {
            setLe16At(odd, violin + 24, le16At(odd, violin - 38 + 24) - 1); // before the preceding preset's first zone
        }
        QTemporaryDir dir;
        const std::string path = written(dir, odd);
        QVERIFY(!path.empty());
        const std::set<MidiPreset> asked = *presetsAskedBy(readPiece());
        QVERIFY(!asked.count({0, 40}));
        QVERIFY(!SoundfontSubset::cut(path, asked));
        Synth program, fluidsynth;
        const LoadedSoundfont loaded = loadSoundfontFor(program.synth, path, readPiece());
        QVERIFY(!loaded.subset);
        QCOMPARE(loaded.id, FLUID_FAILED);
        QCOMPARE(fluid_synth_sfload(fluidsynth.synth, path.c_str(), 1), FLUID_FAILED);
    }

    // The piece rendered twice over (as the player loops it) with the program's settings (reverb
    // and chorus on): through the cut soundfont as through the whole one, and with the program's
    // number of voices as with 48: the same samples, bit for bit.
    void pieceSoundsTheSame_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("polyphony"); // of the whole soundfont's synthesizer; 0: the program's
        QTest::newRow("cut soundfont") << true << 0;
        QTest::newRow("the program's voices as 48") << false << 48;
    }
    void pieceSoundsTheSame()
    {
        QFETCH(bool, cut);
        QFETCH(int, polyphony);
        if (!QFile::exists(QString::fromStdString(soundfontPath)))
            QSKIP("the soundfont TimGM6mb.sf2 is not on this machine");
        const QByteArray piece = readPiece();
        Synth whole(polyphony), compared;
        QVERIFY(fluid_synth_sfload(whole.synth, soundfontPath.c_str(), 1) != FLUID_FAILED);
        const LoadedSoundfont loaded = cut ? loadSoundfontFor(compared.synth, soundfontPath, piece)
                                           : LoadedSoundfont{fluid_synth_sfload(compared.synth, soundfontPath.c_str(), 1), nullptr};
        QVERIFY(loaded.id != FLUID_FAILED);
        QCOMPARE(loaded.subset != nullptr, cut);
        const Rendering r = compareRenderings(whole, compared, piece, 125);
        QVERIFY2(r.loudest > 0.1, "the piece was silent");
        QCOMPARE(r.differsAt, -1.0);
        qInfo("%.0f s rendered, at most %d voices", r.seconds, r.mostVoices);
    }
};

QTEST_MAIN(TestSoundfontSubset)
#include "tst_soundfont_subset.moc"
