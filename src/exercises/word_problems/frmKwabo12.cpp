/*
 * Level a's parameters for the shared word-problem screen. It sets no clock and no clock place, so
 * the design draws no time bar and the series runs untimed; level b comes after it.
 */
#include "exercises/word_problems/frmKwabo12.h"

#include "exercises/word_problems/frmKwabo12b.h"
#include "exercises/word_problems/teksten.h"

namespace tallimo {

const Vraagjesniveau& frmKwabo12::vraagjes() const
{
    // Built once, on the first call, and returned by reference. Two points per checked question
    // against a ceiling of 40 end the series after 20 checks.
    static const Vraagjesniveau v = {
        .niveau = {.titel = vraagjestekst::titel,
                   .scorePaar = 31, // txt31 and txt31b on the score board
                   .volgende = nieuw<frmKwabo12b>,
                   .vertrek = oefentekst::verder,
                   .vertrekFocus = QStringLiteral("txtAntwoord1"),
                   .hulp = hulpRegels(vraagjestekst::hulp(false))},
        .bestand = vraagjestekst::bestandA,
        .uitleg = vraagjestekst::uitlegAB,
        .punten = 2,
        .plafond = vraagjestekst::plafondAB,
        .prent = QStringLiteral("juf.png"),
        .prentPlek = {6480, 4320, 3585, 3225},
        .sterren = QStringLiteral("sterren1.png"),
    };
    return v;
}

} // namespace tallimo
