/*
 * Splits text into lines that fit a pixel width, measured with the given font metrics, breaking
 * only inside runs of blanks. Leading blanks become an indent repeated on every continuation. With
 * mnemonics on, shortcut marks are dropped before measuring.
 */
#include "platform/textlines.h"

namespace tallimo {

namespace {

qreal advance(const QFontMetricsF& fm, const QString& s, bool mnemonics)
{
    if (!mnemonics || !s.contains(QLatin1Char('&')))
        return fm.horizontalAdvance(s);
    QString plain;
    plain.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // "&Ok" is measured as "Ok" and "&&" as one "&"; a lone "&" at the very end is measured as
        // it stands.
        if (s[i] == QLatin1Char('&') && i + 1 < s.size())
            ++i; // "&x" shows x underlined, "&&" one "&"
        plain += s[i];
    }
    return fm.horizontalAdvance(plain);
}

} // namespace

QStringList wrapAtBlanks(const QString& line, const QFontMetricsF& fm, qreal width, bool mnemonics)
{
    const qsizetype n = line.size();
    qsizetype pos = 0;
    // A line of blanks only is used up here, so the loop never runs and that line comes back whole
    // as its indent.
    while (pos < n && line[pos] == QLatin1Char(' '))
        ++pos;
    const QString indent = line.left(pos);

    QStringList lines;
    QString current = indent;
    bool hasWord = false;
    while (pos < n) {
        const qsizetype gapStart = pos;
        while (pos < n && line[pos] == QLatin1Char(' '))
            ++pos;
        const QString gap = line.mid(gapStart, pos - gapStart);
        const qsizetype wordStart = pos;
        while (pos < n && line[pos] != QLatin1Char(' '))
            ++pos;
        const QString word = line.mid(wordStart, pos - wordStart);
        if (word.isEmpty()) { // blanks at the end stay with the last line
            current += gap;
            break;
        }
        // The first word goes on the line whatever its width, so a word wider than `width` is
        // never split and no empty line comes before it.
        if (!hasWord) {
            current += word;
            hasWord = true;
            continue;
        }
        const QString longer = current + gap + word;
        // With current "een", gap " " and word "getal": if "een getal" fits it stays one line;
        // otherwise "een" is emitted, the gap is dropped, and the next line starts with indent
        // plus "getal".
        if (advance(fm, longer, mnemonics) <= width) {
            current = longer;
        } else {
            lines << current;
            current = indent + word;
        }
    }
    lines << current;
    return lines;
}

QStringList wrapTextAtBlanks(const QString& text, const QFontMetricsF& fm, qreal width, bool mnemonics)
{
    QString plain = text;
    // CR LF becomes LF so splitting at LF leaves no stray CR; an empty text still gives one empty
    // line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines;
    for (const QString& line : plain.split(QLatin1Char('\n')))
        lines << wrapAtBlanks(line, fm, width, mnemonics);
    return lines;
}

} // namespace tallimo
