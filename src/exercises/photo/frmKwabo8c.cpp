/*
 * Settings and photo stem of photo level c, the last one: its next step goes back to the menu and
 * its leave caption is sluiten.
 */
#include "exercises/photo/frmKwabo8c.h"

#include "exercises/common/vertrek.h"
#include "exercises/photo/teksten.h"

namespace tallimo {

namespace T = fototekst;

const Oefenopzet& frmKwabo8c::opzet() const
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .klok = Klokregels{.interval = vastInterval(2000), .resterend = QStringLiteral("lblTijd"), .basis = 60},
            .scorePaar = 24, // txt24 and txt24b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(T::hulpC()),
        },
        .cyclus = {
            .vasteReeks = 24,
            .bron = Bewerkingsbron::Getrokken,
            .eindeVooraan = true,
            .starten = T::starten,
            .antwoordvorm = Antwoordvorm::GetalAlsGetypt, // "07" is not "7"
            .antwoordvak = QStringLiteral("txtAntwoord"),
            .klokstart = Klokstart::NaOpgave,
        },
    };
    return o;
}

QString frmKwabo8c::fotoStam() const { return T::landschappen; }

} // namespace tallimo
