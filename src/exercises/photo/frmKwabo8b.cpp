/*
 * Settings and photo stem of photo level b: the same start test on txtKnop as level a, plus a
 * series clock, with frmKwabo8c as the next level.
 */
#include "exercises/photo/frmKwabo8b.h"

#include "exercises/photo/frmKwabo8c.h"
#include "exercises/photo/teksten.h"

namespace tallimo {

namespace T = fototekst;

const Oefenopzet& frmKwabo8b::opzet() const
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .klok = Klokregels{.interval = vastInterval(1500), .resterend = QStringLiteral("lblTijd"), .basis = 60},
            .scorePaar = 23, // txt23 and txt23b on the score board
            .volgende = nieuw<frmKwabo8c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(T::hulpB()),
        },
        .cyclus = {
            .vasteReeks = 24,
            .starttesten = {{QStringLiteral("txtKnop"), oefentekst::kiesEerst, oefentekst::oeps, NaStarttest::Laden}},
            .eindeVooraan = true,
            .starten = T::starten,
            .antwoordvorm = Antwoordvorm::GetalAlsGetypt, // "07" is not "7"
            .antwoordvak = QStringLiteral("txtAntwoord"),
            .klokstart = Klokstart::NaOpgave,
        },
    };
    return o;
}

QString frmKwabo8b::fotoStam() const { return T::dieren; }

} // namespace tallimo
