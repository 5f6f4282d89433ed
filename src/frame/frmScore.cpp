/*
 * Keeps the results board: 11 rows of parts, each with three levels whose score and maximum sit in
 * the box pair txtN and txtNb, where N = 3·(row−1)+level runs from 1 to 33. Levels write into it
 * through geefScoreDoor, which loads the board hidden. Pressing cmdTotaal sums each row into txtTR
 * and txtTRB, reveals the scores above zero and shows an average scaled to about ten. When the row
 * maxima add up to nothing, a message is shown and the board gives way to the end screen, as
 * Sluiten does.
 */
#include "frame/frmScore.h"

#include "frame/frmEinde.h"
#include "frame/teksten.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/screens.h"

#include <QLabel>
#include <QPushButton>

namespace tallimo {

namespace {

// Row tops are in twips, 600 apart: row 1 starts at 720, row 11 at 6720.
int rowTop(int row) { return 720 + 600 * (row - 1); }

// The box names are txtN for a level's score, txtNb for its maximum, txtTR for a row total and
// txtTRB for a row maximum. Row 2, level 3 is therefore txt6 and txt6b.
QString scoreBox(int n) { return QStringLiteral("txt%1").arg(n); }
QString maxBox(int n) { return QStringLiteral("txt%1b").arg(n); }
QString totalBox(int row) { return QStringLiteral("txtT%1").arg(row); }
QString rowMaxBox(int row) { return QStringLiteral("txtT%1B").arg(row); }

// Every box of the board: it only shows, bordered, blue centred text, "0".
ControlDef boardBox(const QString& name, int left, int top, int width, int height, QRgb face)
{
    return Ctl::textBox(name, QStringLiteral("0")).at(left, top, width, height).back(face).showOnly()
        .centred().fore(0x0000FF).font(12, Bold);
}

DesignTable boardDesign()
{
    // The captions are in row order, but the label names do not follow the row numbers: row 10
    // uses Label1 and row 11 uses Label11.
    static const char* const rowLabels[11][2] = {
        {"Label2", "knopjes kiezen"}, {"Label3", "telmachine"},       {"Label4", "rekenblaadjes"},
        {"Label5", "figuurtjes tellen"}, {"Label6", "ontbrekende delen"}, {"Label7", "onvolledige rijen"},
        {"Label8", "geheugen"},       {"Label9", "ontdek de foto"},   {"Label10", "reeks van 5"},
        {"Label1", "1 van de 4 kiezen"}, {"Label11", "rekenvraagjes"},
    };
    DesignTable t = {
        Ctl::label("Label16", "onderdeel").at(360, 120, 1575, 375).fore(0x0000FF).font(14.25, Bold),
        Ctl::label("lblR8", "reeks").at(2880, 120, 855, 375).fore(0x0000FF).font(14.25, Bold).hidden(),
        Ctl::label("lblR1", "1").at(3960, 120, 255, 375).fore(0xFF0000).font(14.25, Bold).hidden(),
        Ctl::label("lblR2", "2").at(4920, 120, 255, 375).fore(0xFF0000).font(14.25, Bold).hidden(),
        Ctl::label("lblR3", "3").at(5880, 120, 255, 375).fore(0xFF0000).font(14.25, Bold).hidden(),
        Ctl::label("Label25", "TOTAAL").at(10320, 0, 1335, 375).fore(0xFF0000).font(14.25, Bold),
    };
    for (int row = 1; row <= 11; ++row) {
        const int y = rowTop(row);
        t.push_back(Ctl::label(rowLabels[row - 1][0], rowLabels[row - 1][1]).at(360, y, 3360, 375).fore(0xFF0000).font(14.25, Bold).noWrap());
        for (int level = 1; level <= 3; ++level) {
            // For row 4, level 2 this gives n = 11 at x = 3840 + 960 = 4800, and its maximum box
            // sits 480 twips to the right.
            const int n = 3 * (row - 1) + level;
            const int x = 3840 + 960 * (level - 1);
            t.push_back(boardBox(scoreBox(n), x, y, 495, 375, 0xFFFFC0).hidden());
            t.push_back(boardBox(maxBox(n), x + 480, y, 495, 375, 0xC0FFC0).hidden());
        }
        t.push_back(boardBox(totalBox(row), 10320, y, 615, 390, 0xFFFFC0).hidden());
        t.push_back(Ctl::line(QStringLiteral("Line%1").arg(row), 11040, y, 10920, y + 360));
        // Of each row's boxes, only the row maximum starts visible, showing "0" until the totals
        // are worked out.
        t.push_back(boardBox(rowMaxBox(row), 11160, y, 615, 390, 0xC0FFC0));
    }
    t.push_back(Ctl::label("lblTT", "Dat is gemiddeld").at(7200, 7680, 3015, 375).fore(0x004000).back(0xFFFF00).font(15.75, Bold).hidden());
    t.push_back(boardBox("txtTT", 10320, 7680, 615, 390, 0xFFFF00).hidden());
    t.push_back(Ctl::line("Line12", 11040, 7680, 10920, 8040).hidden());
    t.push_back(boardBox("txtTT2", 11160, 7680, 615, 390, 0xFFFF00).hidden());
    t.push_back(Ctl::line("Line26", 3840, 120, 3840, 7200).hidden());
    t.push_back(Ctl::line("Line27", 10080, 120, 10080, 7200).hidden());
    t.push_back(Ctl::image("img1").at(3120, 360, 7455, 7095).storedPic("puzzel.png"));
    t.push_back(Ctl::button("cmdTotaal", "&Toon ze mij").at(7800, 2280, 2535, 735).back(0xFFFF00).font(18, Bold));
    t.push_back(Ctl::button("cmdEinde", "&Sluiten").at(5400, 7440, 1455, 615).font(15.75));
    return t;
}

} // namespace

void frmScore::geefScoreDoor(int n, Form& level)
{
    // A level that never wrote a score hands over "0" instead of an empty text, so the board's box
    // always reads as a number.
    if (level.text(QStringLiteral("lblScore")).isEmpty())
        level.setText(QStringLiteral("lblScore"), QStringLiteral("0"));
    frmScore& board = Screens::get<frmScore>();
    board.load(); // the first hand-over loads the board, hidden; later ones find it loaded
    board.setText(scoreBox(n), level.text(QStringLiteral("lblScore")));
    board.setText(maxBox(n), level.text(QStringLiteral("lblMaxScore")));
}

int frmScore::vastMaximum(int row, int level)
{
    // Row 8 counts 20 for each level, and row 11 counts 40, or 60 at level 3, whatever maximum the
    // level wrote. Every other row uses its txtNb box.
    if (row == 8)
        return 20;
    if (row == 11)
        return level == 3 ? 60 : 40;
    return 0;
}

FormLook frmScore::look() const { return {QStringLiteral("TALLIMO"), 0xFFE0C0}; }

DesignTable frmScore::design() const
{
    return boardDesign();
}

void frmScore::wire()
{
    onClick("cmdTotaal", [this] { cmdTotaal_Click(); });
    onClick("cmdEinde", [this] { cmdEinde_Click(); });
}

void frmScore::formLoad()
{
    // The row maxima start at zero each time the board loads. berekenRijTotaal only adds to them,
    // and the button that calls it is hidden after one press.
    rijMaximum.fill(0);
    setFocusTo("cmdTotaal");
}

// Every box is read as a 16-bit whole number, and the sums below are kept in 16 bits as well.
std::int16_t frmScore::box(const QString& name) { return readWhole16(text(name)); }

void frmScore::cmdTotaal_Click()
{
    for (int row = 1; row <= 11; ++row)
        berekenRijTotaal(row);
    toonScores();
    toonGemiddelde();
}

void frmScore::berekenRijTotaal(int row)
{
    std::int16_t total = 0;
    for (int level = 1; level <= 3; ++level) {
        const int n = 3 * (row - 1) + level;
        const std::int16_t score = box(scoreBox(n));
        const int fixed = vastMaximum(row, level);
        // A level adds to the row maximum only when it scored above zero. Row 8 with scores 5, 0
        // and 12 gets a maximum of 20 + 20 = 40 and a total of 17.
        if (score > 0)
            rijMaximum[row - 1] = static_cast<std::int16_t>(rijMaximum[row - 1] + (fixed ? fixed : box(maxBox(n))));
        total = static_cast<std::int16_t>(total + score);
    }
    setText(totalBox(row), str(total));
    setText(rowMaxBox(row), str(rijMaximum[row - 1]));
    // A row total appears only when it is above zero, while its maximum box stays visible with
    // whatever it holds.
    setVisible(totalBox(row), total > 0);
}

void frmScore::toonScores()
{
    setVisible("img1", false);
    for (int n = 1; n <= 33; ++n)
        setVisible(scoreBox(n), box(scoreBox(n)) > 0);
    // Hiding and disabling the button after the first press keeps the row maxima from being added
    // twice on one load.
    setEnabled("cmdTotaal", false);
    setVisible("cmdTotaal", false);
}

void frmScore::toonGemiddelde()
{
    std::int16_t s = 0, m = 0;
    for (int row = 1; row <= 11; ++row) {
        s = static_cast<std::int16_t>(s + box(totalBox(row)));
        m = static_cast<std::int16_t>(m + box(rowMaxBox(row)));
    }
    // When the row maxima sum to zero or less there is no average to show, so the message comes
    // and the board hands over to the end screen.
    if (m <= 0) {
        msgBox(kadertekst::geenResultaten, kadertekst::spijtigTitel);
        unload();
        frmEinde::openMetNaam();
        return;
    }
    // h scales the total maximum to about ten. For 45 points out of 120, h = 12, the average 45/12
    // = 3.75 shows as 4 and the scaled maximum 120/12 shows as 10. Halves round to even: m = 25
    // gives h = 2, and m = 35 gives h = 4.
    long long h = roundHalfEven(m / 10.0);
    if (h == 0)
        h = 1; // a total maximum below 5 would otherwise divide by zero
    const float gemiddelde = static_cast<float>(static_cast<double>(s) / h);
    const float geschaald = static_cast<float>(static_cast<double>(m) / h);
    setText("txtTT", str(roundHalfEven(gemiddelde)));
    setText("txtTT2", str(roundHalfEven(geschaald)));
    // The column heads, the average row and the grid lines appear only once an average exists.
    for (const char* name : {"lblR8", "lblR1", "lblR2", "lblR3", "lblTT", "txtTT", "txtTT2", "Line12", "Line26", "Line27"})
        setVisible(name, true);
    for (int row = 1; row <= 11; ++row)
        setVisible(QStringLiteral("Line%1").arg(row), true);
}

void frmScore::cmdEinde_Click()
{
    // As with the no-results case, the board unloads itself first and then opens the end screen
    // with the child's name.
    unload();
    frmEinde::openMetNaam();
}

} // namespace tallimo
