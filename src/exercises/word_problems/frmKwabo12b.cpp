/*
 * Level b's parameters: level a's questions and instruction with a series clock, its time bar and
 * countdown, another picture and stars, and level c after it.
 */
#include "exercises/word_problems/frmKwabo12b.h"

#include "exercises/word_problems/frmKwabo12c.h"
#include "exercises/word_problems/teksten.h"

namespace tallimo {

const Vraagjesniveau& frmKwabo12b::vraagjes() const
{
    static const Vraagjesniveau v = {
        .niveau = {.titel = vraagjestekst::titel,
                   .klok = vraagjesKlokregels(1500, 180),
                   .scorePaar = 32, // txt32 and txt32b on the score board
                   .volgende = nieuw<frmKwabo12c>,
                   .vertrek = oefentekst::verder,
                   .vertrekFocus = QStringLiteral("txtAntwoord1"),
                   .hulp = hulpRegels(vraagjestekst::hulp(false))},
        .bestand = vraagjestekst::bestandB,
        .uitleg = vraagjestekst::uitlegAB,
        .punten = 2,
        .plafond = vraagjestekst::plafondAB,
        .klokplek = Vraagjesklok{.balkBoven = 4080, .tijdBoven = 4440},
        .prent = QStringLiteral("vogel.png"),
        .prentPlek = {6240, 4920, 3105, 2745},
        .sterren = QStringLiteral("sterren2.png"),
        .scoreTitelLinks = 9360,
    };
    return v;
}

} // namespace tallimo
