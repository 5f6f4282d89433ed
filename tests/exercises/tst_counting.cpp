// The module "TELMACHINE": the digit pad and level a with its range slider, driven
// through the real screens with scripted message boxes and scripted draws.
#include "telhulp.h"

#include "exercises/common/bereik.h"
#include "exercises/counting_machine/frmKwabo2.h"
#include "exercises/counting_machine/frmKwabo2b.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "platform/screens.h"

#include <QTemporaryDir>
#include <QtTest>
#include <QTimer>
#include <QLabel>
#include <QPushButton>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// Level a comes from Screens as the long-lived instance, so every test that calls this gets that
// same screen; levels b and c are built new with toonNieuw.
frmKwabo2& toonA() { return toonVast<frmKwabo2>(); }

} // namespace

// Each private slot is run by Qt Test as one test, and a slot ending in _data supplies the table
// rows for the slot of the same name without that suffix.
class TestCounting : public QObject {
    Q_OBJECT
private slots:
    // Level a as shown before any click: a range of 10 on a slider from 10 to 100, all four
    // operations offered, only "Starten !" of the shared spot, and the pad hidden.
    void levelAAfterLoading()
    {
        TestEnv env;
        frmKwabo2& a = toonA();
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - TELMACHINE"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("lblScore"), QString());
        QCOMPARE(a.text("txtMaximum"), QString("10"));
        QVERIFY(a.control("txtMaximum")->isVisible());
        QCOMPARE(schuif(a)->value(), 10);
        QCOMPARE(schuif(a)->minimum(), 10);
        QCOMPARE(schuif(a)->maximum(), 100);
        QCOMPARE(a.text("lblOperator"), QString());
        QCOMPARE(a.text("lblOperand1"), QString());
        QCOMPARE(a.text("lblResultaat"), QString());
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QVERIFY(!padZichtbaar(a));
        // An operation button's normal picture is its file with a trailing "b". The ":" button's
        // files carry "=" in their name, as operationButtonsNormalAndChosen also expects.
        QVERIFY(toontPrent(a.cmd("cmdPlus"), "knop+b.gif"));
        QVERIFY(toontPrent(a.cmd("cmdDeel"), "knop=b.gif"));
        // An empty result means every digit button shows its normal picture; a stray pressed or
        // unknown picture would give "?".
        QCOMPARE(ingedrukteCijfers(a), QString());
    }

    // Digits clicked one after the other ("W" is the wipe): what the result place shows,
    // the boxes, and which button shows its pressed picture.
    void digitPad_data()
    {
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<QString>("getal");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("ingedrukt");

        // The pressed picture follows only the last digit typed, so "100" leaves the 0 pressed.
        QTest::newRow("100 passes") << "100" << "100" << QStringList{} << "0";
        // The number is refused once its value passes 100: "100" stands, the fourth digit makes
        // 1000, the place is emptied and no digit stays pressed.
        QTest::newRow("1000 is refused whole") << "1000" << "" << QStringList{teGroot} << "";
        // The refusal empties the place, so the "5" after "1000" starts a new number instead of
        // making 10005.
        QTest::newRow("after a refusal a new number") << "10005" << "5" << QStringList{teGroot} << "5";
        QTest::newRow("999 is refused at the third 9") << "999" << "" << QStringList{teGroot} << "";
        // The text keeps a leading zero; the value 7 is what counts against 100.
        QTest::newRow("leading zero stays") << "07" << "07" << QStringList{} << "7";
        QTest::newRow("zeros pass") << "000" << "000" << QStringList{} << "0";
        QTest::newRow("0100 passes") << "0100" << "0100" << QStringList{} << "0";
        // "0100" is still 100, so only the fifth digit gives a value over 100.
        QTest::newRow("01000 refused") << "01000" << "" << QStringList{teGroot} << "";
        QTest::newRow("only the last digit pressed") << "53" << "53" << QStringList{} << "3";
        // The wipe empties the number but leaves the picture of the last digit pressed.
        QTest::newRow("wipe leaves the pressed picture") << "52W" << "" << QStringList{} << "2";
        QTest::newRow("after a wipe a new number") << "52W4" << "4" << QStringList{} << "4";
    }
    // An operation must be chosen and the series started, or the pad stays hidden and the clicks
    // would find no shown pad.
    void digitPad()
    {
        QFETCH(QString, toetsen);
        QFETCH(QString, getal);
        QFETCH(QStringList, boxes);
        QFETCH(QString, ingedrukt);
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, "cmdPlus");
        click(a, "cmdGenereer");
        QVERIFY(padZichtbaar(a));
        tikCijfers(a, toetsen);
        QCOMPARE(a.text("lblResultaat"), getal);
        QCOMPARE(getoond(env.boxes()), boxes);
        QCOMPARE(ingedrukteCijfers(a), ingedrukt);
        // Typing and refusals never move the spot: it stays on "&Juist ?" throughout.
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"}); // the pad leaves the spot alone
    }

    // whileOpen runs while the scripted box stands open, so it catches the screen between the
    // refusal and the box closing.
    void refusedNumberVisibleWhileTheBoxIsOpen()
    {
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, "cmdMin");
        click(a, "cmdGenereer");
        QString inBeeld;
        env.boxes().whileOpen = [&](const MessageBox&) { inBeeld = a.text("lblResultaat") + "/" + ingedrukteCijfers(a); };
        tikCijfers(a, "1000");
        // During the box the refused digits and the pressed 0 still show; both are cleared only
        // after it closes.
        QCOMPARE(inBeeld, QString("1000/0")); // the pictures are put back only when it closes
        QCOMPARE(a.text("lblResultaat"), QString());
        // a check now finds nothing typed; the exercise stays open
        env.boxes().shown.clear();
        click(a, "cmdControle");
        QCOMPARE(getoond(env.boxes()), QStringList{geenOplossing});
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
    }

    // The real box over the refused "1000" on each level: all four digits stand whole
    // beside "=", and the box stands where it leaves the sum in view.
    void refusedNumberWholeBesideTheBox()
    {
        TestEnv env;
        installMessageBoxes(std::make_unique<QtMessageBoxes>());
        for (Form* f : {static_cast<Form*>(&toonA()), static_cast<Form*>(&toonNieuw<frmKwabo2b>())}) {
            // The level's window is made active first so that the box opened over it is what
            // activeModalWidget reports.
            f->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f->window()));
            click(*f, "cmdPlus");
            click(*f, "cmdGenereer");
            QString getoond;
            QRect som, box, cijfers, gelijk;
            QTimer::singleShot(0, [&] {
                QWidget* open = QApplication::activeModalWidget();
                QVERIFY(open);
                auto* resultaat = f->lbl("lblResultaat");
                getoond = resultaat->text();
                // The ink of the number, in screen coordinates.
                QImage beeld(resultaat->size(), QImage::Format_ARGB32);
                beeld.fill(Qt::transparent);
                resultaat->render(&beeld);
                for (int y = 0; y < beeld.height(); ++y)
                    for (int x = 0; x < beeld.width(); ++x)
                        if (qAlpha(beeld.pixel(x, y)) > 96)
                            cijfers |= QRect(resultaat->mapToGlobal(QPoint(x, y)), QSize(1, 1));
                // The sum's area is the union of all its parts, the line and the "=" included, so
                // the box may not cover any of them.
                for (const char* deel : {"lblOperand1", "lblOperator", "lblOperand2", "Line1", "Label4", "lblResultaat"}) {
                    QWidget* w = f->control(deel);
                    som |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
                }
                QWidget* is = f->control("Label4");
                gelijk = QRect(is->mapToGlobal(QPoint(0, 0)), is->size());
                box = open->frameGeometry();
                open->findChild<QPushButton*>()->click();
            });
            tikCijfers(*f, "1000");
            QCOMPARE(getoond, QString("1000"));
            const QFontMetricsF fm(f->control("lblResultaat")->font());
            // The ink must be at least as wide as the tight bounding box of "1000", less one pixel
            // of tolerance, or a digit was clipped by the label.
            QVERIFY2(cijfers.width() >= fm.tightBoundingRect("1000").width() - 1, "a digit is cut off");
            // The right edge of "=" is taken as the centre of Label4 plus half the advance of "="
            // in the result's font.
            QVERIFY2(cijfers.left() > gelijk.center().x() + fm.horizontalAdvance("=") / 2, "the number runs into \"=\"");
            QVERIFY2(!box.intersects(som), "the box covers the sum");
            QCOMPARE(f->text("lblResultaat"), QString());
            // Each level is unloaded before the next so the two screens don't overlap.
            f->unload();
        }
    }

    // The count options, "2e poging" and the range stand on the blackboard picture, on a
    // plain part of it: no drawing under them, on any level.
    void choicesStandOnAPlainWall()
    {
        TestEnv env;
        for (Form* f : {static_cast<Form*>(&toonA()), static_cast<Form*>(&toonNieuw<frmKwabo2b>()),
                        static_cast<Form*>(&toonNieuw<frmKwabo2c>())}) {
            QWidget* bord = f->control("Image1");
            const QImage prent = f->lbl("Image1")->pixmap().toImage();
            const double sx = double(prent.width()) / bord->width(), sy = double(prent.height()) / bord->height();
            for (const char* naam : {"lblHoeveel", "opt10", "opt20", "opt50", "chkPoging", "Label15", "txtMaximum", "HScroll1"}) {
                // findControl gives null for a control the level lacks, and hidden ones stand on
                // no wall; both are skipped.
                QWidget* w = f->findControl(naam); // levels b and c have no range
                if (!w || w->isHidden())
                    continue;
                const QRect op(w->mapTo(w->window(), QPoint(0, 0)) - bord->mapTo(w->window(), QPoint(0, 0)), w->size());
                const QRect inPrent(int(op.left() * sx), int(op.top() * sy), int(op.width() * sx), int(op.height() * sy));
                const QRgb eerste = prent.pixel(inPrent.topLeft());
                // The largest difference in any colour channel from the area's top-left pixel;
                // above 24 the area is taken to hold a drawing.
                int verschil = 0;
                for (int y = inPrent.top(); y <= inPrent.bottom(); ++y)
                    for (int x = inPrent.left(); x <= inPrent.right(); ++x) {
                        const QRgb p = prent.pixel(x, y);
                        verschil = std::max({verschil, qAbs(qRed(p) - qRed(eerste)), qAbs(qGreen(p) - qGreen(eerste)),
                                             qAbs(qBlue(p) - qBlue(eerste))});
                    }
                QVERIFY2(verschil <= 24, qPrintable(QString("%1 on %2 stands on a drawing").arg(naam, f->window()->windowTitle())));
            }
            f->unload();
        }
    }

    // The picture folder is set to an empty temporary folder, so no picture file loads and the
    // buttons must fall back to their text captions.
    void padPicturesMissing()
    {
        TestEnv env;
        QTemporaryDir leeg;
        setPictureFolder(leeg.path());
        frmKwabo2& a = toonA();
        QStringList opschrift;
        for (int i = 0; i <= 9; ++i)
            opschrift << a.cmd("cmdCijfer", i)->text();
        QCOMPARE(opschrift, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QStringList tekens;
        for (const QString& k : bewerkingen)
            tekens << a.cmd(k)->text();
        QCOMPARE(tekens, (QStringList{"+", "-", "x", ":"}));
        click(a, "cmdMaal");
        QCOMPARE(a.cmd("cmdMaal")->text(), QString("x"));
        click(a, "cmdGenereer");
        tikCijfers(a, "42");
        QCOMPARE(a.text("lblResultaat"), QString("42"));
        QCOMPARE(a.cmd("cmdCijfer", 2)->text(), QString("2"));
        // The wipe button's icon comes with the screen itself, not from the picture folder.
        QVERIFY(!a.cmd("cmdWissen")->icon().isNull()); // stored with the screen
    }

    void operationButtonsNormalAndChosen()
    {
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, "cmdMin");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdMin"});
        QVERIFY(toontPrent(a.cmd("cmdMin"), "knop-.gif"));
        QCOMPARE(a.text("lblOperator"), QString("-"));
        // randomOperator follows the numbering 1 "+", 2 "-", 3 "x", 4 ":", so "-" gives 2.
        QCOMPARE(a.randomOperator, 2);
        // a count option shows all four again; the choice, its picture and its sign stay
        click(a, "opt20");
        QCOMPARE(zichtbaar(a, bewerkingen), bewerkingen);
        QVERIFY(toontPrent(a.cmd("cmdMin"), "knop-.gif"));
        QVERIFY(toontPrent(a.cmd("cmdPlus"), "knop+b.gif"));
        QCOMPARE(a.text("lblOperator"), QString("-"));
        QCOMPARE(a.text("lblMaxScore"), QString("20"));
        // another one: only it is chosen now
        click(a, "cmdDeel");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdDeel"});
        QVERIFY(toontPrent(a.cmd("cmdDeel"), "knop=.gif"));
        QVERIFY(toontPrent(a.cmd("cmdMin"), "knop-b.gif"));
        click(a, "opt10");
        // With ":" chosen and the count reset to 10, starting draws an exercise without a box.
        click(a, "cmdGenereer"); // runs the operation on view
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(a.text("lblOperator"), QString(":"));
        QVERIFY(!a.text("lblOperand1").isEmpty());
        // "&Nog eens" and a new visit start without a choice
        a.unload();
        a.show();
        QVERIFY(toontPrent(a.cmd("cmdDeel"), "knop=b.gif"));
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{kiesEerst});
        QVERIFY(!padZichtbaar(a));
    }

    void rangeSliderAndBox()
    {
        TestEnv env;
        frmKwabo2& a = toonA();
        // A single step and a page step both move the range by 10: 10 becomes 20, then 30.
        schuif(a)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(a.text("txtMaximum"), QString("20"));
        schuif(a)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(a.text("txtMaximum"), QString("30"));
        schuif(a)->setValue(47); // the thumb reaches every number
        QCOMPARE(a.text("txtMaximum"), QString("47"));
        schuif(a)->setValue(50);
        // A count option resets the box to 10 but not the slider's value, so the two disagree
        // until "&Nog eens".
        click(a, "opt20"); // the box goes back to 10, the slider stays
        QCOMPARE(a.text("txtMaximum"), QString("10"));
        QCOMPARE(schuif(a)->value(), 50);
        // exercises use 10 now: at 10 the lower bound is 1, so all-zero draws give 1 + 1
        click(a, "cmdPlus");
        // At a maximum of 10 the lower bound is 1, so two zero draws give 1 + 1.
        env.random().script = {0.0f, 0.0f};
        click(a, "cmdGenereer");
        QCOMPARE(a.text("lblOperand1") + "+" + a.text("lblOperand2"), QString("1+1"));
        // Once a series runs, the slider is hidden and the options and "2e poging" are locked,
        // while the box itself stays editable.
        QVERIFY(!a.control("HScroll1")->isVisible());
        QVERIFY(!a.control("opt50")->isEnabled() && !a.control("chkPoging")->isEnabled());
        QVERIFY(a.control("txtMaximum")->isEnabled() && !a.txt("txtMaximum")->isReadOnly());
        // "&Nog eens" shows the slider again at 10
        a.setText("txtMaximum", "30");
        // opt20 set the series to 20 exercises; each gets the answer "1" and a "Volgende", and the
        // last click ends the series.
        for (int i = 0; i < 20; ++i) { // the series of 20 chosen above
            padAntwoord(a, "1");
            click(a, "cmdGenereer");
        }
        QCOMPARE(getoond(env.boxes()).last(), tenEinde);
        QVERIFY(!padZichtbaar(a));
        // "&Nog eens" shows the slider again, reset to 10 with the box.
        click(a, "cmdNogEens");
        QVERIFY(a.control("HScroll1")->isVisible());
        QCOMPARE(schuif(a)->value(), 10);
        QCOMPARE(a.text("txtMaximum"), QString("10"));
    }

    // The lower bound of the operands: 1 exactly when the maximum reads 10. Draws of 0
    // give the smallest exercise of each operation.
    void lowerBound_data()
    {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("opgave");
        // "010" reads as 10 and so also gets the lower bound 1, while 11 already gets 2.
        QTest::newRow("+ at 10") << "cmdPlus" << "10" << "1+1=2";
        QTest::newRow("+ at 010") << "cmdPlus" << "010" << "1+1=2";
        QTest::newRow("+ at 20") << "cmdPlus" << "20" << "2+2=4";
        QTest::newRow("+ at 11") << "cmdPlus" << "11" << "2+2=4";
        // Zero draws put the first operand of a subtraction at the maximum: 10 - 1 at 10, 20 - 2
        // at 20.
        QTest::newRow("- at 10") << "cmdMin" << "10" << "10-1=9";
        QTest::newRow("- at 20") << "cmdMin" << "20" << "20-2=18";
        QTest::newRow("x at 10: second factor from 2") << "cmdMaal" << "10" << "1x2=2";
        QTest::newRow("x at 20") << "cmdMaal" << "20" << "2x2=4";
        QTest::newRow(": at 10: divisor 1") << "cmdDeel" << "10" << "1:1=1";
        QTest::newRow(": at 100") << "cmdDeel" << "100" << "2:2=1";
        QTest::newRow(": at 100 with blanks") << "cmdDeel" << " 100 " << "2:2=1";
    }
    void lowerBound()
    {
        QFETCH(QString, knop);
        QFETCH(QString, maximum);
        QFETCH(QString, opgave);
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, knop);
        a.setText("txtMaximum", maximum);
        env.random().script = {0.0f, 0.0f, 0.0f};
        click(a, "cmdGenereer");
        QVERIFY(env.boxes().shown.empty());
        // The text after "=" is the answer: "10-1=9" gives "9".
        const QString uitkomst = opgave.section('=', 1);
        QCOMPARE(a.text("lblOperand1") + a.text("lblOperator") + a.text("lblOperand2") + "=" + uitkomst, opgave);
        padAntwoord(a, uitkomst);
        // The right answer on the pad gives a score of 1, so the drawn exercise and its answer
        // agree.
        QCOMPARE(a.text("lblScore"), QString("1"));
    }

    // The maximum must be a whole number from 10 to 100; anything else is refused as
    // an empty box is, before any draw.
    void maximumRefused_data()
    {
        QTest::addColumn<QString>("maximum");
        // Each text becomes a row named by itself, or "empty" for the empty one; the last is a
        // UTF-8 byte sequence read with fromUtf8.
        for (const char* t : {"", "abc", "3", "9", "150", "101", "-5", "10,5", "10.5", "1 0", "+20", "\xc2\xb2"})
            QTest::newRow(t[0] ? t : "empty") << QString::fromUtf8(t);
    }
    void maximumRefused()
    {
        QFETCH(QString, maximum);
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, "cmdPlus");
        a.setText("txtMaximum", maximum);
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{hoogsteGetal});
        // No draw is taken: the refusal comes before any exercise is made.
        QCOMPARE(env.random().draws, 0);
        QCOMPARE(a.window()->focusWidget(), a.control("txtMaximum"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("lblOperand1"), QString());
        // the steps before the test stay done
        QVERIFY(!a.control("HScroll1")->isVisible());
        QVERIFY(!a.control("opt20")->isEnabled());
        QVERIFY(padZichtbaar(a));
        // a number in the box lets the series start
        a.setText("txtMaximum", "30");
        click(a, "cmdGenereer");
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        // A valid maximum starts the series and takes at least the two draws of one exercise.
        QVERIFY(env.random().draws >= 2);
    }

    void maximumEmptiedDuringASeries()
    {
        TestEnv env;
        frmKwabo2& a = toonA();
        click(a, "cmdPlus");
        // With maximum 10 and lower bound 1, rVoor(3, 9, 1) is 2.5 / 9, about 0.278, and Int(0.278
        // x 9 + 1) = Int(3.5) = 3.
        scriptOptelling(env.random(), 3, 4, 10, 1);
        click(a, "cmdGenereer");
        padAntwoord(a, "07"); // leading zeros count as the number
        QCOMPARE(a.text("lblScore"), QString("1"));
        QCOMPARE(a.text("lblResultaat"), QString("07"));
        a.setText("txtMaximum", "");
        tikCijfers(a, "3");
        // The pad is wiped before the maximum is checked, so the "3" typed first is gone when the
        // refusal comes, and the draw count stays at 2.
        click(a, "cmdGenereer");
        QCOMPARE(getoond(env.boxes()), QStringList{hoogsteGetal});
        QCOMPARE(a.text("lblResultaat"), QString()); // the pad was wiped first
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(env.random().draws, 2);
        // a typed number is the range from the next exercise on
        a.setText("txtMaximum", "50");
        // At 50 with lower bound 2, a is rVoor(30, 48, 2) = 28.5 / 48, giving Int(30.5) = 30. The
        // range for b is 50 - 30 - 2 + 1 = 19, and rVoor(12, 19, 2) gives Int(12.5) = 12.
        scriptOptelling(env.random(), 30, 12, 50, 2);
        click(a, "cmdGenereer");
        QCOMPARE(a.text("lblOperand1") + "+" + a.text("lblOperand2"), QString("30+12"));
    }

    void rangeRule_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("laagste");
        // A refused text is read as -1 in the test, since leesBereik returns no value for it.
        QTest::addColumn<int>("waarde"); // -1: refused
        QTest::newRow("10") << "10" << 10 << 10;
        QTest::newRow("100") << "100" << 10 << 100;
        QTest::newRow("010") << "010" << 10 << 10;
        QTest::newRow("blanks") << "  55\t" << 10 << 55;
        QTest::newRow("00000000000000000000100") << "00000000000000000000100" << 10 << 100;
        // Leading zeros and padding are accepted, but a number too large is refused rather than
        // passed on.
        QTest::newRow("huge") << "99999999999999999999999" << 10 << -1;
        QTest::newRow("9") << "9" << 10 << -1;
        QTest::newRow("1 from 1") << "1" << 1 << 1;
        QTest::newRow("0 from 1") << "0" << 1 << -1;
        QTest::newRow("empty") << "" << 1 << -1;
        QTest::newRow("blanks only") << "   " << 1 << -1;
        QTest::newRow("sign") << "-5" << 1 << -1;
        QTest::newRow("fraction") << "10,5" << 1 << -1;
        QTest::newRow("letters") << "abc" << 1 << -1;
    }
    void rangeRule()
    {
        QFETCH(QString, tekst);
        QFETCH(int, laagste);
        QFETCH(int, waarde);
        // value_or(-1) turns a refused text into -1, so one int column holds both outcomes.
        QCOMPARE(leesBereik(tekst, laagste).value_or(-1), waarde);
    }
};

// QTEST_MAIN builds the application object and runs every slot. The moc include is needed because
// this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestCounting)
#include "tst_counting.moc"
