#pragma once
// Lines of text laid out in a given width, broken only at blanks. Message boxes and the
// captions of narrow buttons use it, so a word ("AAN/UIT", "getal") is never cut.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace tallimo {

// The lines that `line` (one line, without line breaks) shows in `width` pixels. It breaks
// only at blanks, where it is wider than `width`; the blanks at a break are left out and
// every continuation starts with the indent (the leading blanks) of the line. A word that
// is wider than `width` by itself stays whole on its own line. With `mnemonics`, an "&"
// that marks a shortcut takes no room.
QStringList wrapAtBlanks(const QString& line, const QFontMetricsF& fm, qreal width, bool mnemonics = false);

// The same for a text of several lines (CR LF or LF between them): each line laid out on
// its own, in order.
QStringList wrapTextAtBlanks(const QString& text, const QFontMetricsF& fm, qreal width, bool mnemonics = false);

} // namespace tallimo
