#pragma once
// The screen that the three levels of "KIES 1 VAN DE 4 OPLOSSINGEN" share: a sum on a
// blackboard with a red "?" where the result belongs, and a row of four answer buttons,
// one carrying the result. The child marks a button and checks it with "&Juist ?"; the
// check compares the marked number with the result by value.
#include "exercises/common/niveaubasis.h"
#include "exercises/common/oefencyclus.h"

#include <QRgb>

namespace tallimo {

// The answer buttons: purple at rest, light blue on the one marked.
namespace vierkeuzekleur {
constexpr QRgb rust = 0xFF80FF;
constexpr QRgb gekozen = 0x80FFFF;
} // namespace vierkeuzekleur

// The answer buttons cmdAntwoord1 .. cmdAntwoord4.
QString antwoordknop(int k);

// Level a's screen: the blackboard with the stored star row `sterren`, and the right
// half as the level's parameters ask (count options, "2e poging", operation buttons, the
// clock's bar). Levels b and c move what differs.
DesignTable vierkeuzebord(const Oefenopzet& opzet, const QString& sterren);
// The timed levels' screen: level a's with the right half closer together, without
// "2e poging" and opt50, and the clock's bar and countdown under the answer buttons.
DesignTable vierkeuzebordB(const Oefenopzet& opzet, const QString& sterren);

class Vierkeuzeniveau : public Niveaubasis, protected Oefencyclus {
    Q_OBJECT
public:
    Vierkeuzeniveau();

protected:
    // The level's blackboard in Beeld.
    virtual QString bordPrent() const = 0;

    void wire() override;
    void laadAfbeeldingen() override;
    void initialiseerExtra() override;
    void openAntwoord() override;
    void naOpgave(int code) override;
    std::optional<QString> leesAntwoord() override;
    QString verwachtAntwoord() override;
    void nieuweKans() override;
    void leegOpgave() override;
    void naOordeel(bool goed) override;
    void voorEindbericht() override;
    void naEindbericht() override;

    // Every answer button back to its colour at rest.
    void herstelKleuren();

private:
    void cmdAntwoord_Click(int k);
    void toonTijd(bool zichtbaar);
    bool getimed() const { return niveau().klok.has_value(); }
};

} // namespace tallimo
