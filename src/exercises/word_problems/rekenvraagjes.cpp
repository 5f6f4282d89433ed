/*
 * Runs a word-problem series for any level from its Vraagjesniveau. startReeks resets the score
 * and reads question 1, and leesVraagje fills the labels and the hidden expected boxes from the
 * file's fields. cmdControle compares each mirrored answer with its expected text and adds points.
 * cmdVolgende reads the next question. The series ends when the points asked reach the ceiling in
 * txtAantalOef; a question that cannot be read ends it early through leesfout.
 */
#include "exercises/word_problems/rekenvraagjes.h"

#include "exercises/common/teksten.h"
#include "exercises/word_problems/teksten.h"
#include "exercises/word_problems/vraagje.h"
#include "platform/numbers.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace tallimo {

namespace T = vraagjestekst;

// The counter is zeroed at each start. Example: interval 1500 with basis 180 gives 120 × 1.5 s =
// 180 s, matching the countdown.
Klokregels vraagjesKlokregels(int interval, int basis)
{
    return {
        .timer = QStringLiteral("Timer1"),
        .limiet = 120,
        .interval = vastInterval(interval),
        .teller = Tellerregel::NulBijStart,
        .stopverzoek = {}, // the 20th check stops the clock at once: no tick may follow
        .balk = QStringLiteral("ProgressBar1"),
        .resterend = QStringLiteral("lblTijd"),
        .basis = basis,
        .naTijdOpVerborgen = {QStringLiteral("cmdControle"), QStringLiteral("cmdVolgende")},
        .naTijdOpGetoond = QStringLiteral("cmdNogEens"),
    };
}

DesignTable Rekenvraagjes::design() const
{
    return vraagjesOntwerp(vraagjes());
}

QList<Rekenvraagjes::Vak> Rekenvraagjes::vakken() const
{
    // Each entry is the typed box, its mirror txtA and its expected txtB. The order is sign,
    // result, then on level c the second number.
    QList<Vak> v = {{QStringLiteral("txtAntwoord1"), QStringLiteral("txtA1"), QStringLiteral("txtB1")},
                    {QStringLiteral("txtAntwoord2"), QStringLiteral("txtA2"), QStringLiteral("txtB2")}};
    if (vraagjes().tweedeGetal)
        v.push_back({QStringLiteral("txtAntwoord3"), QStringLiteral("txtA3"), QStringLiteral("txtB3")});
    return v;
}

void Rekenvraagjes::wire()
{
    Niveaubasis::wire();
    onClick(QStringLiteral("cmdControle"), [this] { cmdControle_Click(); });
    onClick(QStringLiteral("cmdVolgende"), [this] { cmdVolgende_Click(); });
    onClick(QStringLiteral("cmdNogEens"), [this] { cmdNogEens_Click(); });
    // Each mirror takes its box's text at every change.
    for (const Vak& v : vakken())
        connect(txt(v.antwoord), &QLineEdit::textChanged, this, [this, spiegel = v.spiegel](const QString& tekst) {
            // The check reads the mirror, so each keystroke is copied into it.
            setText(spiegel, tekst);
        });
    if (niveau().klok)
        if (QLabel* tijd = lbl(QStringLiteral("lblTijd")))
            tijd->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void Rekenvraagjes::formLoad() { startReeks(); }

void Rekenvraagjes::startReeks()
{
    const Vraagjesniveau& v = vraagjes();
    // This must precede leesVraagje, which reads the ceiling back from txtAantalOef.
    setText(QStringLiteral("txtAantalOef"), v.plafond);
    setText(QStringLiteral("lblMaxScore"), QStringLiteral("0"));
    // aantalJuist is zeroed before toonScore so the board shows 0 for the new series.
    aantalJuist = 0;
    toonScore();
    maxScore = 0;
    // The path is built once per series; leesVraag reopens the file for every question.
    vraagjesBestand = vraagje::vraagjesPad(v.bestand);
    vraagNummer = 1;
    if (!leesVraagje())
        return; // no clock for a series that cannot start
    if (niveau().klok) {
        klok().wisStopverzoek();
        klok().start(); // the countdown shows the whole budget from the start
    }
}

bool Rekenvraagjes::leesVraagje()
{
    const Vraagjesniveau& v = vraagjes();
    // Re-read on every question. For example, "40" gives 40, the value cmdControle compares
    // maxScore with.
    maxAantalOefeningen = readWhole16(text(QStringLiteral("txtAantalOef")));
    const std::optional<QStringList> gelezen = vraagje::leesVraag(vraagjesBestand, vraagNummer);
    if (!gelezen) {
        leesfout();
        return false;
    }
    velden = *gelezen;
    namespace V = vraagje;
    setText(QStringLiteral("lblOpgave"), velden[V::Opgave]);
    setText(QStringLiteral("lblOperand1"), velden[V::Getal1]);
    if (!v.tweedeGetal)
        setText(QStringLiteral("lblOperand2"), velden[V::Getal2]);
    setText(QStringLiteral("lblAntwoord1"), velden[V::Oplossing]);
    setText(QStringLiteral("lblAntwoord2"), velden[V::Bewerking]);
    setText(QStringLiteral("txtB1"), velden[V::Code]);
    setText(QStringLiteral("txtB2"), velden[V::Uitkomst]);
    if (v.tweedeGetal)
        setText(QStringLiteral("txtB3"), velden[V::Getal2]);
    // The stored operation code becomes the sign to type. For example, "3" becomes "x", and
    // zelfdeAntwoord's upper-casing also accepts "X".
    setText(QStringLiteral("txtB1"), V::tekenVoorCode(text(QStringLiteral("txtB1"))));
    // "&Volgende" stays hidden until the question is checked.
    toonKnop(QStringLiteral("cmdVolgende"), false);
    wisAntwoord();
    return true;
}

// A question that cannot be read ends the series: the clock stops before the box, so no
// time-up can follow, and only "&Nog eens", the answer boxes, leave, help and music remain.
void Rekenvraagjes::leesfout()
{
    if (niveau().klok)
        klok().stop();
    velden.clear();
    // If melding returns false, the screen is left as it stands.
    if (!melding(T::nietGelezen(vraagNummer, vraagjes().bestand), oefentekst::oeps))
        return;
    // The failed question's labels and expected texts are emptied so nothing from the previous
    // question stays on screen.
    QStringList leeg = {QStringLiteral("lblOpgave"), QStringLiteral("lblOperand1"), QStringLiteral("lblAntwoord1"),
                        QStringLiteral("lblAntwoord2")};
    if (!vraagjes().tweedeGetal)
        leeg << QStringLiteral("lblOperand2");
    for (const Vak& v : vakken())
        leeg << v.verwacht;
    for (const QString& naam : leeg)
        setText(naam, {});
    wisAntwoord();
    toonKnop(QStringLiteral("cmdControle"), false);
    toonKnop(QStringLiteral("cmdVolgende"), false);
    toonKnop(QStringLiteral("cmdNogEens"), true);
}

void Rekenvraagjes::wisAntwoord()
{
    // The tick or cross and the solution labels are hidden until the next check.
    for (const char* naam : {"imgImage", "lblAntwoord", "lblAntwoord1", "lblAntwoord2", "lblAntwoord3"})
        setVisible(QString::fromLatin1(naam), false);
    const QList<Vak> v = vakken();
    for (const Vak& vak : v)
        setText(vak.spiegel, {});
    for (const Vak& vak : v)
        setText(vak.antwoord, {});
}

void Rekenvraagjes::toonKnop(const QString& naam, bool aan)
{
    // Visibility and enabled state always change together here.
    setVisible(naam, aan);
    setEnabled(naam, aan);
}

void Rekenvraagjes::cmdControle_Click()
{
    const Vraagjesniveau& v = vraagjes();
    // Points are counted as asked whether the answer is right or wrong. On level a, the 20th check
    // brings maxScore to 40.
    maxScore = static_cast<std::int16_t>(maxScore + v.punten);
    setText(QStringLiteral("lblMaxScore"), str(maxScore));
    bool juist = true;
    for (const Vak& vak : vakken())
        juist = juist && vraagje::zelfdeAntwoord(text(vak.spiegel), text(vak.verwacht));
    if (juist)
        aantalJuist = static_cast<std::int16_t>(aantalJuist + v.punten);
    toonScore();
    toonTeken(juist);
    for (const char* naam : {"lblAntwoord", "lblAntwoord1", "lblAntwoord2", "lblAntwoord3"})
        setVisible(QString::fromLatin1(naam), true);
    // The series ends only on exact equality with the ceiling: 60 / 3 = 20 checks on level c.
    if (maxScore == maxAantalOefeningen) {
        toonKnop(QStringLiteral("cmdVolgende"), false);
        toonKnop(QStringLiteral("cmdNogEens"), true);
        if (niveau().klok)
            klok().stop(); // the bar and the countdown keep what they show
    } else {
        toonKnop(QStringLiteral("cmdVolgende"), true);
    }
    toonKnop(QStringLiteral("cmdControle"), false);
    // The expected texts are emptied after the check; leesVraagje refills them for the next
    // question.
    for (const Vak& vak : vakken())
        setText(vak.verwacht, {});
}

void Rekenvraagjes::cmdVolgende_Click()
{
    toonKnop(QStringLiteral("cmdVolgende"), false);
    toonKnop(QStringLiteral("cmdControle"), true);
    wisAntwoord();
    ++vraagNummer;
    // Its result is unused: on failure leesfout has already set the screen up as after a series.
    leesVraagje();
    if (isLoaded())
        setFocusTo(QStringLiteral("txtAntwoord1"));
}

void Rekenvraagjes::cmdNogEens_Click()
{
    toonKnop(QStringLiteral("cmdNogEens"), false);
    toonKnop(QStringLiteral("cmdControle"), true);
    // Restarts from question 1 with zeroed points; on a timed level startReeks also restarts the
    // clock.
    startReeks();
    if (isLoaded())
        setFocusTo(QStringLiteral("txtAntwoord1"));
}

} // namespace tallimo
