#pragma once
// "KNOPJES KIEZEN": the child looks for a number on the square of a hundred buttons
// `cmd1` .. `cmd100` (the "kwaboveld"). A click marks one button light green and writes
// its number into the hidden `txtAntwoord`; "&Juist ?" compares that with the number to
// find in `lblVraag`. Level a shows a button's number while the pointer is over it,
// levels a and b have help numbers along two edges, level c has neither.
//
// The three levels have no operands, no operation and no typed answer, so they run their
// own short cycle on the lean base: the number to find is drawn by `maakOefening` from 1
// to the range in `txtMaximum` (the range slider), and the check has this module's own
// attempt rule (see controleerPogingen).
#include "exercises/common/niveaubasis.h"

namespace tallimo {

// A level's parameters: those of every level, this cycle's range and attempt rule, and
// what sets the three screens apart.
struct Kwabovorm {
    Niveau niveau = {};
    QString maximum = {};         // the range at load, written into txtMaximum
    Pogingregel pogingen = Pogingregel::EenControle; // TweePogingen: "2e poging" on the panel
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
DesignTable kwaboOntwerp(const Kwabovorm& vorm);

class Kwaboniveau : public Niveaubasis {
    Q_OBJECT
protected:
    virtual const Kwabovorm& vorm() const = 0;
    const Niveau& niveau() const override { return vorm().niveau; }

    void wire() override;
    void formLoad() override; // the load handler; "&Nog eens" runs it again
    // A count option: its length and the series reset.
    void telkeuze(const Telkeuze& keuze) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The board.
    void herstelKleuren();
    void verbergGetallen();
    void knop_Click(int n);
    void knop_MouseMove(int n);

    // Draws the number to find from 1 to the range and shows it in lblVraag.
    void maakOefening();

private:
    void initialiseerForm();
    void keuzesVrij(bool vrij);
    void chkPoging_Click();
    void cmdGenereer_Click();
    void cmdControle_Click();
    void cmdNogEens_Click();
    void reeksTenEinde();
    void foutAntwoord();
    void controleerPogingen();
    void naarVolgende();
    bool tweePogingen() const { return vorm().pogingen == Pogingregel::TweePogingen; }

    std::int16_t aantalPogingen = 0;
};

} // namespace tallimo
