#pragma once
// A level of "ONVOLLEDIGE RIJEN": a board of ten number rows that the child completes
// and has checked once per series, against a series clock on Timer2, while a picture
// swings on the screen's own Timer1 from load to unload. The three levels share this
// cycle; level a adds its choice of operation through the hooks below.
#include "exercises/common/niveaubasis.h"
#include "exercises/rows/rijenontwerp.h"
#include "exercises/rows/rijregels.h"

#include <cstdint>

namespace tallimo {

// The series clock of every level: 60 ticks on Timer2, counted from 0 at every start, at
// the interval the gaps and the time choice give.
Klokregels rijenklok();

class Rijenniveau : public Niveaubasis {
    Q_OBJECT
public:
    bool naarRechts = false;      // the picture swings right
    std::int16_t animatieStap = 0;

protected:
    virtual const Rijenopzet& opzet() const = 0;
    const Niveau& niveau() const override { return opzet().niveau; }
    Rijniveau rijniveau() const { return opzet().rij; }
    // The rule that fills the rows of the series about to start.
    virtual RijRegel regel() const = 0;
    // Load handler, the operation buttons' step (level a).
    virtual void laadBewerkingen() {}
    // Start: the test for a chosen operation (level a); false ends the click.
    virtual bool bewerkingGekozen() { return true; }

    void wire() override;
    void formLoad() override; // the load handler; every reset runs it
    // The gap options "20" and "30".
    void telkeuze(const Telkeuze& keuze) override;

    // Every txtAntwoord3 of the board shown (30 gaps) or hidden.
    void derdeVakken(bool zichtbaar);
    bool heeftBegingetal() const { return rijniveau() != Rijniveau::C; }

private:
    void cmdGenereer_Click();
    void cmdControle_Click();
    void cmdNogEens_Click();
    void Timer1_Timer();
    void wisRijen();
    void schikRijen();
    void vulBord(const Rijen& rijen);
};

} // namespace tallimo
