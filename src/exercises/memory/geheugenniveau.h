#pragma once
// A level of "GEHEUGEN GEBRUIKEN": the memory board with a game of fifteen exercises of
// one operation, checked at once as a whole. The three levels differ only in the
// parameters of Geheugen (the layout of their board, their colour, their settings and
// their clock) and in a few places of their design.
#include "exercises/common/niveaubasis.h"
#include "exercises/memory/bord.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tallimo {

struct Geheugen {
    Niveau niveau;                    // title, score pair, next screen, leave caption, clock (on Timer2)
    Bordindeling bord;
    QString opdracht = {};                // the caption of lblOpdracht
    QString sterren = {};                 // the stored picture of Image2
    bool maximumSchuif = false;       // the maximum slider HScroll2 with txtMaximum
    bool tijdSchuif = false;          // the time slider HScroll1 with lblTijd
    QStringList instellingen = {};        // shown by the choice of an operation
};

// The design of a level: its board, the instructions, the operation buttons, the shared
// spot, the score line, the music, help and leave buttons, the level mark, the maximum
// choice or its hidden box, and the clock's stop box and timer. A level adds its own
// time controls and moves what lies elsewhere on it.
DesignTable geheugenOntwerp(const Geheugen& g);

class Geheugenniveau : public Niveaubasis {
    Q_OBJECT
protected:
    virtual const Geheugen& geheugen() const = 0;
    const Niveau& niveau() const override { return geheugen().niveau; }
    void wire() override;
    void formLoad() override;

    // The board.
    void activeerVlakken();
    void blokkeerVlakken();
    void wisRijen();
    void toonKeuze();

private:
    void cmdBeeldB_Click(int k);
    void cmdBeeldA_Click(int k);
    void Timer1_Timer();
    void bewerkingsknop(int code);
    void cmdGenereer_Click();
    void schrijfOefening(int i, int a, int b, const QString& teken);
    void bereken(int bewerking);
    void cmdControle_Click();
    void cmdNogEens_Click();
    bool gevonden(int k);

    std::array<std::int16_t, aantalParen> uitkomsten{};
};

} // namespace tallimo
