#include "platform/form.h"

#include "platform/canvas.h"
#include "platform/sharedspot.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <set>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tallimo {

namespace {

// The window of a screen: refuses the window system's close request (Alt+F4), since
// the program is left through its own buttons; Enter presses the focused button or,
// failing that, the screen's default button.
class FormWindow : public QWidget {
public:
    using QWidget::QWidget;
    bool keepMaximised = false;

    // A hidden screen needs no window of the window system, nor the copy of its picture kept
    // for repainting: both are given back and made anew when the screen shows again. Its
    // controls stay, with all they hold but the pictures that can be read again (Form::hide).
    void hideAndRelease()
    {
        hide();
        setWindowState(Qt::WindowNoState); // the next window is maximised anew, as the first was
        destroy();
    }

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }

    // A full screen has no buttons to minimise or restore it. Where the window manager
    // offers them anyway, their effect is undone: a minimised screen would leave the child
    // before an empty desktop with no way back.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange && keepMaximised) {
            const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
            const Qt::WindowStates now = windowState();
            if ((now & Qt::WindowMinimized) || ((before & Qt::WindowMaximized) && !(now & Qt::WindowMaximized)))
                QTimer::singleShot(0, this, [this] {
                    if (isVisible())
                        setWindowState(Qt::WindowMaximized | Qt::WindowActive);
                });
        }
        QWidget::changeEvent(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) {
                b->click();
                return;
            }
            for (QPushButton* b : findChildren<QPushButton*>()) {
                if (b->property("defaultButton").toBool() && b->isEnabled() && b->isVisible()) {
                    if (!tooNewFor(b, e)) // a press on it as any other
                        b->click();
                    return;
                }
            }
        }
        QWidget::keyPressEvent(e);
    }
};

// Hands the memory that a screen freed back to the system. The C library keeps freed pages
// in its heap for later use, where the pieces left between what is still in use would keep
// the most that any screen ever needed for the rest of the sitting.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The screens made anew that are still there.
std::set<Form*>& screensCreatedAnew()
{
    static std::set<Form*> s;
    return s;
}

} // namespace

Form::Form() = default;

Form::~Form()
{
    screensCreatedAnew().erase(this);
    if (window_)
        delete window_.data();
}

void Form::setCreatedAnew(bool anew)
{
    createdAnew_ = anew;
    if (anew)
        screensCreatedAnew().insert(this);
    else
        screensCreatedAnew().erase(this);
}

void Form::endScreensCreatedAnew()
{
    while (!screensCreatedAnew().empty())
        delete *screensCreatedAnew().begin(); // its destructor takes it out
}

void Form::load()
{
    if (isLoaded())
        return;
    build();
    if (window_ && !window_->isVisible())
        letGoOfPictures();
}

void Form::build()
{
    if (isLoaded())
        return;
    const FormLook l = look();
    const bool dialog = l.style == WindowStyle::Dialog;
    auto* w = new FormWindow(dialog ? owner_.data() : nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(l.caption);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(l.background));
    w->setPalette(p);
    w->setAutoFillBackground(true);

    const bool splash = l.style == WindowStyle::Splash;
    canvas_ = new DesignCanvas(l.designTwips, splash || dialog, w);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);
    if (splash) {
        w->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        w->setFixedSize(l.designTwips / 15);
    } else if (dialog) {
        w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w->setFixedSize(l.designTwips / 15);
    } else {
        // A title bar without minimise, maximise or close button.
        w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w->keepMaximised = true;
        w->resize(l.designTwips / 15);
    }
    window_ = w;
    buildDesign(canvas_, designTable());
    wire();
    formLoad();
}

void Form::show()
{
    build();
    QWidget* w = window_;
    if (!w)
        return; // the load handler left the screen again
    takeBackPictures(w);
    if (look().style != WindowStyle::Maximised) {
        if (QScreen* s = QGuiApplication::primaryScreen())
            w->move(s->availableGeometry().center() - w->rect().center());
        w->show();
    } else {
        // Fill the screen also where no window manager maximises the window.
        if (QScreen* s = QGuiApplication::primaryScreen())
            w->setGeometry(s->availableGeometry());
        w->showMaximized();
    }
    w->activateWindow();
}

void Form::hide()
{
    if (!window_)
        return;
    static_cast<FormWindow*>(window_.data())->hideAndRelease();
    letGoOfPictures();
}

void Form::letGoOfPictures()
{
    tallimo::letGoOfPictures(window_);
    returnFreedMemory();
}

const DesignTable& Form::designTable() const
{
    if (!table_)
        table_ = design();
    return *table_;
}

bool Form::isShown() const { return window_ && window_->isVisible(); }

void Form::unload()
{
    if (window_) {
        QWidget* w = window_;
        stopTimers(); // a timer acts only while its screen is loaded
        w->hide();
        window_ = nullptr;
        canvas_ = nullptr;
        // What the style and the icons cached for painting this screen goes with it; the
        // screens that stay paint theirs anew when they need them.
        QPixmapCache::clear();
        QObject::connect(w, &QObject::destroyed, qApp, returnFreedMemory, Qt::QueuedConnection);
        w->deleteLater(); // we may be inside one of its controls' handlers
    }
    table_.reset();
    if (createdAnew_)
        deleteLater();
}

void Form::stopTimers()
{
    if (window_)
        for (FormTimer* t : window_->findChildren<FormTimer*>())
            t->setEnabled(false);
}

QWidget* Form::control(const QString& name, int index) { return find(name, index, true); }

QWidget* Form::findControl(const QString& name, int index) { return find(name, index, false); }

QWidget* Form::find(const QString& name, int index, bool mustExist)
{
    if (name.isEmpty())
        return nullptr; // an empty name would match the first control of all
    if (!loadedForUse(name, index))
        return nullptr;
    QWidget* w = window_->findChild<QWidget*>(controlName(name, index));
    if (!w && mustExist)
        programFault(described(name, index) + QStringLiteral(": the screen has no such control"));
    return w;
}

bool Form::loadedForUse(const QString& name, int index)
{
    if (isLoaded())
        return true;
    programFault(described(name, index) + QStringLiteral(": the screen is not loaded"));
    load(); // as shipped: the platform's rule, loaded hidden
    return isLoaded();
}

void Form::wrongKind(const QString& name, int index) const
{
    programFault(described(name, index) + QStringLiteral(": a control of another kind"));
}

QString Form::described(const QString& name, int index) const
{
    return QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1) + QLatin1Char('.')
        + controlName(name, index);
}

FormTimer* Form::timer(const QString& name)
{
    if (!loadedForUse(name, -1))
        return nullptr;
    auto* t = window_->findChild<FormTimer*>(name);
    if (!t)
        programFault(described(name, -1) + QStringLiteral(": the screen has no such timer"));
    return t;
}

QString Form::text(const QString& name, int index)
{
    QWidget* w = control(name, index);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

void Form::setText(const QString& name, const QString& value, int index)
{
    QWidget* w = control(name, index);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(value);
        if (l->property("autoSize").toBool() && canvas_)
            canvas_->placeControl(l);
    } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
        t->setText(value);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(value);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(value);
    }
}

void Form::setVisible(const QString& name, bool on, int index)
{
    if (QWidget* w = control(name, index))
        w->setVisible(on);
}

void Form::setEnabled(const QString& name, bool on, int index)
{
    if (QWidget* w = control(name, index))
        w->setEnabled(on);
}

void Form::setPicture(const QString& name, const QPixmap& picture)
{
    if (QLabel* l = lbl(name))
        setLabelPicture(l, picture);
}

void Form::setPictureFile(const QString& name, const QString& fileName, IfMissing ifMissing)
{
    if (QLabel* l = lbl(name))
        setPictureFrom(l, {fileName, {}}, ifMissing);
}

QRect Form::place(const QString& name, int index)
{
    QWidget* w = control(name, index);
    return w ? w->property("twips").toRect() : QRect();
}

void Form::moveTo(const QString& name, int left, int top, int index)
{
    QWidget* w = control(name, index);
    if (!w)
        return;
    QRect r = w->property("twips").toRect();
    r.moveTo(left, top);
    w->setProperty("twips", r);
    if (canvas_)
        canvas_->placeControl(w);
}

void Form::setFocusTo(const QString& name, int index)
{
    if (QWidget* w = control(name, index))
        w->setFocus(Qt::OtherFocusReason);
}

void Form::onClick(const QString& name, std::function<void()> handler, int index)
{
    auto* b = ctl<QAbstractButton>(name, index);
    if (!b)
        return;
    if (qobject_cast<QRadioButton*>(b))
        connect(b, &QAbstractButton::toggled, this, [handler = std::move(handler)](bool on) {
            if (on)
                handler();
        });
    else
        connect(b, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

} // namespace tallimo
