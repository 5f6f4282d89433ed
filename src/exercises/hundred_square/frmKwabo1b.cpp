/*
 * Gives level b of the hundred-square exercise its parameters and builds its screen from them. Two
 * attempts are allowed and the range opens at 10. The column and row numbers get their own
 * colours, every button opens in the inactive-border colour, chkPoging has the focus, and the next
 * level is frmKwabo1c.
 */
#include "exercises/hundred_square/frmKwabo1b.h"

#include "exercises/common/teksten.h"
#include "exercises/hundred_square/frmKwabo1c.h"
#include "exercises/hundred_square/teksten.h"

namespace tallimo {

const Kwabovorm& frmKwabo1b::vorm() const
{
    static const Kwabovorm v = {
        .niveau = {
            .titel = kwabotekst::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 2, // txt2 and txt2b on the score board
            .volgende = nieuw<frmKwabo1c>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(kwabotekst::hulpMetPoging(), {kwabotekst::notaRand}),
        },
        .maximum = QStringLiteral("10"),
        .pogingen = Pogingregel::TweePogingen,
        .kolomKleur = 0xC00000,
        .rijKleur = 0x804000,
        .allesInactief = true,
        .eersteFocus = QStringLiteral("chkPoging"),
        .sterren = QStringLiteral("sterren2.png"),
    };
    return v;
}

DesignTable frmKwabo1b::design() const
{
    return kwaboOntwerp(vorm());
}

} // namespace tallimo
