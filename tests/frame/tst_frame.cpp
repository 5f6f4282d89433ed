// The frame driven through its real screens: start-up, navigation, music, stopping.
#include "testkit.h"

#include "frame/frmEinde.h"
#include "frame/frmGebruik.h"
#include "frame/frmInfo.h"
#include "frame/frmIntro.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "frame/muziek.h"
#include "frame/prentjes.h"
#include "frame/teksten.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// Stalls the first paint of the widget it watches for longer than the splash stands.
class PaintStall : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done) {
            done = true;
            QThread::msleep(3200);
        }
        return QObject::eventFilter(watched, e);
    }
    bool done = false;
};

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

    // Walks from program start to the shown start screen.
    frmStart& startUp()
    {
        frmIntro& intro = Screens::get<frmIntro>();
        intro.show();
        FormTimer* t = intro.timer("Timer1");
        if (!QTest::qWaitFor([t] { return t->isEnabled(); })) // its first frame is on the screen
            qFatal("the splash never started counting");
        t->fire();
        return Screens::get<frmStart>();
    }

    // The pictures a screen holds, by control: those of its labels and its buttons.
    static QMap<QString, QImage> picturesOf(Form& screen)
    {
        QMap<QString, QImage> held;
        for (QLabel* l : screen.window()->findChildren<QLabel*>())
            if (!l->pixmap().isNull())
                held[l->objectName()] = l->pixmap().toImage();
        for (QPushButton* b : screen.window()->findChildren<QPushButton*>())
            if (!b->icon().isNull())
                held[b->objectName()] = b->icon().pixmap(b->iconSize()).toImage();
        return held;
    }

private slots:
    void splashOpensTheOneStartScreen()
    {
        TestEnv env;
        frmIntro& intro = Screens::get<frmIntro>();
        intro.show();
        QCOMPARE(intro.text("lblIntro2"), QString(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)."));
        FormTimer* t = intro.timer("Timer1");
        QCOMPARE(t->interval(), 3000);
        QTRY_VERIFY(t->isEnabled()); // its first frame is on the screen
        t->fire();
        QVERIFY(!intro.isLoaded());
        frmStart& start = Screens::get<frmStart>();
        QVERIFY(start.isShown());
        QCOMPARE(start.window()->windowTitle(), QString("TALLIMO"));
        QCOMPARE(start.window()->focusWidget(), start.control("txtNaam"));
        // the music started on load, from Geluid under the working directory
        QVERIFY(env.player().fileName.endsWith("/Geluid/standbyme.mid"));
        QCOMPARE(env.player().playState(), int(MediaPlayer::Playing));
        QCOMPARE(env.player().plays, 1);
    }

    // A busy computer may paint the splash late, or slowly: its three seconds count from its
    // first frame on the screen, never from its load nor from the start of that paint. A
    // splash not yet painted gets no tick. A first paint that stalls (in a control of the
    // splash, or after the splash's own controls, just before the frame is handed to the
    // screen) for longer than the splash stands, on the real clock: the splash still stands
    // once the frame is there, and its timer has the whole 3000 ms.
    void splashStandsThreeSecondsFromItsFirstFrame_data()
    {
        QTest::addColumn<bool>("late");     // nothing painted at first
        QTest::addColumn<QString>("stall"); // the widget whose first paint stalls: a control, or one laid over all
        QTest::newRow("painted late") << true << QString();
        QTest::newRow("a slow first paint") << false << "imgMovlex";
        QTest::newRow("a pause between the paint and its flush") << false << "over";
    }
    void splashStandsThreeSecondsFromItsFirstFrame()
    {
        QFETCH(bool, late);
        QFETCH(QString, stall);
        TestEnv env;
        frmIntro& intro = Screens::get<frmIntro>();
        intro.load();
        QPointer<FormTimer> t = intro.timer("Timer1");
        PaintStall stalled;
        if (!stall.isEmpty()) {
            QWidget* slow = nullptr;
            if (stall == "over") { // laid over the splash: drawn last, after all its controls
                slow = new QWidget(intro.window());
                slow->setGeometry(0, 0, 8, 8);
                slow->raise();
            } else {
                slow = intro.control(stall);
            }
            slow->installEventFilter(&stalled);
            FormTimer::setManual(false);
        }
        if (late)
            intro.window()->setUpdatesEnabled(false);
        intro.show();
        if (late) {
            QVERIFY(!t->isEnabled());
            t->fire();
            QVERIFY(intro.isShown());
            QVERIFY(!Screens::exists<frmStart>());
            intro.window()->setUpdatesEnabled(true);
        }
        QTRY_VERIFY(!t || t->isEnabled()); // painted
        QTest::qWait(100); // a tick already due comes now
        QVERIFY(intro.isShown());
        QVERIFY(!Screens::exists<frmStart>());
        QCOMPARE(t->interval(), 3000);
        QVERIFY(t->isEnabled());
        t->fire();
        FormTimer::setManual(true);
        QVERIFY(!intro.isLoaded());
        QVERIFY(Screens::get<frmStart>().isShown());
    }

    // A splash that never reaches the screen (a window manager that never maps it) counts
    // its three seconds from a while after it was shown, and the start screen comes.
    void splashNeverSeen()
    {
        TestEnv env;
        frmIntro& intro = Screens::get<frmIntro>();
        intro.load();
        intro.window()->setUpdatesEnabled(false);
        intro.show();
        QCoreApplication::processEvents();
        FormTimer* t = intro.timer("Timer1");
        QVERIFY(!t->isEnabled());
        intro.timer("TimerNietGezien")->fire();
        QVERIFY(t->isEnabled());
        QVERIFY(!intro.timer("TimerNietGezien")->isEnabled());
        t->fire();
        QVERIFY(!intro.isLoaded());
        QVERIFY(Screens::get<frmStart>().isShown());
    }

    // Fifteen characters as one sees them: an emoji typed or pasted as the fifteenth comes
    // in whole, a sixteenth is refused.
    void nameBoxTakesFifteenCharacters_data()
    {
        QTest::addColumn<QStringList>("keys"); // the text of each key press, as an input method sends it
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        const QString fourteen = "Alexander-Maxi";
        const QString smile = QString::fromUtf8("\U0001F600"), flag = QString::fromUtf8("\U0001F1E7\U0001F1EA");
        const auto letters = [](const QString& s) {
            QStringList l;
            for (QChar c : s)
                l << QString(c);
            return l;
        };
        QTest::newRow("letters") << letters("Alexander-Maximiliaan") << QString() << "Alexander-Maxim";
        QTest::newRow("emoji typed 15th") << letters(fourteen) + QStringList{smile, "x"} << QString() << fourteen + smile;
        QTest::newRow("flag typed 15th") << letters(fourteen) + QStringList{flag, flag} << QString() << fourteen + flag;
        QTest::newRow("emoji typed 16th") << letters(fourteen + "m") + QStringList{smile} << QString() << fourteen + "m";
        QTest::newRow("emoji pasted 15th") << QStringList() << fourteen + smile + "an" << fourteen + smile;
        QTest::newRow("pasted after 13") << letters("Alexander-Max") << smile + smile + smile << "Alexander-Max" + smile + smile;
    }
    void nameBoxTakesFifteenCharacters()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        TestEnv env;
        frmStart& start = startUp();
        QWidget* box = start.control("txtNaam");
        for (const QString& k : keys)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, k, Qt::NoModifier);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(start.text("txtNaam"), name);
    }

    // Every step from the start screen and back: the same start screen, name kept, music on.
    void navigationTable_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("back");
        QTest::newRow("menu") << "cmdVerder" << "frmMenu" << "cmdEinde";
        QTest::newRow("info") << "cmdInfo" << "frmInfo" << "cmdEinde";
        QTest::newRow("agreement") << "cmdMolvex" << "frmGebruik" << "cmdSluit";
    }
    void navigationTable()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, back);
        TestEnv env;
        frmStart& start = startUp();
        typeInto(start, "txtNaam", "Lotte");
        for (int visit = 0; visit < 2; ++visit) {
            click(start, button);
            QPointer<Form> opened = start.eenForm;
            QVERIFY(opened);
            QCOMPARE(opened->metaObject()->className(), qPrintable("tallimo::" + screen));
            QVERIFY(opened->isShown());
            QVERIFY(!start.isShown());
            QVERIFY(opened->createdAnew());
            if (screen == "frmInfo") {
                QCOMPARE(start.text("txtInfo"), QString("1"));
                QVERIFY(opened->text("Text1").startsWith("SYSTEEMINFORMATIE :\n\nHet is MOGELIJK"));
            }
            click(*opened, back);
            QVERIFY(start.isShown());
            QCOMPARE(start.text("txtNaam"), QString("Lotte"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!opened, "a page made anew is gone after it is left");
        }
        QCOMPARE(env.player().playState(), int(MediaPlayer::Playing));
    }

    void menuShowsTheTwelveParts()
    {
        TestEnv env;
        frmStart& start = startUp();
        click(start, "cmdVerder");
        Form& menu = *start.eenForm;
        const QStringList captions = {"Knopjes kiezen", "Telmachine", "Rekenblaadjes", "Figuurtjes tellen",
                                      "Ontbrekend ?", "Volledige rijen", "Geheugen", "Ontdek de foto's",
                                      "Reeksen van 5", "1 van de 4", "Zelf oefenen ?", "Rekenvraagjes"};
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(menu.text(QString("cmdKwabo%1").arg(n)), captions[n - 1]);
        QCOMPARE(menu.window()->focusWidget(), menu.control("cmdMediaPlayer"));
    }

    void musicSwitch()
    {
        TestEnv env;
        frmStart& start = startUp();
        click(start, "cmdVerder");
        Form& menu = *start.eenForm;
        FakeMediaPlayer& player = env.player();
        click(menu, "cmdMediaPlayer");
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        // off stays off on the next screen
        click(menu, "cmdEinde");
        click(start, "cmdVerder");
        Form& menu2 = *start.eenForm;
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        click(menu2, "cmdMediaPlayer");
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        QCOMPARE(player.plays, 2);
        // a player in any other state (no sound device, no file) is left alone
        player.state = MediaPlayer::Unavailable;
        click(menu2, "cmdMediaPlayer");
        QCOMPARE(player.playState(), int(MediaPlayer::Unavailable));
        QCOMPARE(player.plays, 2);
    }

    void stoppingAnswers_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no at the first question") << QList<Answer>{Answer::No} << "Jonas" << "start";
        QTest::newRow("yes, no: end screen") << QList<Answer>{Answer::Yes, Answer::No} << "Jonas" << "Jonas";
        QTest::newRow("no name: vriendje") << QList<Answer>{Answer::Yes, Answer::No} << "" << "vriendje";
        QTest::newRow("blanks are a name") << QList<Answer>{Answer::Yes, Answer::No} << "   " << "   ";
        QTest::newRow("yes, yes: the board") << QList<Answer>{Answer::Yes, Answer::Yes} << "Jonas" << "board";
    }
    void stoppingAnswers()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        TestEnv env;
        frmStart& start = startUp();
        typeInto(start, "txtNaam", name);
        env.boxes().answers.assign(answers.begin(), answers.end());
        click(start, "cmdEinde");
        QCOMPARE(env.boxes().shown.front().text, QString("Ben je zeker dat je wil stoppen ?"));
        QCOMPARE(env.boxes().shown.front().title, QString("Spijtig - berichtje"));
        QCOMPARE(env.boxes().shown.front().buttons, Buttons::YesNo);
        if (outcome == "start") {
            QCOMPARE(env.boxes().shown.size(), size_t(1));
            QVERIFY(start.isShown());
            return;
        }
        QCOMPARE(env.boxes().shown.at(1).text, QString("Wil je de resultaten van de oefeningen zien ?"));
        QVERIFY(!start.isShown());
        QCOMPARE(start.text("txtNaam"), name);
        QCOMPARE(env.player().playState(), int(MediaPlayer::Playing));
        if (outcome == "board") {
            frmScore& board = Screens::get<frmScore>();
            QVERIFY(board.isShown());
            for (int n = 1; n <= 33; ++n)
                QCOMPARE(board.text(QString("txt%1").arg(n)), QString("0"));
            return;
        }
        frmEinde& einde = Screens::get<frmEinde>();
        QVERIFY(einde.isShown());
        QCOMPARE(einde.text("Label2"), QString("Bedankt,  "));
        QCOMPARE(einde.text("txtNaam2"), outcome);
        QCOMPARE(einde.text("Label1").split('\n'), (QStringList{"Vond je het de moeite waard ?", "Fijn zo !",
                                                                 "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
        QLabel* dank = einde.lbl("Label1");
        QVERIFY(dank->heightForWidth(dank->width()) <= dank->height()); // the four lines fit
        QCOMPARE(einde.timer("Timer1")->interval(), 3500);
        QVERIFY(!programEnded);
        einde.timer("Timer1")->fire();
        QVERIFY(programEnded);
        QVERIFY(!einde.timer("Timer1")->isEnabled());
    }

    // A full screen has a title bar without buttons; where the window manager still offers
    // them, closing is refused and minimising or restoring is undone.
    void windowSystemCannotCloseOrShrinkAScreen()
    {
        TestEnv env;
        frmStart& start = startUp();
        QWidget* w = start.window();
        const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        QVERIFY(w->windowFlags() & Qt::WindowTitleHint);
        QCOMPARE(w->windowFlags() & buttons, Qt::WindowFlags());
        QVERIFY(!w->close());
        QVERIFY(start.isShown());
        for (Qt::WindowState shrunk : {Qt::WindowMinimized, Qt::WindowNoState}) {
            w->setWindowState(shrunk);
            QTRY_COMPARE(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowStates(Qt::WindowMaximized));
            QVERIFY(start.isShown());
        }
    }

    void missingPicturesLeaveTheScreenUsable()
    {
        TestEnv env;
        QTemporaryDir empty;
        setPictureFolder(empty.path());
        frmStart& start = startUp();
        QVERIFY(start.isShown());
        QVERIFY(start.lbl("pic1")->pixmap().isNull());
        click(start, "cmdVerder");
        QVERIFY(start.eenForm->isShown());
    }

    // A damaged installation is told once, by the first picture that fails; the screens
    // go on without their pictures.
    void missingPicturesAreToldOnce_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("whole folder") << "" << QStringList{};
        QTest::newRow("no folder Beeld") << "no folder" << QStringList{mapBeeldOntbreekt()};
        QTest::newRow("start picture cut off") << "huiswerk.gif" << QStringList{prentjeOntbreekt("huiswerk.gif")};
        QTest::newRow("menu picture missing") << "ladder3b.gif" << QStringList{prentjeOntbreekt("ladder3b.gif")};
    }
    void missingPicturesAreToldOnce()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, told);
        TestEnv env;
        QTemporaryDir dir;
        if (damage == "no folder") {
            setPictureFolder(dir.path() + "/Beeld");
        } else if (!damage.isEmpty()) {
            for (const char* f : {"huiswerk.gif", "ladder3.gif"})
                QVERIFY(QFile::copy(QString(TALLIMO_SOURCE_DIR "/assets/Beeld/") + f, dir.filePath(f)));
            QFile cut(dir.filePath("huiswerk.gif"));
            if (damage == "huiswerk.gif")
                QVERIFY(cut.resize(cut.size() / 2));
            setPictureFolder(dir.path());
        }
        meldOntbrekendePrentjes();
        frmStart& start = startUp();
        click(start, "cmdVerder");
        QVERIFY(start.eenForm->isShown());
        click(*start.eenForm, "cmdEinde");
        click(start, "cmdVerder"); // a second menu: its pictures fail again, silently
        QStringList shown;
        for (const MessageBox& b : env.boxes().shown) {
            shown << b.text;
            QCOMPARE(b.title, QString("Oeps ! Een foutje !"));
        }
        QCOMPARE(shown, told);
    }

    // A long-lived screen that is hidden (the start screen behind the menu) or loaded
    // without being shown (the score board) holds no picture; shown, it has them all again.
    void hiddenScreensHoldNoPictures()
    {
        TestEnv env;
        frmStart& start = startUp();
        const QMap<QString, QImage> seen = picturesOf(start);
        QCOMPARE(seen.keys(), (QStringList{"pic1", "pic2", "pic3"}));
        click(start, "cmdVerder");
        QVERIFY(picturesOf(start).isEmpty());
        click(*start.eenForm, "cmdEinde");
        QCOMPARE(picturesOf(start), seen);

        frmScore& board = Screens::get<frmScore>();
        board.load();
        QVERIFY(picturesOf(board).isEmpty());
        board.show();
        QCOMPARE(picturesOf(board).keys(), QStringList{"img1"});
        QCOMPARE(picturesOf(board)["img1"], storedPicture("puzzel.png").toImage());
    }

    void longLivedScreenKeepsMembersButReloadsControls()
    {
        TestEnv env;
        frmStart& start = startUp();
        frmScore& board = Screens::get<frmScore>();
        board.load();
        board.setText("txt7", "5");
        QVERIFY(!board.isShown());
        board.unload();
        QVERIFY(!board.isLoaded());
        board.load();
        QCOMPARE(board.text("txt7"), QString("0")); // design value again
        QCOMPARE(&Screens::get<frmScore>(), &board);
        Q_UNUSED(start);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
