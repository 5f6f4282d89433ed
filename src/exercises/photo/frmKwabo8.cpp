#include "exercises/photo/frmKwabo8.h"

#include "exercises/photo/frmKwabo8b.h"
#include "exercises/photo/teksten.h"

namespace tallimo {

namespace T = fototekst;

const Niveau& frmKwabo8::niveau() const
{
    static const Niveau n = {
        .titel = T::titel,
        .vasteReeks = 24,
        .starttesten = {{QStringLiteral("txtKnop"), oefentekst::kiesEerst, oefentekst::oeps, NaStarttest::Laden}},
        .eindeVooraan = true,
        .starten = T::starten,
        .antwoordvorm = Antwoordvorm::GetalAlsGetypt, // "07" is not "7"
        .antwoordvak = QStringLiteral("txtAntwoord"),
        .scorePaar = 22, // txt22 and txt22b on the score board
        .volgende = nieuw<frmKwabo8b>,
        .vertrek = oefentekst::verder,
        .hulp = hulpTekst(T::hulpA()),
    };
    return n;
}

QString frmKwabo8::fotoStam() const { return T::autos; }

} // namespace tallimo
