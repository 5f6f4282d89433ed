/*
 * Builds the design table of a word-problem screen from its level parameters. The sum's boxes and
 * labels share the top 4440. The three action buttons share one spot, and toonKnop shows one of
 * them at a time. Hidden text boxes hold the mirrors, the expected answers and the ceiling. The
 * timed controls are added only when klokplek is set.
 */
#include "exercises/common/kleuren.h"
#include "exercises/common/teksten.h"
#include "exercises/word_problems/rekenvraagjes.h"
#include "exercises/word_problems/teksten.h"
#include "frame/muziek.h"

#include <algorithm>

namespace tallimo {

DesignTable vraagjesOntwerp(const Vraagjesniveau& s)
{
    namespace T = vraagjestekst;
    namespace O = oefentekst;
    using namespace kleur;
    const auto getal = [](const char* naam, int left, int width = 1575, const QString& tekst = {}) {
        // The number labels are 1575 wide unless a width is given; "=" uses 855.
        return Ctl::label(naam, tekst).at(left, 4440, width, 975).fore(helderblauw).centred().clear().font(48, Bold);
    };
    const auto vak = [](const char* naam, int left, int width) {
        return Ctl::textBox(naam).at(left, 4440, width, 1065).fore(helderblauw).back(lichtgeel).centred().font(48, Bold);
    };
    const auto plek = [](const char* naam, const QString& tekst, QRgb kleur) {
        // cmdControle, cmdVolgende and cmdNogEens all stand at 9240, 5520, stacked on the same
        // spot.
        return Ctl::button(naam, tekst).at(9240, 5520, 1695, 615).back(kleur).font(15.75);
    };
    // "=" moves from 4680 to 4800 and the result box from 5520 to 5640, making room for the
    // 1815-wide second-number box at 3000.
    const int c = s.tweedeGetal ? 120 : 0; // level c moves "=" and the result box to the right

    // The picture overlaps the result, the buttons and the score: it lies below them all.
    DesignTable t = {
        Ctl::image("pic1").at(s.prentPlek.x(), s.prentPlek.y(), s.prentPlek.width(), s.prentPlek.height())
            .storedPic(s.prent),
        Ctl::label("lblReken", O::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::label("Label1", s.uitleg).at(360, 600, 11295, 1335).fore(blauw).font(18, Bold),
        Ctl::label("lblOpgave").at(360, 2040, 11415, 1935).fore(rood).clear().font(20.25, Bold),
        Ctl::label("lblOpgave2", T::jouwAntwoord).at(360, 3960, 4215, 615).fore(blauw).clear().font(20.25, Bold),
        getal("lblOperand1", 360),
        vak("txtAntwoord1", 2040, 855),
        s.tweedeGetal ? vak("txtAntwoord3", 3000, 1815) : getal("lblOperand2", 3000),
        getal("lblGelijk", 4680 + c, 855, T::gelijk),
        vak("txtAntwoord2", 5520 + c, 1815),
        Ctl::label("lblAntwoord", T::deOplossing).at(360, 5640, 3135, 495).fore(blauw).clear().font(18, Bold).hidden(),
        Ctl::label("lblAntwoord1").at(360, 6240, 3255, 495).fore(0x004040).clear().font(24, Bold).hidden(),
        Ctl::label("lblAntwoord3", T::jeMoestDus).at(360, 6840, 2655, 495).fore(blauw).clear().font(18, Bold).hidden(),
        Ctl::label("lblAntwoord2").at(3120, 6840, 3375, 495).fore(0xC00000).clear().font(18, Bold).hidden(),
        plek("cmdControle", O::juist, geel),
        plek("cmdVolgende", O::volgendeOntwerp, lichtgroen).hidden().disabled(),
        plek("cmdNogEens", O::nogEens, lichtgroen).hidden(),
        Ctl::image("imgImage").at(9840, 6240, 615, 615).hidden(),
        Ctl::image("imgGoed").at(9840, 6240, 480, 480).storedPic("goed.png").hidden(),
        Ctl::image("imgFout").at(9840, 6240, 480, 480).storedPic("fout.png").hidden(),
        Ctl::label("lblS1", O::jeScore).at(s.scoreTitelLinks, 6960, 2175, 375).fore(blauw).centred().font(15.75, Bold),
        Ctl::label("lblScore", "0").at(8880, 7440, 975, 615).fore(helderblauw).back(geel).centred().font(26.25, Bold),
        Ctl::label("lblC2", O::op).at(9840, 7440, 855, 615).fore(rood).back(geel).centred().font(24, Bold),
        Ctl::label("lblMaxScore", "0").at(10680, 7440, 855, 615).fore(helderblauw).back(geel).centred().font(26.25, Bold),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(s.sterren),
        muziekKnop(),
        Ctl::button("cmdHelp", O::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", s.niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::hiddenText("txtA1"),
        Ctl::hiddenText("txtA2"),
        Ctl::hiddenText("txtB1"),
        Ctl::hiddenText("txtB2"),
        Ctl::hiddenText("txtAantalOef"),
    };
    if (s.tweedeGetal) {
        // Only level c has a third box, matching the third entry that vakken adds.
        t.push_back(Ctl::hiddenText("txtA3"));
        t.push_back(Ctl::hiddenText("txtB3"));
    }
    if (s.klokplek) {
        const auto tijd = [&](const char* naam, const QString& tekst, int left, int width) {
            return Ctl::label(naam, tekst).at(left, s.klokplek->tijdBoven, width, 495).fore(blauw).font(18, Bold);
        };
        // The bar stops where the countdown line begins (on level b they would share one pixel row).
        const int balkHoogte = std::min(375, s.klokplek->tijdBoven - s.klokplek->balkBoven);
        // The range 0 to 120 matches the 120 ticks set in vraagjesKlokregels.
        t.push_back(Ctl::progressBar("ProgressBar1").at(8160, s.klokplek->balkBoven, 3615, balkHoogte).range(0, 120, 0));
        t.push_back(tijd("lblTijd2", T::nog, 8160, 855));
        t.push_back(tijd("lblTijd", {}, 9000, 735).back(lichtgeel).centred());
        t.push_back(tijd("lblTijd3", T::seconden, 9840, 2895));
        // Timer1, ProgressBar1 and lblTijd are the names vraagjesKlokregels gives to the clock, so
        // they must stay in step with it.
        t.push_back(Ctl::timer("Timer1", 0, false));
    }
    return t;
}

} // namespace tallimo
