// "FIGUURTJES TELLEN" on its real screens: scripted counts and two-group exercises, the
// start tests, the check by value with its refusals and "2e poging", the palette during an
// exercise, the withdrawn operation, the series end, help, and missing pictures.
#include "figuurhulp.h"

#include "frame/frmScore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// Level a with figure k chosen and one exercise of Int(r x 100) figures on the grid.
frmKwabo4& aMetFiguren(TestEnv& env, float r, int k = 1, bool poging = false)
{
    frmKwabo4& a = toonVast<frmKwabo4>();
    if (poging)
        click(a, "chkPoging");
    kiesFiguur(a, k);
    env.random().script = {r};
    click(a, "cmdGenereer");
    return a;
}

// 23 - 7 on a two-group level: the chick above the line, the coffee cup below it.
Figuurniveau& min23_7(TestEnv& env, const QString& level)
{
    Figuurniveau& f = tweeGroepen(level, 2, "cmdMin");
    env.random().script = {0.43f, 0.11f};
    click(f, "cmdGenereer");
    return f;
}

// The level of the data tag's first letter, with an exercise whose result is 16.
Figuurniveau& metOefening(TestEnv& env, const QString& level, bool poging = false)
{
    if (level == "a") {
        frmKwabo4& a = aMetFiguren(env, 0.165f, 1, poging); // 16 figures
        return a;
    }
    Figuurniveau& f = level == "b" ? static_cast<Figuurniveau&>(toonNieuw<frmKwabo4b>())
                                  : static_cast<Figuurniveau&>(toonNieuw<frmKwabo4c>());
    if (poging)
        click(f, "chkPoging");
    kiesFiguur(f, 2);
    click(f, "cmdMin");
    env.random().script = {0.43f, 0.11f};
    click(f, "cmdGenereer");
    return f;
}

QStringList display(const QString& level) { return level == "a" ? eenGroepDisplay : tweeGroepenDisplay; }

} // namespace

class TestFigures : public QObject {
    Q_OBJECT
private slots:
    // Level a: Int(r x 100) figures fill the grid row by row; the question, the prompt
    // and the answer box appear even when there is no figure at all.
    void levelACounts_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("knoppen");
        QTest::addColumn<QString>("juist");
        QTest::newRow("37: three rows and seven") << 0.37f << "1-37" << "37";
        QTest::newRow("0: an empty board") << 0.001f << "" << "0";
        QTest::newRow("99: the last button stays hidden") << 0.995f << "1-99" << "99";
        QTest::newRow("10: exactly the top row") << 0.105f << "1-10" << "10";
    }
    void levelACounts()
    {
        QFETCH(float, r);
        QFETCH(QString, knoppen);
        QFETCH(QString, juist);
        TestEnv env;
        frmKwabo4& a = aMetFiguren(env, r, 3);
        QCOMPARE(getoondeKnoppen(a), knoppen);
        QCOMPARE(zichtbaar(a, eenGroepDisplay), eenGroepDisplay);
        if (!knoppen.isEmpty())
            QCOMPARE(prentOp(a, 1), QString("ster2.jpg"));
        QCOMPARE(a.window()->focusWidget(), a.control("txtResultaat"));
        antwoord(a, juist);
        QCOMPARE(gezicht(a), QString("goed"));
        QCOMPARE(a.text("lblScore"), QString("1"));
        QCOMPARE(getoondeKnoppen(a), QString());
        QCOMPARE(zichtbaar(a, eenGroepDisplay), QStringList());
        QVERIFY(env.boxes().shown.empty());
    }

    // Level b: the chick above the line, its partner the coffee cup below, with the sign.
    void levelBTwoGroups()
    {
        TestEnv env;
        Figuurniveau& b = min23_7(env, "b");
        QCOMPARE(getoondeKnoppen(b), QString("1-23 51-57"));
        for (int k : {1, 23})
            QCOMPARE(prentOp(b, k), QString("kuiken2.jpg"));
        for (int k : {51, 57, 100})
            QCOMPARE(prentOp(b, k), QString("koffie2.jpg"));
        QCOMPARE(zichtbaar(b, tweeGroepenDisplay), tweeGroepenDisplay);
        QCOMPARE(b.text("lblOperator"), QString("-"));
        QCOMPARE(b.text("txtResult1"), QString("23"));
        QCOMPARE(b.text("txtResult2"), QString("7"));
        QCOMPARE(prentIn(b, "imgBeeld"), QString("kuiken.jpg"));
        antwoord(b, "16");
        QCOMPARE(b.text("lblScore"), QString("1"));
        QCOMPARE(zichtbaar(b, tweeGroepenDisplay), QStringList());
        QCOMPARE(getoondeKnoppen(b), QString());
        // a smaller exercise leaves nothing of the one before
        env.random().script = {rVoor(3, 49, 2), rVoor(2, 48, 2)};
        click(b, "cmdGenereer");
        QCOMPARE(getoondeKnoppen(b), QString("1-3 51-52"));
    }

    // The addition of b and c repairs a pair that reaches 50 from the a of the first draw,
    // however often the repair repeats: 2 + 48 gives way to 47 + 14, then to 25 + 14.
    void additionRepairFromFirstA_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("b") << "b";
        QTest::newRow("c") << "c";
    }
    void additionRepairFromFirstA()
    {
        QFETCH(QString, level);
        TestEnv env;
        Figuurniveau& c = tweeGroepen(level, 1, "cmdPlus");
        env.random().script = {0, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f};
        click(c, "cmdGenereer");
        QCOMPARE(getoondeKnoppen(c), QString("1-25 51-64"));
        QCOMPARE(c.text("lblOperator"), QString("+"));
        QCOMPARE(prentOp(c, 51), QString("sinaas2.jpg"));
        antwoord(c, "39");
        QCOMPARE(gezicht(c), QString("goed"));
    }

    // The start tests come in order, after the display is hidden, and before anything is
    // locked; the answer box gets the focus only once they pass.
    void startTestsInOrder()
    {
        TestEnv env;
        frmKwabo4& a = toonVast<frmKwabo4>();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesFiguurEerst});
        QVERIFY(a.control("opt20")->isEnabled());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});

        for (const QString level : {"b", "c"}) {
            env.boxes().shown.clear();
            Figuurniveau& f = level == "b" ? static_cast<Figuurniveau&>(toonNieuw<frmKwabo4b>())
                                          : static_cast<Figuurniveau&>(toonNieuw<frmKwabo4c>());
            click(f, "cmdGenereer");
            click(f, "cmdPlus");
            click(f, "cmdGenereer"); // an operation but no figure: the figure is asked first
            kiesFiguur(f, 1);
            click(f, "opt20"); // the count withdraws the operation and keeps the figure
            click(f, "cmdGenereer");
            QCOMPARE(getoond(env.boxes()), (QStringList{kiesFiguurEerst, kiesFiguurEerst, kiesEerst}));
            QVERIFY(f.control("opt10")->isEnabled());
            QCOMPARE(zichtbaar(f, bewerkingen), bewerkingen);
            QVERIFY(f.window()->focusWidget() != f.control("txtResultaat"));
            click(f, "cmdMaal");
            env.random().script = {rVoor(5, 24, 2), rVoor(6, 9, 2)};
            click(f, "cmdGenereer");
            QCOMPARE(getoondeKnoppen(f), QString("1-5 51-56"));
            QCOMPARE(f.text("lblOperator"), QString("x"));
            QVERIFY(!f.control("opt10")->isEnabled());
            QCOMPARE(f.window()->focusWidget(), f.control("txtResultaat"));
            QCOMPARE(f.text("lblMaxScore"), QString("20"));
        }
    }

    // Answers compare as numbers; "100" is judged and wrong; a right answer hides the
    // display, a wrong one leaves it and empties only the answer box.
    void answersByValue_data()
    {
        QTest::addColumn<QString>("level");
        for (const char* l : {"a", "b", "c"})
            QTest::newRow(l) << QString(l);
    }
    void answersByValue()
    {
        QFETCH(QString, level);
        TestEnv env;
        Figuurniveau& f = metOefening(env, level);
        const QString knoppen = getoondeKnoppen(f);
        antwoord(f, "100");
        QCOMPARE(getoond(env.boxes()), QStringList{helaas(16)});
        QCOMPARE(gezicht(f), QString("fout"));
        QCOMPARE(f.text("lblScore"), QString("0"));
        QCOMPARE(getoondeKnoppen(f), knoppen); // the figures stay until "Volgende"
        QCOMPARE(zichtbaar(f, display(level)), display(level));
        QCOMPARE(f.text("txtResultaat"), QString());
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
        env.random().script = level == "a" ? std::deque<float>{0.375f} : std::deque<float>{rVoor(40, 49, 2), rVoor(3, 48, 2)};
        click(f, "cmdGenereer");
        QCOMPARE(gezicht(f), QString());
        antwoord(f, "037");
        QCOMPARE(gezicht(f), QString("goed"));
        QCOMPARE(f.text("lblScore"), QString("1"));
        QCOMPARE(zichtbaar(f, display(level)), QStringList());
        QCOMPARE(getoondeKnoppen(f), QString());
    }

    // Refused answers: above 100 however long, and pasted text. A refused check uses an
    // attempt on a and b and counts nothing on c; no refusal ever judges the answer.
    void refusals_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("leeg");
        QTest::addColumn<QString>("groot");
        QTest::newRow("a") << "a" << geenOplossing << teGroot;
        QTest::newRow("b") << "b" << eerstIntikken << sorryTeGroot;
        QTest::newRow("c") << "c" << eerstIntikken << sorryTeGroot;
    }
    void refusals()
    {
        QFETCH(QString, level);
        QFETCH(QString, leeg);
        QFETCH(QString, groot);
        TestEnv env;
        Figuurniveau& f = metOefening(env, level);
        QLineEdit* vak = f.txt("txtResultaat");
        click(f, "cmdControle");
        antwoord(f, "101");
        antwoord(f, "1000000000000000000000000000000000000000");
        QCOMPARE(vak->text(), QString());
        QGuiApplication::clipboard()->setText("1 6");
        vak->paste();
        QCOMPARE(vak->text(), QString());
        QCOMPARE(getoond(env.boxes()), (QStringList{leeg, groot, groot, enkelCijfers}));
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"});
        QCOMPARE(f.text("lblScore"), QString());
        QCOMPARE(gezicht(f), QString());
        if (level != "c")
            QCOMPARE(f.text("txtPoging"), QString("3")); // the box is not ticked: one check decides
        else
            QVERIFY(!f.findControl("txtPoging"));
        env.boxes().shown.clear();
        antwoord(f, "16");
        QCOMPARE(f.text("lblScore"), QString("1"));
        QVERIFY(env.boxes().shown.empty());
    }

    // "2e poging" on a and b: a wrong then a right answer scores once; an empty check
    // then a wrong answer uses both attempts, and the sad face shows before the used-up box.
    void secondAttempt_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("a") << "a";
        QTest::newRow("b") << "b";
    }
    void secondAttempt()
    {
        QFETCH(QString, level);
        TestEnv env;
        Figuurniveau& f = metOefening(env, level, true);
        const QString knoppen = getoondeKnoppen(f);
        antwoord(f, "15");
        QCOMPARE(getoond(env.boxes()), QStringList{nogEensProberen});
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdControle"});
        QCOMPARE(getoondeKnoppen(f), knoppen);
        antwoord(f, "16");
        QCOMPARE(f.text("lblScore"), QString("1"));
        QCOMPARE(zichtbaar(f, display(level)), QStringList());

        env.boxes().shown.clear();
        env.random().script = level == "a" ? std::deque<float>{0.205f} : std::deque<float>{rVoor(30, 49, 2), rVoor(10, 48, 2)};
        click(f, "cmdGenereer");
        const QString nu = getoondeKnoppen(f);
        QString gezichtBijBox = "-";
        env.boxes().whileOpen = [&](const MessageBox& box) {
            if (box.text.contains("pogingen"))
                gezichtBijBox = gezicht(f);
        };
        click(f, "cmdControle");
        antwoord(f, "5");
        QCOMPARE(getoond(env.boxes()), (QStringList{level == "a" ? geenOplossing : eerstIntikken, opgebruikt(20)}));
        QCOMPARE(gezichtBijBox, QString("fout"));
        QCOMPARE(f.text("lblScore"), QString("1")); // a used-up pair leaves the score as it was
        QCOMPARE(getoondeKnoppen(f), nu);
        QCOMPARE(zichtbaar(f, plek), QStringList{"cmdGenereer"});
    }

    // Level c: refused checks count nothing towards the series; ten judged exercises end it.
    void levelCCountsOnlyJudged()
    {
        TestEnv env;
        Figuurniveau& c = tweeGroepen("c", 4, "cmdMin");
        for (int i = 0; i < 10; ++i) {
            env.random().script = {0.43f, 0.11f};
            click(c, "cmdGenereer");
            click(c, "cmdControle");
            antwoord(c, "101");
            antwoord(c, i % 2 ? "16" : "15");
        }
        QCOMPARE(c.text("lblScore"), QString("5"));
        env.boxes().shown.clear();
        click(c, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{tenEinde});
        QCOMPARE(zichtbaar(c, plek), QStringList{"cmdNogEens"});
        QCOMPARE(getoondeKnoppen(c), QString());
        QCOMPARE(zichtbaar(c, tweeGroepenDisplay), QStringList());
        QCOMPARE(prentIn(c, "imgFiguur"), QString()); // emptied at the end
        QCOMPARE(prentIn(c, "imgBeeld"), QString("cdrom.jpg"));
        QCOMPARE(prentOp(c, 1), QString("cdrom2.jpg")); // the buttons keep their pictures
    }

    // A palette click during an exercise changes the pictures only.
    void paletteDuringExercise()
    {
        TestEnv env;
        Figuurniveau& b = min23_7(env, "b");
        kiesFiguur(b, 5);
        QCOMPARE(getoondeKnoppen(b), QString("1-23 51-57"));
        QCOMPARE(prentOp(b, 23), QString("sinaas2.jpg"));
        QCOMPARE(prentOp(b, 57), QString("appel2.jpg"));
        QCOMPARE(prentIn(b, "imgBeeld"), QString("sinaas.jpg"));
        QCOMPARE(b.text("lblOperator"), QString("-"));
        QVERIFY(env.boxes().shown.empty());
        antwoord(b, "16");
        QCOMPARE(b.text("lblScore"), QString("1"));

        frmKwabo4& a = aMetFiguren(env, 0.255f, 6);
        QCOMPARE(prentOp(a, 25), QString("koffie2.jpg"));
        kiesFiguur(a, 6); // the same figure again changes nothing
        kiesFiguur(a, 4);
        QCOMPARE(getoondeKnoppen(a), QString("1-25"));
        QCOMPARE(prentOp(a, 25), QString("cdrom2.jpg"));
        QCOMPARE(prentOp(a, 100), QString("cdrom2.jpg"));
        antwoord(a, "25");
        QCOMPARE(gezicht(a), QString("goed"));
    }

    // A child counts by clicking the figures one by one, then types the count: the clicks
    // do nothing, and the digits still land in the answer box.
    void clickingFiguresWhileCounting_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("aangeklikt");
        QTest::newRow("a") << "a" << QStringList{"cmd1", "cmd16"};
        QTest::newRow("b") << "b" << QStringList{"cmd1", "cmd23", "cmd51", "cmd57"};
    }
    void clickingFiguresWhileCounting()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, aangeklikt);
        TestEnv env;
        Figuurniveau& f = level == "a" ? static_cast<Figuurniveau&>(aMetFiguren(env, 0.165f)) : min23_7(env, "b");
        const QString voor = getoondeKnoppen(f);
        for (const QString& knop : aangeklikt)
            QTest::mouseClick(f.control(knop), Qt::LeftButton);
        QCOMPARE(f.window()->focusWidget(), f.control("txtResultaat"));
        QTest::keyClicks(f.window()->focusWidget(), "16");
        QCOMPARE(f.text("txtResultaat"), QString("16"));
        QCOMPARE(getoondeKnoppen(f), voor);
        QVERIFY(env.boxes().shown.empty());
        click(f, "cmdControle");
        QCOMPARE(f.text("lblScore"), QString("1"));
    }

    // "&Nog eens" empties both marks and marks "10" again; the figure must be chosen
    // again although imgBeeld still shows it, and the operation too.
    void nogEensAfterChoices()
    {
        TestEnv env;
        Figuurniveau& b = tweeGroepen("b", 3, "cmdDeel");
        click(b, "chkPoging");
        click(b, "opt50");
        click(b, "cmdDeel");
        for (int i = 0; i < 50; ++i) {
            env.random().script = {rVoor(37, 49, 2), rVoor(37, 49, 2)};
            click(b, "cmdGenereer");
            antwoord(b, "1");
        }
        QCOMPARE(getoondeKnoppen(b), QString());
        click(b, "cmdGenereer");
        click(b, "cmdNogEens");
        QVERIFY(gevinkt(b, "opt10"));
        QVERIFY(gevinkt(b, "chkPoging"));
        QCOMPARE(b.text("lblMaxScore"), QString("10"));
        QCOMPARE(b.text("lblScore"), QString());
        QCOMPARE(b.text("txtKnop"), QString());
        QCOMPARE(b.text("txtKnop2"), QString());
        QCOMPARE(zichtbaar(b, bewerkingen), bewerkingen);
        QCOMPARE(prentIn(b, "imgBeeld"), QString("ster.jpg"));
        env.boxes().shown.clear();
        click(b, "cmdGenereer");
        kiesFiguur(b, 3);
        click(b, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), (QStringList{kiesFiguurEerst, kiesEerst}));
    }

    // A figure whose pictures are missing still counts as chosen: the grid shows plain
    // buttons that can be counted; a missing operation picture shows its sign.
    void missingPictures()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        Figuurniveau& b = tweeGroepen("b", 1, "cmdPlus");
        QCOMPARE(prentIn(b, "imgBeeld"), QString());
        QCOMPARE(b.text("cmdPlus"), QString("+"));
        scriptOptelling(env.random(), 12, 30, 50);
        click(b, "cmdGenereer");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(getoondeKnoppen(b), QString("1-12 51-80"));
        QCOMPARE(prentOp(b, 1), QString());
        QCOMPARE(b.text(rasterknop(1)), QString());
        antwoord(b, "42");
        QCOMPARE(b.text("lblScore"), QString("1"));
        setPictureFolder({});
    }

    // Through the module from the menu and back: each level hands over its points so far
    // and its series length; level a, seen again, starts from its design.
    void throughTheModule()
    {
        TestEnv env;
        frmKwabo4& a = openViaMenu<frmKwabo4>("cmdKwabo4");
        kiesFiguur(a, 2);
        env.random().script = {0.425f};
        click(a, "cmdGenereer");
        antwoord(a, "42");
        click(a, "cmdEinde");
        frmStart& start = Screens::get<frmStart>();
        Form& b = *start.eenForm;
        click(b, "opt20");
        kiesFiguur(b, 1);
        click(b, "cmdPlus");
        scriptOptelling(env.random(), 20, 5, 50);
        click(b, "cmdGenereer");
        antwoord(b, "24");
        click(b, "cmdEinde");
        click(*start.eenForm, "cmdEinde");
        QCOMPARE(start.eenForm->metaObject()->className(), "tallimo::frmMenu");
        frmScore& board = Screens::get<frmScore>();
        QStringList paren;
        for (int n = 10; n <= 12; ++n)
            paren << board.text(QString("txt%1").arg(n)) + "/" + board.text(QString("txt%1b").arg(n));
        QCOMPARE(paren, (QStringList{"1/10", "0/20", "0/10"}));

        click(*start.eenForm, "cmdKwabo4");
        QCOMPARE(start.eenForm, &a);
        QCOMPARE(prentIn(a, "imgBeeld"), QString());
        QCOMPARE(a.text("lblScore"), QString());
        QVERIFY(gevinkt(a, "opt10"));
        env.boxes().shown.clear();
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesFiguurEerst});
    }

    // Each level's help box.
    void help_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tekst");
        const QString begin = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n";
        const QString poging = "2. Als je een herkansing wil bij elke oefening :\r\n     -> klik op het keuzevakje van "
                               "'2e poging'.\r\n\r\n";
        const QString einde = "Klik daarna op 'Starten' of 'Nog eens' om te beginnen.\r\n\r\n%1. Je tikt je antwoord "
                              "in met de cijfers van het toetsenbord.\r\n\r\n%2. Klik telkens op 'Juist ?' om je "
                              "antwoord te controleren.\r\n     -> je gaat verder met 'Volgende' tot alle oefeningen "
                              "gemaakt zijn.";
        const QString bewerking = "Vervolgens klik je op een knop voor de gewenste bewerking (+ - ./. of x).\r\n\r\n";
        QTest::newRow("a") << "a" << begin + poging + "3. Daarna kies je een figuurtje.\r\n\r\n4. " + einde.arg(5).arg(6);
        QTest::newRow("b") << "b" << begin + poging + "3. Daarna kies je een figuurtje.\r\n\r\n4. " + bewerking + "5. "
                                         + einde.arg(6).arg(7);
        QTest::newRow("c") << "c" << begin + "2. Daarna kies je een figuurtje.\r\n\r\n3. " + bewerking + "4. "
                                         + einde.arg(5).arg(6);
    }
    void help()
    {
        QFETCH(QString, level);
        QFETCH(QString, tekst);
        TestEnv env;
        Form& f = toonNiveau<Form, frmKwabo4, frmKwabo4b, frmKwabo4c>(level);
        click(f, "cmdHelp");
        QCOMPARE(getoond(env.boxes()), QStringList{"Hulp bij de oefening.|" + tekst});
    }

    // The grid's places: the upper five rows 120 twips higher on b and c; the palette in
    // its order and row.
    void places_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QRect>("plaats");
        QTest::newRow("a cmd1") << "a" << "cmd1" << QRect(840, 1080, 495, 495);
        QTest::newRow("a cmd50") << "a" << "cmd50" << QRect(6240, 3480, 495, 495);
        QTest::newRow("a cmd100") << "a" << "cmd100" << QRect(6240, 6480, 495, 495);
        QTest::newRow("b cmd1") << "b" << "cmd1" << QRect(840, 960, 495, 495);
        QTest::newRow("b cmd50") << "b" << "cmd50" << QRect(6240, 3360, 495, 495);
        QTest::newRow("b cmd51") << "b" << "cmd51" << QRect(840, 4080, 495, 495);
        QTest::newRow("c cmd100") << "c" << "cmd100" << QRect(6240, 6480, 495, 495);
        QTest::newRow("a img4") << "a" << "img4" << QRect(9480, 3120, 615, 615);
        QTest::newRow("b img6") << "b" << "img6" << QRect(7920, 3000, 615, 615);
        QTest::newRow("c img2") << "c" << "img2" << QRect(9600, 2520, 615, 615);
        QTest::newRow("c cmdMaal") << "c" << "cmdMaal" << QRect(9720, 3960, 735, 495);
        QTest::newRow("b lblOperator") << "b" << "lblOperator" << QRect(-120, 3360, 855, 975);
    }
    void places()
    {
        QFETCH(QString, level);
        QFETCH(QString, naam);
        QFETCH(QRect, plaats);
        TestEnv env;
        Form& f = toonNiveau<Form, frmKwabo4, frmKwabo4b, frmKwabo4c>(level);
        QCOMPARE(f.place(naam), plaats);
    }
};

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
