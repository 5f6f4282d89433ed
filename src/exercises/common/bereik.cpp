#include "exercises/common/bereik.h"

#include "platform/form.h"
#include "platform/numbers.h"
#include "platform/slider.h"

namespace tallimo {

namespace {
const QString schuif = QStringLiteral("HScroll1");
const QString vak = QStringLiteral("txtMaximum");
} // namespace

ControlDef bereikSchuif(int left, int top, int width, int height)
{
    return Ctl::hscroll(schuif).at(left, top, width, height).range(10, 100, 10).steps(10, 10);
}

void koppelBereikSchuif(Form& form)
{
    auto* s = form.ctl<Slider>(schuif);
    if (!s)
        return;
    QObject::connect(s, &Slider::changed, &form, [&form](int waarde) { form.setText(vak, str(waarde)); });
}

void zetBereikSchuif(Form& form, int waarde)
{
    if (auto* s = form.ctl<Slider>(schuif))
        s->setValue(waarde);
}

std::optional<int> leesBereik(const QString& tekst, int laagste, int hoogste)
{
    const ParsedAnswer getal = parseAnswer(tekst.trimmed(), hoogste);
    if (getal.kind != ParsedAnswer::Number || getal.value < laagste)
        return std::nullopt;
    return getal.value;
}

} // namespace tallimo
