#pragma once
// A level of "REEKSEN VAN VIJF": one expression of five numbers at a time on a
// blackboard. A click on a length starts the series at once; the child types the value,
// "&Juist ?" compares the text exactly and shows a face, "&Volgende" brings the next
// expression until the series is over, "&Nog eens" goes back to the choice of a length.
// On a level with the clock the whole series runs against one budget of ticks.
//
// The three levels are this class with their parameters (opmaak(): its Niveau and the rest) and their
// design, made by vijfOntwerp().
#include "exercises/common/niveaubasis.h"
#include "exercises/five_numbers/vijfregels.h"

#include <QRgb>
#include <cstdint>
#include <vector>

namespace tallimo {

// One label of the expression on the board: its place (left, top in twips) and, for the
// signs, "=" and "?", its fixed caption and colour.
struct Vijfplaats {
    QString naam;
    int links = 0, boven = 0;
    QString tekst = {};
    QRgb kleur = 0xFFFFFF;
};
using Vijfindeling = std::vector<Vijfplaats>;

// Level a: the five numbers and four "+" in one row, "=" and "?" below it.
const Vijfindeling& rijIndeling();
// Levels b and c: the staircase N1 x N2 + / N3 / + N4 x N5 = ?, `zakking` twips lower.
Vijfindeling trapIndeling(int zakking);

struct Vijfopmaak {
    Niveau niveau = {};   // title, lengths, clock, score pair, next screen, leave caption, help
    Vijfvorm vorm = Vijfvorm::Som;
    QString bord = {};    // the blackboard, a picture stored with the screen
    QString sterren = {}; // the level mark
    Vijfindeling indeling = {};
    int zakking = 0;      // how much lower the answer line stands
};

// The clock of a level that runs its series against it: 60 ticks for the whole series,
// 500 ms each for 10 exercises and 1000 ms for 20, counted from 0 at every start, the
// ticks left in lblTijd.
Klokregels vijfklok();

// The screen of a level: the board with the expression, the answer line, the length
// options (those the level does not offer stand hidden), the hidden opt0, the shared spot
// of "&Juist ?", "&Volgende" and "&Nog eens", faces, score line, music, help and leave,
// and on a level with the clock its countdown, bar, timer and stop box.
DesignTable vijfOntwerp(const Niveau& niveau, const Vijfopmaak& opmaak);

class Vijfniveau : public Niveaubasis {
    Q_OBJECT
public:
    Vijfniveau();

protected:
    virtual const Vijfopmaak& opmaak() const = 0;
    const Niveau& niveau() const override { return opmaak().niveau; }

    void wire() override;
    void formLoad() override;
    // A click on a length: txtAantal, then the series starts.
    void telkeuze(const Telkeuze& keuze) override;

    void startReeks();
    void maakOefening();

private:
    void cmdControle_Click();
    void cmdVolgende_Click();
    void cmdNogEens_Click();

    void lengteKeuze(bool zichtbaar);
    void startKlok();
    void toonTijd(bool zichtbaar);
    // A new series' score: 0 and 0, lblScore "0".
    void nulScore();
};

} // namespace tallimo
