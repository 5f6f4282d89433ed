// The printable sheets and the print dialog of the worksheet maker: filling, showing the
// results, the way back, what printing tells, and the printed page itself (PDF).
#include "generatorhulp.h"

#include "platform/canvas.h"

#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QString oeps = "Oeps ! Een foutje !";

// The answer lines and the results of a sheet that show.
int getoondeUitkomsten(Oefenblad& b)
{
    int n = 0;
    for (int i = 0; i < b.rijen(); ++i) {
        const bool uitkomst = !b.control(b.naam("lblResultaat"), i)->isHidden();
        if (uitkomst == !b.control(b.naam("lblLeeg"), i)->isHidden())
            return -1; // both or neither: the sheet would be wrong
        n += uitkomst;
    }
    return n;
}

// A printing system that holds every job it is handed until the test lets it go, as one that
// does not answer; it refuses the job then, so that its answer shows.
struct TrageSpooler : ScriptedSpooler {
    std::mutex mutex;
    std::condition_variable wake;
    bool losgelaten = false;
    std::atomic<int> wachtend{0}, beantwoord{0};

    bool submit(const PrintQueue& q, const QString& pdfFile, const QString& title, QPageLayout::Orientation o) override
    {
        ++wachtend;
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return losgelaten; });
        const bool genomen = ScriptedSpooler::submit(q, pdfFile, title, o);
        ++beantwoord;
        return genomen;
    }
    void laatLos()
    {
        {
            std::lock_guard lock(mutex);
            losgelaten = true;
        }
        wake.notify_all();
    }
};

// The words of a PDF page with their boxes in points, as pdftotext -bbox gives them.
struct Woord {
    QString tekst;
    QRectF vak;
};

QList<Woord> woorden(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Woord> uit;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble()), b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString t = m.captured(5);
        t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        uit.push_back({t, QRectF(a, b)});
    }
    return uit;
}

// What pdfinfo tells of a file: its page count and its page size in points.
struct Pdfinfo {
    int paginas = -1;
    QSizeF maat;
};

Pdfinfo pdfinfo(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished();
    const QString uit = QString::fromUtf8(p.readAllStandardOutput());
    const auto n = QRegularExpression(R"(Pages:\s+(\d+))").match(uit);
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(uit);
    return {n.hasMatch() ? n.captured(1).toInt() : -1, {m.captured(1).toDouble(), m.captured(2).toDouble()}};
}

// The words whose centre lies in a box given in twips of the sheet, placed on the page by
// "Naam :", whose label starts at `naamLinks` (1 pt = 20 twips), joined left to right.
QString tekstIn(const QList<Woord>& ws, QPointF naamPt, int naamLinks, QRect twips)
{
    const QRectF pt(naamPt.x() + (twips.left() - naamLinks) / 20.0, naamPt.y() + (twips.top() - 480) / 20.0,
                    twips.width() / 20.0, twips.height() / 20.0);
    QList<Woord> in;
    for (const Woord& w : ws)
        if (pt.contains(w.vak.center()))
            in << w;
    std::sort(in.begin(), in.end(), [](const Woord& a, const Woord& b) { return a.vak.left() < b.vak.left(); });
    QStringList t;
    for (const Woord& w : in)
        t << w.tekst;
    return t.join(' ');
}

} // namespace

class TestOefenblad : public QObject {
    Q_OBJECT

private slots:
    void theClassOnTheSheet_data()
    {
        QTest::addColumn<QString>("klas");
        QTest::addColumn<QString>("opBlad");
        QTest::newRow("none") << "" << "..........";
        QTest::newRow("typed") << "4A" << "4A";
        QTest::newRow("markup stays text") << "<b>4A</b>" << "<b>4A</b>";
    }
    void theClassOnTheSheet()
    {
        QFETCH(QString, klas);
        QFETCH(QString, opBlad);
        TestEnv env;
        frmGenerator& g = openGenerator();
        typeInto(g, "txtKlas", klas);
        genereer(g, 0, "cmdPlus");
        frmGeneratorA& a = Screens::get<frmGeneratorA>();
        QCOMPARE(a.text("lblKlas"), opBlad);
        QCOMPARE(a.lbl("lblKlas")->textFormat(), Qt::PlainText);
        QVERIFY(a.isLoaded() && !a.isShown()); // filled, not shown

        // A class typed later reaches the sheet only at its next fill.
        g.setText("txtKlas", "5C");
        QCOMPARE(a.text("lblKlas"), opBlad);
    }

    void theHeadingNamesTheOperation_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("kop");
        QTest::newRow("+") << "cmdPlus" << "Schrijf de sommen.";
        QTest::newRow("-") << "cmdMin" << "Schrijf de verschillen.";
        QTest::newRow("x") << "cmdMaal" << "Schrijf de producten.";
        QTest::newRow(":") << "cmdDeel" << "Schrijf de quotiënten.";
    }
    void theHeadingNamesTheOperation()
    {
        QFETCH(QString, knop);
        QFETCH(QString, kop);
        TestEnv env;
        Screens::get<frmGeneratorC>().load();
        QCOMPARE(Screens::get<frmGeneratorC>().text("lblSoort"), QString("Schrijf de verschillen."));
        Screens::get<frmGeneratorC>().unload();
        frmGenerator& g = openGenerator();
        genereer(g, 2, qPrintable(knop));
        QCOMPARE(Screens::get<frmGeneratorC>().text("lblSoort"), kop);
    }

    void theSheetsLayout()
    {
        TestEnv env;
        auto plaats = [](Form& f, const QString& naam, int i = -1) { return f.control(naam, i)->property("twips").toRect(); };
        frmGeneratorC& c = Screens::get<frmGeneratorC>();
        c.load();
        QCOMPARE(c.window()->windowTitle(), QString("TALLIMO - ZELF OEFENBLAADJES MAKEN"));
        QCOMPARE(plaats(c, "lblWaardeC1", 23).topLeft(), QPoint(6240, 3480));
        QCOMPARE(plaats(c, "lblLeegC", 39), QRect(10800, 7080, 495, 375));
        QCOMPARE(plaats(c, "Label3").left(), 720);
        QVERIFY(c.control("Line3"));
        frmGeneratorB& b = Screens::get<frmGeneratorB>();
        b.load();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(plaats(b, "lblWaardeB1", i).left(), i < 10 ? 840 : 8040);
        QCOMPARE(plaats(b, "Label3").left(), 840);
        // The heading's line lies over the heading's white ground, on the screen too.
        for (Oefenblad* blad : {static_cast<Oefenblad*>(&b), static_cast<Oefenblad*>(&c)}) {
            const QString lijn = blad == &c ? "Line4" : "Line1";
            const QObjectList kinderen = blad->canvas()->children();
            QVERIFY(kinderen.indexOf(blad->control(lijn)) > kinderen.indexOf(blad->control("lblSoort")));
            QVERIFY(plaats(*blad, "lblSoort").contains(QPoint(plaats(*blad, lijn).left() + 100, 1440)));
        }
        // Results hidden at first, answer lines shown.
        QCOMPARE(getoondeUitkomsten(c), 0);
        QCOMPARE(c.text("lblLeegC", 5), QString("......."));
    }

    void theDialogShowsTheSheetAndGoesBack()
    {
        TestEnv env;
        frmGenerator& g = openGenerator();
        genereer(g, 2, "cmdMin");
        const QString rij23 = rijTekst(g, 'C', 23);
        frmGeneratorC& c = Screens::get<frmGeneratorC>();

        frmPrint& d = toonAfdruk(g);
        QVERIFY(d.isShown() && c.isShown());
        QVERIFY(!g.isShown() && g.isLoaded());
        QCOMPARE(d.text("txtForm"), QString("3"));
        // a fixed dialog at scale 1, a window of its sheet, without control box
        QWidget* w = d.window();
        QCOMPARE(w->windowTitle(), QString("De oefeningen afdrukken !"));
        QCOMPARE(w->parentWidget(), c.window());
        QCOMPARE(w->windowType(), Qt::Dialog);
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
        QCOMPARE(w->size(), QSize(234, 171));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0xE0E0E0));
        QCOMPARE(d.canvas()->scale(), 1.0);
        QVERIFY(!w->close()); // Alt+F4: the dialog's "Sluiten" is the only way on
        QVERIFY(d.isShown());

        auto* vink = d.ctl<QCheckBox>("chkUitkomst");
        QVERIFY(!vink->isChecked());
        QCOMPARE(getoondeUitkomsten(c), 0);
        click(d, "chkUitkomst");
        QCOMPARE(getoondeUitkomsten(c), 40);
        click(d, "chkUitkomst");
        QCOMPARE(getoondeUitkomsten(c), 0);
        click(d, "chkUitkomst");

        click(d, "cmdEinde");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Screens::get<frmStart>().eenForm.data(), &g);
        QVERIFY(g.isShown());
        for (Oefenblad* blad : {bladVoorCode("1"), bladVoorCode("2"), bladVoorCode("3")})
            QVERIFY(!blad->isLoaded());
        // back as it was: the rows and the two buttons
        QCOMPARE(rijTekst(g, 'C', 23), rij23);
        QCOMPARE(zichtbaar(g, knoppenOnder), (QStringList{"cmdPrint", "cmdNogEens"}));
        QVERIFY(g.control(rij("txtResultaat", 'C'), 39)->isVisible());

        // Printing again refills the closed sheet with the same rows, its box unticked.
        frmPrint& d2 = toonAfdruk(g);
        QVERIFY(!d2.ctl<QCheckBox>("chkUitkomst")->isChecked());
        QCOMPARE(getoondeUitkomsten(c), 0);
        QCOMPARE(c.text("lblSoort"), QString("Schrijf de verschillen."));
        QCOMPARE(c.text("lblWaardeC1", 23) + " - " + c.text("lblWaardeC2", 23) + " = " + c.text("lblResultaatC", 23),
                 rij23);
    }

    void whatPrintingTells_data()
    {
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<bool>("geweigerd"); // through the system printer, whose queue refuses the job
        QTest::addColumn<QStringList>("boxen");
        const QStringList mislukt{oeps + "|Het afdrukken is mislukt.\r\nHet blad is niet afgedrukt !"};
        QTest::newRow("printed") << int(PrintResult::Printed) << false << QStringList();
        QTest::newRow("cancelled") << int(PrintResult::Cancelled) << false << QStringList();
        QTest::newRow("no printer") << int(PrintResult::NoPrinter) << false
                                    << QStringList{oeps + "|Er is geen printer gevonden.\r\nHet blad is niet afgedrukt !"};
        QTest::newRow("failed") << int(PrintResult::Failed) << false << mislukt;
        QTest::newRow("refused at submission") << int(PrintResult::Printed) << true << mislukt;
    }
    void whatPrintingTells()
    {
        QFETCH(int, uitkomst);
        QFETCH(bool, geweigerd);
        QFETCH(QStringList, boxen);
        TestEnv env;
        if (geweigerd) {
            auto spooler = std::make_unique<ScriptedSpooler>();
            spooler->refuses = true;
            env.printer().through = std::make_unique<SystemPrinter>(std::move(spooler));
        }
        frmGenerator& g = openGenerator();
        genereer(g, 1, "cmdPlus");
        frmPrint& d = toonAfdruk(g);
        click(d, "chkUitkomst");
        env.printer().outcomes = {PrintResult(uitkomst)};
        drukAf(d);
        QCOMPARE(getoond(env.boxes()), boxen);
        QCOMPARE(env.printer().jobs.size(), size_t(1));
        QCOMPARE(env.printer().jobs[0].sizeTwips, QSize(11295, 7455));
        // everything stays as it was and still works
        QVERIFY(d.isShown() && Screens::get<frmGeneratorB>().isShown());
        QVERIFY(d.ctl<QCheckBox>("chkUitkomst")->isChecked());
        QCOMPARE(getoondeUitkomsten(Screens::get<frmGeneratorB>()), 20);
        click(d, "cmdPrint");
        QCOMPARE(env.printer().jobs.size(), size_t(2));
        click(d, "cmdEinde");
        QVERIFY(g.isShown());
    }

    // While the printing system does not answer, the dialog goes on: its print button takes no
    // press (one press, one sheet), its check box works. The answer shows when it comes; a
    // dialog closed meanwhile shows nothing, and its sheet is handed over all the same.
    void printingWithoutAnAnswerHoldsNothing_data()
    {
        QTest::addColumn<bool>("sluiten"); // the dialog closed while the sheet is handed over
        QTest::newRow("answer in the dialog") << false;
        QTest::newRow("dialog closed meanwhile") << true;
    }
    void printingWithoutAnAnswerHoldsNothing()
    {
        QFETCH(bool, sluiten);
        TestEnv env;
        auto* spooler = new TrageSpooler;
        spooler->refuses = true;
        env.printer().through = std::make_unique<SystemPrinter>(std::unique_ptr<PrintSpooler>(spooler));
        struct LaatLos {
            TrageSpooler* spooler;
            ~LaatLos() { spooler->laatLos(); } // whatever happens, before the printer ends
        } laatLos{spooler};
        frmGenerator& g = openGenerator();
        genereer(g, 0, "cmdPlus");
        frmPrint& d = toonAfdruk(g);
        QPushButton* print = d.cmd("cmdPrint");
        click(d, "cmdPrint");
        QTRY_COMPARE(spooler->wachtend.load(), 1);
        QVERIFY(!print->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(print, Qt::LeftButton);
        QTest::keyClick(d.window(), Qt::Key_Return);
        click(d, "chkUitkomst");
        QCOMPARE(getoondeUitkomsten(Screens::get<frmGeneratorA>()), 10);
        if (sluiten) {
            click(d, "cmdEinde");
            QVERIFY(g.isShown());
        }
        spooler->laatLos();
        QTRY_COMPARE(spooler->beantwoord.load(), 1);
        if (!sluiten)
            QTRY_VERIFY(print->isEnabled());
        QTest::qWait(50); // time for an answer that should not show
        QCOMPARE(getoond(env.boxes()),
                 sluiten ? QStringList() : QStringList{oeps + "|Het afdrukken is mislukt.\r\nHet blad is niet afgedrukt !"});
        QCOMPARE(env.printer().jobs.size(), size_t(1));
        QCOMPARE(spooler->submitted.size(), size_t(1));
        QCOMPARE(spooler->wachtend.load(), 1);
    }

    void thePrintedPage_data()
    {
        QTest::addColumn<int>("maat");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QPageSize::PageSizeId>("papier");
        QTest::newRow("10, +, A4") << 0 << "cmdPlus" << QPageSize::A4;
        QTest::newRow("20, :, Letter") << 1 << "cmdDeel" << QPageSize::Letter;
        QTest::newRow("40, x, A4") << 2 << "cmdMaal" << QPageSize::A4;
        QTest::newRow("40, -, Letter") << 2 << "cmdMin" << QPageSize::Letter;
    }
    void thePrintedPage()
    {
        QFETCH(int, maat);
        QFETCH(QString, knop);
        QFETCH(QPageSize::PageSizeId, papier);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
        TestEnv env;
        QTemporaryDir map;
        auto* pdf = new PdfPrinter(map.path(), QPageSize(papier));
        installPrinter(std::unique_ptr<PrinterService>(pdf));

        frmGenerator& g = openGenerator();
        g.setText("txtKlas", "4A");
        genereer(g, maat, qPrintable(knop));
        frmPrint& d = toonAfdruk(g);
        click(d, "cmdPrint");          // without the results
        click(d, "chkUitkomst");
        click(d, "cmdPrint");          // with them
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(pdf->files().size(), 2);

        const Rijmaat& m = maten[maat];
        const bool smal = m.rijen == 40;
        const int naamLinks = smal ? 720 : 840;
        const std::vector<int> kolommen = m.rijen == 10 ? std::vector<int>{840}
                                          : m.rijen == 20 ? std::vector<int>{840, 8040}
                                                          : std::vector<int>{720, 3480, 6240, 9000};
        for (int druk = 0; druk < 2; ++druk) {
            const QString bestand = pdf->files()[druk];
            const Pdfinfo info = pdfinfo(bestand);
            QCOMPARE(info.paginas, 1);
            const QList<Woord> ws = woorden(bestand);
            const auto naam = std::find_if(ws.begin(), ws.end(), [](const Woord& w) { return w.tekst == "Naam"; });
            QVERIFY(naam != ws.end());
            // Text starts a little right of its label's left and below its top: allow for that.
            const QPointF naamPt = naam->vak.topLeft() - QPointF(1, 2);
            QCOMPARE(tekstIn(ws, naamPt, naamLinks, {naamLinks - 120, 420, 900, 420}), QString("Naam :"));
            QCOMPARE(tekstIn(ws, naamPt, naamLinks, {7200 - (smal ? 120 : 0), 420, 735, 420}), QString("4A"));
            QCOMPARE(tekstIn(ws, naamPt, naamLinks, {8880, 420, 2415, 420}), QString("Datum :........................"));
            QCOMPARE(tekstIn(ws, naamPt, naamLinks, {naamLinks, 1020, 2415, 420}), blad(maat).text("lblSoort"));
            for (int i = 0; i < m.rijen; ++i) {
                const QRect vak(kolommen[i / 10] - 60, 1680 + 600 * (i % 10) - 60, 2400, 480);
                const QString verwacht = QStringList{g.text(rij("txtWaarde", m.letter, "1"), i),
                                                     g.text(rij("txtOperator", m.letter), i),
                                                     g.text(rij("txtWaarde", m.letter, "2"), i), "=",
                                                     druk == 0 ? "......." : g.text(rij("txtResultaat", m.letter), i)}
                                             .join(' ');
                QCOMPARE(tekstIn(ws, naamPt, naamLinks, vak), verwacht);
            }
            // nothing cut off: every word lies on the page
            for (const Woord& w : ws)
                QVERIFY2(QRectF(QPointF(0, 0), info.maat).contains(w.vak), qPrintable(w.tekst));
        }
    }
};

QTEST_MAIN(TestOefenblad)
#include "tst_oefenblad.moc"
