#pragma once
// "KNOPJES KIEZEN": the child looks for a number on the square of a hundred buttons
// `cmd1` .. `cmd100` (the "kwaboveld"). A click marks one button light green and writes
// its number into the hidden `txtAntwoord`; "&Juist ?" compares that with the number to
// find in `lblVraag`. Level a shows a button's number while the pointer is over it,
// levels a and b have help numbers along two edges, level c has neither.
//
// The three levels are levels of the exercise machinery without operations: the number
// to find is drawn by `maakOefening` from 1 to the range in `txtMaximum` (the range
// slider), and the check has this module's own attempt rule (see controleerPogingen).
#include "exercises/common/oefenniveau.h"

namespace tallimo {

// What sets the three screens apart, beyond their parameters.
struct Kwabovorm {
    bool muisGetallen = false;    // a button shows its number under the pointer
    bool randGetallen = true;     // help numbers along the edges and the two lines
    QRgb kolomKleur = 0x008080;   // the column numbers "1" .. "10"
    QRgb rijKleur = 0x800080;     // the row numbers "10" .. "100"
    bool allesInactief = false;   // every button opens in the inactive-border colour, not only cmd1
    QString eersteFocus;          // first in the tab order: has the focus when the screen opens
    QString sterren;              // the stored level mark of Image1
};

// The screen: the square, its help numbers and lines (when the level has them) and the
// panel on the right. Level c's panel (no help numbers) stands higher.
DesignTable kwaboOntwerp(const Niveau& niveau, const Kwabovorm& vorm);

class Kwaboniveau : public Oefenniveau {
    Q_OBJECT
protected:
    virtual const Kwabovorm& vorm() const = 0;

    void wire() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void laadAfbeeldingen() override {}
    void laadExtra() override;
    void keuzesVrij(bool vrij) override;
    void openAntwoord() override;
    bool klaarVoorOpgave() override;
    void voorEindtest() override;
    void naEindbericht() override {}
    std::optional<QString> leesAntwoord() override;
    QString verwachtAntwoord() override;
    void telPoging() override;
    void foutAntwoord() override;
    bool meldFout() override { return true; }
    void controleerPogingen() override;

    // The board.
    void herstelKleuren();
    void verbergGetallen();
    void knop_Click(int n);
    void knop_MouseMove(int n);

    // Draws the number to find from 1 to the range and shows it in lblVraag.
    void maakOefening();
};

} // namespace tallimo
