#pragma once
// Helpers for the tests of "ONTBREKENDE DELEN": scripted draws of the four operations
// (maximum 100, lo 2) and what a child sees on the blackboard.
#include "oefenhulp.h"

#include "platform/pictures.h"

#include <QImage>
#include <QLabel>

namespace tallimo::test {

// The draws of a - b (b below a), a x b (b at most 100 / a) and a : b (a multiple of b).
inline void scriptAftrekking(ScriptedRandom& random, int a, int b)
{
    random.script.push_back(rVoor(a, 99, 2));
    random.script.push_back(rVoor(b, 98, 2));
}

inline void scriptVermenigvuldiging(ScriptedRandom& random, int a, int b)
{
    random.script.push_back(rVoor(a, 49, 2));
    random.script.push_back(rVoor(b, 100 / a - 1, 2));
}

inline void scriptDeling(ScriptedRandom& random, int a, int b)
{
    random.script.push_back(rVoor(a, 99, 2));
    random.script.push_back(rVoor(b, 99, 2));
}

// The draws of one exercise with operation `code` (1 "+", 2 "-", 3 "x", 4 ":").
inline void scriptOpgave(ScriptedRandom& random, int code, int a, int b)
{
    switch (code) {
    case 1: scriptOptelling(random, a, b); break;
    case 2: scriptAftrekking(random, a, b); break;
    case 3: scriptVermenigvuldiging(random, a, b); break;
    case 4: scriptDeling(random, a, b); break;
    }
}

// The blackboard as a child sees it: its three rows top to bottom, "|" between them,
// each row the shown non-empty labels from left to right ("37|+ ?|= 52"). Hidden
// labels (the answer under the "?", the code of level c) are not seen.
inline QString bord(Form& f)
{
    const char* namen[] = {"lblOperand1", "lblOperator", "lblOperand2", "lblVraagteken", "Label4", "lblResultaat"};
    auto midden = [&](const char* naam) { return f.control(naam)->geometry().center().y(); };
    const int rijen[3] = {midden("lblOperand1"), midden("lblOperand2"), midden("lblResultaat")};
    QList<QPair<int, QString>> rij[3];
    for (const char* naam : namen) {
        QWidget* w = f.control(naam);
        if (!w->isVisible() || f.text(naam).isEmpty())
            continue;
        int beste = 0;
        for (int r = 1; r < 3; ++r)
            if (std::abs(midden(naam) - rijen[r]) < std::abs(midden(naam) - rijen[beste]))
                beste = r;
        rij[beste].append({w->x(), f.text(naam)});
    }
    QStringList uit;
    for (auto& r : rij) {
        std::sort(r.begin(), r.end());
        QStringList woorden;
        for (const auto& [x, tekst] : r)
            woorden << tekst;
        uit << woorden.join(' ');
    }
    return uit.join('|');
}

// Whether a picture box shows the picture of Beeld/<file>.
inline bool toontPrent(Form& f, const QString& naam, const QString& file)
{
    const QPixmap shown = f.lbl(naam)->pixmap();
    return !shown.isNull() && shown.toImage() == loadPicture(file).toImage();
}

// Level c: what the series shows beside the board: the answer row and the countdown.
inline const QStringList tijdlabels = {"lblTijd2", "lblTijd", "lblTijd3"};
inline const QStringList antwoordrij = QStringList{"lblBewerking"} + bewerkingen + tijdlabels;

// Draws the next exercise with operation `code` and operands a, b ("Starten !" or "Volgende").
inline void volgende(Form& c, ScriptedRandom& random, int code, int a, int b)
{
    random.script.push_back(rVoor(code, 4, 1)); // the operation is drawn first
    scriptOpgave(random, code, a, b);
    click(c, "cmdGenereer");
}

} // namespace tallimo::test
