#pragma once
// "ONTBREKENDE DELEN", level c: the operation sign is missing. The level draws the
// operation of every exercise; the child answers with one of the four operation
// buttons, once, and the whole series of 10 or 20 runs against the clock, with the
// seconds left counted down beside the board.
#include "exercises/common/oefenniveau.h"

namespace tallimo {

class frmKwabo5c : public Oefenniveau {
    Q_OBJECT
protected:
    const Niveau& niveau() const override;
    const DesignTable& design() const override;
    void wire() override;

    void laadAfbeeldingen() override;
    void initialiseerExtra() override;
    void openAntwoord() override;
    void bewerkingsknop(int code) override;
    void naOpgave(int code) override;
    std::optional<int> leesAntwoord() override;
    int verwachtAntwoord() override;
    QString juistAntwoordTekst() override;
    void leegOpgave() override;
    void voorEindbericht() override;
    void naEindbericht() override {}
    void voorTijdOpBericht() override;
    void naTik() override;
    std::optional<int> klokInterval() override;

private:
    // Empties the equation, puts the "?" back and hides the answer buttons and the
    // countdown (series end and time-up).
    void verbergOpgave();
    void toonAntwoordknoppen(bool zichtbaar);
};

} // namespace tallimo
