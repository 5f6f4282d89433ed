// Our platform stand-ins: numbers, the random generator, timers, message boxes, design tables.
#include "testkit.h"

#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "platform/slider.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace tallimo;

namespace {
class Sample : public Form {
public:
    QStringList heard; // the option handlers that ran, in order

protected:
    FormLook look() const override { return {QStringLiteral("Proef"), 0xFFE0C0}; }
    DesignTable design() const override
    {
        return {
            Ctl::frame("Frame1").at(1500, 1500, 3000, 3000),
            Ctl::label("lblIn", "binnen").in("Frame1").at(150, 300, 1500, 300).font(12),
            Ctl::button("cmdPlus").at(6000, 6000, 1500, 1500).pic("bestaat-niet.gif"),
            Ctl::button("cmdCijfer", "").idx(3).at(0, 0, 600, 600),
            Ctl::timer("Timer1", 500, false),
            Ctl::option("optA", "A").at(6000, 1500, 735, 375).ticked(),
            Ctl::option("optB", "B").at(6840, 1500, 735, 375),
            Ctl::check("chkC", "C").at(6000, 2100, 735, 375),
        };
    }
    void wire() override
    {
        for (const QString name : {"optA", "optB"})
            onClick(name, [this, name] { heard << name; });
    }
};

// A screen with a name box, a stretched picture and a picture button.
class Plaatje : public Form {
protected:
    FormLook look() const override { return {QStringLiteral("Plaatje"), 0xFFE0C0}; }
    DesignTable design() const override
    {
        return {
            Ctl::textBox("txtNaam").at(600, 600, 3000, 495),
            Ctl::image("imgA").at(4200, 720, 4500, 3000),
            Ctl::button("cmdGoed").at(600, 4200, 1500, 1500).storedPic("goed.png"),
        };
    }
};
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void parseAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << int(ParsedAnswer::Number) << 42;
        QTest::newRow("leading zeros") << "0007" << int(ParsedAnswer::Number) << 7;
        QTest::newRow("hundred") << "100" << int(ParsedAnswer::Number) << 100;
        QTest::newRow("zero") << "0" << int(ParsedAnswer::Number) << 0;
        QTest::newRow("just above") << "101" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("longer than any int") << "99999999999999999999999" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("zeros then too big") << "000000000000000000000101" << int(ParsedAnswer::TooBig) << 0;
        QTest::newRow("empty") << "" << int(ParsedAnswer::Empty) << 0;
        QTest::newRow("sign") << "-5" << int(ParsedAnswer::NotANumber) << 0;
        QTest::newRow("blank") << " 5" << int(ParsedAnswer::NotANumber) << 0;
        QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa3") << int(ParsedAnswer::NotANumber) << 0;
    }
    void parseAnswer()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, value);
        const ParsedAnswer p = tallimo::parseAnswer(text);
        QCOMPARE(int(p.kind), kind);
        if (p.kind == ParsedAnswer::Number)
            QCOMPARE(p.value, value);
    }

    void roundingIsHalfToEven()
    {
        const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {8.75, 9}, {12.5, 12}, {0.4, 0}, {1.5, 2}};
        for (auto [x, expected] : cases)
            QCOMPARE(roundHalfEven(x), expected);
    }

    void randomIsFixedAndInRange()
    {
        FixedSeedRandom a, b;
        for (int i = 0; i < 100000; ++i) {
            const float r = a.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            QCOMPARE(r, b.next());
        }
    }

    // A timer ticks by hand only while it is on, and goes off with its screen.
    void timerFiresByHandOnlyWhileOnAndLoaded()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.load();
        FormTimer* t = s.timer("Timer1");
        QSignalSpy ticks(t, &FormTimer::tick);
        t->fire(); // disabled: no tick
        QCOMPARE(ticks.count(), 0);
        t->setEnabled(true);
        t->fire();
        QCOMPARE(ticks.count(), 1);
        s.unload(); // a timer acts only while its screen is loaded
        QVERIFY(!t->isEnabled());
    }

    void designTableBuildsNamedControls()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        QVERIFY(s.control("lblIn")->parentWidget() == s.control("Frame1"));
        QVERIFY(s.cmd("cmdCijfer", 3));
        QVERIFY(!s.control("")); // an empty name finds nothing, not the first control
        // a missing picture: the button shows its sign instead
        setButtonPicture(s.cmd("cmdPlus"), QPixmap(), "+");
        QCOMPARE(s.cmd("cmdPlus")->text(), QString("+"));
        setButtonPicture(s.cmd("cmdPlus"), QPixmap(8, 8), "+");
        QVERIFY(!s.cmd("cmdPlus")->icon().isNull());
    }

    // The design of 12000 x 8400 twips scales uniformly to fill its canvas, centred, fonts
    // too (their pixel size rounded down); a control in a frame is placed in the frame.
    void designScalesToItsCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("inFrame");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("1200 x 1000: the width decides, 80 pixels above and below")
            << QSize(1200, 1000) << 1.5 << QRect(150, 230, 300, 300) << QRect(15, 30, 150, 30) << QRect(600, 680, 150, 150) << 24;
        QTest::newRow("1600 x 900: the height decides, 157 pixels left and right")
            << QSize(1600, 900) << 900 * 15.0 / 8400 << QRect(318, 161, 321, 321) << QRect(16, 32, 161, 32)
            << QRect(800, 643, 161, 161) << 25;
    }
    void designScalesToItsCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(double, scale);
        QFETCH(QRect, frame);
        QFETCH(QRect, inFrame);
        QFETCH(QRect, button);
        QFETCH(int, fontPixels);
        tallimo::test::TestEnv env;
        QWidget window;
        auto* c = new DesignCanvas(QSize(12000, 8400), false, &window);
        buildDesign(c, {
                           Ctl::frame("Frame1").at(1500, 1500, 3000, 3000),
                           Ctl::label("lblIn", "binnen").in("Frame1").at(150, 300, 1500, 300).font(12),
                           Ctl::button("cmdPlus").at(6000, 6000, 1500, 1500),
                       });
        window.show();
        window.resize(canvas);
        c->resize(canvas);
        QApplication::processEvents();
        QCOMPARE(c->scale(), scale);
        QCOMPARE(c->findChild<QWidget*>("Frame1")->geometry(), frame);
        QCOMPARE(c->findChild<QWidget*>("lblIn")->geometry(), inFrame);
        QCOMPARE(c->findChild<QWidget*>("cmdPlus")->geometry(), button);
        QCOMPARE(c->findChild<QWidget*>("lblIn")->font().pixelSize(), fontPixels);
    }

    // A picture button's picture fills the button at every scale, also where the screen
    // is larger than the design.
    void pictureButtonGrowsWithTheScreen()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        QPixmap rood(100, 100); // 1500 twips, as wide and high as the button
        rood.fill(Qt::red);
        setButtonPicture(s.cmd("cmdPlus"), rood, "+");
        for (const QSize maat : {QSize(800, 600), QSize(1600, 1200), QSize(1200, 900)}) {
            s.window()->resize(maat);
            QApplication::processEvents();
            QPushButton* b = s.cmd("cmdPlus");
            QCOMPARE(b->iconSize(), b->size());
            QImage beeld(b->size(), QImage::Format_RGB32);
            b->render(&beeld);
            const int rand = b->width() / 8; // well inside the button's border
            for (const QPoint p : {QPoint(rand, rand), QPoint(b->width() - rand, b->height() - rand)})
                QVERIFY2(beeld.pixelColor(p) == Qt::red,
                         qPrintable(QString("%1 x %2: no picture at %3, %4").arg(maat.width()).arg(maat.height())
                                        .arg(p.x()).arg(p.y())));
        }
    }

    // The mark of an option button or check box grows with the design, as its text does.
    void indicatorsGrowWithTheScreen()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        const auto mark = [&s](const QString& name, QStyle::SubElement element) {
            auto* b = s.ctl<QAbstractButton>(name);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            return b->style()->subElementRect(element, &opt, b).size();
        };
        QSize radio[2], check[2];
        int font[2];
        for (int i : {0, 1}) {
            s.window()->resize(i == 0 ? QSize(800, 600) : QSize(2400, 1800));
            QApplication::processEvents();
            radio[i] = mark("optA", QStyle::SE_RadioButtonIndicator);
            check[i] = mark("chkC", QStyle::SE_CheckBoxIndicator);
            font[i] = s.control("chkC")->font().pixelSize();
        }
        const double grown = double(font[1]) / font[0];
        QVERIFY2(grown > 2.5, qPrintable(QString::number(grown)));
        for (const QSize* m : {radio, check}) {
            QVERIFY(!m[0].isEmpty());
            QVERIFY2(m[1].width() >= m[0].width() * grown * 0.8 && m[1].height() >= m[0].height() * grown * 0.8,
                     qPrintable(QString("%1 -> %2").arg(m[0].width()).arg(m[1].width())));
        }
    }

    // Where a box stands: centred, unless that covers what must stay in view; then the
    // nearest free place beside, below or above it on the screen.
    void boxPlaceLeavesAreaInView()
    {
        const QRect scherm(0, 0, 800, 600);
        const QSize box(300, 120);
        const QPoint midden(400, 300);
        const struct {
            QRect vrij;
            QPoint plaats;
        } gevallen[] = {
            {QRect(), QPoint(250, 240)},                          // nothing to keep clear: centred
            {QRect(0, 0, 100, 100), QPoint(250, 240)},            // not covered: centred
            {QRect(150, 60, 170, 210), QPoint(250, 282)},         // the nearest free place: below it
            {QRect(150, 20, 170, 500), QPoint(332, 240)},         // a tall area: right of it
            {QRect(380, 100, 300, 400), QPoint(68, 240)},         // no room right: left of it
            {QRect(100, 200, 600, 150), QPoint(250, 362)},        // no room beside: below
            {QRect(0, 100, 800, 450), QPoint(250, 240)},          // no room anywhere: centred
        };
        for (const auto& g : gevallen)
            QCOMPARE(boxPlace(box, midden, g.vrij, scherm), g.plaats);
    }

    // An option's handler runs when it becomes selected, by a click or from code, and
    // never for the one that is selected already. Steps: "click X" or "code X".
    void optionButtons_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a click on another option") << QStringList{"click optB"} << QStringList{"optB"} << "optB";
        QTest::newRow("a click on the selected one") << QStringList{"click optA"} << QStringList{} << "optA";
        QTest::newRow("selected from code") << QStringList{"code optB"} << QStringList{"optB"} << "optB";
        QTest::newRow("the selected one from code") << QStringList{"code optA"} << QStringList{} << "optA";
        QTest::newRow("to and fro") << QStringList{"click optB", "click optB", "code optB", "code optA", "click optA"}
                                    << QStringList{"optB", "optA"} << "optA";
    }
    void optionButtons()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        QFETCH(QString, selected);
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        for (const QString& step : steps) {
            const QString name = step.section(' ', 1);
            if (step.startsWith("click"))
                tallimo::test::click(s, name);
            else
                s.ctl<QRadioButton>(name)->setChecked(true);
        }
        QCOMPARE(s.heard, heard);
        QVERIFY(s.ctl<QRadioButton>(selected)->isChecked());
    }

    // The slider's bounds and its change rule. Steps: "min N", "max N", "value N" from
    // code; the child's "arrow+" (a small step towards Max), "track-" (a large step
    // towards Min) and "drag N" (the thumb N positions from the left end).
    void slider_data()
    {
        QTest::addColumn<QList<int>>("design"); // Min, Max, Value
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("fromLeft");
        QTest::addColumn<QList<int>>("heard"); // the values the change handler read
        QTest::newRow("a new Max below the value puts it there")
            << QList<int>{10, 100, 80} << QStringList{"max 50"} << 50 << 40 << QList<int>{50};
        QTest::newRow("a new Min above the value puts it there")
            << QList<int>{10, 100, 10} << QStringList{"min 30"} << 30 << 0 << QList<int>{30};
        QTest::newRow("new bounds around the value: no change")
            << QList<int>{10, 100, 50} << QStringList{"min 20", "max 90"} << 50 << 30 << QList<int>{};
        QTest::newRow("the same value again: no change")
            << QList<int>{10, 100, 50} << QStringList{"value 50"} << 50 << 40 << QList<int>{};
        QTest::newRow("a value beyond a bound is kept on it")
            << QList<int>{10, 100, 50} << QStringList{"value 200", "value -7"} << 10 << 0 << QList<int>{100, 10};
        QTest::newRow("the child: arrow, track and thumb")
            << QList<int>{10, 100, 10} << QStringList{"arrow+", "drag 37", "track-"} << 37 << 27 << QList<int>{20, 47, 37};
        QTest::newRow("crossed bounds: set and read back")
            << QList<int>{90, 20, 90} << QStringList{"value 50"} << 50 << 40 << QList<int>{50};
        QTest::newRow("crossed bounds: Min at the left end, an arrow goes towards Max")
            << QList<int>{90, 20, 90} << QStringList{"arrow+", "arrow+"} << 70 << 20 << QList<int>{80, 70};
        QTest::newRow("bounds crossed by a new Min put the value on it")
            << QList<int>{2, 10, 5} << QStringList{"min 20"} << 20 << 0 << QList<int>{20};
        QTest::newRow("bounds crossed by a new Max put the value on it")
            << QList<int>{20, 100, 50} << QStringList{"max 10"} << 10 << 10 << QList<int>{10};
        QTest::newRow("Min before Max: 1..3 to 2..4 and back")
            << QList<int>{1, 3, 1} << QStringList{"min 2", "max 4", "min 1", "max 3"} << 2 << 1 << QList<int>{2};
    }
    void slider()
    {
        QFETCH(QList<int>, design);
        QFETCH(QStringList, steps);
        QFETCH(int, value);
        QFETCH(int, fromLeft);
        QFETCH(QList<int>, heard);
        Slider s(design[0], design[1], design[2]);
        s.setSteps(10, 10);
        s.resize(200, 20);
        int min = design[0], max = design[1];
        QList<int> seen;
        QObject::connect(&s, &Slider::changed, [&](int v) {
            QCOMPARE(s.value(), v);
            seen << v;
        });
        for (const QString& step : steps) {
            const int n = step.section(' ', 1).toInt();
            if (step.startsWith("min"))
                s.setMinimum(min = n);
            else if (step.startsWith("max"))
                s.setMaximum(max = n);
            else if (step.startsWith("value"))
                s.setValue(n);
            else if (step == "arrow+")
                s.triggerAction(QAbstractSlider::SliderSingleStepAdd);
            else if (step == "track-")
                s.triggerAction(QAbstractSlider::SliderPageStepSub);
            else if (step.startsWith("drag"))
                s.bar()->setSliderPosition(n);
        }
        QCOMPARE(s.value(), value);
        QCOMPARE(s.bar()->value(), fromLeft);
        QCOMPARE(s.bar()->maximum(), std::abs(max - min));
        QCOMPARE(s.minimum(), min);
        QCOMPARE(s.maximum(), max);
        QCOMPARE(seen, heard);
    }

    // Under the test kit a program fault stops the test at once and names the control;
    // a lookup that says it may find nothing does not.
    void programFaultsStopTheTest()
    {
        tallimo::test::TestEnv env;
        Sample s;
        s.show();
        const struct {
            const char* what;
            std::function<void()> step;
            const char* named;
        } faults[] = {
            {"a misspelt name", [&] { s.setText("lblInn", "x"); }, ".lblInn:"},
            {"an array member the screen lacks", [&] { s.cmd("cmdCijfer", 4); }, ".cmdCijfer(4):"},
            {"a control of another kind", [&] { s.txt("lblIn"); }, ".lblIn:"},
            {"a misspelt timer", [&] { s.timer("Timer2"); }, ".Timer2:"},
            {"a control of an unloaded screen", [&] { s.unload(); s.text("lblIn"); }, ".lblIn: the screen is not loaded"},
        };
        for (const auto& f : faults) {
            QString output;
            QVERIFY2(tallimo::test::stopsTheProgram(f.step, &output), f.what);
            QVERIFY2(output.contains(f.named), qPrintable(output));
        }
        QVERIFY(!s.findControl("lblInn"));
        QCOMPARE(s.findControl("lblIn"), s.control("lblIn"));
        QVERIFY(s.isLoaded()); // the unload happened in the child only
    }

    // A design whose control stands in a frame that the table lacks is a program fault; as
    // shipped the control then stands on the screen itself.
    void aControlInAFrameTheDesignLacks()
    {
        tallimo::test::TestEnv env;
        tallimo::test::NotedFaults faults;
        QWidget window;
        auto* c = new DesignCanvas(QSize(12000, 8400), false, &window);
        buildDesign(c, {Ctl::label("lblIn", "binnen").in("Frame9").at(150, 300, 1500, 300)});
        QCOMPARE(faults.what, QStringList{"lblIn stands in Frame9, which is not a frame before it"});
        QCOMPARE(c->findChild<QWidget*>("lblIn")->parentWidget(), c);
    }

    // The screens made anew that are still there end with the registry, as those that
    // ended with their unload are gone already.
    // A hidden screen gives its window back to the window system and shows again as it was:
    // the same controls with what they hold, maximised.
    void hiddenScreenReleasesItsWindow()
    {
        tallimo::test::TestEnv env;
        Plaatje s;
        s.show();
        s.setText("txtNaam", "Ann");
        QPixmap rood(4, 4);
        rood.fill(Qt::red);
        s.setPicture("imgA", rood); // a picture made by the program cannot be read again: it stays
        QPushButton* knop = s.cmd("cmdGoed");
        const QImage knopbeeld = knop->icon().pixmap(knop->iconSize()).toImage();
        s.hide();
        QVERIFY(s.isLoaded());
        QVERIFY(!s.window()->windowHandle());
        QCOMPARE(s.text("txtNaam"), QString("Ann"));
        QCOMPARE(s.lbl("imgA")->pixmap().toImage(), rood.toImage());
        QVERIFY(knop->icon().isNull()); // read again from the stored pictures when it shows
        s.show();
        QVERIFY(s.isShown());
        QVERIFY(s.window()->windowHandle());
        QVERIFY(s.window()->windowState() & Qt::WindowMaximized);
        QCOMPARE(s.text("txtNaam"), QString("Ann"));
        QCOMPARE(knop->icon().pixmap(knop->iconSize()).toImage(), knopbeeld);
    }

    // A picture control keeps the picture as given and paints it smoothly stretched over
    // its whole place.
    void pictureStretchesOverItsPlace()
    {
        tallimo::test::TestEnv env;
        Plaatje s;
        s.show();
        QImage bron(3, 2, QImage::Format_RGB32);
        const QRgb kleuren[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
        for (int i = 0; i < 6; ++i)
            bron.setPixel(i % 3, i / 3, kleuren[i]);
        QLabel* img = s.lbl("imgA");
        img->setPixmap(QPixmap::fromImage(bron));
        QApplication::processEvents();
        QCOMPARE(img->pixmap().size(), QSize(3, 2));
        QImage getoond(img->size(), QImage::Format_RGB32);
        img->render(&getoond);
        const QImage verwacht = QPixmap::fromImage(bron)
                                    .scaled(img->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(getoond, verwacht);
    }

    void screensMadeAnewEndWithTheRegistry()
    {
        QPointer<Form> open, left;
        {
            tallimo::test::TestEnv env;
            open = anew<Sample>();
            open->show();
            left = anew<Sample>();
            left->show();
            left->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!left);
            QVERIFY(open);
        }
        QVERIFY(!open);
    }

    void realMessageBoxTitlesAndLineBreaks()
    {
        // The real box, answered from inside its own event loop.
        QString seenTitle, seenText;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->findChild<QLabel*>("boxText")->text();
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == "&Nee")
                    b->click();
        });
        QVERIFY(!askYesNo("eerste regel\r\ntweede", QString()));
        QCOMPARE(seenTitle, QString("Tallimo"));
        QCOMPARE(seenText, QString("eerste regel\ntweede"));
    }

    // GTK is kept from loading the OpenGL driver, unless the user chose otherwise.
    void desktopEnvironmentKeepsTheUsersChoice_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset") << QByteArray() << QByteArray("disable");
        QTest::newRow("set by the user") << QByteArray("always") << QByteArray("always");
        QTest::newRow("set empty by the user") << QByteArray("") << QByteArray("");
    }
    void desktopEnvironmentKeepsTheUsersChoice()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QByteArray saved = qgetenv("GDK_GL");
        const bool wasSet = qEnvironmentVariableIsSet("GDK_GL");
        if (before.isNull())
            qunsetenv("GDK_GL");
        else
            qputenv("GDK_GL", before);
        prepareDesktopEnvironment();
        const QByteArray seen = qgetenv("GDK_GL");
        const bool set = qEnvironmentVariableIsSet("GDK_GL");
        wasSet ? qputenv("GDK_GL", saved) : qunsetenv("GDK_GL");
        QVERIFY(set);
        QCOMPARE(seen, after);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
