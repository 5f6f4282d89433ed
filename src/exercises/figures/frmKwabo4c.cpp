/*
 * Sets up level c, the last figure-counting level. It keeps level b's two groups, operation
 * buttons and limit of 50, but has a single check instead of two attempts. Afterwards it returns
 * to the menu, and its exit button carries the sluiten text.
 */
#include "exercises/figures/frmKwabo4c.h"

#include "exercises/common/vertrek.h"
#include "exercises/figures/figuurontwerp.h"
#include "exercises/figures/teksten.h"

namespace tallimo {

namespace F = figuurtekst;

const Oefenopzet& frmKwabo4c::opzet() const
{
    // Unlike levels a and b, this level leaves foutgezichtOpgebruikt at its default.
    static const Oefenopzet o = {
        .niveau = {
            .titel = F::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 12, // txt12 and txt12b on the score board
            .volgende = terugNaarMenu,
            .vertrek = oefentekst::sluiten,
            .hulp = hulpTekst(F::hulpC()),
        },
        .cyclus = {
            .maximum = QStringLiteral("50"),
            .pogingen = Pogingregel::EenControle,
            .bron = Bewerkingsbron::Knoppen,
            .bewerkingsvak = QStringLiteral("txtKnop2"),
            .optelherstel = Herstel::VanEersteA,
            .starttesten = {{QStringLiteral("txtKnop"), F::kiesFiguurEerst, oefentekst::oepsPunt},
                            {QStringLiteral("txtKnop2"), oefentekst::kiesEerst, oefentekst::oepsPunt}},
            .leegAntwoord = F::leegAntwoord,
            .leegTitel = oefentekst::oepsPunt,
            .teGroot = F::teGroot,
            .teGrootTitel = oefentekst::oeps,
        },
    };
    return o;
}

DesignTable frmKwabo4c::design() const
{
    // pogingTop is not set because a single-check level has no chkPoging. The column moves up
    // further, with the operation buttons at 3360 + 600 = 3960 and the answer box at 4800.
    return figuurOntwerp(opzet(), {.bord = QStringLiteral("figuurbord_c.png"),
                                                          .sterren = QStringLiteral("sterren3.png"),
                                                          .tweeGroepen = true,
                                                          .figuurTop = 1920,
                                                          .paletTop = 2520,
                                                          .bewerkingTop = 3360,
                                                          .antwoordTop = 4800});
}

} // namespace tallimo
