/*
 * Lays out the memory board as design lines. For each pair k it places the two cells of slot
 * slotVan(k), one per side, at the spot of that side's tile in the level's layout table. It then
 * puts the thirty tiles over the cells and adds the hidden state the game reads. Each cell's
 * controls are indexed by slot, so one name such as txtWaarde1A is an array of fifteen controls.
 * vlakPlek finds a tile's position by looking up its name in the table.
 */
#include "exercises/memory/bord.h"

#include "exercises/common/kleuren.h"
#include "exercises/memory/teksten.h"
#include "platform/fault.h"

#include <QStringList>
#include <QtGlobal>

namespace tallimo {

namespace {

// Pair k covers slot slotTabel[k - 1]. Each of 0..14 appears once, so no two pairs share a slot;
// pair 3, for example, covers slot 6.
constexpr int slotTabel[aantalParen] = {0, 1, 6, 5, 8, 9, 11, 12, 2, 3, 4, 7, 10, 13, 14};

// Tile width, column pitch and the corner of the first tile, in twips. The pitch is 15 less than
// the width, so neighbouring tiles overlap by 15.
constexpr int vlakBreedte = 1215;
constexpr int kolomAfstand = 1200;
constexpr int eersteKolom = 360;
constexpr int eersteRij = 720;

// The two sides of a cell: the A side (level colour) has the answer box.
struct Kant {
    char letter;
    QRgb tekst;  // operands, sign, "=" and result
    QRgb streep; // the rule under the sum
    const char *waarde1, *teken, *waarde2, *lijn, *gelijk, *resultaat;
};
constexpr Kant kantA = {'A', 0x008080, 0x000080, "txtWaarde1A", "lblOperatorA", "txtWaarde2A", "LineGelijkA", "lblGelijkA",
                        "txtResultaatA"};
constexpr Kant kantB = {'B', 0x800080, 0x800000, "txtWaarde1B", "lblOperatorB", "txtWaarde2B", "LineGelijkB", "lblGelijkB",
                        "txtResultaatB"};

// An operand or result: it reads as a plain number and only shows (only the answer boxes
// take the keyboard; a click on it, or the second press of a double click on its tile,
// goes to the board).
ControlDef getalVak(const char* naam, int slot, QPoint cel, int dx, int dy, const Kant& kant)
{
    return Ctl::textBox(QString::fromLatin1(naam)).idx(slot).at(cel.x() + dx, cel.y() + dy, 735, 405).noBorder().back(kleur::achtergrond)
        .fore(kant.tekst).font(18, Bold).right().showOnly();
}

ControlDef tekenLabel(const char* naam, int slot, QPoint cel, int dy, const Kant& kant)
{
    return Ctl::label(QString::fromLatin1(naam), geheugentekst::gelijk).idx(slot).at(cel.x(), cel.y() + dy, 255, 375).clear()
        .fore(kant.tekst).font(18, Bold).right();
}

// Fills the cell under tile kant k. The first operand is at the top, the sign and the second
// operand are 360 lower, the rule is at 840, and "=" and the hidden result are at 960. Only the A
// side adds the hidden answer box, which lies over the rule and the result.
void celOntwerp(DesignTable& t, const Bordindeling& bord, const Kant& kant, int k)
{
    const int s = slotVan(k);
    const QPoint cel = vlakPlek(bord, kant.letter, k);
    t.push_back(getalVak(kant.waarde1, s, cel, 240, 0, kant));
    t.push_back(tekenLabel(kant.teken, s, cel, 360, kant));
    t.push_back(getalVak(kant.waarde2, s, cel, 240, 360, kant));
    t.push_back(Ctl::line(kant.lijn, cel.x() + 120, cel.y() + 840, cel.x() + 1080, cel.y() + 840).idx(s).fore(kant.streep).thick(3));
    t.push_back(tekenLabel(kant.gelijk, s, cel, 960, kant));
    t.push_back(getalVak(kant.resultaat, s, cel, 240, 960, kant).hidden());
    if (kant.letter == 'A')
        t.push_back(Ctl::textBox(QStringLiteral("txtAntwoord")).idx(s).at(cel.x() + 360, cel.y() + 840, 735, 555)
                        .back(kleur::lichtgeel).fore(kleur::marine).font(18, Bold).centred().hidden());
}

} // namespace

int slotVan(int k)
{
    if (k >= 1 && k <= aantalParen)
        return slotTabel[k - 1];
    // A pair outside 1..aantalParen is reported and gets -1 instead of a slot.
    programFault(QStringLiteral("slotVan: pair %1 is not on the board").arg(k));
    return -1;
}

QString vlakNaam(char kant, int k) { return QStringLiteral("cmdBeeld%1%2").arg(QLatin1Char(kant)).arg(k); }

QString merkNaam(int k) { return QStringLiteral("txtBeeldGelijk%1").arg(k); }

QPoint vlakPlek(const Bordindeling& bord, char kant, int k)
{
    const QString gezocht = QStringLiteral("%1%2").arg(QLatin1Char(kant)).arg(k);
    for (int r = 0; r < 4; ++r) {
        // Splitting on blanks with empty parts skipped keeps padding such as "A5  B10" from
        // shifting the column index.
        const QStringList kolommen = QString::fromLatin1(bord.rijen[r]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype c = kolommen.indexOf(gezocht);
        // Example: "A5" is column 1 of row 0 in level a's table, which gives (360 + 1200 * 1, 720
        // + 1560 * 0) = (1560, 720).
        if (c >= 0)
            return {eersteKolom + kolomAfstand * int(c), eersteRij + bord.rijafstand * r};
    }
    // A tile name missing from the table stops the program, so every one of the thirty tiles must
    // appear in the four rows.
    qFatal("the layout table has no tile %s", qPrintable(gezocht));
}

DesignTable bordOntwerp(const Bordindeling& bord)
{
    DesignTable t;
    // The cells first, so that a shown tile lies over everything in its cell.
    for (int k = 1; k <= aantalParen; ++k) {
        celOntwerp(t, bord, kantA, k);
        celOntwerp(t, bord, kantB, k);
    }
    for (const char kant : {'A', 'B'})
        for (int k = 1; k <= aantalParen; ++k) {
            const QPoint p = vlakPlek(bord, kant, k);
            // A tiles take the level's colour and B tiles are red. Every tile starts disabled
            // until a game opens them.
            t.push_back(Ctl::button(vlakNaam(kant, k)).at(p.x(), p.y(), vlakBreedte, bord.vlakhoogte)
                            .back(kant == 'A' ? bord.kleur : kleur::rood).disabled());
        }
    t.push_back(Ctl::label(QStringLiteral("lblKeuze")).at(3240, 7320, 2175, 735).fore(kleur::helderblauw).font(15.75, Bold).hidden());
    t.push_back(Ctl::hiddenText(QStringLiteral("txtBeeldA")));
    t.push_back(Ctl::hiddenText(QStringLiteral("txtBeeldB")));
    // There is one hidden mark per pair; an empty mark means the pair has not been found yet.
    for (int k = 1; k <= aantalParen; ++k)
        t.push_back(Ctl::hiddenText(merkNaam(k)));
    t.push_back(Ctl::timer(QStringLiteral("Timer1"), 3000));
    return t;
}

} // namespace tallimo
