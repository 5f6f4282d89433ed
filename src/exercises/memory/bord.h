#pragma once
// The memory board: thirty tiles in fifteen pairs over fifteen exercise slots. The red
// tile Bk and the tile Ak of the level's colour each cover a cell showing the exercise
// of slot slotVan(k); which tile lies where is the level's layout table.
#include "platform/design.h"

#include <QPoint>
#include <QRgb>
#include <QString>

namespace tallimo {

inline constexpr int aantalParen = 15;

// One level's board: its layout table (four rows of nine columns, tile names such as
// "B12" and "A5" separated by blanks; rows 3 and 4 fill six columns), the row pitch, the
// tile height and the colour of the A tiles.
struct Bordindeling {
    const char* rijen[4];
    int rijafstand = 1560;
    int vlakhoogte = 1575;
    QRgb kleur = 0x0000C0;
};

// The slot (0..14) that both tiles of pair k (1..15) cover: not k - 1. Another k is a
// program fault and gives -1, no slot (a lookup with it finds no control of the array).
int slotVan(int k);

// The top-left corner in twips of tile `kant`k (kant 'A' or 'B', k 1..15).
QPoint vlakPlek(const Bordindeling& bord, char kant, int k);

// The name of tile `kant`k: "cmdBeeldA7".
QString vlakNaam(char kant, int k);
// The name of mark k of the pair memory: "txtBeeldGelijk7".
QString merkNaam(int k);

// The board's design lines: the cells of both sides, the thirty tiles over them (closed
// and disabled), the pair memory, the verdict label and the pair-closing timer Timer1.
DesignTable bordOntwerp(const Bordindeling& bord);

} // namespace tallimo
