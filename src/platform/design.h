#pragma once
// Screens declared as data: one line per control, in twips (15 twips = 1 pixel at scale 1),
// read like the screen's design table. buildDesign() turns a table into widgets.
//
//   Ctl::label("lblReken", "Tallimo : rekenen van 0 tot 100.")
//       .at(480, 0, 11295, 735).fore(0x000080).font(26.25, Bold)
#include "platform/pictures.h"

#include <QPixmap>
#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace tallimo {

enum class Kind { Label, TextBox, Button, Image, Line, Option, Check, HScroll, Frame, ProgressBar, Timer };
enum FontStyle { Regular = 0, Bold = 1, Underline = 2 };
enum class Align { Left, Centre, Right };

struct ControlDef {
    QString name;
    int index = -1;            // control arrays: objectName becomes "name(index)"
    Kind kind = Kind::Label;
    QString text;              // caption or text
    QRect place;               // twips; for a line: (x1, y1) - (x2, y2) as left/top/right/bottom
    std::optional<QRgb> foreColour, backColour;
    double fontSize = 8.25;
    int fontStyle = Regular;
    Align alignment = Align::Left;
    bool visible = true, enabled = true, tabStop = true;
    bool readOnly = false, border = true, multiLine = false, autoSize = false, wrap = true;
    bool transparent = false;  // label drawn without its own background
    bool framed = false;       // label or image with a thin single border
    bool middle = false;       // label: its text in the middle of its height, not at the top
    bool isDefault = false;    // the screen's default button (Enter)
    bool displayOnly = false;  // text box: only shows (an operand, a result, a score), see showOnly()
    QString picture;           // a picture of the folder Beeld
    QString stored;            // a picture stored with the screen (resource name)
    QString container;         // the frame that holds this control
    int minimum = 0, maximum = 100, value = 0, smallChange = 1, largeChange = 10;
    bool checked = false;
    int interval = 0;          // timers
    int lineWidth = 1;         // lines: width in pixels at scale 1

    ControlDef& at(int left, int top, int width, int height) { place = QRect(left, top, width, height); return *this; }
    ControlDef& fore(QRgb c) { foreColour = c; return *this; }
    ControlDef& back(QRgb c) { backColour = c; return *this; }
    ControlDef& font(double size, int style = Regular) { fontSize = size; fontStyle = style; return *this; }
    ControlDef& centred() { alignment = Align::Centre; return *this; }
    ControlDef& right() { alignment = Align::Right; return *this; }
    ControlDef& hidden() { visible = false; return *this; }
    ControlDef& disabled() { enabled = false; return *this; }
    ControlDef& noTabStop() { tabStop = false; return *this; }
    ControlDef& locked() { readOnly = true; return *this; }
    ControlDef& noBorder() { border = false; return *this; }
    ControlDef& multi() { multiLine = true; return *this; }
    ControlDef& sizedToText() { autoSize = true; return *this; }
    ControlDef& noWrap() { wrap = false; return *this; }
    ControlDef& clear() { transparent = true; return *this; }
    ControlDef& boxed() { framed = true; return *this; }
    ControlDef& midHeight() { middle = true; return *this; }
    ControlDef& defaultButton() { isDefault = true; return *this; }
    // A text box that only shows what the program writes (an operand, a result, a score, a
    // count): it takes no focus, no typing and no selection, and a click goes to what lies
    // under it, as on a label. Boxes for the child's answers and choices stay as they are.
    ControlDef& showOnly() { displayOnly = true; return *this; }
    ControlDef& pic(const QString& file) { picture = file; return *this; }
    ControlDef& storedPic(const QString& resource) { stored = resource; return *this; }
    ControlDef& in(const QString& frame) { container = frame; return *this; }
    ControlDef& range(int min, int max, int val) { minimum = min; maximum = max; value = val; return *this; }
    ControlDef& steps(int small, int large) { smallChange = small; largeChange = large; return *this; }
    ControlDef& ticked(bool on = true) { checked = on; return *this; }
    ControlDef& idx(int i) { index = i; return *this; }
    ControlDef& every(int ms) { interval = ms; return *this; }
    ControlDef& thick(int px) { lineWidth = px; return *this; }
};

using DesignTable = std::vector<ControlDef>;

namespace Ctl {
ControlDef label(const QString& name, const QString& text = {});
ControlDef textBox(const QString& name, const QString& text = {});
ControlDef button(const QString& name, const QString& caption = {});
ControlDef image(const QString& name);
ControlDef line(const QString& name, int x1, int y1, int x2, int y2);
ControlDef option(const QString& name, const QString& caption = {});
ControlDef check(const QString& name, const QString& caption = {});
ControlDef hscroll(const QString& name);
ControlDef frame(const QString& name, const QString& caption = {});
ControlDef progressBar(const QString& name);
ControlDef timer(const QString& name, int intervalMs, bool enabled = true);
ControlDef hiddenText(const QString& name, const QString& text = {}); // a hidden state box
} // namespace Ctl

// objectName of a control: "cmdCijfer(3)" for an array member, else the plain name.
QString controlName(const QString& name, int index = -1);

// Builds every control of the table into `canvas` (a DesignCanvas) with its design values.
void buildDesign(QWidget* canvas, const DesignTable& table);

// Shows a picture on a button; without a picture the button shows `fallbackText`.
void setButtonPicture(QWidget* button, const QPixmap& picture, const QString& fallbackText);

// Where the picture of a label, image or button comes from, kept with the control so that the
// picture can be let go while its screen is hidden and read again before it shows: a file of
// the folder Beeld or a picture stored with the screens. A picture given as a pixmap has no
// such source and stays.
struct PictureSource {
    QString file;   // of the folder Beeld
    QString stored; // resource name
};
// Gives the control the picture of `source` and keeps the source with it (a missing file
// leaves the control without picture and without source).
void setPictureFrom(QWidget* control, const PictureSource& source, IfMissing ifMissing = IfMissing::Tell);
// A picture given as a pixmap on a label: it has no source and stays.
void setLabelPicture(QLabel* label, const QPixmap& picture);
// The same picture, and its source, on another label.
void copyPicture(const QLabel* from, QLabel* to);
// Every picture under `root` that has a source is let go; the controls keep their places.
void letGoOfPictures(QWidget* root);
// Every picture let go under `root` is read again from its source.
void takeBackPictures(QWidget* root);

} // namespace tallimo
