// Where the program is put together: the menu's table of the parts, and the way back
// to the menu after a module's last level.
#include "frame/onderdeel.h"

#include "exercises/common/vertrek.h"
#include "exercises/counting_machine/frmKwabo2.h"
#include "exercises/figures/frmKwabo4.h"
#include "exercises/five_numbers/frmKwabo9.h"
#include "exercises/four_choice/frmKwabo10.h"
#include "exercises/hundred_square/frmKwabo1.h"
#include "exercises/memory/frmKwabo7.h"
#include "exercises/missing/frmKwabo5.h"
#include "exercises/photo/frmKwabo8.h"
#include "exercises/rows/frmKwabo6.h"
#include "exercises/sheets/frmKwabo3.h"
#include "exercises/word_problems/frmKwabo12.h"
#include "frame/frmMenu.h"
#include "generator/frmGenerator.h"
#include "platform/screens.h"

namespace tallimo {

namespace {
// Each row holds this function, not a screen: Screens::get<T> runs only when the row's first
// screen is asked for, and it returns the screen that Screens keeps for T.
template <class T> Form* vast() { return &Screens::get<T>(); }
} // namespace

// The table is a function-local static, built once on the first call; every later call returns the
// same rows. The rows stand in the order written, not in button order (3 comes before 2). Only row
// 12 fills the focus and default-button columns, with txtAntwoord1 and true.
const std::vector<Onderdeel>& onderdelen()
{
    // button, caption, face, left, top, width, first screen, focus there, default button
    static const std::vector<Onderdeel> tabel = {
        {1, QStringLiteral("Knopjes kiezen"), 0xFFC0C0, 1800, 1320, 2415, vast<frmKwabo1>},
        {3, QStringLiteral("Rekenblaadjes"), 0xC0FFC0, 840, 2760, 2295, vast<frmKwabo3>},
        {2, QStringLiteral("Telmachine"), 0x00FFFF, 240, 4200, 1815, vast<frmKwabo2>},
        {4, QStringLiteral("Figuurtjes tellen"), 0xFFFFC0, 8040, 1320, 2535, vast<frmKwabo4>},
        {5, QStringLiteral("Ontbrekend ?"), 0x00FF00, 9000, 2760, 2175, vast<frmKwabo5>},
        {7, QStringLiteral("Geheugen"), 0xFF00FF, 10080, 4200, 1695, vast<frmKwabo7>},
        {6, QStringLiteral("Volledige rijen"), 0xFF8080, 2760, 6600, 2295, vast<frmKwabo6>},
        {8, QStringLiteral("Ontdek de foto's"), 0xFFC080, 4800, 3960, 2655, vast<frmKwabo8>},
        {10, QStringLiteral("1 van de 4"), 0xC0FFFF, 5280, 2760, 1695, vast<frmKwabo10>},
        {9, QStringLiteral("Reeksen van 5"), 0xFFC0FF, 7200, 6600, 2295, vast<frmKwabo9>},
        {11, QStringLiteral("Zelf oefenen ?"), 0xFFFF00, 3600, 5280, 2295, vast<frmGenerator>},
        {12, QStringLiteral("Rekenvraagjes"), 0x8080FF, 6240, 5280, 2295, vast<frmKwabo12>, QStringLiteral("txtAntwoord1"), true},
    };
    // The reference stays valid for the rest of the program, since the table is static.
    return tabel;
}

// The rows go through Screens::get, but the way back to the menu goes through anew<frmMenu>.
Form* terugNaarMenu() { return anew<frmMenu>(); }

} // namespace tallimo
