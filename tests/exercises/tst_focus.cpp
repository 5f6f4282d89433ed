// The keyboard focus after every step of every level, as a child meets it: after each step
// the focus is on the control the child uses next, so that typing goes into the right box
// and Enter or Space does the next step; it never lands on the music, help or leave button
// unless the child puts it there.
#include "kwabohulp.h"
#include "oefenhulp.h"

#include "exercises/memory/bord.h"
#include "frame/frmScore.h"
#include "platform/input.h"
#include "platform/timer.h"

#include <QDir>
#include <QFile>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

using Stap = std::function<void(Form&)>;

// What the child does on the levels of one module, and where the focus goes for it.
struct Module {
    const char* knop;       // the menu button
    const char* namen[3];   // levels a, b and c
    const char* laden[3];   // the focus after the load, on each level
    bool getimed[3];        // which levels have a series clock
    Stap kies;              // the choices before a start
    QString start;          // what starts a series (empty: the load does)
    const char* invoer[3];  // the focus after a start and after "Volgende": the child's first box or button
    Stap antwoord;          // some answer, right or wrong
    QString volgende;       // the button a check shows for the next exercise; empty: the check ends the series
    QString nogEens = {};   // the focus after "&Nog eens" (empty: what starts a series)
};

bool zichtbaarEnAan(Form& f, const QString& naam, int index = -1)
{
    QWidget* w = f.findControl(naam, index);
    return w && w->isVisible() && w->isEnabled();
}

// A click with the mouse, which gives a button the focus as it does for the child; false
// when the control cannot be clicked.
bool druk(Form& f, const QString& naam, int index = -1)
{
    if (!zichtbaarEnAan(f, naam, index))
        return false;
    QTest::mouseClick(f.control(naam, index), Qt::LeftButton);
    return true;
}

Stap klik(const QString& naam) { return [naam](Form& f) { druk(f, naam); }; }
Stap typ(const QString& naam) { return [naam](Form& f) { typeInto(f, naam, "1"); }; }
void niets(Form&) {}

// The control that has the focus (a slider's, where its bar takes it).
QString focus(Form& f)
{
    QWidget* w = f.window()->focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : "(none)";
}

// Every timer that runs on the screen ticks once.
void tikAlles(Form& f)
{
    for (FormTimer* t : f.window()->findChildren<FormTimer*>())
        if (t->isEnabled() && f.isLoaded())
            t->fire();
}

// Ticks until the time-up box comes (false: the level has no clock that runs out).
bool tikTotTijdOp(Form& f, ScriptedMessageBoxes& boxen)
{
    for (int i = 0; i < 1000 && f.isLoaded(); ++i) {
        tikAlles(f);
        if (!boxen.shown.empty() && boxen.last().text == "Je tijd om de oefening te maken is opgebruikt !")
            return true;
    }
    return false;
}

// The question files of the word problems: twenty plain questions for each level.
struct Vraagjesmap {
    QTemporaryDir dir;
    QString vorige = QDir::currentPath();
    Vraagjesmap()
    {
        QDir::setCurrent(dir.path());
        QDir(dir.path()).mkpath("Data");
        QByteArray b;
        for (int i = 1; i <= 20; ++i) {
            const QByteArray n = QByteArray::number(i), r = QByteArray::number(i + 2);
            b += "Vraag " + n + "|" + n + "|2|1|" + r + "|" + n + " + 2 = " + r + "|optellen\r\n";
        }
        for (const char* naam : {"vraagjes1.txt", "vraagjes2.txt", "vraagjes3.txt"}) {
            QFile f(dir.filePath(QString("Data/") + naam));
            if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
                qFatal("cannot write the questions");
        }
    }
    ~Vraagjesmap() { QDir::setCurrent(vorige); }
};

// The test kit with the question files, and the hundred square's number to find scripted
// as 7.
struct Omgeving {
    TestEnv env;
    Vraagjesmap vraagjes;
    Omgeving()
    {
        for (int i = 0; i < 500; ++i)
            env.random().script.push_back(rVoorGetal(7, 10));
    }
};

// The figures: the first figure of the palette, and "+" where the level has operations.
void kiesFiguur(Form& f)
{
    QTest::mouseClick(f.control("img1"), Qt::LeftButton);
    druk(f, "cmdPlus");
}

// On the missing numbers the answer is typed; on the missing sign it is a sign button.
void ontbrekend(Form& f)
{
    if (f.findControl("txtResultaat"))
        typeInto(f, "txtResultaat", "1");
    else
        druk(f, "cmdPlus");
}

const std::vector<Module>& modules()
{
    // (the hundred square's number to find is scripted as 7)
    static const std::vector<Module> tabel = {
        {"cmdKwabo1", {"frmKwabo1", "frmKwabo1b", "frmKwabo1c"}, {"cmdGenereer", "chkPoging", "HScroll1"}, {},
         niets, "cmdGenereer", {"cmdControle", "cmdControle", "cmdControle"}, klik("cmd7"), "cmdGenereer"},
        {"cmdKwabo2", {"frmKwabo2", "frmKwabo2b", "frmKwabo2c"}, {"opt10", "opt10", "opt10"}, {},
         klik("cmdPlus"), "cmdGenereer", {"cmdControle", "cmdControle", "cmdControle"}, [](Form& f) { druk(f, "cmdCijfer", 1); }, "cmdGenereer"},
        {"cmdKwabo3", {"frmKwabo3", "frmKwabo3b", "frmKwabo3c"}, {"txtResultaat", "txtResultaat", "txtResultaat"}, {false, false, true},
         klik("cmdPlus"), "cmdGenereer", {"txtResultaat", "txtResultaat", "txtResultaat"}, typ("txtResultaat"), "cmdGenereer"},
        {"cmdKwabo4", {"frmKwabo4", "frmKwabo4b", "frmKwabo4c"}, {"opt10", "opt10", "opt10"}, {},
         kiesFiguur, "cmdGenereer", {"txtResultaat", "txtResultaat", "txtResultaat"}, typ("txtResultaat"), "cmdGenereer"},
        {"cmdKwabo5", {"frmKwabo5", "frmKwabo5b", "frmKwabo5c"}, {"opt10", "opt10", "opt10"}, {false, false, true},
         klik("cmdPlus"), "cmdGenereer", {"txtResultaat", "txtResultaat", "cmdControle"}, ontbrekend, "cmdGenereer"},
        {"cmdKwabo6", {"frmKwabo6", "frmKwabo6b", "frmKwabo6c"}, {"txtAntwoord1(0)", "txtAntwoord1(0)", "txtAntwoord1(0)"}, {true, true, true},
         klik("cmdPlus"), "cmdGenereer", {"txtAntwoord1(0)", "txtAntwoord1(0)", "txtAntwoord1(0)"}, niets, ""},
        {"cmdKwabo7", {"frmKwabo7", "frmKwabo7b", "frmKwabo7c"}, {"cmdPlus", "cmdPlus", "cmdPlus"}, {false, true, true},
         klik("cmdPlus"), "cmdGenereer", {"cmdBeeldB1", "cmdBeeldB1", "cmdBeeldB1"}, niets, ""},
        {"cmdKwabo8", {"frmKwabo8", "frmKwabo8b", "frmKwabo8c"}, {"cmdPlus", "cmdPlus", "cmdGenereer"}, {false, true, true},
         klik("cmdPlus"), "cmdGenereer", {"txtAntwoord", "txtAntwoord", "txtAntwoord"}, typ("txtAntwoord"), "cmdGenereer"},
        {"cmdKwabo9", {"frmKwabo9", "frmKwabo9b", "frmKwabo9c"}, {"opt10", "opt10", "opt10"}, {false, false, true},
         niets, "opt10", {"txtTotaal", "txtTotaal", "txtTotaal"}, typ("txtTotaal"), "cmdVolgende", "opt10"},
        {"cmdKwabo10", {"frmKwabo10", "frmKwabo10b", "frmKwabo10c"}, {"opt10", "opt10", "opt10"}, {false, true, true},
         klik("cmdPlus"), "cmdGenereer", {"cmdControle", "cmdControle", "cmdControle"}, klik("cmdAntwoord1"), "cmdGenereer"},
        {"cmdKwabo12", {"frmKwabo12", "frmKwabo12b", "frmKwabo12c"}, {"txtAntwoord1", "txtAntwoord1", "txtAntwoord1"}, {false, true, true},
         niets, "", {"txtAntwoord1", "txtAntwoord1", "txtAntwoord1"}, typ("txtAntwoord1"), "cmdVolgende", "txtAntwoord1"},
    };
    return tabel;
}

// Level `niveau` of the module of menu button `knop`, reached through the menu as the child
// reaches it.
Form& open(const QString& knop, int niveau)
{
    frmStart& begin = Screens::get<frmStart>();
    begin.show();
    click(begin, "cmdVerder");
    click(*begin.eenForm, knop);
    for (int i = 0; i < niveau; ++i)
        click(*begin.eenForm, "cmdEinde");
    Form& f = *begin.eenForm;
    if (!QTest::qWaitForWindowActive(f.window()))
        qFatal("the level's window never became active");
    return f;
}

// A click on `knop` made at `gemaakt` by the input clock (the second of a double click
// comes with the double click the window system adds to it): it waits in the window's queue
// until the program handles it.
void klikInDeRij(QWidget* knop, qint64 gemaakt, bool tweede)
{
    QWindow* venster = knop->window()->windowHandle();
    const QPointF p = knop->mapTo(knop->window(), knop->rect().center());
    const auto muis = [&](QEvent::Type soort, qint64 wanneer) {
        const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        auto* e = new QMouseEvent(soort, p, p, venster->mapToGlobal(p), Qt::LeftButton, knoppen, {});
        e->setTimestamp(quint64(InputClock::stampFor(wanneer)));
        QCoreApplication::postEvent(venster, e);
    };
    muis(QEvent::MouseButtonPress, gemaakt);
    if (tweede)
        muis(QEvent::MouseButtonDblClick, gemaakt);
    muis(QEvent::MouseButtonRelease, gemaakt + 60);
}

// The module of a menu button.
const Module& module(const QString& knop)
{
    for (const Module& m : modules())
        if (knop == m.knop)
            return m;
    qFatal("no module for %s", qPrintable(knop));
}

// A series started as the child starts it.
void start(Form& f, const Module& m)
{
    m.kies(f);
    if (!m.start.isEmpty())
        QVERIFY2(druk(f, m.start), qPrintable(m.start));
}

// The help button clicked with the mouse (which takes the focus), the box closed.
void hulp(Form& f) { QTest::mouseClick(f.control("cmdHelp"), Qt::LeftButton); }

// A button pressed with its access key (Alt and the letter after "&" in its caption).
void toegangstoets(Form& f, const QString& naam)
{
    const QString tekst = f.text(naam);
    const QChar letter = tekst.at(tekst.indexOf('&') + 1).toUpper();
    QWidget* w = f.window()->focusWidget();
    QTest::keyClick(w ? w : f.window(), Qt::Key(letter.unicode()), Qt::AltModifier);
    QTRY_VERIFY(!f.control(naam)->isVisible()); // the press comes a moment later, as it shows
}

// A number that a screen only shows, where a child may click it.
struct Getoond {
    const char* rij;
    std::function<Form&()> toon; // the screen, showing the number
    const char* vak;
    int index;
    QString tegel = {}; // the memory tile that lies over the box: the double click opens it first
};

Form& gestart(const char* knop)
{
    Form& f = open(knop, 0);
    start(f, module(knop));
    return f;
}

const std::vector<Getoond>& getoond()
{
    static const std::vector<Getoond> tabel = {
        {"memory: a double click on a tile over its operand", []() -> Form& { return gestart("cmdKwabo7"); }, "txtWaarde1A",
         slotVan(5), "cmdBeeldA5"},
        {"memory: an operand of an open tile",
         []() -> Form& {
             Form& f = gestart("cmdKwabo7");
             click(f, "cmdBeeldB5");
             return f;
         },
         "txtWaarde2B", slotVan(5)},
        {"rows: a value of a row", []() -> Form& { return gestart("cmdKwabo6"); }, "txtWaarde1", 0},
        {"photo: an operand", []() -> Form& { return gestart("cmdKwabo8"); }, "txtWaarde1", -1},
        {"worksheet maker: a number of the sheet",
         []() -> Form& {
             Form& g = open("cmdKwabo11", 0);
             click(g, "cmdMaal");
             click(g, "cmdGenereerA");
             return g;
         },
         "txtWaardeA1", 0},
        {"score board: a score",
         []() -> Form& {
             Form& s = Screens::get<frmScore>();
             s.show();
             if (!QTest::qWaitForWindowActive(s.window()))
                 qFatal("the score board never became active");
             return s;
         },
         "txtT3B", -1},
    };
    return tabel;
}

// An answer box without a button of access key N on its screen ("&Nog eens" hidden).
struct ZonderN {
    const char* rij;
    const char* knop; // the menu button of the module (empty: the start screen)
    bool gestart;     // the series started first
    const char* vak;
    int index;
    const char* getypt;
    const char* ctrlAlt = nullptr; // what Ctrl+Alt+E types there (AltGr on some keyboards)
};

const ZonderN zonderN[] = {
    {"five-number sums a", "cmdKwabo9", true, "txtTotaal", -1, "26"},
    {"word problems a", "cmdKwabo12", true, "txtAntwoord1", -1, "+"},
    {"rows a, the first gap before the start", "cmdKwabo6", false, "txtAntwoord1", 0, "5"},
    {"the start screen's name", "", false, "txtNaam", -1, "Lien", "€"},
};

} // namespace

class TestFocus : public QObject {
    Q_OBJECT
private slots:
    // Every level of the menu's modules: load, start, the help box, a check by click and by
    // access key, "Volgende", the series end, "&Nog eens", and on a timed level the time-up,
    // also while the help box stands open.
    void everyStep_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("niveau");
        for (int m = 0; m < int(modules().size()); ++m)
            for (int i = 0; i < 3; ++i)
                QTest::newRow(modules()[m].namen[i]) << m << i;
    }
    void everyStep()
    {
        QFETCH(int, module);
        QFETCH(int, niveau);
        const Module& m = modules()[module];
        Omgeving o;
        TestEnv& env = o.env;
        Form& f = open(m.knop, niveau);
        const QString naCheck = m.volgende.isEmpty() ? QString("cmdNogEens") : m.volgende;

        QCOMPARE(focus(f), QString(m.laden[niveau]));
        start(f, m);
        QCOMPARE(focus(f), QString(m.invoer[niveau]));
        hulp(f);
        QCOMPARE(focus(f), QString(m.invoer[niveau])); // back where the child was
        m.antwoord(f);
        QCOMPARE(focus(f), QString(m.invoer[niveau])); // an answer clicked leaves it for the check
        QVERIFY(druk(f, "cmdControle"));
        QCOMPARE(focus(f), naCheck);
        if (!m.volgende.isEmpty()) {
            QVERIFY(druk(f, m.volgende));
            QCOMPARE(focus(f), QString(m.invoer[niveau]));
            m.antwoord(f);
            toegangstoets(f, "cmdControle");
            QCOMPARE(focus(f), m.volgende);
            for (int i = 0; i < 60 && druk(f, m.volgende) && !zichtbaarEnAan(f, "cmdNogEens"); ++i) {
                m.antwoord(f);
                QVERIFY(druk(f, "cmdControle"));
            }
        }
        QVERIFY(zichtbaarEnAan(f, "cmdNogEens"));
        QCOMPARE(focus(f), QString("cmdNogEens")); // the series end
        QVERIFY(druk(f, "cmdNogEens"));
        QCOMPARE(focus(f), m.nogEens.isEmpty() ? m.start : m.nogEens);
        if (!m.getimed[niveau])
            return;

        start(f, m);
        QVERIFY(tikTotTijdOp(f, env.boxes()));
        QCOMPARE(focus(f), QString("cmdNogEens"));
        QVERIFY(druk(f, "cmdNogEens"));
        start(f, m);
        env.boxes().whileOpen = [&](const MessageBox& b) {
            if (b.title == "Hulp bij de oefening.")
                QVERIFY(tikTotTijdOp(f, env.boxes()));
        };
        hulp(f);
        QCOMPARE(focus(f), QString("cmdNogEens"));
    }

    // A double click on the start or on "Volgende" while the program is busy. Both presses
    // wait in the queue before the first is handled (the program was stopped while the child
    // clicked), or the second comes while the program is busy for 0.6 s after the first
    // showed "&Juist ?" in the same spot, which it paints only once it is done: the second
    // press, made before "&Juist ?" appeared, presses nothing however late it is handled,
    // also when the child clicked again more than a double-click interval later because
    // nothing seemed to happen. The exercise stands ready, without a box, and the focus is
    // where the child works.
    void doubleClickWhileBusy_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("volgende"); // on "Volgende" after a check, else on the start
        QTest::addColumn<bool>("gestopt");  // both presses made before the first is handled
        QTest::addColumn<int>("tussen");    // ms between the two presses
        for (int m = 0; m < int(modules().size()); ++m) {
            const QString naam = modules()[m].namen[0];
            if (modules()[m].start == "cmdGenereer")
                QTest::newRow(qPrintable(naam + " start")) << m << false << true << 150;
            if (!modules()[m].volgende.isEmpty())
                QTest::newRow(qPrintable(naam + " Volgende")) << m << true << true << 150;
            if (naam == "frmKwabo3") {
                QTest::newRow("frmKwabo3 Volgende, the second press while busy") << m << true << false << 150;
                QTest::newRow("frmKwabo3 Volgende, the second press 0.5 s later, while busy") << m << true << false << 500;
            }
        }
    }
    void doubleClickWhileBusy()
    {
        QFETCH(int, module);
        QFETCH(bool, volgende);
        QFETCH(bool, gestopt);
        QFETCH(int, tussen);
        const Module& m = modules()[module];
        Omgeving o;
        TestEnv& env = o.env;
        Form& f = open(m.knop, 0);
        QString knop = m.start;
        if (volgende) {
            start(f, m);
            m.antwoord(f);
            QVERIFY(druk(f, "cmdControle"));
            knop = m.volgende;
        } else {
            m.kies(f);
        }
        env.boxes().shown.clear();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
        childWaits(1000); // the child looks a second before the double click
        QWidget* w = f.control(knop);
        const qint64 t = InputClock::now();
        QObject::connect(f.cmd(knop), &QAbstractButton::clicked, [&] { // busy after the step, for 0.6 s from the press
            if (!gestopt) {
                passTime(int(t + tussen - InputClock::now()));
                klikInDeRij(w, t + tussen, true);
            }
            passTime(int(t + 600 - InputClock::now()));
        });
        klikInDeRij(w, t, false);
        if (gestopt)
            klikInDeRij(w, t + tussen, true);
        passTime(gestopt ? tussen + 60 : 60);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // what came while the program was busy
        QCOMPARE(getoond(env.boxes()), QStringList());
        QVERIFY(zichtbaarEnAan(f, "cmdControle"));
        QCOMPARE(focus(f), QString(m.invoer[0]));
    }

    // A number that a screen only shows takes no focus, no typing and no selection: a
    // double click on it (or on the memory tile that lies over it, which opens with the
    // first press) and a digit leave the number and the focus as they were.
    void shownNumbersTakeNothing_data()
    {
        QTest::addColumn<int>("rij");
        for (int i = 0; i < int(getoond().size()); ++i)
            QTest::newRow(getoond()[i].rij) << i;
    }
    void shownNumbersTakeNothing()
    {
        QFETCH(int, rij);
        const Getoond& g = getoond()[rij];
        Omgeving o;
        Form& f = g.toon();
        auto* vak = f.ctl<QLineEdit>(g.vak, g.index);
        QVERIFY(vak->isVisible() || !g.tegel.isEmpty());
        const QString getal = vak->text();
        QVERIFY(!getal.isEmpty());
        QWidget* focusVoor = f.window()->focusWidget();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
        childWaits(1000);
        QWidget* onder = g.tegel.isEmpty() ? static_cast<QWidget*>(vak) : f.control(g.tegel);
        const QPoint p = onder->mapFromGlobal(vak->mapToGlobal(vak->rect().center()));
        clickNow(onder, p);
        passTime(100);
        clickNow(onder, p);
        if (!g.tegel.isEmpty())
            QVERIFY(!onder->isVisible() && vak->isVisible()); // the tile opened, its sum shows
        QCOMPARE(f.window()->focusWidget(), focusVoor);
        QCOMPARE(vak->selectedText(), QString());
        QTest::keyClicks(focusVoor ? focusVoor : f.window(), "7");
        QCOMPARE(vak->text(), getal);
    }

    // Alt and a letter never types into a box: where no shown button has that access key
    // (Alt+N with "&Nog eens" hidden), nothing happens, the answer stays as typed and the
    // focus where it was. Ctrl+Alt with a letter still types where typing is allowed.
    void altNeverTypes_data()
    {
        QTest::addColumn<int>("rij");
        for (int i = 0; i < int(std::size(zonderN)); ++i)
            QTest::newRow(zonderN[i].rij) << i;
    }
    void altNeverTypes()
    {
        QFETCH(int, rij);
        const ZonderN& z = zonderN[rij];
        Omgeving o;
        Form* f = &Screens::get<frmStart>();
        if (QString(z.knop).isEmpty()) {
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f->window()));
        } else {
            f = &open(z.knop, 0);
            if (z.gestart)
                start(*f, module(z.knop));
        }
        QVERIFY(!f->findControl("cmdNogEens") || !f->control("cmdNogEens")->isVisible());
        f->setFocusTo(z.vak, z.index);
        QWidget* vak = f->control(z.vak, z.index);
        QTest::keyClicks(vak, z.getypt);
        QCOMPARE(f->text(z.vak, z.index), QString(z.getypt));
        QTest::keyClick(vak, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(f->text(z.vak, z.index), QString(z.getypt));
        QCOMPARE(f->window()->focusWidget(), vak);
        QVERIFY(f->isShown());
        QCOMPARE(getoond(o.env.boxes()), QStringList());
        if (z.ctrlAlt) {
            QTest::sendKeyEvent(QTest::Click, vak, Qt::Key_E, QString::fromUtf8(z.ctrlAlt), Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(f->text(z.vak, z.index), QString(z.getypt) + QString::fromUtf8(z.ctrlAlt));
        }
    }

    // "&Volgende" and "&Verder" share their access key: Alt+V after a check goes on to the
    // next question, and never puts the focus on the leave button.
    void sharedAccessKey()
    {
        TestEnv env;
        Vraagjesmap vraagjes;
        Form& f = openViaMenu<Form>("cmdKwabo12");
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        typeInto(f, "txtAntwoord1", "+");
        QVERIFY(druk(f, "cmdControle"));
        QCOMPARE(focus(f), QString("cmdVolgende"));
        toegangstoets(f, "cmdVolgende");
        QVERIFY(f.isShown());
        QCOMPARE(f.text("lblOpgave"), QString("Vraag 2"));
        QCOMPARE(focus(f), QString("txtAntwoord1"));
    }

    // The worksheet maker: its steps are the sheet made ("Maak 10 oefeningen") and a new one
    // ("Nieuwe reeks"), and the help box between them.
    void worksheetMaker()
    {
        TestEnv env;
        frmStart& begin = Screens::get<frmStart>();
        begin.show();
        click(begin, "cmdVerder");
        click(*begin.eenForm, "cmdKwabo11");
        Form& g = *begin.eenForm;
        QVERIFY(QTest::qWaitForWindowActive(g.window()));
        QCOMPARE(focus(g), QString("txtKlas"));
        QVERIFY(druk(g, "cmdMaal"));
        QCOMPARE(focus(g), QString("cmdGenereerA"));
        QVERIFY(druk(g, "cmdGenereerA"));
        QCOMPARE(focus(g), QString("cmdPrint"));
        hulp(g);
        QCOMPARE(focus(g), QString("cmdPrint"));
        QVERIFY(druk(g, "cmdNogEens"));
        QCOMPARE(focus(g), QString("cmdPlus"));
    }
};

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
