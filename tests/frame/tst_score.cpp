// The score board: hand-over, row totals, maxima and the scaled average.
#include "testkit.h"

#include "frame/frmEinde.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/numbers.h"
#include "platform/screens.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {
// The least a level has that the hand-over reads.
class FakeLevel : public Form {
protected:
    FormLook look() const override { return {}; }
    // The design table holds just the two labels that frmScore::geefScoreDoor reads; load() must
    // run before setText so that these labels exist.
    DesignTable design() const override
    {
        return {Ctl::label("lblScore"), Ctl::label("lblMaxScore")};
    }
};

using Handovers = QList<QStringList>; // {box number, lblScore, lblMaxScore}
} // namespace

// Drives the score board as the program does: levels hand their scores over through the static
// geefScoreDoor, then the board is shown and cmdTotaal works out the rows and the average.
class TestScore : public QObject {
    Q_OBJECT

    void handOver(const Handovers& list)
    {
        // Each entry gets a fresh level, so no score carries over from one hand-over to the next;
        // the first hand-over also creates the board, hidden.
        for (const QStringList& h : list) {
            FakeLevel level;
            level.load();
            level.setText("lblScore", h[1]);
            level.setText("lblMaxScore", h[2]);
            // h[0] is the board's box number: box 7 lands in txt7 and its maximum in txt7b.
            frmScore::geefScoreDoor(h[0].toInt(), level);
        }
    }

private slots:
    void workedOut_data()
    {
        QTest::addColumn<Handovers>("handovers");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowTotal");
        QTest::addColumn<QString>("rowMax");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("scaled");
        // Row totals are the sums of the handed scores: boxes 7 and 8 give 7 + 12 = 19 of 10 + 20
        // = 30 in row 3. Rows 8 and 11 use fixed maxima per level in place of lblMaxScore, as the
        // 999, 5 and 1 cases show.
        QTest::newRow("7 of 10 and 12 of 20") << Handovers{{"7", "7", "10"}, {"8", "12", "20"}} << 3 << "19" << "30" << "6" << "10";
        QTest::newRow("M 25, S 20") << Handovers{{"1", "20", "25"}} << 1 << "20" << "25" << "10" << "12";
        QTest::newRow("M 35") << Handovers{{"4", "7", "35"}} << 2 << "7" << "35" << "2" << "9";
        QTest::newRow("row 8 counts 20 per level") << Handovers{{"22", "25", "999"}} << 8 << "25" << "20" << "12" << "10";
        QTest::newRow("row 11 level c counts 60") << Handovers{{"33", "9", "5"}} << 11 << "9" << "60" << "2" << "10";
        QTest::newRow("row 11 levels a, b count 40") << Handovers{{"31", "4", "1"}, {"32", "4", "1"}} << 11 << "8" << "80" << "1" << "10";
        // Box 7 scored 0, so its 10 is left out and row 3 reads 5 of 20, not 5 of 30.
        QTest::newRow("a level without points adds no maximum") << Handovers{{"7", "0", "10"}, {"8", "5", "20"}} << 3 << "5" << "20" << "2" << "10";
        QTest::newRow("left twice: the second visit counts") << Handovers{{"7", "2", "10"}, {"7", "9", "20"}} << 3 << "9" << "20" << "4" << "10";
        QTest::newRow("tiny maximum: H taken as 1") << Handovers{{"1", "3", "4"}} << 1 << "3" << "4" << "3" << "4";
        QTest::newRow("a box that is no number reads 0") << Handovers{{"1", "abc", "10"}, {"2", "4", "20"}} << 1 << "4" << "20" << "2" << "10";
    }
    void workedOut()
    {
        QFETCH(Handovers, handovers);
        QFETCH(int, row);
        QFETCH(QString, rowTotal);
        QFETCH(QString, rowMax);
        QFETCH(QString, average);
        QFETCH(QString, scaled);
        TestEnv env;
        Screens::get<frmStart>().show(); // the end screen reads the name there
        handOver(handovers);
        frmScore& board = Screens::get<frmScore>();
        QVERIFY(board.isLoaded() && !board.isShown()); // made hidden by the first hand-over
        board.show();
        click(board, "cmdTotaal");
        QCOMPARE(board.text(QString("txtT%1").arg(row)), rowTotal);
        QCOMPARE(board.text(QString("txtT%1B").arg(row)), rowMax);
        // A row total box stays hidden unless the total is above 0.
        QVERIFY(board.control(QString("txtT%1").arg(row))->isVisible() == (rowTotal.toInt() > 0));
        // A board with points raises no message box.
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(board.text("txtTT"), average);
        QCOMPARE(board.text("txtTT2"), scaled);
        for (const char* name : {"lblTT", "txtTT", "txtTT2", "lblR8", "lblR1", "Line26"})
            QVERIFY2(board.control(name)->isVisible(), name);
        QVERIFY(!board.control("img1")->isVisible());
        QVERIFY(!board.control("cmdTotaal")->isVisible());
        // only the scores above 0 show, maxima never
        for (int n = 1; n <= 33; ++n) {
            // readWhole16 is used so that a box reading "abc" counts as 0 and stays hidden, like a
            // real 0.
            QCOMPARE(board.control(QString("txt%1").arg(n))->isVisible(), readWhole16(board.text(QString("txt%1").arg(n))) > 0);
            QVERIFY(!board.control(QString("txt%1b").arg(n))->isVisible());
        }
        click(board, "cmdEinde");
        // Leaving the board unloads it and opens the end screen.
        QVERIFY(!board.isLoaded());
        QVERIFY(Screens::get<frmEinde>().isShown());
    }

    void handOverWritesZeroForAnEmptyScore()
    {
        TestEnv env;
        FakeLevel level;
        level.load();
        level.setText("lblMaxScore", "10");
        // lblScore was left empty: the hand-over writes "0" back into the level and into box 7,
        // and copies the maximum as it stands.
        frmScore::geefScoreDoor(7, level);
        QCOMPARE(level.text("lblScore"), QString("0"));
        QCOMPARE(Screens::get<frmScore>().text("txt7"), QString("0"));
        QCOMPARE(Screens::get<frmScore>().text("txt7b"), QString("10"));
    }

    void noResultsGoesToTheEndScreen()
    {
        TestEnv env;
        frmStart& start = Screens::get<frmStart>();
        start.show();
        typeInto(start, "txtNaam", "Noor");
        // The only hand-over scores 0, so Totaal finds nothing to show: one message box, then the
        // end screen with the name typed on the start screen.
        handOver({{"5", "0", "10"}}); // played, but no points
        frmScore& board = Screens::get<frmScore>();
        board.show();
        click(board, "cmdTotaal");
        QCOMPARE(env.boxes().shown.size(), size_t(1));
        QCOMPARE(env.boxes().last().text,
                 QString("Volgens mij heb je geen oefeningen gemaakt (of een oefening gemaakt maar geen punten behaald) "
                         "en kunnen er dus ook geen resultaten getoond worden."));
        QVERIFY(!board.isLoaded());
        QCOMPARE(Screens::get<frmEinde>().text("txtNaam2"), QString("Noor"));
    }

    void readingBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("whole") << "19" << 19;
        QTest::newRow("negative") << "-3" << -3;
        // A fraction is not rounded or cut off but read as 0; blanks around a number are accepted,
        // and anything above 32767 is clamped to 32767.
        QTest::newRow("a fraction is no whole number") << "12.7" << 0;
        QTest::newRow("nor a negative fraction") << "-3.5" << 0;
        QTest::newRow("blanks around") << " 8 " << 8;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("too big clamps") << "99999" << 32767;
    }
    void readingBoxes()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // QCOMPARE needs both sides of the same type, hence the cast of the result to int.
        QCOMPARE(int(readWhole16(text)), value);
    }
};

QTEST_MAIN(TestScore)
#include "tst_score.moc"
