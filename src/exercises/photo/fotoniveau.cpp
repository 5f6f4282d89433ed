/*
 * Runs a photo level: a randomly chosen photo lies under 24 cover tiles, and exercises are drawn
 * one at a time up to a maximum. A right answer uncovers the tile numbered by the current count
 * and, on every third exercise up to 18, adds a bonus point; the exercise controls are then hidden
 * again. Levels with a slider take the maximum from HScroll2, while the others show a time group
 * that verbergTijd hides when time is up.
 */
#include "exercises/photo/fotoniveau.h"

#include "exercises/common/bereik.h"
#include "exercises/common/generatoren.h"
#include "exercises/common/keuzes.h"
#include "exercises/common/ontwerp.h"
#include "platform/numbers.h"
#include "platform/pictures.h"
#include "platform/random.h"

#include <QLabel>
#include <QProgressBar>

namespace tallimo {

namespace {

const QString schuif = QStringLiteral("HScroll2");
// These are the controls of one exercise, shown together by openAntwoord and hidden together by
// verbergOefening.
const QStringList oefening = {QStringLiteral("lblOpdracht"), QStringLiteral("lblOpdracht2"), QStringLiteral("txtWaarde1"),
                              QStringLiteral("txtWaarde2"),  QStringLiteral("lblOperator"),  QStringLiteral("lblVraagteken"),
                              QStringLiteral("txtAntwoord")};
// The time group is shown only on levels without the slider.
const QStringList tijdgroep = {QStringLiteral("lblTijd"), QStringLiteral("lblTijd2"), QStringLiteral("lblTijd3"),
                               QStringLiteral("ProgressBar1")};
// The slider and its readout come back once an operation has been chosen.
const QStringList schuifgroep = {schuif, QStringLiteral("lblMaximum"), QStringLiteral("txtMaximum")};

} // namespace

Fotoniveau::Fotoniveau()
    : Oefencyclus(this)
{
    // When the clock emits voorTijdOpBericht, verbergTijd hides the open exercise and the time
    // group.
    connect(&klok(), &Reeksklok::voorTijdOpBericht, this, &Fotoniveau::verbergTijd);
}

DesignTable Fotoniveau::design() const
{
    return fotoOntwerp(scherm());
}

void Fotoniveau::wire()
{
    Niveaubasis::wire();
    if (metSchuif())
        koppelBereikSchuif(*this, schuif);
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
}

void Fotoniveau::laadAfbeeldingen()
{
    // If Rnd returns values in [0,1), this gives 1, 2 or 3; for example 0.7 gives floor(3.1) = 3.
    // The number is kept in txtBeeld and names the photo file.
    const int n = static_cast<int>(floorInt(static_cast<double>(Rnd()) * 3 + 1));
    setText(QStringLiteral("txtBeeld"), str(n));
    // a missing photo leaves the picture empty; the tiles work as usual
    setPictureFile(QStringLiteral("imgBeeld"), fotoStam() + str(n) + QStringLiteral(".jpg"), IfMissing::Quiet);
    // The operation button pictures are loaded only when the operation is chosen by button.
    if (cyclus().bron == Bewerkingsbron::Knoppen)
        Oefencyclus::laadAfbeeldingen();
}

void Fotoniveau::laadExtra()
{
    if (metSchuif())
        zetBereikSchuif(*this, 100, schuif);
}

void Fotoniveau::bewerkingsknop(int code)
{
    // Once a button is picked, all buttons disappear. The code stays in randomOperator, which
    // trekOpgave passes on to trekOefening.
    verbergBewerkingsknoppen(*this);
    if (metSchuif())
        for (const QString& c : schuifgroep)
            setVisible(c, true);
    toonGekozenBewerking(*this, code);
    randomOperator = static_cast<std::int16_t>(code);
}

void Fotoniveau::voorKeuzetest()
{
    // The slider value is copied into txtMaximum before the choice is tested, because trekOpgave
    // reads the maximum from that text.
    if (metSchuif())
        setText(QStringLiteral("txtMaximum"), str(bereikSchuifWaarde(*this, schuif)));
}

void Fotoniveau::openAntwoord()
{
    setVisible(QStringLiteral("imgImage"), false);
    if (metSchuif())
        setVisible(schuif, false);
    else
        for (const QString& c : tijdgroep)
            setVisible(c, true);
    for (const QString& c : oefening)
        setVisible(c, true);
    setText(antwoordvak(), {});
    setFocusTo(antwoordvak());
}

// A maximum without room for an addition gives no exercise (a program fault): as in the
// one-exercise cycle, nothing is written.
void Fotoniveau::trekOpgave()
{
    // An empty or non-numeric txtMaximum becomes 0 through toInt, and trekOefening then decides
    // whether any exercise fits.
    const std::optional<Oefening> o =
        trekOefening(text(QStringLiteral("txtMaximum")).toInt(), randomOperator, Herstel::VanEersteA);
    if (!o)
        return;
    setText(QStringLiteral("txtWaarde1"), str(o->a));
    setText(QStringLiteral("lblOperator"), QString::fromLatin1(o->teken));
    setText(QStringLiteral("txtWaarde2"), str(o->b));
    // The solution is also written as text, because verwachtAntwoord reads the expected answer
    // back from txtResultaat.
    setText(QStringLiteral("txtResultaat"), str(o->oplossing));
    oplossing = o->oplossing;
}

QString Fotoniveau::verwachtAntwoord() { return text(QStringLiteral("txtResultaat")); }

void Fotoniveau::naOordeel(bool juist)
{
    // The bonus and the uncovered tile come only with a right answer, but every verdict hides the
    // exercise and brings back cmdGenereer.
    if (juist) {
        telBonus();
        toonFotoDeel();
    }
    verbergOefening();
}

// Exercises 3, 6, .. 18 earn a second point.
void Fotoniveau::telBonus()
{
    const int n = text(QStringLiteral("txtAantal")).toInt();
    // Example: at txtAantal 9 a second point is counted; at 21 none is, since 21 exceeds 18.
    if (n % 3 == 0 && n <= 18) {
        ++aantalJuist;
        toonScore();
    }
}

void Fotoniveau::naEindbericht()
{
    if (metSchuif()) {
        setVisible(QStringLiteral("lblMaximum"), false);
        setVisible(QStringLiteral("txtMaximum"), false);
    }
}

void Fotoniveau::cmdNogEens_Click()
{
    // after the shared steps (the load, the clock asked to stop)
    bedekFoto();
    setVisible(QStringLiteral("cmdNogEens"), false); // hidden first: its focus goes on to "Starten"
    setEnabled(QStringLiteral("cmdNogEens"), false);
}

void Fotoniveau::verbergOefening()
{
    setVisible(QStringLiteral("cmdControle"), false);
    for (const QString& c : oefening)
        setVisible(c, false);
    setVisible(QStringLiteral("cmdGenereer"), true);
}

void Fotoniveau::bedekFoto()
{
    // All of lbl1 to lbl24 are covered again for a new round.
    for (int n = 1; n <= 24; ++n)
        setVisible(QStringLiteral("lbl%1").arg(n), true);
}

void Fotoniveau::toonFotoDeel()
{
    const QString n = text(QStringLiteral("txtAantal"));
    // Only the tile whose number equals the count text is uncovered; a count above 24, or any text
    // that differs from str of a tile number, uncovers nothing.
    for (int tegel = 1; tegel <= 24; ++tegel)
        if (n == str(tegel))
            setVisible(QStringLiteral("lbl%1").arg(tegel), false);
}

void Fotoniveau::verbergTijd()
{
    verbergOefening();
    for (const QString& c : tijdgroep)
        setVisible(c, false);
}

} // namespace tallimo
