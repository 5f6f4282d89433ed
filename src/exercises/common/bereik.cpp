/*
 * Builds, connects, moves and reads the range slider by name, and parses the typed maximum; a
 * slider the form lacks is skipped when set and read as 0.
 */
#include "exercises/common/bereik.h"

#include "exercises/common/keuzes.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/slider.h"

namespace tallimo {

namespace {
const QString vak = QStringLiteral("txtMaximum");
} // namespace

ControlDef bereikSchuif(int left, int top, int width, int height, const QString& schuif, int waarde)
{
    return Ctl::hscroll(schuif).at(left, top, width, height).range(10, 100, waarde).steps(10, 10);
}

void koppelBereikSchuif(Form& form, const QString& schuif) { spiegelSchuif(form, schuif, vak); }

void zetBereikSchuif(Form& form, int waarde, const QString& schuif)
{
    if (auto* s = form.ctl<Slider>(schuif))
        s->setValue(waarde);
}

int bereikSchuifWaarde(Form& form, const QString& schuif)
{
    auto* s = form.ctl<Slider>(schuif);
    return s ? s->value() : 0;
}

std::optional<int> leesBereik(const QString& tekst, int laagste, int hoogste)
{
    const ParsedAnswer getal = parseAnswer(tekst.trimmed(), hoogste);
    // parseAnswer is given hoogste as its bound, and the lower bound is checked here, so with
    // laagste 10 the text "5" gives nothing.
    if (getal.kind != ParsedAnswer::Number || getal.value < laagste)
        return std::nullopt;
    return getal.value;
}

} // namespace tallimo
