#pragma once
// The levels of "FIGUURTJES TELLEN": the child picks a figure on the palette, and every
// exercise shows figures on the grid of 100 picture buttons to be counted. Level a shows
// one group (Figuurniveau); levels b and c show two groups joined by an operation, the
// chosen figure above a red line and its partner below it (Tweegroepenniveau).
#include "exercises/common/oefenniveau.h"
#include "exercises/figures/figuurregels.h"

namespace tallimo {

class Figuurniveau : public Oefenniveau {
    Q_OBJECT
protected:
    void wire() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void laadExtra() override;          // the figure must be chosen again
    void voorKeuzetest() override;      // the display hidden, first of all
    void openAntwoord() override;       // the answer box shown, focused and emptied
    void voorEindbericht() override;    // the display hidden and imgFiguur emptied
    void naEindbericht() override {}    // the operands stay
    void leegOpgave() override;         // a wrong answer empties only the answer box
    void naOordeel(bool goed) override; // a right answer hides the display

    // A click on palette image img<k>: the mark, the pictures from Beeld, the grid.
    virtual void kiesFiguur(int k);
    // The figure's picture on every grid button.
    virtual void zetFiguurtjes();
    // The answer controls and the first n figures, n from txtResult.
    virtual void toonFiguurtjes();
    // The answer controls and every grid button hidden; the pictures stay.
    virtual void verbergFiguurtjes();

    // The picture `bestand` of Beeld into the image `beeld` (empty when it is missing).
    void laadPrent(const QString& beeld, const QString& bestand);
    // The picture of the image `beeld` on grid buttons van .. tot.
    void zetOpKnoppen(const QString& beeld, int van, int tot);
};

class Tweegroepenniveau : public Figuurniveau {
    Q_OBJECT
protected:
    void initialiseerExtra() override; // the line and the sign hidden
    void openAntwoord() override;      // the line shown with the answer box
    void naOpgave(int code) override;  // the operands as the two groups, with their sign

    void kiesFiguur(int k) override;   // also the partner's picture into imgFiguur2
    void zetFiguurtjes() override;     // the figure on cmd1 .. cmd50, its partner on cmd51 .. cmd100
    void toonFiguurtjes() override;    // a and b from txtResult1 and txtResult2
    void verbergFiguurtjes() override;
};

} // namespace tallimo
