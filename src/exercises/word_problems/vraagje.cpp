/*
 * Reads and interprets question lines. leesVraag opens the file afresh on every call and passes
 * over n − 1 lines, so question 20 means skipping 19 lines, and the result holds at least seven
 * fields.
 */
#include "exercises/word_problems/vraagje.h"

#include "platform/pictures.h"
#include "platform/text_file.h"

namespace tallimo::vraagje {

QStringList splitsVelden(const QString& regel)
{
    return regel.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

QString tekenVoorCode(const QString& code)
{
    // Only the exact texts "1" to "4" map to signs; anything else is returned unchanged.
    static const std::pair<QString, QString> tabel[] = {
        {QStringLiteral("1"), QStringLiteral("+")},
        {QStringLiteral("2"), QStringLiteral("-")},
        {QStringLiteral("3"), QStringLiteral("x")},
        {QStringLiteral("4"), QStringLiteral(":")},
    };
    for (const auto& [c, teken] : tabel)
        if (code == c)
            return teken;
    return code;
}

QString vraagjesPad(const QString& bestand) { return dataPath(QStringLiteral("Data"), bestand); }

std::optional<QStringList> leesVraag(const QString& pad, int n)
{
    TextFileReader bestand;
    // n below 1 is refused before the file is opened.
    if (n < 1 || !bestand.open(pad))
        return std::nullopt;
    for (int i = 1; i < n; ++i)
        if (!bestand.skipLine())
            return std::nullopt;
    const std::optional<QString> regel = bestand.readLine();
    bestand.close();
    if (!regel)
        return std::nullopt;
    QStringList velden = splitsVelden(*regel);
    // Lines with fewer fields are refused, and extra fields are kept.
    if (velden.size() < aantalVelden)
        return std::nullopt;
    return velden;
}

bool zelfdeAntwoord(const QString& getypt, const QString& verwacht)
{
    // Case is ignored, but blanks and leading zeros count.
    return getypt.toUpper() == verwacht.toUpper();
}

} // namespace tallimo::vraagje
