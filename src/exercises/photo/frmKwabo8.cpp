/*
 * Settings and photo stem of photo level a. opzet builds its settings once, in a function-local
 * static, and returns that object on every call. The start test refuses to start while txtKnop is
 * empty, showing kiesEerst and then reloading; there is no clock, and the next level is
 * frmKwabo8b.
 */
#include "exercises/photo/frmKwabo8.h"

#include "exercises/photo/frmKwabo8b.h"
#include "exercises/photo/teksten.h"

namespace tallimo {

namespace T = fototekst;

const Oefenopzet& frmKwabo8::opzet() const
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .scorePaar = 22, // txt22 and txt22b on the score board
            .volgende = nieuw<frmKwabo8b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(T::hulpA()),
        },
        .cyclus = {
            .vasteReeks = 24,
            .starttesten = {{QStringLiteral("txtKnop"), oefentekst::kiesEerst, oefentekst::oeps, NaStarttest::Laden}},
            .eindeVooraan = true,
            .starten = T::starten,
            .antwoordvorm = Antwoordvorm::GetalAlsGetypt, // "07" is not "7"
            .antwoordvak = QStringLiteral("txtAntwoord"),
        },
    };
    return o;
}

QString frmKwabo8::fotoStam() const { return T::autos; }

} // namespace tallimo
