/*
 * Computes memory-game results from operand texts: val reads the leading number of a text
 * leniently, and uitkomst passes both values to heleUitkomst together with the operation code.
 */
#include "exercises/memory/oefeningen.h"

#include "exercises/common/rekenen.h"

namespace tallimo {

double val(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && (tekst[i] == QLatin1Char(' ') || tekst[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype begin = i;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-')))
        ++i;
    // Only ASCII digits extend the number, so the scan stops at any other Unicode digit.
    while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
        ++i;
    if (i < tekst.size() && tekst[i] == QLatin1Char('.')) {
        ++i;
        while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128)
            ++i;
    }
    bool ok = false;
    // Example: "  -12.5abc" keeps "-12.5" and gives -12.5, while a lone "+" or "abc" leaves
    // nothing convertible, so ok is false and 0 is returned.
    const double v = tekst.mid(begin, i - begin).toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<int> uitkomst(const QString& a, const QString& b, int bewerking)
{
    return heleUitkomst(val(a), val(b), bewerking);
}

} // namespace tallimo
