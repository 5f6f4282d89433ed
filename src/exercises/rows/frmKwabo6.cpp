/*
 * Level a of the rows module, where the child chooses the operation with four buttons. A click
 * stores the code in randomOperator, which regel turns into the row rule; it also sets the start
 * slider's range and, for codes 3 and 4, forces the gap choice. bewerkingGekozen blocks the start
 * until txtKnop holds text.
 */
#include "exercises/rows/frmKwabo6.h"

#include "exercises/common/bereik.h"
#include "exercises/common/keuzes.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/rows/frmKwabo6b.h"
#include "exercises/rows/teksten.h"
#include "platform/numbers.h"
#include "platform/slider.h"

#include <QAbstractButton>

namespace tallimo {

namespace T = rijentekst;

const Rijenopzet& frmKwabo6::opzet() const
{
    static const Rijenopzet r = {
        .niveau = {
            .titel = T::titel,
            .aantallen = T::aantallen20_30,
            .klok = rijenklok(),
            .scorePaar = 16, // txt16 and txt16b on the score board
            .volgende = nieuw<frmKwabo6b>,
            .vertrek = oefentekst::verder,
            .hulp = hulpTekst({oefentekst::hulpKlikBewerking, T::hulpAantalA, T::hulpBegingetalA, T::hulpTijd, oefentekst::hulpStarten,
                     oefentekst::hulpGeleVakjes, T::hulpJuist}),
        },
        .rij = Rijniveau::A,
        .sterren = QStringLiteral("sterren1.png"),
        .prent = QStringLiteral("voetbal.png"),
    };
    return r;
}

DesignTable frmKwabo6::design() const
{
    return rijenOntwerp(opzet());
}

// A code with no rule, including one left from before any click, falls back to RijRegel::Plus.
RijRegel frmKwabo6::regel() const { return regelVoorBewerking(randomOperator).value_or(RijRegel::Plus); }

void frmKwabo6::wire()
{
    // Base wiring first, then the four buttons; button index 0..3 becomes code 1..4.
    Rijenniveau::wire();
    for (int i = 0; i < 4; ++i)
        onClick(bewerkingsknoppen[i], [this, i] { bewerkingsknop(i + 1); });
}

void frmKwabo6::laadBewerkingen()
{
    toonBewerkingsknoppen(*this);
    laadBewerkingsprenten(bewerkingsprenten);
}

bool frmKwabo6::bewerkingGekozen()
{
    if (!text(QStringLiteral("txtKnop")).isEmpty())
        return true;
    // When the message is acknowledged the form is loaded again; in either case the start is
    // refused.
    if (melding(oefentekst::kiesEerst, oefentekst::oeps))
        formLoad();
    return false;
}

void frmKwabo6::verbergBewerkingen()
{
    verbergBewerkingsknoppen(*this);
    // Shows the slider group for every code; bewerkingsknop hides it again afterwards for code 4.
    for (const char* naam : {"HScroll2", "lblMaximum", "txtMaximum"})
        setVisible(QLatin1String(naam), true);
    // The box shows the start number the slider holds, also before the slider moves.
    setText(QStringLiteral("txtMaximum"), str(bereikSchuifWaarde(*this, QStringLiteral("HScroll2"))));
    // Undoes the disabling done by an earlier choice of code 3 or 4, so each new choice starts
    // with opt20 usable.
    setEnabled(QStringLiteral("opt20"), true);
}

void frmKwabo6::bewerkingsknop(int code)
{
    // Runs first, so txtMaximum takes the slider value from before the range below is changed.
    verbergBewerkingen();
    toonGekozenBewerking(*this, code);
    randomOperator = static_cast<std::int16_t>(code);
    if (auto* begin = ctl<Slider>(QStringLiteral("HScroll2"))) {
        // Code 1: steps of 10 up to 50; code 2: 60..100 in tens; code 3: 2..10 in ones; code 4
        // leaves the slider as it stands and hides it. Code 1 sets no minimum, so the slider keeps
        // whatever minimum it had.
        switch (code) {
        case 1:
            begin->setSteps(10, 10);
            begin->setMaximum(50);
            break;
        case 2:
            begin->setSteps(10, 10);
            begin->setMinimum(60);
            begin->setMaximum(100);
            break;
        case 3:
            begin->setSteps(1, 1);
            begin->setMinimum(2);
            begin->setMaximum(10);
            break;
        }
    }
    if (code == 4)
        for (const char* naam : {"HScroll2", "lblMaximum", "txtMaximum"})
            setVisible(QLatin1String(naam), false);
    if (code >= 3) { // "x" and ":" play 20 gaps
        // opt20 stays disabled with opt10 checked until the next call of verbergBewerkingen.
        derdeVakken(false);
        setEnabled(QStringLiteral("opt20"), false);
        if (auto* tien = ctl<QAbstractButton>(QStringLiteral("opt10")))
            tien->setChecked(true);
    }
}

} // namespace tallimo
