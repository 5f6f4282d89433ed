/*
 * Implements the lean level base. The Form hooks look, wire and formLoad read their parameters
 * from niveau(), which on a level of the one-exercise cycle comes from the cycle registered in
 * cyclus_, and they hand that cycle its wiring and its load. The series clock klok_ is given its
 * rules and connected in wire, and melding compares the clock's time-up count around each modal
 * box, so that callers stop when a time-up or leaving overtook the box. The other methods are
 * small screen steps, by control name, that the cycle and the levels call: count options, score,
 * face, operation pictures and screen timers.
 */
#include "exercises/common/niveaubasis.h"

#include "exercises/common/bereik.h"
#include "exercises/common/kleuren.h"
#include "exercises/common/oefencyclus.h"
#include "exercises/common/ontwerp.h"
#include "exercises/common/teksten.h"
#include "exercises/common/vertrek.h"
#include "frame/muziek.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pictures.h"
#include "platform/sharedspot.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QPointer>

namespace tallimo {

namespace T = oefentekst;

namespace {

// The level's class, as a program fault names it.
QString klasse(const QObject& scherm) { return QString::fromLatin1(scherm.metaObject()->className()); }

} // namespace

// Without a registered cycle a level must override this; reaching it reports a program fault and
// returns a static, default-built Niveau, so the caller still gets a reference that stays valid.
const Niveau& Niveaubasis::niveau() const
{
    if (cyclus_)
        return cyclus_->opzet().niveau;
    programFault(QStringLiteral("%1: a level without the one-exercise cycle gives niveau()").arg(klasse(*this)));
    static const Niveau geen;
    return geen;
}

FormLook Niveaubasis::look() const { return {T::titelVoorvoegsel + niveau().titel, kleur::achtergrond}; }

void Niveaubasis::wire()
{
    // k is captured by value, so each handler keeps its own option after the loop ends.
    for (const Telkeuze& k : niveau().aantallen)
        onClick(k.naam, [this, k] { telkeuze(k); });
    onClick(QStringLiteral("cmdEinde"), [this] { cmdEinde_Click(); });
    onClick(QStringLiteral("cmdHelp"), [this] { cmdHelp_Click(); });
    onClick(QStringLiteral("cmdMediaPlayer"), [] { muziekAanUit(); });
    // stel comes before koppel, so the clock has its rules once connected; a level without klok
    // does neither.
    if (const std::optional<Klokregels>& regels = niveau().klok) {
        klok_.stel(*regels);
        klok_.koppel();
    }
    // The cycle wires last, after the buttons every level shares.
    if (cyclus_)
        cyclus_->koppel();
}

void Niveaubasis::formLoad()
{
    if (cyclus_)
        cyclus_->laad();
}

void Niveaubasis::telkeuze(const Telkeuze& keuze)
{
    // txtAantal is written before the cycle's reset, because that reset (initialiseerForm) reads
    // the series length from txtAantal.
    setText(QStringLiteral("txtAantal"), keuze.tekst);
    if (cyclus_)
        cyclus_->telkeuzeGekozen();
}

const Telkeuze* Niveaubasis::eersteTelkeuze()
{
    const Telkeuzes& aantallen = niveau().aantallen;
    if (!aantallen.empty())
        return &aantallen.front();
    programFault(QStringLiteral("%1: the level has no count options").arg(klasse(*this)));
    return nullptr;
}

void Niveaubasis::markeerEersteTelkeuze()
{
    const Telkeuze* eerste = eersteTelkeuze();
    if (!eerste)
        return;
    setText(QStringLiteral("txtAantal"), eerste->tekst);
    // The option is ticked by hand because a load writes txtAantal directly rather than through a
    // click; a control that is not a button is left alone.
    if (auto* optie = ctl<QAbstractButton>(eerste->naam))
        optie->setChecked(true);
}

// A level without a next screen (a slip of its parameters) is told as a program fault and
// not left: it stays as it is, with its timers and score, and the child goes on there.
void Niveaubasis::cmdEinde_Click()
{
    const Niveau& n = niveau();
    // An empty std::function counts as no next screen, as does a factory that returns nullptr.
    Form* volgende = n.volgende ? n.volgende() : nullptr;
    if (!volgende) {
        programFault(QStringLiteral("%1: the level has no next screen").arg(klasse(*this)));
        return;
    }
    verlaat(*this, n.scorePaar, *volgende, n.vertrekFocus);
}

// Once the help box is closed the child goes on where it was: the focus goes back to the
// control that had it before the help was asked for (unless a time-up came meanwhile).
void Niveaubasis::cmdHelp_Click()
{
    QWidget* help = control(QStringLiteral("cmdHelp"));
    QWidget* nu = window()->focusWidget();
    // When cmdHelp itself had the focus, the control that focusBefore reports before it is taken
    // instead, so the focus does not land back on the help button; the QPointer turns null if that
    // control is deleted while the box is open.
    const QPointer<QWidget> terug = nu == help ? focusBefore(help) : nu;
    // The focus is given back only when the box was not overtaken by a time-up or leaving and the
    // control can still take it.
    if (melding(niveau().hulp, T::hulpTitel) && terug && terug->isVisible() && terug->isEnabled())
        terug->setFocus(Qt::OtherFocusReason);
}

bool Niveaubasis::melding(const QString& tekst, const QString& titel)
{
    // Counting time-ups before and after the modal box tells whether the clock fired during it: 3
    // before and 4 after gives false, even if the screen is still loaded.
    const int voor = klok_.tijdOps();
    msgBox(tekst, titel);
    return klok_.tijdOps() == voor && isLoaded();
}

bool Niveaubasis::bereikIngevuld(int laagste)
{
    if (leesBereik(text(QStringLiteral("txtMaximum")), laagste))
        return true;
    // The focus goes to txtMaximum only when the box closed normally.
    if (melding(T::hoogsteGetal, T::eindeTitel))
        setFocusTo(QStringLiteral("txtMaximum"));
    return false;
}

bool Niveaubasis::gevinkt(const QString& name)
{
    auto* b = ctl<QAbstractButton>(name);
    return b && b->isChecked();
}

void Niveaubasis::wisTellers()
{
    aantalJuist = 0;
    aantalGemaakt = 0;
}

void Niveaubasis::leesReekslengte()
{
    // QString::toShort gives 0 for text that is not a number, so an empty txtAantal makes a series
    // of length 0.
    maxAantalOefeningen = static_cast<std::int16_t>(text(QStringLiteral("txtAantal")).toShort());
    setText(QStringLiteral("lblMaxScore"), str(maxAantalOefeningen));
}

void Niveaubasis::toonScore() { setText(QStringLiteral("lblScore"), str(aantalJuist)); }

void Niveaubasis::toonTeken(bool goed)
{
    auto* beeld = lbl(QStringLiteral("imgImage"));
    auto* bron = lbl(goed ? QStringLiteral("imgGoed") : QStringLiteral("imgFout"));
    // When either label is missing no picture is copied, but imgImage is still made visible.
    if (beeld && bron)
        copyPicture(bron, beeld);
    setVisible(QStringLiteral("imgImage"), true);
}

void Niveaubasis::telkeuzesVrij(bool vrij, Pogingregel pogingen)
{
    const Niveau& n = niveau();
    for (const Telkeuze& k : n.aantallen)
        setEnabled(k.naam, vrij || n.telkeuzeVrij);
    // chkPoging follows vrij only on a two-attempt level; on other levels its state is left as it
    // is.
    if (pogingen == Pogingregel::TweePogingen)
        setEnabled(QStringLiteral("chkPoging"), vrij);
}

void Niveaubasis::laadBewerkingsprenten(const QString (&prenten)[4])
{
    // Index i matches code i + 1, so the sign T::tekens[i] stands for the same operation that
    // bewerkingsknop shows for that code.
    for (int i = 0; i < 4; ++i)
        setButtonPicture(cmd(bewerkingsknoppen[i]), loadPicture(prenten[i]), T::tekens[i]);
}

void Niveaubasis::koppelSchermtimer(const QString& naam, std::function<void()> handler)
{
    // The screen is the connection's context, so the handler stops running once the screen is
    // gone.
    connect(timer(naam), &FormTimer::tick, this, std::move(handler));
}

} // namespace tallimo
