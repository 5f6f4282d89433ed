/*
 * Helpers that drive the four operation buttons and a mirrored slider through the Form's setters
 * by control name, keeping no state of their own. A choice runs in order: toonBewerkingsknoppen at
 * reset, verbergBewerkingsknoppen to open the choice, then toonGekozenBewerking, which leaves
 * txtKnop at "1" as the mark that a choice was made.
 */
#include "exercises/common/keuzes.h"

#include "exercises/common/ontwerp.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/slider.h"

namespace tallimo {

void spiegelSchuif(Form& scherm, const QString& schuif, const QString& vak)
{
    // The screen is the connection's context, so the handler ends with the screen; vak is captured
    // by value and outlives the call.
    QObject::connect(scherm.ctl<Slider>(schuif), &Slider::changed, &scherm,
                     [&scherm, vak](int waarde) { scherm.setText(vak, str(waarde)); });
}

void toonBewerkingsknoppen(Form& scherm)
{
    for (const QString& k : bewerkingsknoppen)
        scherm.setVisible(k, true);
    for (const QString& k : bewerkingsknoppen)
        scherm.setEnabled(k, true);
}

void verbergBewerkingsknoppen(Form& scherm)
{
    scherm.setText(QStringLiteral("txtKnop"), {});
    for (const QString& k : bewerkingsknoppen)
        scherm.setVisible(k, false);
    for (const QString& k : bewerkingsknoppen)
        scherm.setEnabled(k, true);
}

void toonGekozenBewerking(Form& scherm, int code)
{
    scherm.setText(QStringLiteral("txtKnop"), QStringLiteral("1"));
    // code is 1-based: code 3 picks bewerkingsknoppen[2].
    const QString& knop = bewerkingsknoppen[code - 1];
    scherm.setVisible(knop, true);
    scherm.setEnabled(knop, false);
}

} // namespace tallimo
