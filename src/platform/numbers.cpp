/*
 * Reads whole numbers from typed text. readWhole16 checks for an optional sign and digits before
 * converting; parseAnswer builds the value digit by digit and caps it at maximum + 1.
 */
#include "platform/numbers.h"

#include <QRegularExpression>
#include <algorithm>

namespace tallimo {

std::int16_t readWhole16(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    if (!whole.match(text).hasMatch())
        return 0;
    // Going through double lets long digit runs saturate: "99999" gives 32767.
    const double v = text.trimmed().toDouble();
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

ParsedAnswer parseAnswer(const QString& text, int maximum)
{
    if (text.isEmpty())
        return {ParsedAnswer::Empty};
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return {ParsedAnswer::NotANumber};
        value = value * 10 + (c.unicode() - u'0');
        // With maximum 100, "0123" reaches 123, is held at 101, and gives TooBig.
        if (value > maximum)
            value = maximum + 1; // stays bounded however long the text is
    }
    if (value > maximum)
        return {ParsedAnswer::TooBig};
    return {ParsedAnswer::Number, static_cast<int>(value)};
}

} // namespace tallimo
