#include "exercises/four_choice/frmKwabo10c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/four_choice/teksten.h"
#include "frame/frmMenu.h"

#include <algorithm>

namespace tallimo {

namespace T = vierkeuzetekst;

const Niveau& frmKwabo10c::niveau() const
{
    static const Niveau n = {
        .titel = T::titel,
        .aantallen = aantallen10_20,
        .pogingen = Pogingregel::EenControle,
        .bron = Bewerkingsbron::Getrokken,
        .optelherstel = Herstel::VanEersteA,
        .antwoordvak = {},
        .klokstart = Klokstart::NaOpgave,
        .klok = Klokregels{.interval = intervalPerAantal(500, 1000), .resterend = "lblTijd", .basis = 60},
        .scorePaar = 30, // txt30 and txt30b on the score board
        .volgende = nieuw<frmMenu>,
        .vertrek = oefentekst::sluiten,
        .hulp = hulpTekst(T::hulpC()),
    };
    return n;
}

const DesignTable& frmKwabo10c::design() const
{
    static const DesignTable t = [this] {
        DesignTable t = vierkeuzebordB(niveau(), QStringLiteral("sterren3.png"));
        // No operation to choose: the space under the count options stays empty.
        std::erase_if(t, [](const ControlDef& d) {
            return d.name == QStringLiteral("lblBewerking") || std::ranges::count(bewerkingsknoppen, d.name) > 0;
        });
        deel(t, "lblVraagteken").at(3840, 4560, 1575, 1455);
        return t;
    }();
    return t;
}

QString frmKwabo10c::bordPrent() const { return QStringLiteral("schoolbord26.gif"); }

} // namespace tallimo
