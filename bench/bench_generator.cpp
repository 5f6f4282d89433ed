// Worksheet benchmark: a 40-row generation from the click to the filled sheet, with the
// program's own draws, and writing the filled 40-sheet as a PDF page on A4 (the sheet taken
// as it shows, drawn, the file written). Prints the median and the worst of many runs; asserts nothing.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_generator [runs]
#include "frame/frmStart.h"
#include "generator/frmGenerator.h"
#include "generator/oefenblad.h"
#include "platform/media_player.h"
#include "platform/printer.h"
#include "platform/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tallimo;

namespace {

// No music while measuring.
struct Silent : MediaPlayer {
    void setFileName(const QString&) override {}
    void play() override {}
    void stop() override {}
    int playState() const override { return Stopped; }
};

void click(Form& f, const char* name) { qobject_cast<QAbstractButton*>(f.control(name))->click(); }

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.3f ms   worst %7.3f ms   (%zu runs)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    setMediaPlayerFactory([]() -> std::unique_ptr<MediaPlayer> { return std::make_unique<Silent>(); });

    Screens::get<frmStart>().load(); // the start screen holds the size code
    frmGenerator& g = Screens::get<frmGenerator>();
    g.show();
    click(g, "opt50");
    std::vector<double> genereren, schilderen, samen;
    QTemporaryDir map;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        const char* knoppen[] = {"cmdPlus", "cmdMin", "cmdMaal", "cmdDeel"};
        click(g, knoppen[i % 4]);
        t.start();
        click(g, "cmdGenereerC");
        const double gen = t.nsecsElapsed() / 1e6;

        frmGeneratorC& blad = Screens::get<frmGeneratorC>();
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        t.start();
        writePdfPage(map.filePath(QStringLiteral("blad.pdf")), a4, {QStringLiteral("bench"), formExtent(blad), formPage(blad)});
        const double pdf = t.nsecsElapsed() / 1e6;

        genereren.push_back(gen);
        schilderen.push_back(pdf);
        samen.push_back(gen + pdf);
        click(g, "cmdNogEens");
    }
    report("40-row generation, click to filled sheet", genereren);
    report("40-sheet written as a PDF page", schilderen);
    report("both together", samen);
    Screens::reset();
    return 0;
}
