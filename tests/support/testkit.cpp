#include "testkit.h"

#include "frame/frmEinde.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace tallimo::test {

bool programEnded = false;
FakeMediaPlayer* FakeMediaPlayer::latest = nullptr;

Answer ScriptedMessageBoxes::show(const MessageBox& box)
{
    shown.push_back(box);
    if (whileOpen)
        whileOpen(box);
    if (box.buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        return Answer::Yes;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

float ScriptedRandom::next()
{
    ++draws;
    if (script.empty())
        return fallback.next();
    const float r = script.front();
    script.pop_front();
    return r;
}

PrintResult ScriptedPrinter::print(const PrintJob& job)
{
    jobs.push_back(job);
    if (outcomes.empty())
        return PrintResult::Printed;
    const PrintResult r = outcomes.front();
    outcomes.pop_front();
    return r;
}

TestEnv::TestEnv()
{
    FormTimer::setManual(true);
    auto boxes = std::make_unique<ScriptedMessageBoxes>();
    boxes_ = boxes.get();
    installMessageBoxes(std::move(boxes));
    auto random = std::make_unique<ScriptedRandom>();
    random_ = random.get();
    installRandomSource(std::move(random));
    auto printer = std::make_unique<ScriptedPrinter>();
    printer_ = printer.get();
    installPrinter(std::move(printer));
    FakeMediaPlayer::latest = nullptr;
    setMediaPlayerFactory([]() -> std::unique_ptr<MediaPlayer> {
        auto p = std::make_unique<FakeMediaPlayer>();
        FakeMediaPlayer::latest = p.get();
        return p;
    });
    setPictureFolder(QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Beeld"));
    programEnded = false;
    frmEinde::setProgramEnd([] { programEnded = true; });
}

TestEnv::~TestEnv()
{
    Screens::reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installMessageBoxes(std::make_unique<QtMessageBoxes>());
    installRandomSource(std::make_unique<FixedSeedRandom>());
    installPrinter(std::make_unique<SystemPrinter>());
    setMediaPlayerFactory(nullptr);
    setPictureFolder({});
}

FakeMediaPlayer& TestEnv::player()
{
    Q_ASSERT(FakeMediaPlayer::latest);
    return *FakeMediaPlayer::latest;
}

void click(Form& form, const QString& name, int index)
{
    auto* b = qobject_cast<QAbstractButton*>(form.control(name, index));
    QVERIFY2(b, qPrintable(QStringLiteral("no button ") + name));
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(name + QStringLiteral(" cannot be clicked")));
    b->click();
}

void typeInto(Form& form, const QString& name, const QString& text)
{
    QWidget* w = form.control(name);
    QVERIFY2(w, qPrintable(QStringLiteral("no box ") + name));
    QTest::keyClicks(w, text);
}

} // namespace tallimo::test
