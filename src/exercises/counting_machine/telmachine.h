#pragma once
// The counting machine: a level of the exercise machinery whose answers come from an
// on-screen digit pad. The sum stands in big white figures on a blackboard; the number
// grows digit by digit in its result place `lblResultaat`. The three levels share the
// pad, the operation buttons with a normal and a chosen picture, and the check.
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"

#include <QPoint>

namespace tallimo {

// The screen of a counting-machine level with the layout of levels b and c: the
// blackboard (stored picture `bord`) with the sum, the standard controls, the digit pad
// (hidden), the level mark `sterren`, and the hidden faces imgGoed and imgFout with their
// top-left corners at `goed` and `fout`. Level a moves and adds what it needs.
DesignTable telmachineOntwerp(const Oefenopzet& opzet, const QString& bord, const QString& sterren, QPoint goed, QPoint fout);

class Telmachine : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    Telmachine() : Oefencyclus(this) {}

protected:
    void wire() override;

    void laadAfbeeldingen() override;
    void initialiseerExtra() override;
    void naTelkeuze() override;
    void bewerkingsknop(int code) override;
    void openAntwoord() override;
    void naEindbericht() override;
    std::optional<QString> leesAntwoord() override;
    void leegOpgave() override;
    void nieuweKans() override;

    // The digit pad.
    void cmdCijfer_Click(int index);
    void cmdWissen_Click(); // the wipe
    void markeerCijferKnop();
    void herstelCijferKnoppen();
    void toonCijferKnoppen();
    void verbergCijferKnoppen();
    // The operation buttons: no operation chosen, all four with their normal picture.
    void herstelBewerkingKnoppen();

    QString ingetiktGetal; // the digits clicked so far; its value is at most 100
    bool nieuwGetal = true; // the next digit starts a new number

private:
    // A number above 100 refused: the box, then the pad without a pressed digit, wiped.
    void weigerTeGroot();
    void zetCijferKnoppen(bool zichtbaar); // the pad's labels, digits and wipe shown or hidden

    int ingedrukt_ = -1;        // the digit button whose click is being handled
    bool keuzeBewaard_ = false; // an operation was chosen when a count option reset the series
};

} // namespace tallimo
