/*
 * Sets up level b: two groups joined by an operation chosen on buttons, two attempts, answers up
 * to 50, and frmKwabo4c as the next level. Its screen uses the shared figure layout with the
 * right-hand column moved up to make room for the operation buttons.
 */
#include "exercises/figures/frmKwabo4b.h"

#include "exercises/figures/figuurontwerp.h"
#include "exercises/figures/frmKwabo4c.h"
#include "exercises/figures/teksten.h"

namespace tallimo {

namespace F = figuurtekst;

const Oefenopzet& frmKwabo4b::opzet() const
{
    // The chosen operation goes into txtKnop2 because txtKnop already holds the palette number.
    // The start tests are listed figure first, then operation, each with its own message. An empty
    // answer and a too-large answer each have their own text and title.
    static const Oefenopzet o = {
        .niveau = {
            .titel = F::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 11, // txt11 and txt11b on the score board
            .volgende = nieuw<frmKwabo4c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(F::hulpB()),
        },
        .cyclus = {
            .maximum = QStringLiteral("50"), // each group fits in its half of the grid
            .pogingen = Pogingregel::TweePogingen,
            .bron = Bewerkingsbron::Knoppen,
            .bewerkingsvak = QStringLiteral("txtKnop2"), // txtKnop marks the figure
            .optelherstel = Herstel::VanEersteA,
            .starttesten = {{QStringLiteral("txtKnop"), F::kiesFiguurEerst, oefentekst::oepsPunt},
                            {QStringLiteral("txtKnop2"), oefentekst::kiesEerst, oefentekst::oepsPunt}},
            .leegAntwoord = F::leegAntwoord,
            .leegTitel = oefentekst::oepsPunt,
            .teGroot = F::teGroot,
            .teGrootTitel = oefentekst::oeps,
            .foutgezichtOpgebruikt = true,
        },
    };
    return o;
}

DesignTable frmKwabo4b::design() const
{
    // pogingTop 1800, figuurTop 2400 and paletTop 3000 each stand 120 twips above the defaults.
    // The operation buttons then sit at 3720 + 600 = 4320, with the answer box at 4920.
    return figuurOntwerp(opzet(), {.bord = QStringLiteral("figuurbord_b.png"),
                                                          .sterren = QStringLiteral("sterren2.png"),
                                                          .tweeGroepen = true,
                                                          .pogingTop = 1800,
                                                          .figuurTop = 2400,
                                                          .paletTop = 3000,
                                                          .bewerkingTop = 3720,
                                                          .antwoordTop = 4920});
}

} // namespace tallimo
