#pragma once
// Helpers for driving the counting machine's levels in tests.
#include "oefenhulp.h"

#include "platform/pictures.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>

namespace tallimo::test {

// Clicks the digit pad: digits, and "W" for the wipe button.
inline void tikCijfers(Form& level, const QString& toetsen)
{
    for (const QChar c : toetsen) {
        if (c == u'W')
            click(level, "cmdWissen");
        else
            click(level, "cmdCijfer", c.digitValue());
    }
}

// Gives an answer on the pad: the number is wiped first, then typed, then checked.
inline void padAntwoord(Form& level, const QString& cijfers)
{
    click(level, "cmdWissen");
    tikCijfers(level, cijfers);
    click(level, "cmdControle");
}

inline QImage beeld(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// Whether a button shows the picture file `file` of Beeld.
inline bool toontPrent(QPushButton* b, const QString& file)
{
    const QPixmap verwacht = loadPicture(file);
    return !b->icon().isNull() && beeld(b->icon().pixmap(verwacht.size())) == beeld(verwacht);
}

// The digit buttons that show their pressed picture ("knop05.gif"); every other one
// must show its normal picture ("knop05b.gif"), else the result says "?".
inline QString ingedrukteCijfers(Form& level)
{
    QString ingedrukt;
    for (int i = 0; i <= 9; ++i) {
        QPushButton* b = level.cmd("cmdCijfer", i);
        if (toontPrent(b, QStringLiteral("knop0%1.gif").arg(i)))
            ingedrukt += QString::number(i);
        else if (!toontPrent(b, QStringLiteral("knop0%1b.gif").arg(i)))
            return QStringLiteral("?");
    }
    return ingedrukt;
}

// The pad's controls.
inline QStringList padDelen()
{
    QStringList d = {"lblCijfer2", "lblCijfer", "cmdWissen"};
    for (int i = 0; i <= 9; ++i)
        d << QStringLiteral("cmdCijfer(%1)").arg(i);
    return d;
}

// Whether the whole pad is shown (true), hidden (false); fails on a half-shown pad.
inline bool padZichtbaar(Form& level)
{
    const QStringList gezien = zichtbaar(level, padDelen());
    if (!gezien.isEmpty() && gezien.size() != padDelen().size())
        qFatal("the pad is half shown");
    return !gezien.isEmpty();
}

} // namespace tallimo::test
