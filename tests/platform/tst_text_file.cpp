// Reading text files line by line: the Windows-1252 table, every kind of line end,
// and a missing file that stays missing.
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {
// Writes the bytes as proef.txt in the folder and returns its path; a failed open or a short write
// ends the whole run with qFatal, so every case reads exactly the bytes it lists and never an
// older file.
QString schrijf(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString pad = dir.filePath(QStringLiteral("proef.txt"));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return pad;
}

// Reads to the end through one TextFileReader, collecting each line until readLine gives an empty
// optional; an open that fails ends the run, so a missing file can never pass as an empty list of
// lines.
QStringList alleRegels(const QString& pad)
{
    TextFileReader r;
    if (!r.open(pad))
        qFatal("cannot open the fixture");
    QStringList regels;
    while (auto regel = r.readLine())
        regels << *regel;
    return regels;
}
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // Each byte is decoded alone and must give exactly one UTF-16 unit equal to the table's value,
    // the NUL byte included; the sentence after the loop checks that longer input keeps its
    // characters in order.
    void windows1252()
    {
        const std::pair<char, char16_t> gevallen[] = {
            {'A', u'A'},       {'|', u'|'},      {'\xEB', u'\u00EB'}, {'\xE9', u'\u00E9'}, {'\x80', u'\u20AC'},
            {'\x85', u'\u2026'}, {'\x8A', u'\u0160'}, {'\x92', u'\u2019'}, {'\x9F', u'\u0178'}, {'\x81', u'\u0081'},
            {'\x9D', u'\u009D'}, {'\xA0', u'\u00A0'}, {'\xFF', u'\u00FF'}, {'\0', u'\0'},
        };
        for (auto [byte, code] : gevallen) {
            const QString text = decodeWindows1252(QByteArrayView(&byte, 1));
            QCOMPARE(text.size(), 1);
            QCOMPARE(text.at(0).unicode(), code);
        }
        QCOMPARE(decodeWindows1252("Zo\xEB krijgt 5 \x80 !"), QString::fromUtf8("Zoë krijgt 5 € !"));
    }

    // Each row pairs raw bytes with the lines expected: CR LF, a bare LF and a bare CR each end
    // one line, LF followed by CR counts as two ends, a last line needs no end, and an empty file
    // gives no lines at all.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("CR LF") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
        QTest::newRow("last line without end") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
        QTest::newRow("bare LF") << QByteArray("een\ntwee\n") << QStringList{"een", "twee"};
        QTest::newRow("bare CR") << QByteArray("een\rtwee\r") << QStringList{"een", "twee"};
        QTest::newRow("mixed") << QByteArray("een\rtwee\ndrie\r\nvier") << QStringList{"een", "twee", "drie", "vier"};
        QTest::newRow("empty line kept") << QByteArray("een\r\n\r\ntwee") << QStringList{"een", "", "twee"};
        QTest::newRow("LF then CR is two ends") << QByteArray("een\n\rtwee") << QStringList{"een", "", "twee"};
        QTest::newRow("one line end only") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("blanks stay") << QByteArray(" a | b \r\n") << QStringList{" a | b "};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        QTemporaryDir dir;
        QCOMPARE(alleRegels(schrijf(dir, bytes)), regels);
    }

    // skipLine and readLine move one shared position: two skips pass "een" and "twee" across
    // different endings, so the read gives "drie"; after the last line both report false, and a
    // closed reader answers readLine with nothing.
    void skipPassesOverWholeLines()
    {
        QTemporaryDir dir;
        TextFileReader r;
        QVERIFY(r.open(schrijf(dir, "een\r\ntwee\rdrie\nvier")));
        QVERIFY(r.skipLine());
        QVERIFY(r.skipLine());
        QCOMPARE(r.readLine(), std::optional<QString>(QStringLiteral("drie")));
        QVERIFY(r.skipLine());
        QVERIFY(!r.skipLine());
        QVERIFY(!r.readLine());
        r.close();
        QVERIFY(!r.isOpen());
        QVERIFY(!r.readLine());
    }

    // Opening inside a folder that does not exist must fail without creating the file or the
    // folder, and readLine after it stays empty; a path that names a directory is refused as well.
    void missingFileIsAFailureAndStaysMissing()
    {
        QTemporaryDir dir;
        TextFileReader r;
        const QString pad = dir.filePath(QStringLiteral("Data/vraagjes1.txt"));
        QVERIFY(!r.open(pad));
        QVERIFY(!r.readLine());
        QVERIFY(!QFileInfo::exists(pad));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Data"))));

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("map")));
        QVERIFY(!r.open(dir.filePath(QStringLiteral("map"))));
    }

    // The file is left with read permission only before it is read, so reading must work without
    // write access; afterwards its bytes must be exactly those written.
    void readingLeavesTheFileAsItWas()
    {
        QTemporaryDir dir;
        const QByteArray bytes("een\r\ntwee");
        const QString pad = schrijf(dir, bytes);
        QFile::setPermissions(pad, QFile::ReadOwner | QFile::ReadUser);
        alleRegels(pad);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
