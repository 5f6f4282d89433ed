#pragma once
// Helpers for the tests of "FIGUURTJES TELLEN": the palette clicked as a child clicks it,
// and the grid as the child sees it (which buttons show, and which figure they carry).
#include "oefenhulp.h"

#include "exercises/figures/figuurregels.h"
#include "exercises/figures/frmKwabo4.h"
#include "exercises/figures/frmKwabo4b.h"
#include "exercises/figures/frmKwabo4c.h"
#include "platform/pictures.h"

#include <QPushButton>
#include <QtTest>

namespace tallimo::test {

// A click on palette image img<k>.
inline void kiesFiguur(Form& f, int k)
{
    QWidget* beeld = f.control(paletbeeld(k));
    QVERIFY2(beeld->isVisible(), "the palette is not shown");
    QTest::mouseClick(beeld, Qt::LeftButton);
}

// The grid buttons shown, as ranges: "1-37", "1-23 51-57", "" when none.
inline QString getoondeKnoppen(Form& f)
{
    QStringList stukken;
    int van = 0;
    for (int k = 1; k <= rasterknoppen + 1; ++k) {
        const bool aan = k <= rasterknoppen && f.control(rasterknop(k))->isVisible();
        if (aan && !van)
            van = k;
        if (!aan && van) {
            stukken << (van == k - 1 ? QString::number(van) : QStringLiteral("%1-%2").arg(van).arg(k - 1));
            van = 0;
        }
    }
    return stukken.join(' ');
}

// The small picture of Beeld that grid button k carries ("kuiken2.jpg"), "" for none,
// "?" for another picture.
inline QString prentOp(Form& f, int k)
{
    QPushButton* b = f.cmd(rasterknop(k));
    if (b->icon().isNull())
        return {};
    const QSize maat = b->property("picSize").toSize();
    const QImage op = b->icon().pixmap(maat).toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 1; i <= 6; ++i)
        if (op == loadPicture(figuur(i).klein).toImage().convertToFormat(QImage::Format_RGB32))
            return figuur(i).klein;
    return "?";
}

// The picture file of Beeld that the image `beeld` shows ("kuiken.jpg"), "" for none.
inline QString prentIn(Form& f, const QString& beeld)
{
    const QImage in = f.lbl(beeld)->pixmap().toImage();
    if (in.isNull())
        return {};
    for (int i = 1; i <= 6; ++i)
        for (const QString& bestand : {figuur(i).groot, figuur(i).klein})
            if (in == loadPicture(bestand).toImage())
                return bestand;
    return "?";
}

// The display of the two-group levels besides the grid.
inline const QStringList tweeGroepenDisplay = {"txtResultaat", "lblCijfer2", "lblOperator", "Line1"};
inline const QStringList eenGroepDisplay = {"txtResultaat", "lblVraag", "lblCijfer2"};

// The two-group level `level` ("b" or "c") with figure `figuurNr` and operation `knop` chosen.
inline Figuurniveau& tweeGroepen(const QString& level, int figuurNr, const QString& knop)
{
    Figuurniveau& f = level == "b" ? static_cast<Figuurniveau&>(toonNieuw<frmKwabo4b>())
                                  : static_cast<Figuurniveau&>(toonNieuw<frmKwabo4c>());
    kiesFiguur(f, figuurNr);
    click(f, knop);
    return f;
}

// The boxes of the two-group levels, as "title|text".
inline const QString kiesFiguurEerst = "Oeps ! Een foutje !.|Je moet eerst een figuurtje kiezen.";
inline const QString eerstIntikken = "Oeps ! Een foutje !.|Je moet eerst een oplossing intikken.";
inline const QString sorryTeGroot =
    "Oeps ! Een foutje !|SORRY !\r\nHet programma heet 'Tallimo' !\r\nJe antwoord mag niet hoger zijn dan 100 !";

} // namespace tallimo::test
