#pragma once
// What fixes one exercise level: its parameters. A level file writes them as one literal
// with designated initialisers, in the order below: those of every level (Niveau), and
// on a level of the one-exercise cycle that cycle's own beside them (Cyclus, the two
// together an Oefenopzet); everything else a level does is its cycle plus the hooks that
// level overrides.
#include "exercises/common/generatoren.h"
#include "exercises/common/reeksklok.h"
#include "platform/screens.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tallimo {

class Form;

// A wrong answer: decided at once (EenControle), or with "2e poging" one more try
// (TweePogingen: the check box chkPoging is on the screen and attempts are counted).
enum class Pogingregel { TweePogingen, EenControle };

// Where the operation of an exercise comes from: the child's choice of one of the four
// operation buttons for the whole series, or a draw for every exercise; or nowhere, on a
// level whose exercises have no operation (it draws its exercise in trekOpgave()).
enum class Bewerkingsbron { Knoppen, Getrokken, Geen };

// How the check reads the answer box and compares it with the expected answer.
enum class Antwoordvorm {
    Getal, // a whole number up to 100, read strictly (empty, other text and too big are
           // refused with their boxes); the box takes digits only
    Tekst, // the text exactly as it stands ("07" is not "7"); no key filter, no refusal
    GetalAlsGetypt, // read and refused as Getal, with its key filter, but compared as typed:
                    // "07" is a number, and it is not "7"
};

// When the one-exercise cycle starts its series clock: in the start/next click after the
// exercise is drawn, or first thing in that click.
enum class Klokstart { NaOpgave, Vooraan };

// A test of the start/next click that must pass before the series goes on: an empty
// mark box gives the message with its title; then the click stops, or the level is
// loaded again first (the load handler runs, as after "&Nog eens").
enum class NaStarttest { Stoppen, Laden };
struct Starttest {
    QString vak;     // the mark box, empty while the choice is not made
    QString bericht;
    QString titel;
    NaStarttest daarna = NaStarttest::Stoppen;
};

// A count option: its control and the text it writes into txtAantal (also its caption).
struct Telkeuze {
    QString naam;
    QString tekst;
};
using Telkeuzes = std::vector<Telkeuze>;

// The count options that levels share.
inline const Telkeuzes aantallen10_20_50 = {
    {QStringLiteral("opt10"), QStringLiteral("10")},
    {QStringLiteral("opt20"), QStringLiteral("20")},
    {QStringLiteral("opt50"), QStringLiteral("50")},
};
inline const Telkeuzes aantallen10_20 = {
    {QStringLiteral("opt10"), QStringLiteral("10")},
    {QStringLiteral("opt20"), QStringLiteral("20")},
};

// One item of the help box, with the lines written under it.
struct HulpItem {
    QString tekst;
    QStringList onderregels = {};
};
using HulpItems = std::vector<HulpItem>;

// The help box's text: "N. item", its sub-lines each after CR LF as "     -> line",
// items separated by an empty line; then the notes without a number, as written, each
// after an empty line.
QString hulpTekst(const HulpItems& items, const QStringList& noten = {});

// A help text written out line by line: the lines joined by CR LF, an empty entry
// giving an empty line; no line break at the end.
QString hulpRegels(const QStringList& regels);

// The next screen of a level: a new object of T (`.volgende = nieuw<frmKwabo3b>`).
template <class T> Form* nieuw() { return anew<T>(); }

// The parameters every level has, whatever its cycle.
struct Niveau {
    QString titel = {};                // the module's title; the caption is "TALLIMO - " + titel
    Telkeuzes aantallen = {};          // the first is the one marked at load
    bool telkeuzeVrij = false;         // the count options stay usable during a series
    // The series clock's rules on a level that has one: the lean base gives them to the
    // clock and connects it after every load.
    std::optional<Klokregels> klok = {};
    int scorePaar = 0;                 // N: the leave step writes txtN and txtNb on frmScore
    std::function<Form*()> volgende = {}; // the screen the leave step opens
    QString vertrek = {};              // caption of cmdEinde: "&Verder" or "&Sluiten"
    QString vertrekFocus = {};         // the control of the next screen that the leave step focuses; empty: none
    // The text of the help box: hulpTekst(items, notes), or hulpRegels(lines) for help
    // written out line by line.
    QString hulp = {};
};

// The one-exercise cycle's own parameters (Oefencyclus).
struct Cyclus {
    // A fixed series of this many exercises, without count options and without
    // initialiseerForm: txtAantal counts the judged exercises, lblMaxScore keeps its
    // design text. 0: the series length comes from the count options.
    int vasteReeks = 0;
    QString maximum = QStringLiteral("100"); // M, written into txtMaximum
    // A level with the range slider: once the answer place is ready, the start/next click
    // goes on only when txtMaximum holds a range from this to 100 (bereikIngevuld). 0: no test.
    int bereikVanaf = 0;
    Pogingregel pogingen = Pogingregel::EenControle;
    Bewerkingsbron bron = Bewerkingsbron::Knoppen;
    // The operation mark: the hidden box that holds "1" once the child picked an operation
    // (another name where txtKnop marks something else).
    QString bewerkingsvak = QStringLiteral("txtKnop");
    Herstel optelherstel = Herstel::VanLaatsteA; // how the addition of maakOpgave repairs a sum that reaches M
    // The tests of the start/next click, in order, before the choices are locked; empty:
    // on a level whose child picks the operation, the test of the operation mark.
    std::vector<Starttest> starttesten = {};
    bool eindeVooraan = false;         // the end of the series is tested before the start tests
    QString starten = {};              // cmdGenereer's caption before the first exercise; empty: "Starten !"
    Antwoordvorm antwoordvorm = Antwoordvorm::Getal;
    QString antwoordvak = QStringLiteral("txtResultaat"); // the typed-answer box, empty when none
    Klokstart klokstart = Klokstart::NaOpgave; // on a level with a clock
    QString leegAntwoord = {}, leegTitel = {}; // refusal of an empty answer; empty: the standard one
    QString teGroot = {}, teGrootTitel = {}; // refusal of an answer above 100; empty: the standard one
    QString nogEensTitel = {};         // title of the try-again box; empty: the standard one
    bool foutgezichtOpgebruikt = false; // used-up attempts show the sad face before their box
};

// A one-exercise level's parameters: those of every level and its cycle's.
struct Oefenopzet {
    Niveau niveau = {};
    Cyclus cyclus = {};
};

} // namespace tallimo
