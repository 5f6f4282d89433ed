/*
 * Level c's parameters: the child also types the second number, and each question is worth three
 * points against a ceiling of 60, which again gives 20 checks. Leaving returns to the menu.
 */
#include "exercises/word_problems/frmKwabo12c.h"

#include "exercises/common/vertrek.h"
#include "exercises/word_problems/teksten.h"

namespace tallimo {

const Vraagjesniveau& frmKwabo12c::vraagjes() const
{
    static const Vraagjesniveau v = {
        .niveau = {.titel = vraagjestekst::titel,
                   .klok = vraagjesKlokregels(2000, 240),
                   .scorePaar = 33, // txt33 and txt33b on the score board
                   .volgende = terugNaarMenu,
                   .vertrek = oefentekst::sluiten,
                   .hulp = hulpRegels(vraagjestekst::hulp(true))},
        .bestand = vraagjestekst::bestandC,
        .uitleg = vraagjestekst::uitlegC,
        .tweedeGetal = true,
        .punten = 3,
        .plafond = vraagjestekst::plafondC,
        .klokplek = Vraagjesklok{.balkBoven = 4440, .tijdBoven = 4920},
        .prent = QStringLiteral("boekentas.png"),
        .prentPlek = {6600, 5400, 2865, 2025},
        .sterren = QStringLiteral("sterren3.png"),
        .scoreTitelLinks = 9360,
    };
    return v;
}

} // namespace tallimo
