// Printing: the page plan, the drawing routine and the printers that write real output.
#include "testkit.h"

#include "platform/form.h"
#include "platform/printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {

// A label clipped to its box, a hidden label, a text box, and a line that runs through a
// label's white ground although the table lists the line first.
class Proefblad : public Form {
protected:
    FormLook look() const override { return {QStringLiteral("Proef"), 0xFFFFFF}; }
    const DesignTable& design() const override
    {
        static const DesignTable t = {
            Ctl::line("Line1", 0, 1440, 1500, 1440).fore(0x000000),
            Ctl::label("lblLang", "WWWWWWWWWWWWWWWWWWWW").at(0, 0, 600, 375).font(12).back(0xFFFFFF).noWrap(),
            Ctl::label("lblWeg", "WWWWWWWW").at(0, 600, 1500, 375).font(12).hidden(),
            Ctl::label("lblGrond").at(0, 1200, 1500, 375).back(0xFFFFFF),
            Ctl::textBox("txtVak", "WWWWWWWW").at(1800, 0, 1500, 375).font(12),
            Ctl::label("lblRechts", "W").at(1800, 1200, 600, 375).font(12).right(),
        };
        return t;
    }
};

// Whether any pixel of the twips box is dark.
bool inkIn(const QImage& img, QRect twips)
{
    const QRect px(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void pagePlan_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("marginMm");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("layoutSize");
        // The sheets reach 11295 twips (7.84 in) to the right and 7455 down.
        QTest::newRow("A4, no margins: portrait") << QPageSize::A4 << 0.0 << int(QPageLayout::Portrait) << true;
        QTest::newRow("A4, 10 mm: too narrow, landscape") << QPageSize::A4 << 10.0 << int(QPageLayout::Landscape) << true;
        QTest::newRow("Letter, 6 mm: portrait") << QPageSize::Letter << 6.0 << int(QPageLayout::Portrait) << true;
        QTest::newRow("Letter, 10 mm: landscape") << QPageSize::Letter << 10.0 << int(QPageLayout::Landscape) << true;
        QTest::newRow("A6: shrunk to fit") << QPageSize::A6 << 5.0 << int(QPageLayout::Landscape) << false;
    }
    void pagePlan()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, marginMm);
        QFETCH(int, orientation);
        QFETCH(bool, layoutSize);
        const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                 QPageLayout::Millimeter);
        const QSize content(11295, 7455);
        const PagePlan plan = planPage(layout, content);
        QCOMPARE(int(plan.orientation), orientation);
        QCOMPARE(plan.scale == 1.0, layoutSize);
        QPageLayout used = layout;
        used.setOrientation(plan.orientation);
        const QSizeF room = used.paintRect(QPageLayout::Point).size() * 20.0;
        QVERIFY(content.width() * plan.scale <= room.width() + 0.5);
        QVERIFY(content.height() * plan.scale <= room.height() + 0.5);
    }

    void drawsVisibleLabelsAndLinesAtLayoutSize()
    {
        test::TestEnv env;
        Proefblad blad;
        blad.load();
        QImage img(240, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(1 / 15.0, 1 / 15.0); // one pixel per 15 twips
            paintForm(p, blad);
        }
        QVERIFY(inkIn(img, {0, 0, 600, 375}));             // the long label, within its box
        QVERIFY(!inkIn(img, {660, 0, 1100, 375}));         // ... and clipped there
        QVERIFY(!inkIn(img, {0, 600, 1500, 375}));         // a hidden label is not drawn
        QVERIFY(!inkIn(img, {1800, 0, 1500, 375}));        // nor a text box
        QVERIFY(inkIn(img, {150, 1425, 1200, 30}));        // the line shows over the white ground
        QVERIFY(!inkIn(img, {1800, 1200, 300, 375}));      // right-aligned: nothing on the left
        QVERIFY(inkIn(img, {2100, 1200, 300, 375}));

        blad.setText("lblLang", QStringLiteral("."));      // the current text, not the design's
        blad.setVisible("lblWeg", true);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(1 / 15.0, 1 / 15.0);
            paintForm(p, blad);
        }
        QVERIFY(!inkIn(img, {150, 0, 450, 375}));
        QVERIFY(inkIn(img, {0, 600, 1500, 375}));
        QCOMPARE(formExtent(blad), QSize(2400, 1575)); // labels and lines only
    }

    void pdfPrinterWritesOneFilePerJob()
    {
        QTemporaryDir dir;
        PdfPrinter pdf(dir.path());
        int painted = 0;
        const PrintJob job{QStringLiteral("proef"), {11295, 7455}, [&painted](QPainter&) { ++painted; }};
        QCOMPARE(pdf.print(job), PrintResult::Printed);
        QCOMPARE(pdf.print(job), PrintResult::Printed);
        QCOMPARE(painted, 2);
        QCOMPARE(pdf.files().size(), 2);
        for (const QString& f : pdf.files())
            QVERIFY(QFileInfo(f).size() > 0);
    }

    void aPrinterThatCannotStartFails()
    {
        // The PDF writer cannot open its file: the painter does not begin.
        PdfPrinter pdf(QStringLiteral("/nonexistent/folder"));
        bool painted = false;
        QCOMPARE(pdf.print({QStringLiteral("proef"), {100, 100}, [&painted](QPainter&) { painted = true; }}),
                 PrintResult::Failed);
        QVERIFY(!painted);
        QVERIFY(pdf.files().isEmpty());
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
