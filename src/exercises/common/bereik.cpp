#include "exercises/common/bereik.h"

#include "exercises/common/keuzes.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/slider.h"

namespace tallimo {

namespace {
const QString vak = QStringLiteral("txtMaximum");
} // namespace

ControlDef bereikSchuif(int left, int top, int width, int height, const QString& naam, int waarde)
{
    return Ctl::hscroll(naam).at(left, top, width, height).range(10, 100, waarde).steps(10, 10);
}

void koppelBereikSchuif(Form& form, const QString& naam) { spiegelSchuif(form, naam, vak); }

void zetBereikSchuif(Form& form, int waarde, const QString& naam)
{
    if (auto* s = form.ctl<Slider>(naam))
        s->setValue(waarde);
}

int bereikSchuifWaarde(Form& form, const QString& naam)
{
    auto* s = form.ctl<Slider>(naam);
    return s ? s->value() : 0;
}

std::optional<int> leesBereik(const QString& tekst, int laagste, int hoogste)
{
    const ParsedAnswer getal = parseAnswer(tekst.trimmed(), hoogste);
    if (getal.kind != ParsedAnswer::Number || getal.value < laagste)
        return std::nullopt;
    return getal.value;
}

} // namespace tallimo
