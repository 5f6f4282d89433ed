#pragma once
// A word problem as one line of a question file: seven fields split by "|" (question,
// first number, second number, operation code, result, solution, operation word).
// Reading, splitting and mapping are plain functions; the level screens fill their
// controls from the fields.
#include <QString>
#include <QStringList>
#include <optional>

namespace tallimo::vraagje {

// The fields a question needs; later fields are ignored.
inline constexpr int aantalVelden = 7;
enum Veld { Opgave = 0, Getal1, Getal2, Code, Uitkomst, Oplossing, Bewerking };

// Splits at every "|": blanks stay in their field and two neighbouring bars give an
// empty field.
QStringList splitsVelden(const QString& regel);

// The sign the child must type for an operation code: "1" .. "4" give "+", "-", "x",
// ":"; any other text (a sign itself, a code with a blank) is expected as it stands.
QString tekenVoorCode(const QString& code);

// The path of a level's question file: the working directory of this moment, then
// "Data", then the file name.
QString vraagjesPad(const QString& bestand);

// Question n (from 1) of the file: its fields, at least seven. Nothing when the file
// is missing or unreadable, has no line n, or line n holds fewer than seven fields.
// The file is opened afresh and passes over n - 1 lines.
std::optional<QStringList> leesVraag(const QString& pad, int n);

// A typed answer against the expected text: exact text once both are in upper case
// ("x" is "X", "07" is not "7", an empty box matches only an empty expectation).
bool zelfdeAntwoord(const QString& getypt, const QString& verwacht);

} // namespace tallimo::vraagje
