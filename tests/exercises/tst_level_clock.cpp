// The series clock of every timed level, as one table: how the level is opened and
// started, the timer that ticks, its interval and budget, and the time-up: the bar full
// at the last tick of the budget, the box one tick later (the clock stopped, what the
// level clears gone before the box), only "&Nog eens" left, and the module's own look
// after it. Ticks fired by hand after the time-up bring nothing.
#include "geheugenhulp.h"
#include "rijenhulp.h"
#include "vierkeuzehulp.h"
#include "vijfhulp.h"
#include "vraagjeshulp.h"

#include "exercises/missing/frmKwabo5c.h"
#include "exercises/photo/frmKwabo8b.h"
#include "exercises/photo/frmKwabo8c.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "exercises/five_numbers/frmKwabo9c.h"
#include "platform/timer.h"

#include <QProgressBar>
#include <QtTest>
#include <functional>
#include <vector>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The buttons of the shared spot (and "Volgende" where a level has its own).
const QStringList knoppen = plek + QStringList{"cmdVolgende"};

// One timed level: `open` shows it, `reeks` starts a series on it (the clock runs), also
// after "&Nog eens"; `verborgen`: what the time-up hides before its box; `kijk`: the
// module's own look after the time-up; `aftelling`: what its countdown shows when a series
// starts (none: the level shows only the bar).
struct Klokniveau {
    const char* naam;
    std::function<Form&()> open;
    std::function<void(TestEnv&, Form&)> reeks;
    int interval;
    QString timer = "Timer1";
    int limiet = 60;
    QStringList verborgen = {};
    std::function<void(Form&)> kijk = {};
    QString aftelling = {};
};

// Clicks the controls named, in turn: a start that needs no draws.
std::function<void(TestEnv&, Form&)> klik(const QStringList& klikken)
{
    return [klikken](TestEnv&, Form& f) {
        for (const QString& k : klikken)
            click(f, k);
    };
}

Form& gestart(const Klokniveau& n, TestEnv& env)
{
    Form& f = n.open();
    n.reeks(env, f);
    return f;
}

const QStringList vierTijd = tijdgroep; // lblTijd2, lblTijd, lblTijd3, ProgressBar1
const QStringList fotoOefening = {"lblOpdracht", "lblOpdracht2", "txtWaarde1", "txtWaarde2", "lblOperator", "lblVraagteken",
                                  "txtAntwoord"};

const std::vector<Klokniveau>& niveaus()
{
    static const std::vector<Klokniveau> lijst = {
        {.naam = "sheets c",
         .open = []() -> Form& { return toonNieuw<frmKwabo3c>(); },
         .reeks = [](TestEnv& env, Form& c) {
             click(c, "cmdPlus");
             volgendeOptelling(c, env.random(), 30, 12);
         },
         .interval = 500,
         .kijk = [](Form& c) {
             QCOMPARE(c.text("lblOperand1"), QString("30")); // the open exercise stays
             QCOMPARE(c.text("lblScore"), QString());
         }},
        {.naam = "missing c",
         .open = []() -> Form& { return toonNieuw<frmKwabo5c>(); },
         .reeks = [](TestEnv& env, Form& c) {
             click(c, "opt20");
             volgende(c, env.random(), 1, 37, 15);
         },
         .interval = 1000,
         .verborgen = antwoordrij,
         .kijk = [](Form& c) {
             QCOMPARE(bord(c), QString("|?|="));
             QCOMPARE(c.text("lblOperator"), QString());
             QCOMPARE(c.text("lblMaxScore"), QString("20"));
         },
         .aftelling = "60"},
        {.naam = "rows a",
         .open = []() -> Form& { return toonVast<frmKwabo6>(); },
         .reeks = [](TestEnv& env, Form& a) {
             click(a, "cmdPlus");
             scriptRijen(env, {0.5f, 0.5f});
             click(a, "cmdGenereer");
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "rows b",
         .open = []() -> Form& { return toonNieuw<frmKwabo6b>(); },
         .reeks = [](TestEnv& env, Form& b) {
             scriptRijen(env, {0.5f, 0.5f, 0.5f});
             click(b, "cmdGenereer");
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "rows c",
         .open = []() -> Form& { return toonNieuw<frmKwabo6c>(); },
         .reeks = [](TestEnv& env, Form& c) { startC(env, c); },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "memory b",
         .open = []() -> Form& { return toonNieuw<frmKwabo7b>(); },
         .reeks = [](TestEnv& env, Form& b) { speel(b, env.random(), 1, {}); },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "memory c",
         .open = []() -> Form& { return toonNieuw<frmKwabo7c>(); },
         .reeks = [](TestEnv& env, Form& c) { speel(c, env.random(), 3, {}); },
         .interval = 2000,
         .timer = "Timer2",
         .kijk = [](Form& c) { QCOMPARE(c.text("lblTijd"), QString("30")); },
         .aftelling = "90"},
        {.naam = "photo b",
         .open = []() -> Form& { return toonNieuw<frmKwabo8b>(); },
         .reeks = klik({"cmdPlus", "cmdGenereer"}),
         .interval = 1500,
         .verborgen = fotoOefening + vierTijd,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("0")); },
         .aftelling = "60"},
        {.naam = "photo c",
         .open = []() -> Form& { return toonNieuw<frmKwabo8c>(); },
         .reeks = klik({"cmdGenereer"}),
         .interval = 2000,
         .verborgen = fotoOefening + vierTijd,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("0")); },
         .aftelling = "60"},
        {.naam = "five c",
         .open = []() -> Form& { return toonNieuw<frmKwabo9c>(); },
         .reeks = klik({"opt10"}),
         .interval = 500,
         .verborgen = QStringList{"lblTijd2", "lblTijd", "lblTijd3", "ProgressBar1"},
         .kijk = [](Form& c) {
             QVERIFY(c.control("txtTotaal")->isVisible() && c.control("lblCijfer2")->isVisible()); // the exercise stays
             QCOMPARE(zichtbaar(c, {"cmdEinde", "cmdHelp", "cmdMediaPlayer"}), (QStringList{"cmdEinde", "cmdHelp", "cmdMediaPlayer"}));
         },
         .aftelling = "60"},
        {.naam = "four choice b",
         .open = []() -> Form& { return vierkeuze("b"); },
         .reeks = [](TestEnv& env, Form& b) {
             click(b, "cmdPlus");
             volgendeSom(b, env.random(), 1, 2, 50, 3);
         },
         .interval = 500,
         .verborgen = vierTijd,
         .kijk = [](Form& f) { QCOMPARE(zichtbaar(f, antwoordknoppen), antwoordknoppen); },
         .aftelling = "60"},
        {.naam = "four choice c",
         .open = []() -> Form& { return vierkeuze("c"); },
         .reeks = [](TestEnv& env, Form& c) { volgendeSom(c, env.random(), 1, 2, 50, 3); },
         .interval = 500,
         .verborgen = vierTijd,
         .kijk = [](Form& f) { QCOMPARE(zichtbaar(f, antwoordknoppen), antwoordknoppen); },
         .aftelling = "60"},
        {.naam = "word problems b",
         .open = []() -> Form& { return toonNieuw<frmKwabo12b>(); },
         .reeks = klik({}), // the load starts the series, and "&Nog eens" the next
         .interval = 1500,
         .limiet = 120,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("60")); },
         .aftelling = "180"},
        {.naam = "word problems c",
         .open = []() -> Form& { return toonNieuw<frmKwabo12c>(); },
         .reeks = klik({}),
         .interval = 2000,
         .limiet = 120,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("120")); },
         .aftelling = "240"},
    };
    return lijst;
}

void vuur(FormTimer* t, int n)
{
    for (int i = 0; i < n; ++i)
        t->fire();
}

} // namespace

class TestLevelClock : public QObject {
    Q_OBJECT
private slots:
    void timeUp_data()
    {
        QTest::addColumn<int>("rij");
        for (std::size_t i = 0; i < niveaus().size(); ++i)
            QTest::newRow(niveaus()[i].naam) << int(i);
    }
    void timeUp()
    {
        QFETCH(int, rij);
        const Klokniveau& n = niveaus()[rij];
        TestEnv env;
        Werkmap werkmap; // the word problems' question files
        for (const QString level : {"b", "c"})
            werkmap.schrijf(bestand(level), regels(1, 20));
        Form& f = gestart(n, env);
        FormTimer* t = f.timer(n.timer);
        auto* balk = f.ctl<QProgressBar>("ProgressBar1");
        QVERIFY(t->isEnabled());
        QCOMPARE(t->interval(), n.interval);
        QCOMPARE(balk->maximum(), n.limiet);
        QCOMPARE(balk->value(), 0);

        vuur(t, n.limiet);
        QCOMPARE(balk->value(), n.limiet);
        QVERIFY(env.boxes().shown.empty());
        QVERIFY(t->isEnabled());

        QStringList bijHetBericht;
        env.boxes().whileOpen = [&](const MessageBox&) { bijHetBericht = zichtbaar(f, n.verborgen); };
        t->fire();
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(bijHetBericht, QStringList{});
        QVERIFY(!t->isEnabled());
        QStringList bestaand;
        for (const QString& k : knoppen)
            if (f.findControl(k))
                bestaand << k;
        QCOMPARE(zichtbaar(f, bestaand), QStringList{"cmdNogEens"});
        QVERIFY(f.control("cmdNogEens")->isEnabled());
        if (n.kijk)
            n.kijk(f);

        vuur(t, 5);
        QCOMPARE(env.boxes().shown.size(), std::size_t(1));
    }

    // A series starts with its whole budget in view: the countdown shows the level's own
    // limit and the bar is empty before the first tick, at the first start and after
    // "&Nog eens" following a time-up (never the "0" the last series left).
    void newSeriesShowsItsWholeBudget_data() { timeUp_data(); }
    void newSeriesShowsItsWholeBudget()
    {
        QFETCH(int, rij);
        const Klokniveau& n = niveaus()[rij];
        TestEnv env;
        Werkmap werkmap;
        for (const QString level : {"b", "c"})
            werkmap.schrijf(bestand(level), regels(1, 20));
        Form& f = gestart(n, env);
        FormTimer* t = f.timer(n.timer);
        auto* balk = f.ctl<QProgressBar>("ProgressBar1");
        // The clock, the bar, and the countdown as the child sees it.
        const auto budget = [&] {
            QStringList b = {t->isEnabled() ? "on" : "off", QString::number(balk->value())};
            if (!n.aftelling.isEmpty())
                b << f.text("lblTijd") + (f.control("lblTijd")->isVisible() ? "" : " (hidden)");
            return b.join(", ");
        };
        const QString heel = n.aftelling.isEmpty() ? QString("on, 0") : "on, 0, " + n.aftelling;
        QCOMPARE(budget(), heel); // at the first start
        vuur(t, n.limiet + 1);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        click(f, "cmdNogEens");
        n.reeks(env, f);
        QCOMPARE(budget(), heel); // at once after "&Nog eens"
    }
};

QTEST_MAIN(TestLevelClock)
#include "tst_level_clock.moc"
