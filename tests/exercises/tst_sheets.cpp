// The module "REKENBLAADJES" driven through its real screens: levels a, b and c on the
// shared exercise machinery, with scripted message boxes, scripted draws and ticks by hand.
#include "testkit.h"

#include "exercises/sheets/frmKwabo3.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "platform/screens.h"

#include <QAbstractButton>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::test;

namespace {

// The r that makes Int(r x n + k) come out as v.
float rVoor(int v, int n, int k) { return float((v - k + 0.5) / n); }

// Scripts the draws of an addition a + b at maximum M (lo 2).
void scriptOptelling(ScriptedRandom& random, int a, int b, int M = 100)
{
    random.script.push_back(rVoor(a, M - 2, 2));
    random.script.push_back(rVoor(b, M - a - 1, 2));
}

QStringList zichtbaar(Form& f, const QStringList& names)
{
    QStringList shown;
    for (const QString& n : names)
        if (f.control(n)->isVisible())
            shown << n;
    return shown;
}

const QStringList plek = {"cmdGenereer", "cmdControle", "cmdNogEens"};
const QStringList bewerkingen = {"cmdPlus", "cmdMin", "cmdMaal", "cmdDeel"};

} // namespace

class TestSheets : public QObject {
    Q_OBJECT

    // The start screen, the menu, and level a opened from it.
    frmKwabo3& openViaMenu()
    {
        frmStart& start = Screens::get<frmStart>();
        start.show();
        click(start, "cmdVerder");
        click(*start.eenForm, "cmdKwabo3");
        return static_cast<frmKwabo3&>(*start.eenForm);
    }

private slots:
    void levelAStartsASeriesAndScores()
    {
        TestEnv env;
        frmKwabo3& a = openViaMenu();
        QCOMPARE(&a, &Screens::get<frmKwabo3>());
        QVERIFY(a.isShown());
        QCOMPARE(a.window()->windowTitle(), QString("TALLIMO - REKENBLAADJES"));
        QCOMPARE(a.text("cmdGenereer"), QString("Starten !"));
        QCOMPARE(a.text("lblMaxScore"), QString("10"));
        QCOMPARE(a.text("txtMaximum"), QString("100"));
        QCOMPARE(a.text("txtResultaat"), QString());

        click(a, "cmdPlus");
        QCOMPARE(zichtbaar(a, bewerkingen), QStringList{"cmdPlus"});
        QCOMPARE(a.text("lblOperator"), QString("+"));
        scriptOptelling(env.random(), 37, 15);
        click(a, "cmdGenereer");
        QCOMPARE(a.text("lblOperand1"), QString("37"));
        QCOMPARE(a.text("lblOperand2"), QString("15"));
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdControle"});
        QVERIFY(!a.control("opt20")->isEnabled());
        QVERIFY(!a.control("chkPoging")->isEnabled());

        typeInto(a, "txtResultaat", "52");
        click(a, "cmdControle");
        QVERIFY(env.boxes().shown.empty());
        QCOMPARE(a.text("lblScore"), QString("1"));
        QVERIFY(a.control("imgImage")->isVisible());
        QCOMPARE(zichtbaar(a, plek), QStringList{"cmdGenereer"});
        QCOMPARE(a.text("cmdGenereer"), QString("Volgende"));
        QCOMPARE(a.text("lblOperand1"), QString("37")); // a right sum stays on view
    }
};

QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
