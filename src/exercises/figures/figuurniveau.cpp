/*
 * Holds the behaviour shared by the figure-counting levels. A left click on a palette image picks
 * a figure, loads its pictures and spreads them over the grid buttons. Each exercise then shows as
 * many grid buttons as the count or counts held in hidden text fields. The cycle hooks overridden
 * here hide the display before the start tests and the end message, show and empty the answer box,
 * and hide the figures only after a right answer. Whether one or two groups apply comes from the
 * cycle's operation source, so most steps branch on it.
 */
#include "exercises/figures/figuurniveau.h"

#include "exercises/common/teksten.h"
#include "platform/design.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tallimo {

namespace {
// The answer controls of one group, and of two groups as they are shown and hidden.
const QStringList eenGroep = {QStringLiteral("txtResultaat"), QStringLiteral("lblVraag"), QStringLiteral("lblCijfer2")};
// Showing and hiding use the same four controls, only in a different order; eenGroep's lblVraag
// exists only on the one-group screen.
const QStringList tweeGroepenTonen = {QStringLiteral("txtResultaat"), QStringLiteral("lblCijfer2"),
                                      QStringLiteral("lblOperator"), QStringLiteral("Line1")};
const QStringList tweeGroepenVerbergen = {QStringLiteral("txtResultaat"), QStringLiteral("lblOperator"),
                                          QStringLiteral("Line1"), QStringLiteral("lblCijfer2")};
} // namespace

// ---------------------------------------------------------------- the palette

void Figuurniveau::wire()
{
    // The base wiring runs first; then each palette image gets this object as its event filter,
    // which is how eventFilter learns of clicks on plain image labels.
    Niveaubasis::wire();
    for (int k = 1; k <= 6; ++k)
        if (QLabel* beeld = lbl(paletbeeld(k)))
            beeld->installEventFilter(this);
    // A click on a figure does nothing: the focus stays in the answer box, so a child who
    // points out the figures while counting can type the count straight away.
    for (int k = 1; k <= rasterknoppen; ++k)
        if (QPushButton* knop = cmd(rasterknop(k)))
            knop->setFocusPolicy(Qt::NoFocus);
}

// Only a left-button release on one of img1 .. img6, once the screen is loaded, is taken: the
// figure is chosen and the event is consumed. Any other event, and any release elsewhere, goes on
// to the base filter.
bool Figuurniveau::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && isLoaded()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int k = 1; k <= 6; ++k)
            if (watched == findControl(paletbeeld(k))) {
                kiesFiguur(k);
                return true;
            }
    return Niveaubasis::eventFilter(watched, event);
}

void Figuurniveau::laadPrent(const QString& beeld, const QString& bestand)
{
    setPictureFile(beeld, bestand); // read anew at every click
}

void Figuurniveau::kiesFiguur(int k)
{
    // txtKnop receives the palette number, which the levels' start test checks for a chosen
    // figure, and laadExtra empties it again. With two groups the partner's small picture is also
    // loaded, so palette 1 brings figure 5's picture for the lower half. The grid is refreshed
    // last, from the images just loaded.
    const Figuur& f = figuur(k);
    setText(QStringLiteral("txtKnop"), str(k));
    laadPrent(QStringLiteral("imgBeeld"), f.groot);
    laadPrent(QStringLiteral("imgFiguur"), f.klein);
    if (tweeGroepen())
        laadPrent(QStringLiteral("imgFiguur2"), figuur(f.partner).klein);
    zetFiguurtjes();
}

// ---------------------------------------------------------------- the grid

void Figuurniveau::zetOpKnoppen(const QString& beeld, int van, int tot)
{
    // The pixmap is read from the image control, so laadPrent must run first. A missing control
    // gives an empty pixmap, and every button in the range gets the same picture.
    const QLabel* bron = lbl(beeld);
    const QPixmap prent = bron ? bron->pixmap() : QPixmap();
    for (int k = van; k <= tot; ++k)
        setButtonPicture(cmd(rasterknop(k)), prent, {}); // a missing picture: a plain button
}

void Figuurniveau::zetFiguurtjes()
{
    if (!tweeGroepen()) {
        zetOpKnoppen(QStringLiteral("imgFiguur"), 1, rasterknoppen);
        return;
    }
    // cmd1 .. cmd50 take the chosen figure and cmd51 .. cmd100 its partner, the same halves that
    // knopGetoond uses.
    zetOpKnoppen(QStringLiteral("imgFiguur"), 1, helft);
    zetOpKnoppen(QStringLiteral("imgFiguur2"), helft + 1, rasterknoppen);
}

void Figuurniveau::toonFiguurtjes()
{
    for (const QString& naam : tweeGroepen() ? tweeGroepenTonen : eenGroep)
        setVisible(naam, true);
    // Level a reads its count from txtResult, which maakOefening fills; two groups read txtResult1
    // and txtResult2, which naOpgave copies from the operands. Empty or non-numeric text counts as
    // 0 and shows no button. For a = 12 and b = 7, cmd1 .. cmd12 and cmd51 .. cmd57 appear.
    const int a = text(tweeGroepen() ? QStringLiteral("txtResult1") : QStringLiteral("txtResult")).toInt();
    const int b = tweeGroepen() ? text(QStringLiteral("txtResult2")).toInt() : 0;
    // Buttons beyond the count are not hidden here; they stay as verbergFiguurtjes left them.
    for (int k = 1; k <= rasterknoppen; ++k)
        if (tweeGroepen() ? knopGetoond(k, a, b) : knopGetoond(k, a))
            setVisible(rasterknop(k), true);
}

void Figuurniveau::verbergFiguurtjes()
{
    for (const QString& naam : tweeGroepen() ? tweeGroepenVerbergen : eenGroep)
        setVisible(naam, false);
    for (int k = 1; k <= rasterknoppen; ++k)
        setVisible(rasterknop(k), false);
}

// ---------------------------------------------------------------- the cycle

void Figuurniveau::laadExtra() { setText(QStringLiteral("txtKnop"), {}); }

void Figuurniveau::voorKeuzetest() { verbergFiguurtjes(); }

void Figuurniveau::openAntwoord()
{
    // The box is made visible before it takes the focus and is emptied.
    setVisible(antwoordvak(), true);
    setFocusTo(antwoordvak());
    setText(antwoordvak(), {});
    if (tweeGroepen())
        setVisible(QStringLiteral("Line1"), true);
}

void Figuurniveau::voorEindbericht()
{
    verbergFiguurtjes();
    setPicture(QStringLiteral("imgFiguur"), {});
}

void Figuurniveau::leegOpgave() { setText(antwoordvak(), {}); }

void Figuurniveau::naOordeel(bool goed)
{
    // After a wrong answer the figures stay on screen, so the child can count them again for the
    // next attempt.
    if (goed)
        verbergFiguurtjes();
}

// ---------------------------------------------------------------- two groups

void Figuurniveau::initialiseerExtra()
{
    // Level a has neither control, so it skips this step.
    if (!tweeGroepen())
        return;
    setVisible(QStringLiteral("Line1"), false);
    setVisible(QStringLiteral("lblOperator"), false);
}

void Figuurniveau::naOpgave(int code)
{
    // The hidden operand labels become the group counts that toonFiguurtjes reads. code is taken
    // as 1-based: code 1 picks tekens[0].
    setText(QStringLiteral("txtResult1"), text(QStringLiteral("lblOperand1")));
    setText(QStringLiteral("txtResult2"), text(QStringLiteral("lblOperand2")));
    setText(QStringLiteral("lblOperator"), oefentekst::tekens[code - 1]); // the sign of the figures shown
    toonFiguurtjes();
}

} // namespace tallimo
