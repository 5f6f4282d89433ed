#pragma once
// The three levels of "ONTDEK DE FOTO": a photo drawn from three lies under 24 coloured
// tiles; a series is 24 typed exercises of draw rule B, and a right answer to the n-th
// exercise removes tile n (two points on exercises 3, 6, .. 18, else one). The levels run
// the shared cycle (Oefencyclus, mixed in here) with a fixed series of 24; this class
// holds the steps in which they differ from the canonical level, and a level names its
// screen and photos.
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"
#include "exercises/photo/fotoontwerp.h"

namespace tallimo {

class Fotoniveau : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    Fotoniveau();

protected:
    // Which of the three screens this is, and the stem of its photos ("roadster").
    virtual Fotoscherm scherm() const = 0;
    virtual QString fotoStam() const = 0;

    DesignTable design() const override;
    void wire() override;

    // Load: the photo drawn first, then the operation pictures.
    void laadAfbeeldingen() override;
    // Load, level a: the slider to its Max.
    void laadExtra() override;
    // The clicked button stays, disabled; level a shows the maximum slider; no sign.
    void bewerkingsknop(int code) override;
    // Start/next, level a: txtMaximum takes the slider's value, whatever was typed.
    void voorKeuzetest() override;
    // The exercise row and the answer box shown (the slider hidden, the time group shown).
    void openAntwoord() override;
    // Draw rule B into txtWaarde1, lblOperator, txtWaarde2 and txtResultaat.
    void trekOpgave() override;
    // The answer is right when it is the text of txtResultaat, character for character.
    QString verwachtAntwoord() override;
    // A right answer earns its bonus point and uncovers its tile; every judged check ends
    // with verbergOefening.
    void naOordeel(bool juist) override;
    // A wrong answer leaves the exercise as it stands until verbergOefening.
    void leegOpgave() override {}
    // Series end, level a: the maximum is no longer shown.
    void naEindbericht() override;

    void verbergOefening();
    void telBonus();
    void bedekFoto();
    void toonFotoDeel();

private:
    void cmdNogEens_Click();
    void verbergTijd();
    bool metSchuif() const { return scherm() == Fotoscherm::A; }
};

} // namespace tallimo
