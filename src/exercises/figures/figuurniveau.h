#pragma once
// The levels of "FIGUURTJES TELLEN": the child picks a figure on the palette, and every
// exercise shows figures on the grid of 100 picture buttons to be counted. Level a shows
// one group; levels b and c show two groups joined by an operation, the chosen figure
// above a red line and its partner below it.
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"
#include "exercises/figures/figuurregels.h"

namespace tallimo {

class Figuurniveau : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    Figuurniveau() : Oefencyclus(this) {}

protected:
    void wire() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void laadExtra() override;          // the figure must be chosen again
    void initialiseerExtra() override;  // two groups: the line and the sign hidden
    void voorKeuzetest() override;      // the display hidden, first of all
    void openAntwoord() override;       // the answer box shown, focused and emptied; two groups: the line shown
    void voorEindbericht() override;    // the display hidden and imgFiguur emptied
    void naEindbericht() override {}    // the operands stay
    void naOpgave(int code) override;   // two groups: the operands as the groups, with their sign
    void leegOpgave() override;         // a wrong answer empties only the answer box
    void naOordeel(bool goed) override; // a right answer hides the display

    // The answer controls and the figures to count: one group, the first n from
    // txtResult; two groups, a and b from txtResult1 and txtResult2.
    void toonFiguurtjes();

private:
    // Levels b and c join two groups by an operation; level a has none.
    bool tweeGroepen() const { return cyclus().bron != Bewerkingsbron::Geen; }
    // A click on palette image img<k>: the mark, the pictures from Beeld (two groups:
    // also the partner's into imgFiguur2), the grid.
    void kiesFiguur(int k);
    // The figure's picture on every grid button; two groups: the figure on cmd1 .. cmd50,
    // its partner on cmd51 .. cmd100.
    void zetFiguurtjes();
    // The answer controls and every grid button hidden; the pictures stay.
    void verbergFiguurtjes();

    // The picture `bestand` of Beeld into the image `beeld` (empty when it is missing).
    void laadPrent(const QString& beeld, const QString& bestand);
    // The picture of the image `beeld` on grid buttons van .. tot.
    void zetOpKnoppen(const QString& beeld, int van, int tot);
};

} // namespace tallimo
