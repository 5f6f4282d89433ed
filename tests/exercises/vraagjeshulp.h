#pragma once
// Helpers for the tests of the word problems: plain question files in a working
// directory of the test's own.
#include "oefenhulp.h"

#include "exercises/word_problems/frmKwabo12.h"
#include "exercises/word_problems/frmKwabo12b.h"
#include "exercises/word_problems/frmKwabo12c.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tallimo::test {

// Question i of a plain fixture: "i + 2", expected "+" and i + 2 (level c: second number 2).
inline QByteArray regel(int i)
{
    const QByteArray n = QByteArray::number(i), r = QByteArray::number(i + 2);
    return "Vraag " + n + "|" + n + "|2|1|" + r + "|" + n + " + 2 = " + r + "|optellen";
}
inline QByteArray regels(int van, int tot)
{
    QByteArray b;
    for (int i = van; i <= tot; ++i)
        b += regel(i) + "\r\n";
    return b;
}

// A working directory of the test's own; the level files are written under Data.
struct Werkmap {
    QTemporaryDir dir;
    QString vorige = QDir::currentPath();
    Werkmap() { QDir::setCurrent(dir.path()); }
    ~Werkmap() { QDir::setCurrent(vorige); }
    void schrijf(const QString& naam, const QByteArray& bytes)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        QFile f(dir.filePath(QStringLiteral("Data/") + naam));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
    }
};

inline const char* bestand(const QString& niveau)
{
    return niveau == "a" ? "vraagjes1.txt" : niveau == "b" ? "vraagjes2.txt" : "vraagjes3.txt";
}

} // namespace tallimo::test
