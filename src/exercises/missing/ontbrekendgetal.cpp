/*
 * Implements the steps that levels a and b share in the missing-operand exercise: loading the
 * blackboard, showing and hiding the answer box, writing the result, and reading the expected
 * answer back from the hidden operand label. getalOntwerp builds both screens from one table and
 * chooses which operand to hide and where the ? and the operation buttons stand.
 */
#include "exercises/missing/ontbrekendgetal.h"

#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/missing/teksten.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QLabel>

namespace tallimo {

namespace T = ontbrekendtekst;

void OntbrekendGetal::laadAfbeeldingen()
{
    setPictureFile(QStringLiteral("pic1"), bordPrent()); // a missing board leaves it empty
    Oefencyclus::laadAfbeeldingen();
}

void OntbrekendGetal::initialiseerExtra() { setText(QStringLiteral("lblResultaat"), {}); }

void OntbrekendGetal::openAntwoord()
{
    setVisible(QStringLiteral("lblCijfer2"), true);
    setVisible(antwoordvak(), true);
    // The box is emptied before it gets the focus, so each exercise starts with a blank answer.
    setText(antwoordvak(), {});
    setFocusTo(antwoordvak());
}

void OntbrekendGetal::voorEindbericht()
{
    setVisible(antwoordvak(), false);
    setVisible(QStringLiteral("lblCijfer2"), false);
    // Both operands are cleared, the hidden one too, so verwachtAntwoord reads an empty text after
    // the series ends.
    for (const char* naam : {"lblOperand1", "lblOperand2", "lblOperator", "lblResultaat"})
        setText(QLatin1String(naam), {});
}

void OntbrekendGetal::naOpgave(int code)
{
    // Only the result is written here; the operation code has no label to go to on these levels.
    Q_UNUSED(code);
    setText(QStringLiteral("lblResultaat"), str(oplossing));
}

// This works because hiding a label keeps its text, so the generated operand stays readable under
// the ?.
QString OntbrekendGetal::verwachtAntwoord() { return text(verborgenOperand()); }

void OntbrekendGetal::leegOpgave()
{
    Oefencyclus::leegOpgave();
    setText(QStringLiteral("lblResultaat"), {});
}

DesignTable getalOntwerp(const Oefenopzet& opzet, bool eersteVerborgen, const QString& sterren)
{
    using kleur::blauw, kleur::marine, kleur::geel, kleur::rood;
    auto getal = [&](const char* naam, int top) {
        return Ctl::label(naam, "100").at(3960, top, 1575, 975).right().clear().fore(geel).font(48, Bold);
    };
    ControlDef operand1 = getal("lblOperand1", 2040);
    ControlDef operand2 = getal("lblOperand2", 3480);
    (eersteVerborgen ? operand1 : operand2).hidden(); // the answer, under the "?"
    // In this table, lblVraagteken sits 360 twips above the hidden operand (1680 over 2040, or
    // 3120 over 3480) and is 1455 high against the number's 975, so it covers that operand.
    const DesignTable bord = {
        Ctl::label("Label1", T::zoekGetal).at(360, 720, 7545, 495).fore(blauw).font(18, Bold),
        Ctl::image("pic1").at(360, 1320, 7545, 5985),
        operand1,
        Ctl::label("lblOperator", "=").at(2760, 3480, 855, 975).centred().clear().fore(geel).font(48, Bold),
        operand2,
        Ctl::label("lblVraagteken", T::vraagteken).at(3960, eersteVerborgen ? 1680 : 3120, 1575, 1455).right().clear()
            .fore(rood).font(72, Bold),
        Ctl::line("Line1", 2880, 5160, 5520, 5160).fore(geel).thick(5),
        Ctl::label("Label4", "=").at(2760, 5400, 855, 975).centred().clear().fore(geel).font(48, Bold),
        getal("lblResultaat", 5400),
        Ctl::label("lblCijfer2", oefentekst::tikAntwoord).at(8160, 4200, 2295, 975).fore(blauw).font(18, Bold).hidden(),
        Ctl::textBox("txtResultaat", "100").at(10800, 4440, 975, 555).centred().back(0xFFFFC0).fore(marine)
            .font(24, Bold).hidden(),
    };
    DesignTable t = standaardBediening(opzet, sterren);
    // The choice of operation stands higher than on the sheets, higher still without "2e poging".
    const int rij = opzet.cyclus.pogingen == Pogingregel::TweePogingen ? 2880 : 2280;
    // Example: with TweePogingen the label stands at 2880, and the four buttons stand at 3480 with
    // left edges 8160, 9120, 10080 and 11040.
    deel(t, "lblBewerking").at(8160, rij, 3615, 495);
    for (int i = 0; i < 4; ++i)
        deel(t, bewerkingsknoppen[i]).at(8160 + 960 * i, rij + 600, 735, 495);
    return samen(bord, t);
}

} // namespace tallimo
