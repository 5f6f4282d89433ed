// Every built level as the menu reaches it: the menu button of its module, its leave
// button, the score pair it writes, and the screen it opens next. Also the menu's focus
// order, which the module table sets.
#include "oefenhulp.h"

#include "frame/frmMenu.h"
#include "frame/frmScore.h"

#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

class TestModules : public QObject {
    Q_OBJECT
private slots:
    void everyLevel_data()
    {
        QTest::addColumn<QString>("knop");    // the module's menu button
        QTest::addColumn<int>("stap");        // how many leave steps after level a
        QTest::addColumn<int>("paar");        // its score pair on the board
        QTest::addColumn<QString>("vertrek"); // caption of cmdEinde
        QTest::addColumn<QString>("volgende");
        QTest::addColumn<QString>("maximum"); // handed over after a click on opt20 (none on levels without it)
        const struct {
            const char* knop;
            const char* niveaus[3];
            int paren[3];
            const char* maximum = "20"; // what lblMaxScore hands over
        } modules[] = {
            {"cmdKwabo1", {"frmKwabo1", "frmKwabo1b", "frmKwabo1c"}, {1, 2, 3}, "20"},
            {"cmdKwabo2", {"frmKwabo2", "frmKwabo2b", "frmKwabo2c"}, {4, 5, 6}, "20"},
            {"cmdKwabo3", {"frmKwabo3", "frmKwabo3b", "frmKwabo3c"}, {7, 8, 9}, "20"},
            {"cmdKwabo5", {"frmKwabo5", "frmKwabo5b", "frmKwabo5c"}, {13, 14, 15}, "20"},
            {"cmdKwabo6", {"frmKwabo6", "frmKwabo6b", "frmKwabo6c"}, {16, 17, 18}, "30"}, // opt20 is 30 gaps
            {"cmdKwabo10", {"frmKwabo10", "frmKwabo10b", "frmKwabo10c"}, {28, 29, 30}, "20"},
            {"cmdKwabo7", {"frmKwabo7", "frmKwabo7b", "frmKwabo7c"}, {19, 20, 21}, "30"},
            {"cmdKwabo9", {"frmKwabo9", "frmKwabo9b", "frmKwabo9c"}, {25, 26, 27}, "20"},
            {"cmdKwabo8", {"frmKwabo8", "frmKwabo8b", "frmKwabo8c"}, {22, 23, 24}, "20"},
            {"cmdKwabo12", {"frmKwabo12", "frmKwabo12b", "frmKwabo12c"}, {31, 32, 33}, "0"}, // no count options
            {"cmdKwabo4", {"frmKwabo4", "frmKwabo4b", "frmKwabo4c"}, {10, 11, 12}, "20"},
        };
        for (const auto& m : modules)
            for (int i = 0; i < 3; ++i)
                QTest::newRow(m.niveaus[i]) << m.knop << i << m.paren[i] << (i < 2 ? "&Verder" : "&Sluiten")
                                            << (i < 2 ? m.niveaus[i + 1] : "frmMenu") << m.maximum;
    }
    void everyLevel()
    {
        QFETCH(QString, knop);
        QFETCH(int, stap);
        QFETCH(int, paar);
        QFETCH(QString, vertrek);
        QFETCH(QString, volgende);
        QFETCH(QString, maximum);
        TestEnv env;
        frmStart& start = Screens::get<frmStart>();
        start.show();
        click(start, "cmdVerder");
        click(*start.eenForm, knop);
        QPointer<Form> niveau = start.eenForm;
        QVERIFY(!niveau->createdAnew()); // level a is the module's long-lived screen
        for (int i = 0; i < stap; ++i) {
            click(*niveau, "cmdEinde");
            niveau = start.eenForm;
            QVERIFY(niveau->createdAnew());
        }
        QCOMPARE(niveau->metaObject()->className(), qPrintable("tallimo::" + QString(QTest::currentDataTag())));
        QVERIFY(niveau->isShown());
        QCOMPARE(niveau->text("cmdEinde"), vertrek);

        if (niveau->findControl("opt20")) // a level with count options hands over the one chosen
            click(*niveau, "opt20");
        frmScore& board = Screens::get<frmScore>();
        board.load(); // the test marks every box before the level hands its score over
        QStringList vakken;
        for (int n = 1; n <= 33; ++n)
            vakken << QString("txt%1").arg(n) << QString("txt%1b").arg(n);
        for (const QString& v : vakken)
            board.setText(v, "-");
        click(*niveau, "cmdEinde");
        QStringList geschreven;
        for (const QString& v : vakken)
            if (board.text(v) != "-")
                geschreven << v + "=" + board.text(v);
        QCOMPARE(geschreven, (QStringList{QString("txt%1=0").arg(paar), QString("txt%1b=%2").arg(paar).arg(maximum)}));
        QVERIFY(!board.isShown());
        QVERIFY(!niveau || !niveau->isLoaded());
        QCOMPARE(start.eenForm->metaObject()->className(), qPrintable("tallimo::" + volgende));
        QVERIFY(start.eenForm->isShown());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bool(niveau), stap == 0); // a level made anew is gone once left
    }

    // The music button first, then the parts in the table's order; "&Sluiten" is no tab stop.
    void menuFocusOrder()
    {
        TestEnv env;
        Form& menu = *anew<frmMenu>();
        menu.show();
        QStringList volgorde{menu.window()->focusWidget()->objectName()};
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(menu.window()->focusWidget(), Qt::Key_Tab);
            volgorde << menu.window()->focusWidget()->objectName();
        }
        QCOMPARE(volgorde, (QStringList{"cmdMediaPlayer", "cmdKwabo1", "cmdKwabo3", "cmdKwabo2", "cmdKwabo4", "cmdKwabo5",
                                        "cmdKwabo7", "cmdKwabo6", "cmdKwabo8", "cmdKwabo10", "cmdKwabo9", "cmdKwabo11",
                                        "cmdKwabo12", "cmdMediaPlayer"}));
    }
};

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
