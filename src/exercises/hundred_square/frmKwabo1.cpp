/*
 * Gives level a of the hundred-square exercise its parameters and builds its screen from them. A
 * button shows its number under the pointer, two attempts are allowed, the range opens at 10,
 * cmdGenereer has the focus, and the next level is frmKwabo1b.
 */
#include "exercises/hundred_square/frmKwabo1.h"

#include "exercises/common/teksten.h"
#include "exercises/hundred_square/frmKwabo1b.h"
#include "exercises/hundred_square/teksten.h"

namespace tallimo {

const Kwabovorm& frmKwabo1::vorm() const
{
    // Built once on the first call and shared by every instance afterwards.
    static const Kwabovorm v = {
        .niveau = {
            .titel = kwabotekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 1, // txt1 and txt1b on the score board
            .volgende = nieuw<frmKwabo1b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(kwabotekst::hulpMetPoging(), {kwabotekst::notaMuis, kwabotekst::notaRand}),
        },
        .maximum = QStringLiteral("10"),
        .pogingen = Pogingregel::TweePogingen,
        .muisGetallen = true,
        .eersteFocus = QStringLiteral("cmdGenereer"),
        .sterren = QStringLiteral("sterren1.png"),
    };
    return v;
}

DesignTable frmKwabo1::design() const
{
    return kwaboOntwerp(vorm());
}

} // namespace tallimo
