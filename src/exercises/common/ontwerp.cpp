/*
 * Builds design tables: lists of control definitions, with position, colour and font, that lay out
 * a level's screen. standaardBediening puts together the canonical screen. It holds the title
 * labels, the row of count options, the attempt box on two-attempt levels, the four operation
 * buttons, the shared buttons and score labels, and the cycle's hidden fields. A level with a
 * clock also gets a progress bar and a timer. telkeuzerij lays out the count options in a row,
 * zetTelkeuzerij replaces existing options by name, deel looks a control up by name and samen
 * joins two tables.
 */
#include "exercises/common/ontwerp.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/teksten.h"
#include "frame/muziek.h"

#include <QtGlobal>

namespace tallimo {

using namespace kleur;

DesignTable standaardBediening(const Oefenopzet& opzet, const QString& sterren)
{
    namespace T = oefentekst;
    DesignTable t = {
        Ctl::label("lblReken", T::reken).at(360, 0, 11295, 735).fore(marine).font(26.25, Bold),
        Ctl::label("lblHoeveel", T::hoeveel).at(8160, 720, 3615, 855).fore(blauw).font(18, Bold),
    };
    // The count options start at x 8160, under lblHoeveel.
    t = samen(t, telkeuzerij(opzet.niveau.aantallen, {.links = 8160, .boven = 1680, .hoogte = 495, .kleur = blauw}));
    // chkPoging, like txtPoging, only exists on two-attempt levels, matching the wiring that only
    // connects it there.
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        t.push_back(Ctl::check("chkPoging", T::poging).at(8160, 2280, 2895, 495).fore(groen).font(18, Bold));
    t.push_back(Ctl::label("lblBewerking", T::kiesBewerking).at(8160, 3480, 3615, 495).fore(blauw).font(18, Bold));
    // The buttons are 960 apart, at x 8160, 9120, 10080 and 11040, each 735 wide.
    for (int i = 0; i < 4; ++i)
        t.push_back(Ctl::button(bewerkingsknoppen[i]).at(8160 + 960 * i, 4080, 735, 495).font(18, Bold));
    const DesignTable rest = {
        Ctl::button("cmdGenereer", T::volgendeOntwerp).at(9120, 5520, 1695, 615).back(lichtgroen).font(13.5, Bold),
        Ctl::button("cmdControle", T::juist).at(9120, 5520, 1695, 615).back(geel).font(13.5, Bold).hidden(),
        Ctl::button("cmdNogEens", T::nogEens).at(9120, 5520, 1695, 615).back(lichtgroen).font(13.5, Bold).hidden(),
        Ctl::image("imgGoed").at(8400, 6240, 480, 480).storedPic("goed.png").hidden(),
        Ctl::image("imgFout").at(8400, 6240, 480, 480).storedPic("fout.png").hidden(),
        Ctl::image("imgImage").at(9720, 6240, 615, 615).hidden(),
        Ctl::label("lblS1", T::jeScore).at(8880, 6960, 2295, 375).fore(blauw).font(14.25, Bold),
        Ctl::label("lblScore").at(8880, 7440, 855, 495).fore(0xFF0000).back(geel).centred().font(18, Bold),
        Ctl::label("lblC2", T::op).at(9840, 7440, 615, 495).fore(blauw).back(geel).centred().font(18, Bold),
        Ctl::label("lblMaxScore").at(10560, 7440, 855, 495).fore(blauw).back(geel).centred().font(18, Bold),
        muziekKnop(),
        Ctl::button("cmdHelp", T::uitleg).at(1800, 7440, 1335, 615).back(lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", opzet.niveau.vertrek).at(3240, 7440, 1455, 615).font(15.75),
        Ctl::image("Image2").at(6960, 7440, 1785, 615).storedPic(sterren),
    };
    // The table runs title, count options, attempt box, operation buttons, the rest, then the
    // hidden cycle fields.
    t = samen(samen(std::move(t), rest), cyclusvelden(opzet));
    if (opzet.niveau.klok) {
        const Klokregels& klok = *opzet.niveau.klok;
        t.push_back(Ctl::progressBar(klok.balk).at(8160, 3240, 3615, 375).range(0, 100, 0));
        // The hidden stop-request field is added only when the level names one.
        if (!klok.stopverzoek.isEmpty())
            t.push_back(Ctl::hiddenText(klok.stopverzoek));
        t.push_back(Ctl::timer(klok.timer, 0, true));
    }
    return t;
}

DesignTable cyclusvelden(const Oefenopzet& opzet)
{
    DesignTable t = {Ctl::hiddenText("txtAantal"), Ctl::hiddenText("txtMaximum"), Ctl::hiddenText("txtKnop")};
    if (opzet.cyclus.pogingen == Pogingregel::TweePogingen)
        t.push_back(Ctl::hiddenText("txtPoging"));
    return t;
}

DesignTable telkeuzerij(const Telkeuzes& aantallen, const Telkeuzerij& rij)
{
    DesignTable t;
    int x = rij.links;
    for (const Telkeuze& k : aantallen) {
        t.push_back(Ctl::option(k.naam, k.tekst).at(x, rij.boven, 735, rij.hoogte).fore(rij.kleur).font(14.25, Bold)
                        .ticked(t.empty()));
        x += rij.stap;
    }
    return t;
}

void zetTelkeuzerij(DesignTable& t, const Telkeuzes& aantallen, const Telkeuzerij& rij)
{
    // Each option must already be in t, since deel ends the program when a name is missing.
    for (const ControlDef& optie : telkeuzerij(aantallen, rij))
        deel(t, optie.name) = optie;
}

ControlDef& deel(DesignTable& table, const QString& name)
{
    for (ControlDef& d : table)
        if (d.name == name)
            return d;
    // qFatal does not return, so the function never ends without a control.
    qFatal("design table has no control %s", qPrintable(name));
}

DesignTable samen(DesignTable front, const DesignTable& back)
{
    // front is taken by value, so the caller's table is untouched unless it was moved in.
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

} // namespace tallimo
