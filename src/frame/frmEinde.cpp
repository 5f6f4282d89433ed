#include "frame/frmEinde.h"

#include "frame/frmStart.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

namespace tallimo {

namespace {
std::function<void()>& programEnd()
{
    static std::function<void()> end = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    };
    return end;
}
} // namespace

void frmEinde::setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

void frmEinde::openMetNaam()
{
    frmEinde& einde = Screens::get<frmEinde>();
    einde.show();
    einde.setText(QStringLiteral("txtNaam2"), naamVoorEinde());
}

FormLook frmEinde::look() const { return {QStringLiteral("TALLIMO"), 0xFFE0C0}; }

DesignTable frmEinde::design() const
{
    return {
        Ctl::image("imgKind").at(2640, 0, 6375, 6015),
        Ctl::label("Label2", "Bedankt,  ").at(3960, 6120, 1455, 495).fore(0x000080).font(15.75, Bold),
        Ctl::textBox("txtNaam2").at(5520, 6120, 3375, 465).noBorder().showOnly()
            .fore(0xC00000).back(0xFFE0C0).font(18, Bold),
        Ctl::label("Label1", "Vond je het de moeite waard ?                  Fijn zo !                "
                             "Bedankt voor je moeite en ...          tot een volgende keer !")
            .at(3960, 6600, 4815, 1500).fore(0x000080).font(15.75, Bold), // 45 twips more: room for the last line's tails
        Ctl::timer("Timer1", 3500),
    };
}

void frmEinde::wire() { connect(timer("Timer1"), &FormTimer::tick, this, &frmEinde::Timer1_Timer); }

void frmEinde::formLoad()
{
    setPictureFile("imgKind", QStringLiteral("huiswerk.gif"));
    // The long runs of blanks in Label1 are there to put its four phrases on four lines;
    // our fonts wrap differently, so the runs become the line breaks they stand for.
    QString regels = text(QStringLiteral("Label1"));
    static const QRegularExpression blankRun(QStringLiteral(" {10,}"));
    setText(QStringLiteral("Label1"), regels.replace(blankRun, QStringLiteral("\n")));
}

void frmEinde::Timer1_Timer()
{
    stopTimers(); // nothing further happens after this tick
    programEnd()();
}

} // namespace tallimo
