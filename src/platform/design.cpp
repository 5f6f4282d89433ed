/*
 * Turns a design table of control definitions into Qt widgets on a screen's canvas. The Ctl
 * functions make the definitions. buildDesign creates each widget by kind, nests it in an earlier
 * frame if it names one, and stores its twips, font size and flags as properties that
 * DesignCanvas::placeControl reads when it places and scales the widget; the final relayout does
 * that for all of them. The picture helpers record where a label's or button's picture came from
 * in two properties, so letGoOfPictures can drop pictures under a widget and takeBackPictures can
 * load them again from the same source.
 */
#include "platform/design.h"

#include "platform/canvas.h"
#include "platform/fault.h"
#include "platform/pictures.h"
#include "platform/sharedspot.h"
#include "platform/slider.h"
#include "platform/textlines.h"
#include "platform/timer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <map>

namespace tallimo {

namespace Ctl {
namespace {
// All other fields keep the defaults of ControlDef; callers refine the definition with its chained
// setters such as at and font.
ControlDef make(Kind kind, const QString& name, const QString& text)
{
    ControlDef d;
    d.kind = kind;
    d.name = name;
    d.text = text;
    return d;
}
} // namespace

ControlDef label(const QString& name, const QString& text) { return make(Kind::Label, name, text); }
ControlDef textBox(const QString& name, const QString& text) { return make(Kind::TextBox, name, text); }
ControlDef button(const QString& name, const QString& caption) { return make(Kind::Button, name, caption); }
ControlDef image(const QString& name) { return make(Kind::Image, name, {}); }
ControlDef line(const QString& name, int x1, int y1, int x2, int y2)
{
    ControlDef d = make(Kind::Line, name, {});
    // A line keeps its two end points as the corners of a rectangle; its right and bottom are x2
    // and y2, and placeControl normalises the box, so a line may run in any direction.
    d.place = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return d;
}
ControlDef option(const QString& name, const QString& caption) { return make(Kind::Option, name, caption); }
ControlDef check(const QString& name, const QString& caption) { return make(Kind::Check, name, caption); }
ControlDef hscroll(const QString& name) { return make(Kind::HScroll, name, {}); }
ControlDef frame(const QString& name, const QString& caption) { return make(Kind::Frame, name, caption); }
ControlDef progressBar(const QString& name) { return make(Kind::ProgressBar, name, {}); }
ControlDef timer(const QString& name, int intervalMs, bool enabled)
{
    ControlDef d = make(Kind::Timer, name, {});
    d.interval = intervalMs;
    d.enabled = enabled;
    return d;
}
// A text box that is never shown, used to carry a value on a screen, such as txtForm in the print
// dialog.
ControlDef hiddenText(const QString& name, const QString& text) { return textBox(name, text).hidden(); }
} // namespace Ctl

QString controlName(const QString& name, int index)
{
    // A negative index marks a single control; for example ("lblWaardeA1", 3) gives
    // "lblWaardeA1(3)", so every row of an indexed control has its own object name.
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

namespace {

// "#rrggbb", with any alpha dropped; 0xC0FFFF gives "#c0ffff".
QString css(QRgb c) { return QColor(c).name(); }

Qt::Alignment alignmentOf(const ControlDef& d)
{
    switch (d.alignment) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

void setColours(QWidget* w, const ControlDef& d, QPalette::ColorRole foreRole, QPalette::ColorRole backRole)
{
    QPalette p = w->palette();
    if (d.foreColour)
        p.setColor(foreRole, QColor(*d.foreColour));
    // A transparent control keeps its parent's ground; without autoFillBackground a label would
    // not paint its Window colour.
    if (d.backColour && !d.transparent) {
        p.setColor(backRole, QColor(*d.backColour));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QWidget* makeLabel(const ControlDef& d, QWidget* parent)
{
    auto* l = new QLabel(d.text, parent);
    l->setTextFormat(Qt::PlainText);
    // An auto-sized label takes its size hint when placed, so wrapping it would only shrink the
    // hint.
    l->setWordWrap(d.wrap && !d.autoSize);
    l->setAlignment(alignmentOf(d) | (d.middle ? Qt::AlignVCenter : Qt::AlignTop));
    setColours(l, d, QPalette::WindowText, QPalette::Window);
    if (d.framed)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QWidget* makeTextBox(const ControlDef& d, QWidget* parent)
{
    if (d.multiLine) {
        auto* t = new QPlainTextEdit(parent);
        QString text = d.text;
        // The text is kept with CR LF; the editor gets single newlines so that each line break
        // counts once.
        t->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        t->setReadOnly(d.readOnly);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setFrameShape(d.border ? QFrame::StyledPanel : QFrame::NoFrame);
        setColours(t, d, QPalette::Text, QPalette::Base);
        return t;
    }
    auto* t = new QLineEdit(d.text, parent);
    t->setReadOnly(d.readOnly || d.displayOnly);
    t->setFrame(d.border);
    t->setAlignment(alignmentOf(d) | Qt::AlignVCenter);
    if (!d.border && d.alignment == Align::Right) {
        // A line edit keeps 4 pixels free after its text (a margin and room for the
        // cursor); without a border its digits end where a label's would (the cursor in
        // the last pixel), so an answer stands in the columns of the numbers above it.
        t->setTextMargins(0, 0, -3, 0);
    }
    setColours(t, d, QPalette::Text, QPalette::Base);
    // Without a frame the Window role is given the same ground as Base.
    if (!d.border && d.backColour) {
        QPalette p = t->palette();
        p.setColor(QPalette::Window, QColor(*d.backColour));
        t->setPalette(p);
    }
    return t;
}

// A command button whose caption goes onto more lines when it is wider than the button,
// as captions of narrow buttons do ("&MUZIEK AAN/UIT"): broken only at blanks, each line
// centred.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        const QFontMetricsF fm(font());
        // Only a caption without an icon is wrapped; with fewer than two lines the style draws the
        // button and its caption as usual, mnemonic included.
        const QStringList lines = icon().isNull() ? wrapAtBlanks(text(), fm, r.width(), true) : QStringList();
        if (lines.size() < 2) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt); // face and focus, without the caption
        const int step = fm.lineSpacing() + 0.5;
        QRect line(r.left(), r.center().y() - (step * lines.size()) / 2 + 1, r.width(), step);
        for (const QString& caption : lines) {
            p.drawItemText(line, Qt::AlignCenter | Qt::TextShowMnemonic, opt.palette, isEnabled(), caption,
                           QPalette::ButtonText);
            line.translate(0, step);
        }
    }
};

QWidget* makeButton(const ControlDef& d, QWidget* parent)
{
    auto* b = new CaptionButton(d.text, parent);
    b->setProperty("caption", d.text);
    b->setAutoDefault(false);
    if (d.backColour) {
        // The style sheet replaces the style's own drawing of the button, so border, rounding and
        // the pressed, focused and disabled looks are all given here; the text colour defaults to
        // black.
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px outset #a0a0a0;"
                                        " border-radius: 5px; padding: 1px; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        "QPushButton:focus { border-color: #404040; }"
                                        "QPushButton:disabled { color: #808080; }")
                             .arg(css(*d.backColour), css(d.foreColour.value_or(0x000000))));
    } else if (d.foreColour) {
        setColours(b, d, QPalette::ButtonText, QPalette::Button);
    }
    if (d.isDefault)
        b->setProperty("defaultButton", true);
    return b;
}

// A picture stretched over its control. The picture is kept once, as it was given, and drawn
// at the control's size whenever it is painted: the window keeps what was painted, so the
// scaled copy that a label keeps beside its picture would only take room.
class StretchedPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (pixmap().isNull()) {
            QLabel::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        drawFrame(&p);
        const QRect r = contentsRect();
        const qreal ratio = devicePixelRatio();
        // Scaled to device pixels and marked with the ratio, so the picture stays sharp on
        // high-DPI screens and still fills the contents rectangle.
        QPixmap shown = pixmap().scaled(r.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        if (!isEnabled()) {
            QStyleOption opt;
            opt.initFrom(this);
            // A disabled picture is drawn in the style's greyed-out form.
            shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &opt);
        }
        p.drawItemPixmap(r, int(alignment()), shown);
    }
};

QWidget* makeImage(const ControlDef& d, QWidget* parent)
{
    auto* img = new StretchedPicture(parent);
    img->setScaledContents(true);
    if (d.framed)
        img->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A picture is loaded only when a file or a stored picture is named; otherwise the label stays
    // empty.
    if (!d.stored.isEmpty() || !d.picture.isEmpty())
        setPictureFrom(img, {d.picture, d.stored});
    return img;
}

QWidget* makeFrame(const ControlDef& d, QWidget* parent)
{
    auto* f = new QGroupBox(d.text, parent);
    setColours(f, d, QPalette::WindowText, QPalette::Window);
    return f;
}

QWidget* makeOption(const ControlDef& d, QWidget* parent)
{
    // Option buttons and check boxes share everything but their class.
    QAbstractButton* b = d.kind == Kind::Option ? static_cast<QAbstractButton*>(new QRadioButton(d.text, parent))
                                                : new QCheckBox(d.text, parent);
    b->setChecked(d.checked);
    setColours(b, d, QPalette::WindowText, QPalette::Window);
    return b;
}

QWidget* makeScroll(const ControlDef& d, QWidget* parent)
{
    auto* s = new Slider(d.minimum, d.maximum, d.value, parent);
    s->setSteps(d.smallChange, d.largeChange);
    return s;
}

QWidget* makeProgress(const ControlDef& d, QWidget* parent)
{
    auto* p = new QProgressBar(parent);
    p->setRange(d.minimum, d.maximum);
    p->setValue(d.value);
    p->setTextVisible(false);
    return p;
}

} // namespace

void buildDesign(QWidget* canvas, const DesignTable& table)
{
    // Frames made so far, by full name; a control can only stand in a frame that comes earlier in
    // the table.
    std::map<QString, QWidget*> frames;
    for (const ControlDef& d : table) {
        const QString name = controlName(d.name, d.index);
        if (d.kind == Kind::Timer) {
            // A timer is not a widget: it becomes a child of the canvas and skips everything
            // below.
            new FormTimer(name, d.interval, d.enabled, canvas);
            continue;
        }
        QWidget* parent = canvas;
        if (!d.container.isEmpty()) {
            if (const auto it = frames.find(d.container); it != frames.end())
                parent = it->second;
            else
                programFault(QStringLiteral("%1 stands in %2, which is not a frame before it").arg(name, d.container));
        }
        QWidget* w = nullptr;
        switch (d.kind) {
        case Kind::Label: w = makeLabel(d, parent); break;
        case Kind::TextBox: w = makeTextBox(d, parent); break;
        case Kind::Button: w = makeButton(d, parent); break;
        case Kind::Image: w = makeImage(d, parent); break;
        case Kind::Line: {
            auto* l = new LineWidget(parent);
            if (d.foreColour)
                l->setColour(QColor(*d.foreColour));
            l->setProperty("lineWidth", d.lineWidth);
            w = l;
            break;
        }
        case Kind::Option:
        case Kind::Check: w = makeOption(d, parent); break;
        case Kind::HScroll: w = makeScroll(d, parent); break;
        // Registered under its full name, index included, since that is how containers are looked
        // up.
        case Kind::Frame: w = makeFrame(d, parent); frames[name] = w; break;
        case Kind::ProgressBar: w = makeProgress(d, parent); break;
        // Never reached, because timers are handled above; listed so that the switch names every
        // kind.
        case Kind::Timer: break;
        }
        w->setObjectName(name);
        // These properties are what DesignCanvas::placeControl reads to place, size and scale the
        // widget.
        w->setProperty("twips", d.place);
        w->setProperty("isLine", d.kind == Kind::Line);
        w->setProperty("fontPt", d.fontSize);
        w->setProperty("autoSize", d.autoSize);
        // Only the family and style are set here; placeControl sets the pixel size from fontPt and
        // the current scale.
        QFont f(QStringLiteral("Arial"));
        f.setBold(d.fontStyle & Bold);
        f.setUnderline(d.fontStyle & Underline);
        w->setFont(f);
        // Display-only controls never take the focus; controls that are no tab stop take it only
        // by a click.
        if (d.kind == Kind::Label || d.kind == Kind::Image || d.kind == Kind::Line || d.kind == Kind::Frame || d.displayOnly)
            w->setFocusPolicy(Qt::NoFocus);
        else if (!d.tabStop)
            w->setFocusPolicy(Qt::ClickFocus);
        if (d.displayOnly)
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (QWidget* inner = w->focusProxy()) // a slider takes the focus in its bar
            inner->setFocusPolicy(w->focusPolicy());
        w->setEnabled(d.enabled);
        w->setVisible(d.visible);
        // Button pictures come last, because setButtonPicture places the button again through its
        // canvas and rewrites its text.
        if (d.kind == Kind::Button && (!d.picture.isEmpty() || !d.stored.isEmpty()))
            setPictureFrom(w, {d.picture, d.stored});
    }
    watchButtons(canvas);
    // Every widget is placed once after all of them exist; a canvas that is no DesignCanvas gets
    // no placing here.
    if (auto* c = qobject_cast<DesignCanvas*>(canvas))
        c->relayout();
}

namespace {

// The source of a control's picture, as setPictureFrom keeps it.
const char* const sourceFile = "pictureFile";
const char* const sourceStored = "pictureStored";

PictureSource sourceOf(const QWidget* w)
{
    return {w->property(sourceFile).toString(), w->property(sourceStored).toString()};
}

// Valid even when the text is empty: keepSource with nothing clears both properties, since an
// invalid value removes a dynamic property.
bool hasSource(const QWidget* w) { return w->property(sourceFile).isValid() || w->property(sourceStored).isValid(); }

void keepSource(QWidget* w, const std::optional<PictureSource>& source)
{
    w->setProperty(sourceFile, source ? QVariant(source->file) : QVariant());
    w->setProperty(sourceStored, source ? QVariant(source->stored) : QVariant());
}

// Only labels and push buttons can hold a picture; any other widget counts as holding none.
bool holdsPicture(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->pixmap().isNull();
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return !b->icon().isNull();
    return false;
}

// The labels and buttons under `root` whose picture has a source.
QList<QWidget*> sourcedPictures(QWidget* root)
{
    QList<QWidget*> found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (hasSource(w))
            found.append(w);
    return found;
}

} // namespace

void setButtonPicture(QWidget* button, const QPixmap& picture, const QString& fallbackText)
{
    auto* b = qobject_cast<QPushButton*>(button);
    if (!b)
        return;
    // A picture given directly has no source, so letGoOfPictures leaves it alone; setPictureFrom
    // restores the source after this call.
    keepSource(b, std::nullopt);
    const QString caption = b->property("caption").toString();
    if (picture.isNull()) {
        b->setIcon(QIcon());
        b->setProperty("picSize", QSize());
        // Without a picture the button shows its design caption, or fallbackText when that caption
        // is empty.
        b->setText(caption.isEmpty() ? fallbackText : caption);
    } else {
        b->setIcon(QIcon(picture));
        // picSize is in pixels; placeControl multiplies it by 15 into twips and scales it like the
        // rest of the design.
        b->setProperty("picSize", picture.size());
        b->setProperty("picture", picture);
        b->setText(caption);
    }
    // The nearest DesignCanvas ancestor places the button, so a button inside a frame is placed
    // again too; with no canvas above it, nothing is placed.
    for (QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
        if (auto* c = qobject_cast<DesignCanvas*>(p)) {
            c->placeControl(b);
            break;
        }
    }
}

void setPictureFrom(QWidget* control, const PictureSource& source, IfMissing ifMissing)
{
    // A stored picture wins over a file whenever its name is not empty.
    const QPixmap picture = source.stored.isEmpty() ? loadPicture(source.file, ifMissing) : storedPicture(source.stored);
    if (auto* b = qobject_cast<QPushButton*>(control))
        setButtonPicture(b, picture, b->property("caption").toString());
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setPixmap(picture);
    // Kept after the button call above, which cleared it; a picture that failed to load keeps no
    // source, so takeBackPictures does not try it again.
    keepSource(control, picture.isNull() ? std::nullopt : std::optional(source));
}

void setLabelPicture(QLabel* label, const QPixmap& picture)
{
    label->setPixmap(picture);
    keepSource(label, std::nullopt);
}

void copyPicture(const QLabel* from, QLabel* to)
{
    to->setPixmap(from->pixmap());
    // The copy shares the original's source, so it is dropped and taken back with it.
    keepSource(to, hasSource(from) ? std::optional(sourceOf(from)) : std::nullopt);
}

void letGoOfPictures(QWidget* root)
{
    for (QWidget* w : sourcedPictures(root)) {
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // Its text and the room kept for the picture stay, so nothing moves.
            b->setIcon(QIcon());
            // picSize stays, so placeControl keeps the icon size and the button does not change
            // while its picture is gone.
            b->setProperty("picture", QVariant());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setPixmap(QPixmap());
        }
    }
}

void takeBackPictures(QWidget* root)
{
    // Only controls that lost their picture are reloaded, so a picture still in place is not read
    // again.
    for (QWidget* w : sourcedPictures(root))
        if (!holdsPicture(w))
            setPictureFrom(w, sourceOf(w), IfMissing::Quiet); // a missing file was told of when first read
}

} // namespace tallimo
