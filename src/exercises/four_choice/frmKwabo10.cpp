/*
 * Level a of "KIES 1 VAN DE 4 OPLOSSINGEN": series of 10, 20 or 50, two attempts, the operation
 * chosen with buttons, and no clock. design() builds the screen with vierkeuzebord and the first
 * level mark, and bordPrent names the board picture.
 */
#include "exercises/four_choice/frmKwabo10.h"

#include "exercises/four_choice/frmKwabo10b.h"
#include "exercises/four_choice/teksten.h"

namespace tallimo {

namespace T = vierkeuzetekst;

const Oefenopzet& frmKwabo10::opzet() const
{
    // Built once and returned by reference. antwoordvak stays empty because the answer is a button
    // click. The next screen is level b.
    static const Oefenopzet o = {
        .niveau = {
            .titel = T::titel,
            .aantallen = aantallen10_20_50,
            .scorePaar = 28,   // txt28 and txt28b on the score board
            .volgende = nieuw<frmKwabo10b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst(T::hulpA()),
        },
        .cyclus = {
            .pogingen = Pogingregel::TweePogingen,
            .bron = Bewerkingsbron::Knoppen,
            .optelherstel = Herstel::VanEersteA,
            .antwoordvak = {}, // answered by button: the hidden txtResultaat holds the choice
        },
    };
    return o;
}

DesignTable frmKwabo10::design() const
{
    return vierkeuzebord(opzet(), QStringLiteral("sterren1.png"));
}

// The board picture of this level; levels b and c each name their own.
QString frmKwabo10::bordPrent() const { return QStringLiteral("schoolbord24.gif"); }

} // namespace tallimo
