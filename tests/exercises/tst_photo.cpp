// "ONTDEK DE FOTO": the photo under its tiles, the fixed series of 24 with its bonus
// points, the answer read strictly and compared as typed, the maximum slider of level a,
// the clock of levels b and c, and level c's drawn operation.
#include "oefenhulp.h"

#include "exercises/photo/frmKwabo8.h"
#include "exercises/photo/frmKwabo8b.h"
#include "exercises/photo/frmKwabo8c.h"
#include "frame/frmScore.h"
#include "platform/pictures.h"
#include "platform/slider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

Fotoniveau& toon(const QString& level) { return toonNiveau<Fotoniveau, frmKwabo8, frmKwabo8b, frmKwabo8c>(level); }

const QString geenBewerking = "Oeps ! Een foutje !|Je moet eerst een bewerking kiezen.";
const QStringList oefening = {"lblOpdracht", "lblOpdracht2", "txtWaarde1", "txtWaarde2", "lblOperator", "lblVraagteken",
                              "txtAntwoord"};
const QStringList tijdgroep = {"lblTijd", "lblTijd2", "lblTijd3", "ProgressBar1"};

// The exercise shown, as "a op b".
QString opgave(Form& f) { return f.text("txtWaarde1") + " " + f.text("lblOperator") + " " + f.text("txtWaarde2"); }

// Types an answer and checks it.
void beantwoord(Form& f, const QString& tekst)
{
    f.setText("txtAntwoord", {});
    typeInto(f, "txtAntwoord", tekst);
    click(f, "cmdControle");
}

// One exercise, answered right ('j') or wrong ('f', with "0", never a result).
void speel(Form& f, QChar hoe)
{
    click(f, "cmdGenereer");
    beantwoord(f, hoe == 'j' ? f.text("txtResultaat") : QString("0"));
}

// The numbers of the tiles that no longer cover the photo.
QList<int> open(Form& f)
{
    QList<int> n;
    for (int t = 1; t <= 24; ++t)
        if (!f.control(QString("lbl%1").arg(t))->isVisible())
            n << t;
    return n;
}

Slider* maximumSchuif(Form& f) { return f.ctl<Slider>("HScroll2"); }

} // namespace

class TestPhoto : public QObject {
    Q_OBJECT
private slots:
    // Every load draws one of the level's three photos with one value.
    void photoDrawnAtLoad_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("foto");
        QTest::newRow("a") << "a" << 0.5f << "roadster2.jpg";
        QTest::newRow("b") << "b" << 0.0f << "dier1.jpg";
        QTest::newRow("c") << "c" << 0.99f << "landschap3.jpg";
    }
    void photoDrawnAtLoad()
    {
        QFETCH(QString, level);
        QFETCH(float, r);
        QFETCH(QString, foto);
        TestEnv env;
        env.random().script = {r};
        Fotoniveau& f = toon(level);
        QCOMPARE(env.random().draws, 1);
        QCOMPARE(f.text("txtBeeld"), foto.mid(foto.size() - 5, 1));
        QCOMPARE(f.lbl("imgBeeld")->pixmap().toImage(), loadPicture(foto).toImage());
        QCOMPARE(open(f), QList<int>{});
        QCOMPARE(f.text("cmdGenereer"), QString("Starten"));
        QCOMPARE(f.text("lblMaxScore"), QString("20"));
        QCOMPARE(f.maxAantalOefeningen, 24);
    }

    // The slider sets the maximum; what the child types into the box is replaced at the start.
    void sliderGivesTheMaximum()
    {
        TestEnv env;
        Fotoniveau& a = toon("a");
        QCOMPARE(maximumSchuif(a)->value(), 100); // from its design value 60
        QCOMPARE(a.text("txtMaximum"), QString("100"));
        QCOMPARE(zichtbaar(a, {"HScroll2", "lblMaximum", "txtMaximum"}), QStringList{});

        click(a, "cmdMin");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdMin"});
        QVERIFY(!a.control("cmdMin")->isEnabled());
        QCOMPARE(a.text("lblOperator"), QString());
        QCOMPARE(zichtbaar(a, {"HScroll2", "lblMaximum", "txtMaximum"}), (QStringList{"HScroll2", "lblMaximum", "txtMaximum"}));
        maximumSchuif(a)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(a.text("txtMaximum"), QString("90"));
        maximumSchuif(a)->setValue(84); // the thumb dragged
        QCOMPARE(a.text("txtMaximum"), QString("84"));
        a.setText("txtMaximum", "30");

        env.random().script = {0.0f, 0.0f, 0.5f}; // 10 - 10, drawn again from M
        click(a, "cmdGenereer");
        QCOMPARE(a.text("txtMaximum"), QString("84"));
        QCOMPARE(opgave(a), QString("84 - 47"));
        QCOMPARE(zichtbaar(a, {"HScroll2", "lblMaximum", "txtMaximum"}), (QStringList{"lblMaximum", "txtMaximum"}));
        QCOMPARE(zichtbaar(a, oefening), oefening);
        QCOMPARE(a.window()->focusWidget(), a.control("txtAntwoord"));
    }

    // One point for a right answer, two on exercises 3, 6, .. 18; tile n goes with a right
    // answer to exercise n. The maximum stays "20".
    void scoresAndTiles_data()
    {
        QTest::addColumn<QString>("antwoorden");
        QTest::addColumn<QStringList>("scores"); // after every check; the last one at least
        QTest::addColumn<QList<int>>("open");
        QList<int> alle;
        for (int t = 1; t <= 24; ++t)
            alle << t;
        QTest::newRow("wrong, right, right") << "fjj" << QStringList{"0", "1", "3"} << QList<int>{2, 3};
        QTest::newRow("right on exactly 3 .. 18") << "ffjffjffjffjffjffjffffff" << QStringList{"12"}
                                                  << QList<int>{3, 6, 9, 12, 15, 18};
        QTest::newRow("21 and 24 earn one") << "ffffffffffffffffffffjffj" << QStringList{"2"} << QList<int>{21, 24};
        QTest::newRow("all 24 right") << QString(24, 'j') << QStringList{"30"} << alle;
        QTest::newRow("all 24 wrong") << QString(24, 'f') << QStringList{"0"} << QList<int>{};
    }
    void scoresAndTiles()
    {
        QFETCH(QString, antwoorden);
        QFETCH(QStringList, scores);
        QFETCH(QList<int>, open);
        TestEnv env;
        Fotoniveau& a = toon("a");
        click(a, "cmdPlus");
        QStringList gezien;
        for (int n = 1; n <= antwoorden.size(); ++n) {
            speel(a, antwoorden[n - 1]);
            gezien << a.text("lblScore");
            QCOMPARE(a.text("txtAantal"), QString::number(n));
            QCOMPARE(zichtbaar(a, oefening), QStringList{});
            QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
            QCOMPARE(gezicht(a), antwoorden[n - 1] == 'j' ? QString("goed") : QString("fout"));
        }
        QCOMPARE(gezien.mid(gezien.size() - scores.size()), scores);
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        QCOMPARE(::open(a), open);
        click(a, "cmdEinde"); // the points and "20" go to the board, even 30 "op" 20
        frmScore& bord = Screens::get<frmScore>();
        QCOMPARE(bord.text("txt22") + " op " + bord.text("txt22b"), scores.last() + " op 20");
    }

    // The answer is read strictly: empty, non-digits and numbers above 100 are refused and
    // nothing is counted; a number is then compared as typed, so a leading zero is wrong.
    void answersReadStrictlyComparedAsText_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<bool>("geplakt");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("beoordeeld");
        QTest::newRow("empty") << "" << false << geenOplossing << false;
        QTest::newRow("101") << "101" << false << teGroot << false;
        QTest::newRow("25 nines") << QString(25, '9') << false << teGroot << false;
        QTest::newRow("pasted 7a") << "7a" << true << enkelCijfers << false;
        QTest::newRow("0100 for 100") << "0100" << false << helaas(100) << true;
        QTest::newRow("100 itself") << "100" << false << QString() << true;
    }
    void answersReadStrictlyComparedAsText()
    {
        QFETCH(QString, invoer);
        QFETCH(bool, geplakt);
        QFETCH(QString, box);
        QFETCH(bool, beoordeeld);
        TestEnv env;
        Fotoniveau& a = toon("b");
        click(a, "cmdMaal");
        env.random().script = {0.999f, 0.5f}; // 50 x 2
        click(a, "cmdGenereer");
        QCOMPARE(a.text("txtResultaat"), QString("100"));
        env.boxes().shown.clear();
        if (geplakt) {
            QGuiApplication::clipboard()->setText(invoer);
            a.txt("txtAntwoord")->paste();
            QCOMPARE(a.text("txtAntwoord"), QString()); // refused at once
        } else {
            a.setText("txtAntwoord", invoer);
            click(a, "cmdControle");
        }
        QCOMPARE(getoond(env.boxes()), box.isEmpty() ? QStringList{} : QStringList{box});
        QCOMPARE(a.text("txtAantal"), beoordeeld ? QString("1") : QString("0"));
        QCOMPARE(zichtbaar(a, plek), beoordeeld ? QStringList{"cmdGenereer"} : QStringList{"cmdControle"});
        QCOMPARE(zichtbaar(a, {"txtAntwoord"}).size(), beoordeeld ? 0 : 1);
        if (!beoordeeld)
            QCOMPARE(a.window()->focusWidget(), a.control("txtAntwoord"));
    }

    // After the 24th check "Volgende" ends the series under the last face; "&Nog eens"
    // covers the photo again, draws another and starts afresh, as often as the child wants.
    void seriesEndAndNogEens()
    {
        TestEnv env;
        Fotoniveau& a = toon("a");
        for (int reeks = 0; reeks < 2; ++reeks) {
            click(a, "cmdDeel");
            for (int n = 0; n < 24; ++n)
                speel(a, n == 23 ? 'j' : 'f');
            env.boxes().shown.clear();
            click(a, "cmdGenereer");
            QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
            QCOMPARE(gezicht(a), QString("goed")); // the face of the 24th check stays
            QCOMPARE(zichtbaar(a, plek), QStringList{"cmdNogEens"});
            QVERIFY(a.control("cmdNogEens")->isEnabled());
            QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdDeel"});
            QCOMPARE(zichtbaar(a, {"HScroll2", "lblMaximum", "txtMaximum"}), QStringList{});
            QCOMPARE(a.text("lblScore"), QString("1"));
            QCOMPARE(open(a), QList<int>{24});

            env.random().script = {0.0f};
            const int voor = env.random().draws;
            click(a, "cmdNogEens");
            QCOMPARE(env.random().draws, voor + 1);
            QCOMPARE(a.text("txtBeeld"), QString("1"));
            QCOMPARE(open(a), QList<int>{});
            QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
            QCOMPARE(a.text("cmdGenereer"), QString("Starten"));
            QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
            QCOMPARE(a.control("cmdDeel")->isEnabled(), true);
            QCOMPARE(a.text("lblScore"), QString());
            QCOMPARE(a.text("txtMaximum"), QString("100"));
        }
    }

    // "Starten" before an operation is chosen: the box, then the load draws a photo again.
    void startWithoutOperation_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("a") << "a";
        QTest::newRow("b") << "b";
    }
    void startWithoutOperation()
    {
        QFETCH(QString, level);
        TestEnv env;
        Fotoniveau& f = toon(level);
        env.random().script = {0.7f};
        const int voor = env.random().draws;
        click(f, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{geenBewerking});
        QCOMPARE(env.random().draws, voor + 1);
        QCOMPARE(f.text("txtBeeld"), QString("3"));
        QCOMPARE(zichtbaar(f, level == "b" ? oefening + tijdgroep : oefening), QStringList{});
        QCOMPARE(f.text("cmdGenereer"), QString("Starten"));
        if (level == "b")
            QVERIFY(!f.timer("Timer1")->isEnabled());
    }

    // One clock for the series: 60 ticks counted down in lblTijd, the time-up at the 61st.
    // The points and the uncovered tiles stay; only "&Nog eens" goes on.
    void clockOfTheSeries_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("interval");
        QTest::newRow("b") << "b" << 1500;
        QTest::newRow("c") << "c" << 2000;
    }
    void clockOfTheSeries()
    {
        QFETCH(QString, level);
        QFETCH(int, interval);
        TestEnv env;
        Fotoniveau& f = toon(level);
        QCOMPARE(zichtbaar(f, tijdgroep), QStringList{});
        if (level == "b")
            click(f, "cmdPlus");
        speel(f, 'j');
        QCOMPARE(f.timer("Timer1")->interval(), interval);
        QVERIFY(f.timer("Timer1")->isEnabled());
        QCOMPARE(zichtbaar(f, tijdgroep), tijdgroep);
        QCOMPARE(f.text("lblTijd"), QString("60"));
        tik(f);
        QCOMPARE(f.text("lblTijd"), QString("59"));
        click(f, "cmdGenereer"); // the next exercise: the bar empties, the count runs on
        QCOMPARE(f.ctl<QProgressBar>("ProgressBar1")->value(), 0);
        tik(f, 59);
        QCOMPARE(f.text("lblTijd"), QString("0"));
        QCOMPARE(f.ctl<QProgressBar>("ProgressBar1")->value(), 60);
        QVERIFY(env.boxes().shown.empty());
        tik(f);
        QCOMPARE(getoond(env.boxes()), QStringList{tijdOp});
        QVERIFY(!f.timer("Timer1")->isEnabled());
        QCOMPARE(zichtbaar(f, plek + oefening + tijdgroep), QStringList{"cmdNogEens"});
        QVERIFY(f.control("cmdNogEens")->isEnabled());
        QCOMPARE(f.text("lblScore"), QString("1"));
        QCOMPARE(f.text("txtAantal"), QString("1"));
        QCOMPARE(open(f), QList<int>{1});
        QCOMPARE(f.text("lblTijd"), QString("0"));
        QCOMPARE(gezicht(f), QString());

        click(f, "cmdNogEens");
        QCOMPARE(open(f), QList<int>{});
        QCOMPARE(f.text("lblScore"), QString());
    }

    // The series end and "&Nog eens" leave the time group as it was: the bar and the count
    // keep their last look until the next start empties the bar.
    void timeGroupKeepsItsLookAfterTheSeries_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("b") << "b";
        QTest::newRow("c") << "c";
    }
    void timeGroupKeepsItsLookAfterTheSeries()
    {
        QFETCH(QString, level);
        TestEnv env;
        Fotoniveau& f = toon(level);
        if (level == "b")
            click(f, "cmdPlus");
        for (int n = 0; n < 24; ++n)
            speel(f, 'f');
        tik(f, 5);
        auto* balk = f.ctl<QProgressBar>("ProgressBar1");
        QCOMPARE(balk->value(), 5);
        click(f, "cmdGenereer"); // the end of the series
        QCOMPARE(env.boxes().last().text, QString("Deze oefeningenreeks is ten einde."));
        QCOMPARE(balk->value(), 5);
        click(f, "cmdNogEens");
        QCOMPARE(balk->value(), 5);
        QCOMPARE(f.text("lblTijd"), QString("55"));
        if (level == "b")
            click(f, "cmdPlus");
        click(f, "cmdGenereer");
        QCOMPARE(balk->value(), 0);
    }

    // A time-up while the wrong-answer box stands open wins: once the box closes only
    // "&Nog eens" stands, and the check does not finish its steps.
    void timeUpUnderWrongAnswerBox()
    {
        TestEnv env;
        Fotoniveau& b = toon("b");
        click(b, "cmdPlus");
        click(b, "cmdGenereer");
        tik(b, 60);
        env.boxes().whileOpen = [&](const MessageBox& box) {
            if (box.text.startsWith("HELAAS"))
                tik(b);
        };
        beantwoord(b, "0");
        QCOMPARE(env.boxes().shown.size(), size_t(2));
        QCOMPARE(getoond(env.boxes()).last(), tijdOp);
        QCOMPARE(zichtbaar(b, plek + oefening + tijdgroep), QStringList{"cmdNogEens"});
        QCOMPARE(b.text("lblScore"), QString()); // not written after the box
        QCOMPARE(b.text("txtAantal"), QString("1"));
    }

    // "&Nog eens" and "Starten" before the clock's next tick: the new series counts from 0.
    void noStaleClock()
    {
        TestEnv env;
        Fotoniveau& b = toon("b");
        click(b, "cmdMin");
        for (int n = 0; n < 24; ++n) {
            speel(b, 'f');
            if (n < 5)
                tik(b);
        }
        click(b, "cmdGenereer"); // the end: the clock is asked to stop at its next tick
        QVERIFY(b.timer("Timer1")->isEnabled());
        click(b, "cmdNogEens");
        click(b, "cmdMin");
        click(b, "cmdGenereer");
        tik(b);
        QCOMPARE(b.text("lblTijd"), QString("59"));
        QVERIFY(b.timer("Timer1")->isEnabled());
    }

    // Level c draws the operation of every exercise, before its operands.
    void levelCDrawsTheOperationFirst()
    {
        TestEnv env;
        Fotoniveau& c = toon("c");
        QVERIFY(!c.findControl("lblBewerking") && !c.findControl("cmdPlus") && !c.findControl("txtKnop"));
        env.random().script = {0.3f, 0.0f, 0.7f, 0.5f, 0.6f, 0.5f, 0.5f};
        const int voor = env.random().draws;
        click(c, "cmdGenereer");
        QCOMPARE(opgave(c), QString("100 - 55"));
        QCOMPARE(env.random().draws, voor + 4);
        beantwoord(c, "45");
        click(c, "cmdGenereer");
        QCOMPARE(opgave(c), QString("26 x 3")); // 0.6: "x"
    }

    // Without the photos the level works as usual: an empty picture, no box; the operation
    // buttons show their signs.
    void missingPhoto()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        Fotoniveau& a = toon("a");
        QVERIFY(a.lbl("imgBeeld")->pixmap().isNull());
        QCOMPARE(a.cmd("cmdPlus")->text(), QString("+"));
        click(a, "cmdPlus");
        speel(a, 'j');
        QCOMPARE(open(a), QList<int>{1});
        QCOMPARE(getoond(env.boxes()), QStringList{});
        setPictureFolder({});
    }

    // The program tells once when a picture of Beeld is missing, but a missing photo is not
    // among them: its level simply shows no photo.
    void missingPhotoIsNotReported()
    {
        TestEnv env;
        QStringList gemeld;
        setPictureFailureHandler([&](const QString& naam) { gemeld << naam; });
        QTemporaryDir map;
        for (const QString& f : QDir(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Beeld")).entryList({"knop*"}))
            QFile::copy(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Beeld/") + f, map.filePath(f));
        setPictureFolder(map.path());
        Fotoniveau& a = toon("a");
        QVERIFY(a.lbl("imgBeeld")->pixmap().isNull());
        QCOMPARE(gemeld, QStringList{});
        setPictureFolder({});
        setPictureFailureHandler({});
    }

    // Level a is one screen object for the whole run: a second visit through the menu
    // starts with every tile, an empty score, no operation and the slider back at 100.
    void levelAVisitedAgain()
    {
        TestEnv env;
        frmKwabo8& a = openViaMenu<frmKwabo8>("cmdKwabo8");
        click(a, "cmdMaal");
        maximumSchuif(a)->setValue(50);
        speel(a, 'j');
        speel(a, 'j');
        click(a, "cmdEinde");
        frmStart& start = Screens::get<frmStart>();
        click(*start.eenForm, "cmdEinde");
        click(*start.eenForm, "cmdEinde"); // level c opens the menu
        QCOMPARE(&openViaMenu<frmKwabo8>("cmdKwabo8"), &a);
        QCOMPARE(open(a), QList<int>{});
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(a, plek + oefening), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Starten"));
        QCOMPARE(a.text("txtMaximum"), QString("100"));
        QCOMPARE(Screens::get<frmScore>().text("txt22"), QString("2"));
    }

    void helpTexts_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tekst");
        const QString rest = "Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n"
                             "%1. Je krijgt telkens een nieuwe oefening.\r\n\r\n"
                             "%2. Je tikt het antwoord in het GELE vakje.\r\n"
                             "     -> Je kunt je antwoord nog verbeteren met behulp van :\r\n"
                             "     -> de muis (selecteren) en het toetsenbord (knop 'Delete').\r\n\r\n"
                             "%3. Klik telkens op 'Juist ?' om je antwoord te controleren.\r\n"
                             "     -> je gaat verder met 'Volgende' tot alle oefeningen gemaakt zijn.\r\n"
                             "     -> als het antwoord juist was, wordt een deel van de foto zichtbaar.";
        const QString knop = "1. Je klikt op een knop voor de gewenste bewerking (+ - ./. of x).\r\n\r\n";
        QTest::newRow("a") << "a"
                           << knop + "2. Vervolgens klik je op de schuifregelaar voor het maximumgetal.\r\n"
                                     "     -> als je bijv. oefeningen tot hoogstens 84 wil, schuif je tot 84\r\n"
                                     "     -> hoe kleiner dit getal, hoe groter de kans op 'dubbele' oefeningen\r\n\r\n"
                                     "3. " + rest.arg(4).arg(5).arg(6);
        QTest::newRow("b") << "b" << knop + "2. " + rest.arg(3).arg(4).arg(5);
        QString c = "1. " + rest.arg(2).arg(3).arg(4);
        QTest::newRow("c") << "c" << c.replace("Klik daarna op", "Klik op"); // nothing to choose before it
    }
    void helpTexts()
    {
        QFETCH(QString, level);
        QFETCH(QString, tekst);
        TestEnv env;
        click(toon(level), "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }
};

QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"
