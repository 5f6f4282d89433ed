/*
 * Builds the worksheet maker. The teacher picks a sheet of 10, 20 or 40 rows, a highest number
 * with the slider or the box, and one of four operations, then generates rows of two operands, an
 * operator and the worked result. Each size has its own hidden array of row boxes. A generation
 * fills the array of the chosen size, copies it into that size's Oefenblad sheet, and brings up
 * the print and new-series buttons. txtKnop gates generation until an operation is chosen, and the
 * start screen's txtForm carries the chosen size's code so that printing finds the right sheet.
 */
#include "generator/frmGenerator.h"

#include "exercises/common/bereik.h"
#include "exercises/common/generatoren.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/vertrek.h"
#include "frame/frmStart.h"
#include "frame/muziek.h"
#include "generator/frmPrint.h"
#include "generator/oefenblad.h"
#include "generator/rijen.h"
#include "generator/teksten.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pictures.h"
#include "platform/screens.h"
#include "platform/slider.h"


namespace tallimo {

namespace T = generatortekst;
namespace O = oefentekst;

namespace {

// There is one generate button per sheet size, indexed like maten, and only the chosen size's
// button is shown.
const QString genereer[3] = {QStringLiteral("cmdGenereerA"), QStringLiteral("cmdGenereerB"), QStringLiteral("cmdGenereerC")};
const QString schuif = QStringLiteral("HScroll1");
// The sizes of a sheet: 10, 20 and 40 rows.
const Telkeuzes bladmaten = {{QStringLiteral("opt10"), QStringLiteral("10")}, {QStringLiteral("opt20"), QStringLiteral("20")},
                             {QStringLiteral("opt50"), QStringLiteral("40")}};

// The five boxes of a row, by their name stems, left to right.
struct Vak {
    const char* stam;
    const char* staart;
    Rijvak vak;
};
// The boxes of a row, left to right. Only the Gelijk box carries design text, and wisRijen leaves
// that text in place.
constexpr Vak rijvakken[5] = {{"txtWaarde", "1", Rijvak::Waarde1},
                              {"txtOperator", "", Rijvak::Operator},
                              {"txtWaarde", "2", Rijvak::Waarde2},
                              {"txtGelijk", "", Rijvak::Gelijk},
                              {"txtResultaat", "", Rijvak::Resultaat}};

// The name of a row box of a size: rijNaam("txtWaarde", 0, "1") is "txtWaardeA1".
QString rijNaam(const char* stam, int maat, const char* staart = "")
{
    // maten[maat].letter puts the size letter into the name, so the same stem names a different
    // array of boxes for each size.
    return QLatin1String(stam) + QLatin1Char(maten[maat].letter) + QLatin1String(staart);
}

ControlDef blauwLabel(const char* naam, const QString& tekst, int left, int top, int width)
{
    return Ctl::label(naam, tekst).at(left, top, width, 495).fore(kleur::blauw).font(18, Bold);
}

DesignTable bouw()
{
    DesignTable t = {
        Ctl::label("lblReken", O::reken).at(360, 0, 11295, 615).fore(kleur::marine).font(26.25, Bold),
        Ctl::image("pic1").at(5760, 840, 6000, 6525), // beneath the heading that runs over its corner
        blauwLabel("Label3", T::samenstellen, 360, 720, 6495),
        Ctl::line("Line1", 360, 1200, 6840, 1200).fore(kleur::blauw).thick(3),
        blauwLabel("Label1", T::klas, 360, 1680, 1215),
        Ctl::textBox("txtKlas").at(1680, 1680, 735, 465).back(0xFFFFC0).fore(kleur::blauw).centred().font(18, Bold),
        blauwLabel("lblHoeveel", O::hoeveel, 360, 2640, 4935),
    };
    // The count options for the three sizes come from telkeuzerij, with their row starting at left
    // 360, top 3240.
    t = samen(t, telkeuzerij(bladmaten, {.links = 360, .boven = 3240}));
    t = samen(t, {
        blauwLabel("Label15", T::tot, 360, 3840, 2775),
        Ctl::textBox("txtMaximum", "100").at(3240, 3840, 735, 465).back(kleur::achtergrond).fore(kleur::blauw).centred()
            .font(18, Bold),
        Ctl::hscroll(schuif).at(2160, 4320, 2055, 375).range(20, 100, 20).steps(10, 10),
        blauwLabel("lblBewerking", O::kiesBewerking, 360, 4920, 4455),
    });
    // The four operation buttons are 1200 twips apart, and wire() gives each the code index + 1.
    for (int i = 0; i < 4; ++i)
        t.push_back(Ctl::button(bewerkingsknoppen[i]).at(360 + 1200 * i, 5520, 975, 495));
    // The three generate buttons share one place, because at most one of them is shown at a time.
    for (int m = 0; m < 3; ++m)
        t.push_back(Ctl::button(genereer[m], T::maak[m]).at(1680, 6240, 1935, 855).back(kleur::geel).font(15.75).hidden());
    t.insert(t.end(), {
        Ctl::button("cmdPrint", T::afdrukkenOefeningen).at(360, 6240, 1935, 855).back(kleur::lichtgroen).font(15.75).hidden(),
        Ctl::button("cmdNogEens", T::nieuweReeks).at(3000, 6240, 1935, 855).back(kleur::lichtgroen).font(15.75).hidden(),
        muziekKnop(),
        Ctl::button("cmdHelp", O::uitleg).at(1800, 7440, 1335, 615).back(kleur::lichtblauw).font(9.75, Bold),
        Ctl::button("cmdEinde", O::sluiten).at(5400, 7440, 1455, 615).font(15.75),
        Ctl::hiddenText("txtAantal", "10"),
        Ctl::hiddenText("txtKnop"),
    });
    // The rows: records of the sheet that only show, hidden until a generation shows them.
    for (int m = 0; m < 3; ++m) {
        // Each size gets maten[m].rijen rows of five boxes. Every box is an indexed control, so
        // the boxes in one column of a size share one name and differ by idx i.
        for (int i = 0; i < maten[m].rijen; ++i) {
            for (const Vak& v : rijvakken) {
                const QRect p = rijPlaats(m, i, v.vak);
                t.push_back(Ctl::textBox(rijNaam(v.stam, m, v.staart), v.vak == Rijvak::Gelijk ? T::gelijk : QString())
                                .idx(i)
                                .at(p.left(), p.top(), p.width(), p.height())
                                .back(maten[m].kleur)
                                .font(8.25, Bold)
                                .centred()
                                .noBorder()
                                .showOnly()
                                .hidden());
            }
        }
    }
    return t;
}

} // namespace

const Niveau& frmGenerator::niveau() const
{
    // Built once and shared by every call: the count options, a Sluiten that returns to the menu,
    // and the help text.
    static const Niveau n = {
        .titel = T::titel,
        .aantallen = bladmaten,
        .volgende = terugNaarMenu,
        .vertrek = O::sluiten,
        .hulp = hulpTekst(T::hulp()),
    };
    return n;
}

DesignTable frmGenerator::design() const
{
    return bouw();
}

void frmGenerator::wire()
{
    // the count options, help, music and "&Sluiten" back to a new menu, without a score
    Niveaubasis::wire();
    for (int m = 0; m < 3; ++m)
        onClick(genereer[m], [this, m] { cmdGenereer_Click(m); });
    // Every slider change writes its value into txtMaximum.
    connect(ctl<Slider>(schuif), &Slider::changed, this, [this](int w) { HScroll1_Change(w); });
    for (int i = 0; i < 4; ++i)
        onClick(bewerkingsknoppen[i], [this, i] { bewerking_Click(i + 1); });
    onClick("cmdNogEens", [this] { cmdNogEens_Click(); });
    onClick("cmdPrint", [this] { cmdPrint_Click(); });
}

void frmGenerator::formLoad()
{
    setPictureFile("pic1", QStringLiteral("kwabokind.gif"));
    laadBewerkingsprenten(bewerkingsprenten);
    telkeuzesVrij(true);
    setText("txtAantal", QStringLiteral("10"));
    setVisible(schuif, true);
    zetBereikSchuif(*this, 20, schuif); // its design value: no change, the box keeps "100"
    // txtForm "1" goes with the 10 rows set just above, because cmdPrint_Click turns the code into
    // size code − 1.
    Screens::get<frmStart>().setText("txtForm", QStringLiteral("1"));
}

void frmGenerator::telkeuze(const Telkeuze& keuze)
{
    // The size is found by the option name. A name that matches neither of the first two options
    // falls to the last size, the 40 rows of opt50.
    int maat = 0;
    while (maat < 2 && keuze.naam != QLatin1String(maten[maat].optie))
        ++maat;
    setText("txtAantal", maten[maat].aantal);
    if (auto* s = ctl<Slider>(schuif))
        s->setMinimum(maten[maat].minimum); // a value below moves onto it
    for (int m = 0; m < 3; ++m) {
        setEnabled(genereer[m], m == maat);
        setVisible(genereer[m], m == maat);
    }
    // cmdPrint_Click later reads this code to find the sheet to print.
    Screens::get<frmStart>().setText("txtForm", maten[maat].code);
}

void frmGenerator::HScroll1_Change(int waarde) { setText("txtMaximum", str(waarde)); }

void frmGenerator::bewerking_Click(int code)
{
    // After all operation buttons are hidden, only the chosen one comes back. verbergBewerkingen
    // also sets txtKnop and shows the current size's generate button.
    verbergBewerkingen();
    setVisible(bewerkingsknoppen[code - 1], true);
    randomOperator = static_cast<std::int16_t>(code);
    bewerkingsteken = O::tekens[code - 1];
}

void frmGenerator::verbergBewerkingen()
{
    for (const QString& knop : bewerkingsknoppen)
        setVisible(knop, false);
    setText("txtKnop", QStringLiteral("1"));
    for (int m = 0; m < 3; ++m) {
        // The current size is read back from txtAantal, so only the generate button whose count
        // matches appears and takes the focus.
        if (text("txtAantal") == QLatin1String(maten[m].aantal)) {
            setEnabled(genereer[m], true);
            setVisible(genereer[m], true);
            setFocusTo(genereer[m]); // the next step: make the sheet
        }
    }
}

void frmGenerator::wisBewerking()
{
    // Emptying txtKnop makes cmdGenereer_Click refuse until an operation is chosen again.
    setText("txtKnop", {});
    for (const QString& knop : bewerkingsknoppen)
        setVisible(knop, true);
    for (const char* knop : {"cmdNogEens", "cmdPrint"}) {
        setEnabled(knop, false);
        setVisible(knop, false);
    }
}

void frmGenerator::toonAfdrukKnoppen()
{
    for (const char* knop : {"cmdPrint", "cmdNogEens"}) {
        setVisible(knop, true);
        setEnabled(knop, true);
    }
}

void frmGenerator::vulBewerkingsteken(int maat)
{
    for (int i = 0; i < maten[maat].rijen; ++i)
        setText(rijNaam("txtOperator", maat), bewerkingsteken, i);
}

void frmGenerator::cmdGenereer_Click(int maat)
{
    setVisible("pic1", false);
    // txtKnop stays empty until an operation button has been clicked.
    if (text("txtKnop").isEmpty()) {
        msgBox(O::kiesEerst, O::oeps);
        return;
    }
    // When leesBereik returns no value for the highest number, nothing is generated and the focus
    // moves to the box.
    const std::optional<int> M = leesBereik(text("txtMaximum"), 10);
    if (!M) {
        msgBox(O::hoogsteGetal, O::eindeTitel);
        setFocusTo("txtMaximum");
        return;
    }
    // The sign goes into every row before the sheet is filled, because vulOefenblad reads it back
    // from these boxes to pick the sheet's task line.
    vulBewerkingsteken(maat);
    telkeuzesVrij(false);
    setVisible(schuif, false);
    // Without an operation code from 1 to 4 no rows are drawn, and the sheet is still filled from
    // the boxes as they stand.
    if (randomOperator >= 1 && randomOperator <= 4) {
        for (int i = 0; i < maten[maat].rijen; ++i) {
            const std::optional<Oefening> rij = trekOefening(*M, randomOperator, Herstel::Eenmaal); // a single repair always gives one
            // A row without an exercise gets empty operand boxes.
            setText(rijNaam("txtWaarde", maat, "1"), rij ? str(rij->a) : QString(), i);
            setText(rijNaam("txtWaarde", maat, "2"), rij ? str(rij->b) : QString(), i);
        }
        berekenUitkomsten(maat);
    }
    vulOefenblad(maat);
}

void frmGenerator::berekenUitkomsten(int maat)
{
    for (int i = 0; i < maten[maat].rijen; ++i) {
        const std::optional<int> u =
            rijUitkomst(randomOperator, text(rijNaam("txtWaarde", maat, "1"), i), text(rijNaam("txtWaarde", maat, "2"), i));
        // uitkomsten keeps the numeric result per size and row. A row without a result keeps its
        // earlier entry there, while its box is emptied.
        if (u)
            uitkomsten[maat][i] = static_cast<std::int16_t>(*u);
        setText(rijNaam("txtResultaat", maat), u ? str(*u) : QString(), i); // never an old result
    }
    toonAfdrukKnoppen();
    toonRijen(maat);
    // Once the rows show, the generate button and the chosen operation button go away, leaving
    // print and new series.
    setVisible(genereer[maat], false);
    setVisible(bewerkingsknoppen[randomOperator - 1], false);
}

void frmGenerator::toonRijen(int maat) { rijenZichtbaar(maat, true); }

void frmGenerator::verbergRijen(int maat) { rijenZichtbaar(maat, false); }

void frmGenerator::rijenZichtbaar(int maat, bool aan)
{
    // The visibility is set per index, covering all five boxes of row i.
    for (int i = 0; i < maten[maat].rijen; ++i)
        for (const Vak& v : rijvakken)
            setVisible(rijNaam(v.stam, maat, v.staart), aan, i);
}

void frmGenerator::wisRijen(int maat)
{
    for (int i = 0; i < maten[maat].rijen; ++i)
        for (const Vak& v : rijvakken)
            if (v.vak != Rijvak::Gelijk)
                setText(rijNaam(v.stam, maat, v.staart), {}, i);
}

void frmGenerator::cmdNogEens_Click()
{
    // Everything goes back to the state before an operation was chosen. The rows of all three
    // sizes are cleared and hidden, because the next sheet may be any size.
    wisBewerking();
    for (int m = 0; m < 3; ++m)
        wisRijen(m);
    for (int m = 0; m < 3; ++m)
        verbergRijen(m);
    telkeuzesVrij(true);
    setVisible(schuif, true);
    setVisible("pic1", true);
    setFocusTo(bewerkingsknoppen[0]); // a new sheet starts with the choice of an operation
}

void frmGenerator::vulOefenblad(int maat)
{
    Oefenblad& b = blad(maat);
    b.load(); // the first fill creates the sheet, hidden
    const QString klas = text("txtKlas");
    // Without a class, the sheet shows T::geenKlas in its place.
    b.setText("lblKlas", klas.isEmpty() ? T::geenKlas : klas);
    for (int i = 0; i < maten[maat].rijen; ++i) {
        b.setText(b.naam("lblWaarde", "1"), text(rijNaam("txtWaarde", maat, "1"), i), i);
        b.setText(b.naam("lblWaarde", "2"), text(rijNaam("txtWaarde", maat, "2"), i), i);
        const QString teken = text(rijNaam("txtOperator", maat), i);
        b.setText(b.naam("lblOperator"), teken, i);
        b.setText(b.naam("lblResultaat"), text(rijNaam("txtResultaat", maat), i), i);
        // The sheet's task line follows the row's sign. All rows carry the same sign, so every row
        // sets the same opdracht[k].
        for (int k = 0; k < 4; ++k)
            if (teken == O::tekens[k])
                b.setText("lblSoort", T::opdracht[k]);
    }
}

void frmGenerator::cmdPrint_Click()
{
    const QString code = Screens::get<frmStart>().text("txtForm");
    // An unknown code ends the click without any print dialog.
    Oefenblad* b = bladVoorCode(code);
    if (!b)
        return;
    if (!b->isLoaded())
        vulOefenblad(code.toInt() - 1); // closed by the print dialog since its last fill
    b->show();
    auto* dialoog = anew<frmPrint>();
    dialoog->setOwner(b->window()); // stays above its sheet
    // The dialog becomes the navigation target in front of its shown sheet. The generator hides
    // instead of unloading, so its rows stay for another print.
    navigeer(*dialoog);
    hide();
}

} // namespace tallimo
