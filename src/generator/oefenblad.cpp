/*
 * Builds the three printable sheets from one layout routine and the small Bladvorm that tells them
 * apart. bouw lays out the header lines, the task heading with its underline and six labels per
 * row, placed by column of ten and by row; the 40-sheet also gets three vertical lines between its
 * columns. Each row control is named with the sheet's letter and indexed by row, so naam and
 * toonUitkomsten reach the controls of the sheet they are called on. bladVoorCode maps the size
 * codes "1", "2" and "3" to the shared sheet screens, and blad maps a size 0, 1, 2 onto those
 * codes.
 */
#include "generator/oefenblad.h"

#include "generator/teksten.h"
#include "platform/screens.h"

namespace tallimo {

namespace {

// One height for all labels, so a row's labels share a top and a bottom and rows 600 apart never
// touch.
constexpr int hoogte = 375; // every label of a sheet

// A label of a sheet: Arial 12 regular, black on white, one line.
ControlDef bladLabel(const QString& naam, const QString& tekst, int left, int top, int width)
{
    return Ctl::label(naam, tekst).at(left, top, width, hoogte).fore(0x000000).back(0xFFFFFF).font(12).noWrap();
}

// The table for one sheet, in twips; the order of its entries is the order the widgets are made
// and stacked in.
DesignTable bouw(const Bladvorm& v)
{
    const QString X = v.letter;
    // The 40-sheet has a column starting at 720 instead of 840, so its header and underline move
    // 120 to the left with it.
    const int d = v.smalleRand ? 120 : 0; // the 40-sheet's header stands further left
    DesignTable t = {
        bladLabel("Label3", generatortekst::naam, 840 - d, 480, 855),
        bladLabel("Label4", generatortekst::naamLijn, 1680 - d, 480, 2775),
        bladLabel("Label2", generatortekst::klasLabel, 6480 - d, 480, 735),
        bladLabel("lblKlas", generatortekst::geenKlas, 7200 - d, 480, 735),
        bladLabel("Label5", generatortekst::datum, 8880, 480, 855),
        bladLabel("Label6", generatortekst::datumLijn, 9720, 480, 1575),
        bladLabel("lblSoort", generatortekst::opdracht[1], 840 - d, 1080, 2415),
        // after the heading, so that it shows over the heading's white ground
        Ctl::line(v.smalleRand ? "Line4" : "Line1", 840 - d, 1440, 3000 - d, 1440).fore(0x000000),
    };
    for (int i = 0; i < v.rijen; ++i) {
        // Row i lies in column i / 10, so kolommen needs one entry per ten rows: four for the
        // 40-sheet. For example, row 13 of the 20-sheet stands in column 8040 at top 1680 + 600 *
        // 3 = 3480.
        const int x0 = v.kolommen[i / 10];
        const int top = 1680 + 600 * (i % 10);
        // The values after their centred neighbours: where the labels overlap, a white ground
        // must not cover the last digit of a value.
        t.push_back(bladLabel("lblOperator" + X, {}, x0 + 480, top, 375).idx(i).centred());
        t.push_back(bladLabel("lblGelijk" + X, generatortekst::gelijk, x0 + 1320, top, 375).idx(i).centred());
        t.push_back(bladLabel("lblWaarde" + X + "1", {}, x0, top, 495).idx(i).right());
        t.push_back(bladLabel("lblWaarde" + X + "2", {}, x0 + 840, top, 495).idx(i).right());
        // Starts hidden: toonUitkomsten shows it and hides the answer line that overlaps it at x0
        // + 1800.
        t.push_back(bladLabel("lblResultaat" + X, {}, x0 + 1680, top, 495).idx(i).right().hidden());
        t.push_back(bladLabel("lblLeeg" + X, generatortekst::antwoordLijn, x0 + 1800, top, 495).idx(i));
    }
    // Only the 40-sheet draws lines between its four columns, each from the first row's top to
    // 7440.
    if (v.smalleRand) {
        t.push_back(Ctl::line("Line1", 3240, 1680, 3240, 7440).fore(0x000000));
        t.push_back(Ctl::line("Line2", 6000, 1680, 6000, 7440).fore(0x000000));
        t.push_back(Ctl::line("Line3", 8760, 1680, 8760, 7440).fore(0x000000));
    }
    return t;
}

} // namespace

// The Bladvorm is moved in, so each sheet owns its own column list.
Oefenblad::Oefenblad(Bladvorm vorm) : vorm_(std::move(vorm)) {}

DesignTable Oefenblad::design() const { return bouw(vorm_); }

FormLook Oefenblad::look() const { return {oefentekst::titelVoorvoegsel + generatortekst::titel, 0xFFFFFF}; }

QString Oefenblad::naam(const char* stam, const char* staart) const
{
    // For example, on the 20-sheet naam("lblResultaat") gives "lblResultaatB".
    return QLatin1String(stam) + vorm_.letter + QLatin1String(staart);
}

void Oefenblad::toonUitkomsten(bool aan)
{
    // Both labels of a row are switched together, so exactly one of the answer line and the result
    // stands in each row's place.
    for (int i = 0; i < vorm_.rijen; ++i) {
        setVisible(naam("lblLeeg"), !aan, i);
        setVisible(naam("lblResultaat"), aan, i);
    }
}

frmGeneratorA::frmGeneratorA() : Oefenblad({QChar('A'), 10, {840}, false}) {}
frmGeneratorB::frmGeneratorB() : Oefenblad({QChar('B'), 20, {840, 8040}, false}) {}
// Four columns of ten, starting 2760 apart, with the narrower margin and the column lines.
frmGeneratorC::frmGeneratorC() : Oefenblad({QChar('C'), 40, {720, 3480, 6240, 9000}, true}) {}

Oefenblad* bladVoorCode(const QString& code)
{
    if (code == QLatin1String("1"))
        return &Screens::get<frmGeneratorA>();
    if (code == QLatin1String("2"))
        return &Screens::get<frmGeneratorB>();
    if (code == QLatin1String("3"))
        return &Screens::get<frmGeneratorC>();
    return nullptr;
}

// A size 0, 1 or 2 becomes the code "1", "2" or "3"; size 2, for example, gives "3" and so
// frmGeneratorC.
Oefenblad& blad(int maat) { return *bladVoorCode(QString::number(maat + 1)); }

} // namespace tallimo
