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

// One timed level: `start` opens it and starts a series (the clock runs); `verborgen`:
// what the time-up hides before its box; `kijk`: the module's own look after the time-up.
struct Klokniveau {
    const char* naam;
    std::function<Form&(TestEnv&)> start;
    int interval;
    QString timer = "Timer1";
    int limiet = 60;
    QStringList verborgen = {};
    std::function<void(Form&)> kijk = {};
};

Form& gestart(Form& f, const QStringList& klikken)
{
    for (const QString& k : klikken)
        click(f, k);
    return f;
}

const QStringList vierTijd = tijdgroep; // lblTijd2, lblTijd, lblTijd3, ProgressBar1
const QStringList fotoOefening = {"lblOpdracht", "lblOpdracht2", "txtWaarde1", "txtWaarde2", "lblOperator", "lblVraagteken",
                                  "txtAntwoord"};

const std::vector<Klokniveau>& niveaus()
{
    static const std::vector<Klokniveau> lijst = {
        {.naam = "sheets c",
         .start = [](TestEnv& env) -> Form& {
             Form& c = gestart(toonNieuw<frmKwabo3c>(), {"cmdPlus"});
             volgendeOptelling(c, env.random(), 30, 12);
             return c;
         },
         .interval = 500,
         .kijk = [](Form& c) {
             QCOMPARE(c.text("lblOperand1"), QString("30")); // the open exercise stays
             QCOMPARE(c.text("lblScore"), QString());
         }},
        {.naam = "missing c",
         .start = [](TestEnv& env) -> Form& {
             Form& c = gestart(toonNieuw<frmKwabo5c>(), {"opt20"});
             volgende(c, env.random(), 1, 37, 15);
             return c;
         },
         .interval = 1000,
         .verborgen = antwoordrij,
         .kijk = [](Form& c) {
             QCOMPARE(bord(c), QString("|?|="));
             QCOMPARE(c.text("lblOperator"), QString());
             QCOMPARE(c.text("lblMaxScore"), QString("20"));
         }},
        {.naam = "rows a",
         .start = [](TestEnv& env) -> Form& {
             Form& a = gestart(toonVast<frmKwabo6>(), {"cmdPlus"});
             scriptRijen(env, {0.5f, 0.5f});
             return gestart(a, {"cmdGenereer"});
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "rows b",
         .start = [](TestEnv& env) -> Form& {
             scriptRijen(env, {0.5f, 0.5f, 0.5f});
             return gestart(toonNieuw<frmKwabo6b>(), {"cmdGenereer"});
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "rows c",
         .start = [](TestEnv& env) -> Form& {
             Form& c = toonNieuw<frmKwabo6c>();
             startC(env, c);
             return c;
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "memory b",
         .start = [](TestEnv& env) -> Form& {
             Form& b = toonNieuw<frmKwabo7b>();
             speel(b, env.random(), 1, {});
             return b;
         },
         .interval = 1000,
         .timer = "Timer2"},
        {.naam = "memory c",
         .start = [](TestEnv& env) -> Form& {
             Form& c = toonNieuw<frmKwabo7c>();
             speel(c, env.random(), 3, {});
             return c;
         },
         .interval = 2000,
         .timer = "Timer2",
         .kijk = [](Form& c) { QCOMPARE(c.text("lblTijd"), QString("30")); }},
        {.naam = "photo b",
         .start = [](TestEnv&) -> Form& { return gestart(toonNieuw<frmKwabo8b>(), {"cmdPlus", "cmdGenereer"}); },
         .interval = 1500,
         .verborgen = fotoOefening + vierTijd,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("0")); }},
        {.naam = "photo c",
         .start = [](TestEnv&) -> Form& { return gestart(toonNieuw<frmKwabo8c>(), {"cmdGenereer"}); },
         .interval = 2000,
         .verborgen = fotoOefening + vierTijd,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("0")); }},
        {.naam = "five c",
         .start = [](TestEnv&) -> Form& { return gestart(toonNieuw<frmKwabo9c>(), {"opt10"}); },
         .interval = 500,
         .verborgen = QStringList{"lblTijd2", "lblTijd", "lblTijd3", "ProgressBar1"},
         .kijk = [](Form& c) {
             QVERIFY(c.control("txtTotaal")->isVisible() && c.control("lblCijfer2")->isVisible()); // the exercise stays
             QCOMPARE(zichtbaar(c, {"cmdEinde", "cmdHelp", "cmdMediaPlayer"}), (QStringList{"cmdEinde", "cmdHelp", "cmdMediaPlayer"}));
         }},
        {.naam = "four choice b",
         .start = [](TestEnv& env) -> Form& {
             Form& b = gestart(vierkeuze("b"), {"cmdPlus"});
             volgendeSom(b, env.random(), 1, 2, 50, 3);
             return b;
         },
         .interval = 500,
         .verborgen = vierTijd,
         .kijk = [](Form& f) { QCOMPARE(zichtbaar(f, antwoordknoppen), antwoordknoppen); }},
        {.naam = "four choice c",
         .start = [](TestEnv& env) -> Form& {
             Form& c = vierkeuze("c");
             volgendeSom(c, env.random(), 1, 2, 50, 3);
             return c;
         },
         .interval = 500,
         .verborgen = vierTijd,
         .kijk = [](Form& f) { QCOMPARE(zichtbaar(f, antwoordknoppen), antwoordknoppen); }},
        {.naam = "word problems b",
         .start = [](TestEnv&) -> Form& { return toonNieuw<frmKwabo12b>(); },
         .interval = 1500,
         .limiet = 120,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("60")); }},
        {.naam = "word problems c",
         .start = [](TestEnv&) -> Form& { return toonNieuw<frmKwabo12c>(); },
         .interval = 2000,
         .limiet = 120,
         .kijk = [](Form& f) { QCOMPARE(f.text("lblTijd"), QString("120")); }},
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
        Form& f = n.start(env);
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
};

QTEST_MAIN(TestLevelClock)
#include "tst_level_clock.moc"
