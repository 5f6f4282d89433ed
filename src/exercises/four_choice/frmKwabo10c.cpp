#include "exercises/four_choice/frmKwabo10c.h"

#include "exercises/common/ontwerp.h"
#include "exercises/common/vertrek.h"
#include "exercises/four_choice/teksten.h"

#include <algorithm>

namespace tallimo {

namespace T = vierkeuzetekst;

namespace {

// The level's parameters, for opzet() and the design alike.
const Oefenopzet& parameters()
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .aantallen = aantallen10_20,
            .klok = Klokregels{.interval = intervalPerAantal(500, 1000), .resterend = "lblTijd", .basis = 60},
            .scorePaar = 30, // txt30 and txt30b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(T::hulpC()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
            .bron = Bewerkingsbron::Getrokken,
            .optelherstel = Herstel::VanEersteA,
            .antwoordvak = {},
            .klokstart = Klokstart::NaOpgave,
        },
    };
    return o;
}

DesignTable ontwerp()
{
    DesignTable t = vierkeuzebordB(parameters(), QStringLiteral("sterren3.png"));
    // No operation to choose: the space under the count options stays empty.
    std::erase_if(t, [](const ControlDef& d) {
        return d.name == QStringLiteral("lblBewerking") || std::ranges::count(bewerkingsknoppen, d.name) > 0;
    });
    deel(t, "lblVraagteken").at(3840, 4560, 1575, 1455);
    return t;
}

} // namespace

const Oefenopzet& frmKwabo10c::opzet() const { return parameters(); }

DesignTable frmKwabo10c::design() const
{
    return ontwerp();
}

QString frmKwabo10c::bordPrent() const { return QStringLiteral("schoolbord26.gif"); }

} // namespace tallimo
