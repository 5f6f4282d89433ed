#include "exercises/four_choice/frmKwabo10b.h"

#include "exercises/common/ontwerp.h"
#include "exercises/four_choice/frmKwabo10c.h"
#include "exercises/four_choice/teksten.h"

namespace tallimo {

namespace T = vierkeuzetekst;

const Oefenopzet& frmKwabo10b::opzet() const
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .aantallen = aantallen10_20,
            // 60 ticks for the whole series: of 500 ms for 10 exercises, else of 1000 ms;
            // lblTijd counts the ticks left.
            .klok = Klokregels{.interval = intervalPerAantal(500, 1000), .resterend = "lblTijd", .basis = 60},
            .scorePaar = 29, // txt29 and txt29b on the score board
            .volgende = nieuw<frmKwabo10c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(T::hulpB()),
        },
        .cyclus = {
            .pogingen = Pogingregel::EenControle,
            .bron = Bewerkingsbron::Knoppen,
            .optelherstel = Herstel::VanEersteA,
            .antwoordvak = {},
            .klokstart = Klokstart::NaOpgave,
        },
    };
    return o;
}

DesignTable frmKwabo10b::design() const
{
    return vierkeuzebordB(opzet(), QStringLiteral("sterren2.png"));
}

QString frmKwabo10b::bordPrent() const { return QStringLiteral("schoolbord25.gif"); }

} // namespace tallimo
