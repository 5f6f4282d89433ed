#pragma once
// Levels a and b of "ONTBREKENDE DELEN": a whole equation on a blackboard, one operand
// under a big red "?", and the child types that operand. Both run the shared cycle
// (Oefencyclus, mixed in here); this class holds the steps in which they differ from the canonical
// level, and a level names only its hidden operand and its board.
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"

namespace tallimo {

class OntbrekendGetal : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    OntbrekendGetal() : Oefencyclus(this) {}

protected:
    // The operand label that holds the answer and is never shown.
    virtual QString verborgenOperand() const = 0;
    // The blackboard picture of Beeld loaded into pic1.
    virtual QString bordPrent() const = 0;

    // Load: the blackboard first, then the operation pictures.
    void laadAfbeeldingen() override;
    // initialiseerForm also empties the result.
    void initialiseerExtra() override;
    // Nothing is focused before the test for a chosen operation (the box may be hidden).
    void voorKeuzetest() override {}
    // The answer label and box shown, the box emptied and focused.
    void openAntwoord() override;
    // The series end: answer box and label hidden, the board emptied before the end box.
    void voorEindbericht() override;
    void naEindbericht() override {}
    // The generators also write the result.
    void naOpgave(int code) override;
    // The right answer is the hidden operand, read back from its label.
    QString verwachtAntwoord() override;
    // A decided wrong answer empties the result too; the sign stays.
    void leegOpgave() override;
};

// The screen of level a (the second operand hidden) or level b (the first): the
// instruction, the blackboard with the equation, the answer label and box, and the
// standard controls with the level mark `sterren`.
DesignTable getalOntwerp(const Oefenopzet& opzet, bool eersteVerborgen, const QString& sterren);

} // namespace tallimo
