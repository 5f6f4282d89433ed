// Pictures of the folder Beeld: a file cut off before its end counts as missing, so no
// screen shows half a picture over a black block.
#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a 120 x 90 gradient picture and encodes it as JPEG in memory, baseline or progressive, so
// both scan layouts are tested without extra asset files.
QByteArray jpeg(bool progressive)
{
    QImage img(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setProgressiveScanWrite(progressive);
    w.write(img);
    return out;
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void cutOffPictureCountsAsMissing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        // The real GIF from the assets; the prefix check makes the data setup fail rather than
        // test cut-offs of a missing file.
        const QByteArray gif = fileBytes(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Beeld/huiswerk.gif"));
        QVERIFY(gif.startsWith("GIF"));
        QTest::newRow("gif whole") << gif << true;
        // Extra bytes after the end still count as whole: only a file cut short is missing.
        QTest::newRow("gif with bytes after its end") << gif + "xyz" << true;
        QTest::newRow("gif without its last byte") << gif.chopped(1) << false;
        QTest::newRow("gif half") << gif.left(gif.size() / 2) << false;
        // 13 bytes is the GIF signature plus its screen descriptor, with no image data.
        QTest::newRow("gif header only") << gif.left(13) << false;
        for (bool progressive : {false, true}) {
            const QByteArray j = jpeg(progressive);
            const QByteArray kind = progressive ? "progressive jpeg" : "jpeg";
            QTest::newRow(kind + " whole") << j << true;
            // Dropping the last two bytes removes the JPEG end-of-image marker.
            QTest::newRow(kind + " without its end marker") << j.chopped(2) << false;
            QTest::newRow(kind + " half") << j.left(j.size() / 2) << false;
        }
    }
    void cutOffPictureCountsAsMissing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        // The extension follows the content, GIF signature or not, so the name matches its bytes.
        const QString name = content.startsWith("GIF") ? QStringLiteral("prent.gif") : QStringLiteral("prent.jpg");
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        setPictureFolder(dir.path());
        // Shown means loadPicture returns a non-null image from the folder set just above.
        QCOMPARE(!loadPicture(name).isNull(), shown);
        // Set back to empty before QTemporaryDir removes the folder at the end of the row.
        setPictureFolder({});
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
