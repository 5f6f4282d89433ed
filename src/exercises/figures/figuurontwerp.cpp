/*
 * Builds the control table of one figure-counting screen from the level's setup and a Figuurvorm.
 * It starts with the title, the blackboard and 100 hidden grid buttons, plus a hidden red dividing
 * line and operation sign when there are two groups. The right-hand column follows: count choices,
 * the optional second-attempt box, the palette, either the operation buttons or level a's
 * question, the answer box, the action buttons, the score and the exit. The cycle's own fields
 * come next, then the hidden fields that carry the exercise: txtResult for one group, or the
 * operands, group counts and operation field for two.
 */
#include "exercises/figures/figuurontwerp.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/figures/figuurregels.h"
#include "exercises/figures/teksten.h"
#include "frame/muziek.h"

namespace tallimo {

using namespace kleur;
namespace T = oefentekst;
namespace F = figuurtekst;

// Each entry names a palette image and its left edge. The two-group row puts the images in another
// order, with slightly different lefts, while each name img1 .. img6 stays tied to its figure.
const Paletplaats paletA[6] = {{1, 7200}, {2, 7920}, {3, 8760}, {4, 9480}, {5, 10320}, {6, 11040}};
const Paletplaats paletBC[6] = {{1, 7200}, {6, 7920}, {4, 8640}, {2, 9600}, {3, 10320}, {5, 11040}};

DesignTable figuurOntwerp(const Oefenopzet& opzet, const Figuurvorm& vorm)
{
    const bool twee = vorm.tweeGroepen;
    DesignTable t = {
        Ctl::label("lblReken", T::reken).at(360, 0, 11295, 615).fore(marine).font(26.25, Bold),
        Ctl::image("Image4").at(360, 600, 6855, 6855).storedPic(vorm.bord),
    };
    // Every grid button is created hidden and out of the tab order; toonFiguurtjes makes the
    // needed ones visible.
    for (int k = 1; k <= rasterknoppen; ++k) {
        const QRect p = rasterplaats(k, twee);
        t.push_back(Ctl::button(rasterknop(k)).at(p.x(), p.y(), p.width(), p.height()).noTabStop().hidden());
    }
    if (twee) {
        // At top 3960 the line falls in the widened gap: row five, raised by 120, ends at 1080 +
        // 2400 - 120 + 495 = 3855, and row six starts at 1080 + 3000 = 4080.
        t.push_back(Ctl::line("Line1", 840, 3960, 6720, 3960).fore(rood).thick(5).hidden());
        t.push_back(Ctl::label("lblOperator").at(-120, 3360, 855, 975).clear().centred().fore(rood).font(48, Bold)
                        .hidden());
    }
    t.push_back(Ctl::label("lblHoeveel", F::hoeveelOefeningen).at(7200, 720, 3495, 495).fore(blauw).font(18, Bold));
    t.push_back(Ctl::label("Label1", F::wilJe).at(7200, 1200, 1455, 495).fore(blauw).font(18, Bold));
    // samen appends the count-option row, with its first option at left 8760 and one option every
    // 960 twips.
    t = samen(t, telkeuzerij(opzet.niveau.aantallen, {.links = 8760, .boven = 1320, .stap = 960}));
    // Only levels with two attempts get chkPoging, so vorm.pogingTop is used only here.
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        t.push_back(Ctl::check("chkPoging", T::poging).at(7200, vorm.pogingTop, 2295, 435).fore(groen).font(18, Bold));
    t.push_back(Ctl::label("lblBewerking", F::kiesFiguurtje).at(7200, vorm.figuurTop, 3375, 495).fore(blauw)
                    .font(18, Bold));
    // Each palette image takes its left from the chosen table, its top from vorm.paletTop, and a
    // stored picture named after its number.
    for (const Paletplaats& p : twee ? paletBC : paletA)
        t.push_back(Ctl::image(paletbeeld(p.beeld)).at(p.left, vorm.paletTop, 615, 615).boxed().storedPic(
            QStringLiteral("palet%1.png").arg(p.beeld)));
    if (twee) {
        t.push_back(Ctl::label("lblBewerking2", T::kiesBewerking).at(7200, vorm.bewerkingTop, 3735, 495).fore(blauw)
                        .font(18, Bold));
        // The four operation buttons stand in one row, 600 twips under lblBewerking2.
        const int lefts[4] = {7200, 8400, 9720, 10920};
        for (int i = 0; i < 4; ++i)
            t.push_back(Ctl::button(bewerkingsknoppen[i]).at(lefts[i], vorm.bewerkingTop + 600, 735, 495).font(18, Bold));
    } else {
        t.push_back(Ctl::label("lblVraag", F::hoeveelFiguurtjes).at(7200, 3960, 4575, 495).fore(blauw).font(18, Bold)
                        .hidden());
    }
    // With two groups lblCijfer2 stands lower, below the operation buttons.
    t.push_back(Ctl::label("lblCijfer2", T::tikAntwoord).at(7200, twee ? 4920 : 4680, 3495, 495).fore(blauw)
                    .font(18, Bold).hidden());
    // The answer box starts hidden; with two groups it is created with the text 100.
    ControlDef antwoord = Ctl::textBox("txtResultaat", twee ? QStringLiteral("100") : QString())
                              .at(10680, vorm.antwoordTop, 975, 555).centred().fore(marine).back(lichtgeel)
                              .font(24, Bold).hidden();
    if (twee)
        antwoord.noBorder();
    t.push_back(antwoord);

    // cmdGenereer, cmdControle and cmdNogEens share one place, and the last two start hidden.
    const DesignTable rest = {
        Ctl::image("imgBeeld").at(8400, 5520, 615, 615).boxed(),
        Ctl::button("cmdGenereer", T::starten).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75),
        Ctl::button("cmdControle", T::juist).at(9120, 5520, 1695, 615).back(geel).font(15.75).hidden(),
        Ctl::button("cmdNogEens", T::nogEens).at(9120, 5520, 1695, 615).back(lichtgroen).font(15.75).hidden(),
        Ctl::image("imgImage").at(9720, 6240, 615, 615).hidden(),
        Ctl::image("imgGoed").at(8520, 6360, 480, 480).storedPic(QStringLiteral("goed.png")).hidden(),
        Ctl::image("imgFout").at(9000, 6360, 480, 480).storedPic(QStringLiteral("fout.png")).hidden(),
        Ctl::image("imgFiguur").at(twee ? 7800 : 7680, 6240, 615, 615).hidden(),
        Ctl::label("lblS1", T::jeScore).at(8880, 6960, 2175, 375).centred().fore(blauw).font(15.75, Bold),
        Ctl::label("lblScore").at(8880, 7440, 975, 615).centred().fore(helderblauw).back(geel).font(26.25, Bold),
        Ctl::label("lblC2", T::op).at(9840, 7440, 855, 615).centred().fore(rood).back(geel).font(24, Bold),
        Ctl::label("lblMaxScore").at(10680, 7440, 855, 615).centred().fore(helderblauw).back(geel).font(26.25, Bold),
        muziekKnop(),
        Ctl::button("cmdHelp", T::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", opzet.niveau.vertrek).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(vorm.sterren),
    };
    // The cycle's fields are appended after the shared controls, and the level-specific hidden
    // fields come after those.
    t = samen(samen(std::move(t), rest), cyclusvelden(opzet));
    if (twee) {
        // txtKnop2 holds the chosen operation. txtResult1 and txtResult2 start at 0 until naOpgave
        // copies the hidden operand labels into them, and imgFiguur2 takes the partner's picture.
        const DesignTable groepen = {
            Ctl::image("imgFiguur2").at(7200, 6240, 615, 615).hidden(),
            Ctl::hiddenText("txtKnop2"),
            Ctl::hiddenText("txtResult1", QStringLiteral("0")),
            Ctl::hiddenText("txtResult2", QStringLiteral("0")),
            Ctl::label("lblOperand1").hidden(),
            Ctl::label("lblOperand2").hidden(),
        };
        t.insert(t.end(), groepen.begin(), groepen.end());
    } else {
        // Level a keeps its drawn count in txtResult, which maakOefening fills and toonFiguurtjes
        // reads.
        t.push_back(Ctl::hiddenText("txtResult"));
    }
    return t;
}

} // namespace tallimo
