#pragma once

#include <QString>

namespace tallimo {

// The text of the info page ("&INFO PROGRAMMA"): every line, the last one
// too, ends in CR LF.
QString const& infoTekst();

// Molvex's terms of use for its free software, shown on the agreement page
// (" INFO &MOLVEX"); lines end in CR LF.
QString const& gebruiksovereenkomst();

} // namespace tallimo
