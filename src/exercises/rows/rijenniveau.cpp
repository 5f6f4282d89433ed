/*
 * Runs one series of a rows level. wire ties Timer1 to the picture's swing, the three buttons to
 * their handlers and the sliders to their labels, and formLoad puts the board, the choices and the
 * picture back to their starting state. Starting clears the board, reads the starting-number
 * slider, fills ten rows by the level's rule, arranges them for the gap count and starts the
 * series clock. Checking stops the clock, pairs each hidden key with its answer box and adds the
 * correct count to the score. naarRechts and animatieStap carry the swing from one tick to the
 * next.
 */
#include "exercises/rows/rijenniveau.h"

#include "exercises/common/bereik.h"
#include "exercises/common/keuzes.h"
#include "exercises/common/teksten.h"
#include "exercises/rows/rijbord.h"
#include "platform/numbers.h"
#include "platform/slider.h"

#include <QAbstractButton>
#include <QLabel>

namespace tallimo {

namespace {

// Holds the gap count as text, "20" or "30", written by telkeuze; lblMaxScore, the clock interval,
// schikking and telJuist all read it from here.
const QString txtAantal = QStringLiteral("txtAantal");
const QString lblMaxScore = QStringLiteral("lblMaxScore");
const QString HScroll1 = QStringLiteral("HScroll1");
const QString HScroll2 = QStringLiteral("HScroll2");

// The clock's tick for the series about to start, from the gaps and the time choice.
std::optional<int> rijenInterval(Form& f)
{
    // Both inputs are read as text at the moment of asking: the gaps from txtAantal and the time
    // from lblTijd, the label tied to HScroll1, not from the slider itself.
    return rijKlokInterval(f.text(txtAantal).toInt(), f.text(QStringLiteral("lblTijd")).toInt());
}

} // namespace

Klokregels rijenklok()
{
    return {.timer = QStringLiteral("Timer2"), .limiet = 60, .interval = rijenInterval, .teller = Tellerregel::NulBijStart};
}

void Rijenniveau::wire()
{
    // The base wiring comes first, then this level's timer, buttons and sliders.
    Niveaubasis::wire();
    koppelSchermtimer(QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    onClick(QStringLiteral("cmdGenereer"), [this] { cmdGenereer_Click(); });
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
    // rijenInterval reads the time from lblTijd, so that label has to follow HScroll1.
    spiegelSchuif(*this, HScroll1, QStringLiteral("lblTijd"));
    // HScroll2 and txtMaximum exist only on levels a and b (the design leaves them out at level
    // c).
    if (heeftBegingetal())
        spiegelSchuif(*this, HScroll2, QStringLiteral("txtMaximum"));
    // The picture swings beneath every control and never takes a click.
    if (QWidget* prent = control(QStringLiteral("img1"))) {
        prent->setAttribute(Qt::WA_TransparentForMouseEvents);
        prent->lower();
    }
}

void Rijenniveau::formLoad()
{
    // Clears the values, hidden keys and answers; txtGetal1 and txtGetal2 are left for vulBord to
    // overwrite.
    wisRijen();
    // Matches the "20" that is written into txtAantal further down.
    setText(lblMaxScore, QStringLiteral("20"));
    naarRechts = true;
    // The picture starts its swing afresh from its design place.
    animatieStap = 0;
    // With animatieStap at 0 and naarRechts true, the next Timer1 tick starts the swing from here.
    moveTo(QStringLiteral("img1"), prentLeft, prentTop(rijniveau()));
    setText(QStringLiteral("txtKnop"), {});
    laadBewerkingen();
    // Both gap options come back enabled, because starting a series disabled them.
    for (const char* optie : {"opt10", "opt20"}) {
        setEnabled(QLatin1String(optie), true);
        setVisible(QLatin1String(optie), true);
    }
    // opt10 is the option that writes "20" (see aantallen20_30), in line with the default below.
    if (auto* tien = ctl<QAbstractButton>(QStringLiteral("opt10")))
        tien->setChecked(true);
    setText(txtAantal, QStringLiteral("20"));
    if (heeftBegingetal()) {
        setVisible(QStringLiteral("lblMaximum"), true);
        setVisible(QStringLiteral("txtMaximum"), true);
    }
    setVisible(HScroll1, true);
    // The slider goes to its lower end, whichever range the last gap choice left it with.
    if (auto* tijd = ctl<Slider>(HScroll1)) {
        tijd->setValue(1);
        tijd->setValue(tijd->minimum());
    }
    if (heeftBegingetal())
        setVisible(HScroll2, rijniveau() == Rijniveau::B); // level a shows it with an operation
    setText(QStringLiteral("lblTijd"), QStringLiteral("1"));
    setText(QStringLiteral("lblScore"), {});
    setEnabled(QStringLiteral("cmdGenereer"), true);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

// Anything other than exactly "30" gets the 20-gap settings. For "30", txtAantal and lblMaxScore
// become "30", the time slider runs 2..4 and the starting number starts at 30, and the third
// answer boxes show; for "20" it is 1..3, 20 and hidden.
void Rijenniveau::telkeuze(const Telkeuze& keuze)
{
    const bool dertig = keuze.tekst == QStringLiteral("30");
    setText(txtAantal, keuze.tekst);
    setText(lblMaxScore, text(txtAantal));
    if (auto* tijd = ctl<Slider>(HScroll1)) {
        tijd->setMinimum(dertig ? 2 : 1);
        tijd->setMaximum(dertig ? 4 : 3);
    }
    if (heeftBegingetal())
        if (auto* schuif = ctl<Slider>(HScroll2))
            schuif->setMinimum(dertig ? 30 : 20);
    derdeVakken(dertig);
}

void Rijenniveau::derdeVakken(bool zichtbaar)
{
    // Acts on the indexed copy i of txtAntwoord3 in each of the rows.
    for (int i = 0; i < aantalRijen; ++i)
        setVisible(QStringLiteral("txtAntwoord3"), zichtbaar, i);
}

void Rijenniveau::wisRijen()
{
    // Per row, all seven value boxes (including the hidden keys txtWaarde4..6) and the three
    // answer boxes are cleared.
    for (int i = 0; i < aantalRijen; ++i) {
        for (int j = 1; j <= 7; ++j)
            setText(QStringLiteral("txtWaarde%1").arg(j), {}, i);
        for (int j = 1; j <= 3; ++j)
            setText(QStringLiteral("txtAntwoord%1").arg(j), {}, i);
    }
}

// Must run after vulBord: when the arrangement puts the last slot at 6, the visible txtWaarde7
// copies the new row's txtWaarde6 text and is moved to the arrangement's left edge.
void Rijenniveau::schikRijen()
{
    const Schikking s = schikking(text(txtAantal));
    for (int i = 0; i < aantalRijen; ++i) {
        setVisible(QStringLiteral("txtAntwoord3"), s.derdeVak, i);
        const QString laatste = QStringLiteral("txtWaarde7");
        moveTo(laatste, s.laatsteLeft, place(laatste, i).top(), i);
        if (s.laatsteSlot == 6)
            setText(laatste, text(QStringLiteral("txtWaarde6"), i), i);
    }
}

// Empty slots write an empty text. getal1 is written only when the rule set it: rules B and C do,
// level a's four rules do not, and level a has no txtGetal1 box.
void Rijenniveau::vulBord(const Rijen& rijen)
{
    for (int i = 0; i < aantalRijen; ++i) {
        const Rij& rij = rijen[i];
        for (int j = 1; j <= 7; ++j)
            setText(QStringLiteral("txtWaarde%1").arg(j), rij.tekst(j), i);
        setText(QStringLiteral("txtGetal2"), str(rij.getal2), i);
        if (rij.getal1)
            setText(QStringLiteral("txtGetal1"), str(*rij.getal1), i);
    }
}

// The stop request left by the last check is cleared before anything else, so the new start is not
// stopped at once.
void Rijenniveau::cmdGenereer_Click()
{
    klok().wisStopverzoek();
    setText(lblMaxScore, text(txtAantal));
    // M stays 0 at level c, whose rule ignores it; on levels a and b it is the slider's value,
    // echoed into txtMaximum.
    int M = 0;
    if (heeftBegingetal()) {
        M = bereikSchuifWaarde(*this, HScroll2);
        setText(QStringLiteral("txtMaximum"), str(M));
    }
    wisRijen();
    // The board is already empty here, and a refused start leaves the options and sliders usable,
    // because they are only locked below.
    if (!bewerkingGekozen())
        return;
    aantalJuist = 0;
    setEnabled(QStringLiteral("opt10"), false);
    setEnabled(QStringLiteral("opt20"), false);
    setVisible(HScroll1, false);
    if (heeftBegingetal())
        setVisible(HScroll2, false);
    vulBord(vulRijen(regel(), M));
    setVisible(QStringLiteral("cmdGenereer"), false);
    setEnabled(QStringLiteral("cmdGenereer"), false);
    setEnabled(QStringLiteral("cmdControle"), true);
    setVisible(QStringLiteral("cmdControle"), true);
    // Runs after the rows are filled, since it may copy the sixth slot into the last visible box.
    schikRijen();
    setFocusTo(QStringLiteral("txtAntwoord1"), 0); // the child fills the board from the first gap
    klok().start();
}

void Rijenniveau::cmdControle_Click()
{
    setVisible(QStringLiteral("cmdControle"), false); // hidden first: its focus goes on to the spot's next button
    setEnabled(QStringLiteral("cmdControle"), false);
    setEnabled(QStringLiteral("cmdNogEens"), true);
    setVisible(QStringLiteral("cmdNogEens"), true);
    klok().vraagStop();
    // Gap g pairs the key txtWaarde(4+g) with the answer txtAntwoord(1+g): g=0 gives Waarde4
    // against Antwoord1, and g=2 gives Waarde6 against Antwoord3. The third pair is read even when
    // hidden, with txtAantal passed along to telJuist.
    std::array<BordRij, aantalRijen> bord;
    for (int i = 0; i < aantalRijen; ++i)
        for (int g = 0; g < 3; ++g) {
            bord[i].sleutel[g] = text(QStringLiteral("txtWaarde%1").arg(4 + g), i);
            bord[i].antwoord[g] = text(QStringLiteral("txtAntwoord%1").arg(1 + g), i);
        }
    // The new count is added to aantalJuist, which cmdGenereer_Click set to 0, and the sum is
    // narrowed back to 16 bits.
    aantalJuist = static_cast<std::int16_t>(aantalJuist + telJuist(bord, text(txtAantal)));
    toonScore();
}

void Rijenniveau::cmdNogEens_Click()
{
    klok().vraagStop();
    // formLoad shows cmdGenereer again, and this button then hides itself.
    formLoad();
    setVisible(QStringLiteral("cmdNogEens"), false);
    setEnabled(QStringLiteral("cmdNogEens"), false);
}

// zwaaiStap takes the current place, step and direction and returns the next ones, with a
// different swing at level c; the step and direction are kept in the members until the next 500 ms
// tick.
void Rijenniveau::Timer1_Timer()
{
    const QString img1 = QStringLiteral("img1");
    const QRect nu = place(img1);
    Zwaai z{nu.left(), nu.top(), animatieStap, naarRechts};
    zwaaiStap(z, rijniveau() == Rijniveau::C);
    moveTo(img1, z.left, z.top);
    animatieStap = static_cast<std::int16_t>(z.animatieStap);
    naarRechts = z.naarRechts;
}

} // namespace tallimo
