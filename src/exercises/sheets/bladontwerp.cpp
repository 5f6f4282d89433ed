/*
 * Builds a sheet level's screen as the column sum laid over its notepad picture, followed by the
 * standard controls for the level's parameters and level mark.
 */
#include "exercises/sheets/bladontwerp.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"

namespace tallimo {

// Operands at 3840+1575 and the answer box at 3720+1695 both end at 5415, which keeps the columns
// aligned.
DesignTable bladOntwerp(const Oefenopzet& opzet, const QString& blad, QRgb antwoordKleur, const QString& sterren)
{
    using kleur::marine;
    const DesignTable som = {
        Ctl::image("Image1").at(120, 360, 7665, 7305).storedPic(blad),
        Ctl::label("lblOperand1", "100").at(3840, 1680, 1575, 975).right().clear().fore(marine).font(48, Bold),
        Ctl::label("lblOperator", "=").at(2640, 3240, 855, 975).centred().clear().fore(marine).font(48, Bold),
        Ctl::label("lblOperand2", "100").at(3840, 3120, 1575, 975).right().clear().fore(marine).font(48, Bold),
        Ctl::line("Line1", 2760, 4800, 5400, 4800).fore(marine).thick(5),
        Ctl::label("Label4", "=").at(2640, 5280, 855, 975).centred().clear().fore(marine).font(48, Bold),
        Ctl::textBox("txtResultaat", "100").at(3720, 5280, 1695, 975).right().noBorder().back(antwoordKleur)
            .fore(marine).font(48, Bold),
    };
    // samen joins the sum with the standard controls, in that order.
    return samen(som, standaardBediening(opzet, sterren));
}

} // namespace tallimo
