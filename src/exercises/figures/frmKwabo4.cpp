/*
 * Sets up level a of figure counting: one group, two attempts, no operation, a start test that a
 * figure is chosen, and frmKwabo4b as the next level. Each exercise draws a count, stores it in
 * txtResult and shows that many grid buttons.
 */
#include "exercises/figures/frmKwabo4.h"

#include "exercises/figures/figuurontwerp.h"
#include "exercises/figures/frmKwabo4b.h"
#include "exercises/figures/teksten.h"
#include "platform/numbers.h"

namespace tallimo {

namespace F = figuurtekst;

const Oefenopzet& frmKwabo4::opzet() const
{
    static const Oefenopzet o = {
        .niveau = {
            .titel = F::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 10, // txt10 and txt10b on the score board
            .volgende = nieuw<frmKwabo4b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(F::hulpA()),
        },
        .cyclus = {
            .pogingen = Pogingregel::TweePogingen,
            .bron = Bewerkingsbron::Geen, // the exercise is a number of figures
            .starttesten = {{QStringLiteral("txtKnop"), F::kiesFiguurEerst, oefentekst::oepsPunt}},
            .foutgezichtOpgebruikt = true,
        },
    };
    return o;
}

DesignTable frmKwabo4::design() const
{
    return figuurOntwerp(opzet(), {.bord = QStringLiteral("figuurbord_a.png"),
                                                          .sterren = QStringLiteral("sterren1.png")});
}

void frmKwabo4::trekOpgave() { maakOefening(); }

void frmKwabo4::maakOefening()
{
    // oplossing is the expected answer. Writing it into txtResult before toonFiguurtjes lets the
    // grid show it; 37, for example, shows three full rows plus cmd31 .. cmd37.
    oplossing = trekFiguuraantal();
    setText(QStringLiteral("txtResult"), str(oplossing));
    toonFiguurtjes();
}

} // namespace tallimo
