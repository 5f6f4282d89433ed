#pragma once
// "ONTBREKENDE DELEN", level c: the operation sign is missing. The level draws the
// operation of every exercise; the child answers with one of the four operation
// buttons, once, and the whole series of 10 or 20 runs against the clock, with the
// seconds left counted down beside the board.
#include "exercises/common/oefenniveau.h"

namespace tallimo {

class frmKwabo5c : public Oefenniveau {
    Q_OBJECT
public:
    frmKwabo5c();

protected:
    const Oefenopzet& opzet() const override;
    DesignTable design() const override;
    void wire() override;

    void laadAfbeeldingen() override;
    void initialiseerExtra() override;
    void openAntwoord() override;
    void bewerkingsknop(int code) override;
    void naOpgave(int code) override;
    std::optional<QString> leesAntwoord() override;
    QString verwachtAntwoord() override;
    void leegOpgave() override;
    void voorEindbericht() override;
    void naEindbericht() override {}

private:
    // Empties the equation, puts the "?" back and hides the answer buttons and the
    // countdown (series end and time-up).
    void verbergOpgave();
    void toonAntwoordknoppen(bool zichtbaar);
};

} // namespace tallimo
