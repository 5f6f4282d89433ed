// The shared parts a level composes: the series clock with its two count rules, its stop
// request and its time-up, a screen timer of its own beside it, melding, the leave step,
// the check by exact text, the step after a judged check, and the addition's repair
// chosen per level.
#include "oefenhulp.h"

#include "exercises/common/niveaubasis.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/vertrek.h"
#include "exercises/five_numbers/frmKwabo9.h"
#include "exercises/four_choice/frmKwabo10.h"
#include "exercises/hundred_square/frmKwabo1.h"
#include "exercises/memory/bord.h"
#include "exercises/photo/frmKwabo8.h"
#include "exercises/rows/frmKwabo6.h"
#include "exercises/sheets/frmKwabo3.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/muziek.h"

#include <QProgressBar>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// A small timed screen: its own timer Timer1 ticks from load to unload, the series clock
// runs on Timer2 with a limit of 5 ticks and a label of the time left (10 - teller).
// "Starten !" starts the clock; "&Juist ?" shows a box and notes whether it went on.
class Klokscherm : public Niveaubasis {
public:
    explicit Klokscherm(Klokregels regels) { klok().stel(std::move(regels)); }

    Reeksklok& reeksklok() { return klok(); }
    int schermtikken = 0;
    QString naBox; // "verder" when the handler went on after its box, "gestopt" when not

protected:
    const Niveau& niveau() const override
    {
        static const Niveau n = {.titel = "PROEF", .volgende = nieuw<frmMenu>, .vertrek = "&Sluiten"};
        return n;
    }
    DesignTable design() const override
    {
        return {
            Ctl::timer("Timer1", 3000),
            Ctl::timer("Timer2", 0),
            Ctl::progressBar("ProgressBar1").at(8160, 3240, 3615, 375).range(0, 100, 0),
            Ctl::hiddenText("txtTimer"),
            Ctl::label("lblTijd", "10").at(8160, 2160, 615, 495),
            Ctl::button("cmdGenereer", "Starten !").at(9120, 5520, 1695, 615),
            Ctl::button("cmdControle", "&Juist ?").at(9120, 4800, 1695, 615),
            Ctl::button("cmdNogEens", "&Nog eens").at(9120, 6240, 1695, 615).hidden().disabled(),
            Ctl::button("cmdHelp", "&UITLEG").at(1800, 7440, 1335, 615),
            Ctl::button("cmdEinde", "&Sluiten").at(3240, 7440, 1455, 615),
            muziekKnop(),
        };
    }
    void wire() override
    {
        Niveaubasis::wire();
        klok().koppel();
        koppelSchermtimer("Timer1", [this] { ++schermtikken; });
        onClick("cmdGenereer", [this] {
            klok().wisStopverzoek();
            klok().start();
        });
        onClick("cmdControle", [this] { naBox = melding("Even kijken.") ? "verder" : "gestopt"; });
    }
};

Klokregels proefregels(Tellerregel teller = Tellerregel::Doorlopend)
{
    return {.timer = "Timer2", .limiet = 5, .interval = vastInterval(750), .teller = teller, .resterend = "lblTijd", .basis = 10};
}

Klokscherm& toonKlokscherm(Klokregels regels = proefregels())
{
    auto* f = new Klokscherm(std::move(regels));
    f->setCreatedAnew(true);
    f->show();
    return *f;
}

void klokTik(Klokscherm& f, int n = 1)
{
    for (int i = 0; i < n; ++i)
        f.timer("Timer2")->fire();
}

int balk(Form& f) { return f.ctl<QProgressBar>("ProgressBar1")->value(); }

// A sheet level that compares the answer as exact text.
class TekstBlad : public frmKwabo3b {
protected:
    const Oefenopzet& opzet() const override
    {
        static const Oefenopzet o = [this] {
            Oefenopzet o = frmKwabo3b::opzet();
            o.cyclus.antwoordvorm = Antwoordvorm::Tekst;
            return o;
        }();
        return o;
    }
};

// A sheet level with "2e poging" that notes every step after a judged check.
class OordeelBlad : public frmKwabo3 {
public:
    QStringList oordelen; // "goed" or "fout", one per judged check
protected:
    void naOordeel(bool goed) override { oordelen << (goed ? "goed" : "fout"); }
};

// A sheet level whose addition repairs from the first a.
class EersteABlad : public frmKwabo3b {
protected:
    const Oefenopzet& opzet() const override
    {
        static const Oefenopzet o = [this] {
            Oefenopzet o = frmKwabo3b::opzet();
            o.cyclus.optelherstel = Herstel::VanEersteA;
            return o;
        }();
        return o;
    }
};

// A level with a slip of the program: a control whose name the code misspells (here: the
// design names it otherwise).
template <class Level> class Verschreven : public Level {
public:
    explicit Verschreven(const QString& naam)
    {
        for (ControlDef& c : ontwerp_)
            if (c.name == naam)
                c.name += QStringLiteral("x");
        this->setCreatedAnew(true);
    }

protected:
    DesignTable design() const override { return ontwerp_; }

private:
    DesignTable ontwerp_ = Level::design();
};

// A sheet level whose maximum leaves the addition no room (M 4 with lower bound 2).
class KrapBlad : public frmKwabo3b {
public:
    KrapBlad() { setCreatedAnew(true); }

protected:
    void trekOpgave() override { maakOpgave(4, 2); }
};

// A photo level whose slider leaves its addition no room (M 4).
class KrappeFoto : public frmKwabo8 {
public:
    KrappeFoto() { setCreatedAnew(true); }

protected:
    void voorKeuzetest() override
    {
        frmKwabo8::voorKeuzetest();
        setText("txtMaximum", "4");
    }
};

// A level whose parameters lack something: `weg` takes it out of a copy of the level's own.
template <class Level> class Zonder : public Level {
public:
    explicit Zonder(const std::function<void(Niveau&)>& weg) : niveau_(Level::niveau())
    {
        weg(niveau_);
        this->setCreatedAnew(true);
    }

protected:
    const Niveau& niveau() const override { return niveau_; }

private:
    Niveau niveau_;
};

// A sheet level without count options (the one-exercise cycle reads them from its opzet()).
class BladZonderTelkeuzes : public frmKwabo3b {
public:
    BladZonderTelkeuzes() { setCreatedAnew(true); }

protected:
    const Oefenopzet& opzet() const override
    {
        static const Oefenopzet o = [this] {
            Oefenopzet o = frmKwabo3b::opzet();
            o.niveau.aantallen = Telkeuzes(); // no list at all, not one emptied
            return o;
        }();
        return o;
    }
};

} // namespace

class TestMachinery : public QObject {
    Q_OBJECT
private slots:
    // The count runs on over the exercises of a series, or starts from 0 at every start.
    // Either way the time-up comes at the tick after the bar is full.
    void countRules_data()
    {
        QTest::addColumn<Tellerregel>("regel");
        QTest::addColumn<int>("tellerNaStart");
        QTest::addColumn<int>("tikkenTotTijdOp");
        QTest::newRow("kept through the series") << Tellerregel::Doorlopend << 4 << 2;
        QTest::newRow("0 at every start") << Tellerregel::NulBijStart << 0 << 6;
    }
    void countRules()
    {
        QFETCH(Tellerregel, regel);
        QFETCH(int, tellerNaStart);
        QFETCH(int, tikkenTotTijdOp);
        TestEnv env;
        Klokscherm& f = toonKlokscherm(proefregels(regel));
        QCOMPARE(f.timer("Timer2")->interval(), 0); // silent until the first start
        click(f, "cmdGenereer");
        QCOMPARE(f.timer("Timer2")->interval(), 750);
        QCOMPARE(f.ctl<QProgressBar>("ProgressBar1")->maximum(), 5);
        klokTik(f, 4);
        QCOMPARE(balk(f), 4);
        QCOMPARE(f.text("lblTijd"), QString("6"));
        click(f, "cmdGenereer"); // the next exercise, or a new series
        QCOMPARE(f.reeksklok().teller, tellerNaStart);
        QCOMPARE(balk(f), 0);
        klokTik(f);
        QCOMPARE(balk(f), tellerNaStart + 1);
        QCOMPARE(f.text("lblTijd"), QString::number(10 - tellerNaStart - 1));
        int tikken = 1;
        while (env.boxes().shown.empty() && tikken < 100) {
            klokTik(f);
            ++tikken;
        }
        QCOMPARE(tikken, tikkenTotTijdOp);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QCOMPARE(balk(f), 5);
        QVERIFY(!f.reeksklok().loopt());
        QCOMPARE(f.reeksklok().teller, 0);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
        QVERIFY(f.control("cmdNogEens")->isEnabled());
        klokTik(f, 3); // the clock is off: nothing more
        QCOMPARE(env.boxes().shown.size(), size_t(1));
    }

    // A stop request is honoured by the next tick; a start that comes before that tick
    // honours it first, so the new series counts from 0. A clock without a stop box stops
    // at once.
    void stopRequest()
    {
        TestEnv env;
        Klokscherm& f = toonKlokscherm();
        click(f, "cmdGenereer");
        klokTik(f, 3);
        f.reeksklok().vraagStop();
        QCOMPARE(f.text("txtTimer"), QString("1"));
        QVERIFY(f.reeksklok().loopt());
        klokTik(f);
        QVERIFY(!f.reeksklok().loopt());
        QCOMPARE(f.reeksklok().teller, 0);
        QCOMPARE(balk(f), 3); // bar and label keep what they show
        QCOMPARE(f.text("lblTijd"), QString("7"));

        click(f, "cmdGenereer");
        klokTik(f, 3);
        f.reeksklok().vraagStop();
        click(f, "cmdGenereer"); // before any tick saw the request
        QCOMPARE(f.text("txtTimer"), QString());
        QVERIFY(f.reeksklok().loopt());
        klokTik(f);
        QCOMPARE(f.reeksklok().teller, 1);
        klokTik(f, 5);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp}); // the full budget of 5, then the time-up

        Klokregels zonderVerzoek = proefregels();
        zonderVerzoek.stopverzoek = {};
        Klokscherm& g = toonKlokscherm(zonderVerzoek);
        click(g, "cmdGenereer");
        klokTik(g, 2);
        g.reeksklok().vraagStop();
        QVERIFY(!g.reeksklok().loopt());
        QCOMPARE(g.reeksklok().teller, 0);
        QCOMPARE(g.text("txtTimer"), QString()); // the box is not the clock's here
    }

    // A handler goes on after its box only when the series did not time out meanwhile.
    void timeUpWhileABoxIsOpen()
    {
        TestEnv env;
        Klokscherm& f = toonKlokscherm();
        click(f, "cmdGenereer");
        klokTik(f, 4);
        click(f, "cmdControle");
        QCOMPARE(f.naBox, QString("verder"));
        klokTik(f); // the bar is full
        env.boxes().whileOpen = [&](const MessageBox& box) {
            if (box.text == "Even kijken.")
                klokTik(f);
        };
        click(f, "cmdControle");
        QCOMPARE(f.naBox, QString("gestopt"));
        QCOMPARE(getoond(env.boxes()), (QStringList{"|Even kijken.", "|Even kijken.", tijdOp}));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdNogEens"});
    }

    // The screen's own timer ticks from load to unload whatever the clock on Timer2 does;
    // a new load brings both back as designed.
    void secondTimerBesideTheClock()
    {
        TestEnv env;
        Klokscherm& f = toonKlokscherm();
        f.timer("Timer1")->fire();
        QCOMPARE(f.schermtikken, 1);
        click(f, "cmdGenereer");
        klokTik(f, 6); // up to the time-up
        QCOMPARE(f.schermtikken, 1);
        QCOMPARE(f.reeksklok().tijdOps(), 1);
        QVERIFY(f.timer("Timer1")->isEnabled());
        f.timer("Timer1")->fire();
        QCOMPARE(f.schermtikken, 2);
        QPointer<FormTimer> eigen = f.timer("Timer1");
        f.unload();
        QVERIFY(!eigen || !eigen->isEnabled());
        f.show();
        QCOMPARE(f.timer("Timer1")->interval(), 3000);
        QVERIFY(f.timer("Timer1")->isEnabled());
        QCOMPARE(f.timer("Timer2")->interval(), 0);
        f.timer("Timer1")->fire();
        klokTik(f); // the clock is connected again, and idle
        QCOMPARE(f.schermtikken, 3);
        QCOMPARE(f.reeksklok().teller, 0);
    }

    // The leave step of a screen without a score: nothing on the board, the next screen
    // shown with the focus where asked, this one unloaded.
    void leaveStepWithoutScore()
    {
        TestEnv env;
        Klokscherm& f = toonKlokscherm();
        frmScore& board = Screens::get<frmScore>();
        board.load();
        QPointer<Form> menu = anew<frmMenu>();
        verlaat(f, 0, *menu, "cmdKwabo3");
        QCOMPARE(Screens::get<frmStart>().eenForm.data(), menu.data());
        QVERIFY(menu->isShown());
        QCOMPARE(menu->window()->focusWidget(), menu->control("cmdKwabo3"));
        for (int n = 1; n <= 33; ++n)
            QCOMPARE(board.text(QString("txt%1").arg(n)), QString("0"));
    }

    // The answer compared as a number (read strictly, keys filtered) or as exact text.
    void answerForms_data()
    {
        QTest::addColumn<bool>("alsTekst");
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QStringList>("dozen");
        QTest::newRow("number: 7") << false << "7" << "1" << QStringList{};
        QTest::newRow("number: 07 is 7") << false << "07" << "1" << QStringList{};
        QTest::newRow("number: empty refused") << false << "" << "" << QStringList{geenOplossing};
        QTest::newRow("number: a letter refused") << false << "7a" << "1" << QStringList{enkelCijfers};
        QTest::newRow("text: 7") << true << "7" << "1" << QStringList{};
        QTest::newRow("text: 07 is not 7") << true << "07" << "0" << QStringList{helaas(7)};
        QTest::newRow("text: empty is wrong") << true << "" << "0" << QStringList{helaas(7)};
        QTest::newRow("text: any key, no filter") << true << "7a" << "0" << QStringList{helaas(7)};
        QTest::newRow("text: a blank counts") << true << " 7" << "0" << QStringList{helaas(7)};
    }
    void answerForms()
    {
        QFETCH(bool, alsTekst);
        QFETCH(QString, getikt);
        QFETCH(QString, score);
        QFETCH(QStringList, dozen);
        TestEnv env;
        Form& f = alsTekst ? static_cast<Form&>(toonNieuw<TekstBlad>()) : toonNieuw<frmKwabo3b>();
        click(f, "cmdPlus");
        volgendeOptelling(f, env.random(), 3, 4);
        antwoord(f, getikt);
        QCOMPARE(getoond(env.boxes()), dozen);
        QCOMPARE(f.text("lblScore"), score);
    }

    // The step after the check runs once per judged answer, told whether it was right;
    // a refused check is no judgement.
    void stepAfterJudgedChecks_data()
    {
        QTest::addColumn<bool>("poging");
        QTest::addColumn<QStringList>("antwoorden");
        QTest::addColumn<QStringList>("oordelen");
        QTest::newRow("right") << false << QStringList{"7"} << QStringList{"goed"};
        QTest::newRow("decided wrong") << false << QStringList{"8"} << QStringList{"fout"};
        QTest::newRow("refused, then right") << false << QStringList{"", "101", "7"} << QStringList{"goed"};
        QTest::newRow("2e poging: wrong, right") << true << QStringList{"8", "7"} << QStringList{"fout", "goed"};
        QTest::newRow("2e poging: wrong twice") << true << QStringList{"8", "9"} << QStringList{"fout", "fout"};
        QTest::newRow("2e poging: refused, then used up") << true << QStringList{"", "9"} << QStringList{"fout"};
    }
    void stepAfterJudgedChecks()
    {
        QFETCH(bool, poging);
        QFETCH(QStringList, antwoorden);
        QFETCH(QStringList, oordelen);
        TestEnv env;
        OordeelBlad& f = toonNieuw<OordeelBlad>();
        if (poging)
            click(f, "chkPoging");
        click(f, "cmdPlus");
        volgendeOptelling(f, env.random(), 3, 4);
        for (const QString& a : antwoorden)
            antwoord(f, a);
        QCOMPARE(f.oordelen, oordelen);
    }

    // The program as shipped writes a program fault to its log and goes on: the level
    // stays usable after a slip, wherever the slip is met (each case runs in a child
    // process with a fault handler that only logs, as a release build does).
    void faultsOnlyLoggedLetTheLevelGoOn()
    {
        const struct {
            const char* slip;
            std::function<QString(TestEnv&)> speel; // what the level shows afterwards
            const char* gelogd;
            const char* uitkomst;
        } gevallen[] = {
            {"a misspelt picture, met at the load", [](TestEnv&) {
                 auto* f = new Verschreven<frmKwabo6>("img1");
                 f->show();
                 return QString("shown %1").arg(f->isShown());
             },
             "img1: the screen has no such control", "shown 1"},
            {"a misspelt button, met at the end of a series", [](TestEnv& env) {
                 auto* f = new Verschreven<frmKwabo3b>("cmdNogEens");
                 f->show();
                 click(*f, "cmdPlus");
                 for (int i = 0; i < 10; ++i) {
                     volgendeOptelling(*f, env.random(), 3, 4);
                     antwoord(*f, "7");
                 }
                 click(*f, "cmdGenereer");
                 return QString("score %1, %2 boxes").arg(f->text("lblScore")).arg(env.boxes().shown.size());
             },
             "cmdNogEens: the screen has no such control", "score 10, 1 boxes"},
            {"an addition without room", [](TestEnv& env) {
                 auto* f = new KrapBlad;
                 f->show();
                 click(*f, "cmdPlus");
                 click(*f, "cmdGenereer");
                 antwoord(*f, "7");
                 return QString("%1 boxes").arg(env.boxes().shown.size());
             },
             "the maximum must be above twice the lower bound (M 4, lo 2)", "1 boxes"},
            {"a photo without room for its addition, met at its draw", [](TestEnv&) {
                 auto* f = new KrappeFoto;
                 f->show();
                 click(*f, "cmdPlus");
                 click(*f, "cmdGenereer");
                 return QString("exercise '%1%2%3', answer box %4")
                     .arg(f->text("txtWaarde1"), f->text("lblOperator"), f->text("txtWaarde2"))
                     .arg(f->control("txtAntwoord")->isVisible());
             },
             "the maximum must be above twice the lower bound (M 4, lo 2)", "exercise '', answer box 1"},
            {"an answer button missing, met when a choice is coloured", [](TestEnv&) {
                 auto* f = new Verschreven<frmKwabo10>("cmdAntwoord2");
                 f->show();
                 click(*f, "cmdPlus");
                 click(*f, "cmdGenereer");
                 click(*f, "cmdAntwoord1");
                 return QString("chosen %1").arg(f->text("txtResultaat") == f->text("cmdAntwoord1"));
             },
             "cmdAntwoord2: the screen has no such control", "chosen 1"},
            {"a level without a next screen, met when it is left", [](TestEnv&) {
                 auto* f = new Zonder<frmKwabo3b>([](Niveau& n) { n.volgende = {}; });
                 f->show();
                 click(*f, "cmdEinde");
                 click(*f, "cmdPlus");
                 click(*f, "cmdGenereer");
                 return QString("shown %1, exercise %2").arg(f->isShown()).arg(!f->text("lblOperand1").isEmpty());
             },
             "frmKwabo3b: the level has no next screen", "shown 1, exercise 1"},
            {"a sheet level without count options, met at the load", [](TestEnv& env) {
                 auto* f = new BladZonderTelkeuzes;
                 f->show();
                 click(*f, "cmdPlus");
                 click(*f, "cmdGenereer"); // a series of no length: over at once
                 return QString("shown %1, %2 boxes").arg(f->isShown()).arg(env.boxes().shown.size());
             },
             "frmKwabo3b: the level has no count options", "shown 1, 1 boxes"},
            {"a hundred square without count options, met at the load", [](TestEnv&) {
                 auto* f = new Zonder<frmKwabo1>([](Niveau& n) { n.aantallen = Telkeuzes(); });
                 f->show();
                 return QString("shown %1").arg(f->isShown());
             },
             "frmKwabo1: the level has no count options", "shown 1"},
            {"five-number sums without count options, met at \"&Nog eens\"", [](TestEnv&) {
                 auto* f = new Zonder<frmKwabo9>([](Niveau& n) { n.aantallen = Telkeuzes(); });
                 f->show();
                 f->setVisible("cmdNogEens", true);
                 click(*f, "cmdNogEens");
                 return QString("shown %1").arg(f->isShown());
             },
             "frmKwabo9: the level has no count options", "shown 1"},
            {"a pair outside the memory board", [](TestEnv&) { return QString("slots %1 %2").arg(slotVan(0)).arg(slotVan(16)); },
             "slotVan: pair 16 is not on the board", "slots -1 -1"},
        };
        QStringList fouten; // every case is tried, also after one that failed
        for (const auto& g : gevallen) {
            TestEnv env;
            QString output;
            const bool verder = goesOn(
                [&] {
                    setFaultHandler([](const QString& what) { std::fprintf(stderr, "logged: %s\n", qPrintable(what)); });
                    const QString uitkomst = g.speel(env);
                    std::fprintf(stderr, "then: %s\n", qPrintable(uitkomst));
                },
                &output);
            if (!verder || !output.contains(QString("logged: ")) || !output.contains(g.gelogd)
                || !output.contains(QString("then: ") + g.uitkomst + "\n"))
                fouten << QString("%1 (%2): %3").arg(g.slip, verder ? "went on" : "stopped", output.left(300));
        }
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("\n")));
    }

    // The r values 0, 0.99 give 2 + 98, which reaches 100; the repair draws 0.99, 0.5
    // (97 + 26, too big again), then 0.5, 0.5: from the first a, 50 + 26; from the a
    // just drawn, 2 + 26.
    void additionRepairPerLevel()
    {
        TestEnv env;
        Form* bladen[2] = {&toonNieuw<EersteABlad>(), &toonNieuw<frmKwabo3b>()};
        const QString sommen[2] = {"50+26", "2+26"};
        for (int i = 0; i < 2; ++i) {
            click(*bladen[i], "cmdPlus");
            env.random().script = {0.0f, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f};
            click(*bladen[i], "cmdGenereer");
            QCOMPARE(bladen[i]->text("lblOperand1") + "+" + bladen[i]->text("lblOperand2"), sommen[i]);
            QVERIFY(env.random().script.empty());
        }
    }
};

QTEST_MAIN(TestMachinery)
#include "tst_machinery.moc"
