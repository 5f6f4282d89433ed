#pragma once
// A screen ("form"): an object that outlives its window. load() builds the controls
// from the design table with their design values and runs the load handler; unload()
// destroys the window and the controls while the object keeps its members. A screen
// created anew is deleted after its unload; a long-lived one stays (see Screens).
#include "platform/design.h"
#include "platform/fault.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>


namespace tallimo {

class DesignCanvas;
class FormTimer;

enum class WindowStyle {
    Maximised, // a full screen without control box, the design scaled to fill it
    Splash,    // small, fixed, centred, without caption or frame
    Dialog,    // small, fixed, centred, with a caption but no control box, minimise or maximise
               // button; a window of its owner (setOwner), so it stays above it and out of the task bar
};

struct FormLook {
    QString caption;
    QRgb background = 0xFFE0C0;
    WindowStyle style = WindowStyle::Maximised;
    QSize designTwips{12000, 8400};
};

class Form : public QObject {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Builds the controls if the screen is not loaded, then runs the load handler. A screen
    // loaded but not shown holds none of the pictures of its design or of picture files:
    // they come when it shows, as they were.
    void load();
    void show();   // loads first when needed, then shows the window
    void hide();   // gives back the window and those pictures
    void unload(); // destroys the window; a screen created anew is deleted afterwards
    // Switches every timer of the screen off: no tick reaches the screen any more, also
    // while it is still loaded (the leave step does this before the next screen comes).
    void stopTimers();

    bool isLoaded() const { return window_ != nullptr; }
    bool isShown() const;
    QWidget* window() const { return window_; }

    // A control by its name (and index, for control arrays). A name the screen lacks is a
    // programFault, and so is a control of a screen that is not loaded (as shipped, the
    // screen is then loaded hidden, as the platform's own rule has it; a screen that needs
    // that loads itself on purpose). An empty name is no control (nullptr), so setText
    // and setFocusTo on it do nothing. The program as shipped goes on after a fault, so
    // code never uses the result unchecked: it calls setText, setVisible, setEnabled,
    // setFocusTo (which do nothing without the control) or tests the pointer.
    QWidget* control(const QString& name, int index = -1);
    // The same, asked deliberately of a control the screen may lack: nullptr then.
    QWidget* findControl(const QString& name, int index = -1);
    // A control of kind T; a control of another kind is a programFault too.
    template <class T> T* ctl(const QString& name, int index = -1)
    {
        QWidget* w = control(name, index);
        T* t = qobject_cast<T*>(w);
        if (w && !t)
            wrongKind(name, index);
        return t;
    }
    QLabel* lbl(const QString& name) { return ctl<QLabel>(name); }
    QLineEdit* txt(const QString& name) { return ctl<QLineEdit>(name); }
    QPushButton* cmd(const QString& name, int index = -1) { return ctl<QPushButton>(name, index); }
    FormTimer* timer(const QString& name);

    // The text of a label, text box or button, whatever kind the control is.
    QString text(const QString& name, int index = -1);
    void setText(const QString& name, const QString& value, int index = -1);
    void setVisible(const QString& name, bool on, int index = -1);
    void setEnabled(const QString& name, bool on, int index = -1);
    // The picture of a label or image: a pixmap (kept while the screen is hidden), or a file
    // of the folder Beeld (let go while the screen is hidden and read again before it shows).
    void setPicture(const QString& name, const QPixmap& picture);
    void setPictureFile(const QString& name, const QString& fileName, IfMissing ifMissing = IfMissing::Tell);
    void setFocusTo(const QString& name, int index = -1);
    // A control's place in twips, and a move of its top-left corner (its size stays).
    QRect place(const QString& name, int index = -1);
    void moveTo(const QString& name, int left, int top, int index = -1);

    // Marks a screen that is made anew for each visit (deleted after its unload).
    void setCreatedAnew(bool anew);
    // The window a dialog belongs to; set before the dialog loads.
    void setOwner(QWidget* owner) { owner_ = owner; }
    bool createdAnew() const { return createdAnew_; }
    // Ends every screen made anew that is still there (program end; tests between cases).
    static void endScreensCreatedAnew();

    DesignCanvas* canvas() const { return canvas_; }

    // The screen's design table (what printing draws from): built when it is first asked for
    // (when the screen loads) and kept until the screen unloads.
    const DesignTable& designTable() const;

protected:
    virtual FormLook look() const = 0;
    virtual DesignTable design() const = 0; // built anew for each load
    virtual void wire() {}     // connects the handlers of freshly built controls
    virtual void formLoad() {} // the load handler

    // Connects a button's click (or an array member's) to a handler. An option button's
    // handler runs whenever it becomes selected, by a click or from code, and never when
    // the selected one is clicked or selected again.
    void onClick(const QString& name, std::function<void()> handler, int index = -1);

private:
    void build();
    // A screen out of sight holds no picture that it can read again.
    void letGoOfPictures();
    QWidget* find(const QString& name, int index, bool mustExist);
    bool loadedForUse(const QString& name, int index);
    void wrongKind(const QString& name, int index) const;
    QString described(const QString& name, int index) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> owner_;
    DesignCanvas* canvas_ = nullptr;
    mutable std::optional<DesignTable> table_;
    bool createdAnew_ = false;
};

} // namespace tallimo
