#pragma once
// The colours that the screens of the exercises share (0xRRGGBB).
#include <QRgb>

namespace tallimo::kleur {

constexpr QRgb achtergrond = 0xFFE0C0; // the screen's background
constexpr QRgb marine = 0x000080;
constexpr QRgb blauw = 0x0000C0;
constexpr QRgb groen = 0x008000;
constexpr QRgb geel = 0xFFFF00;
constexpr QRgb lichtgroen = 0x00FF00;
constexpr QRgb lichtblauw = 0xC0C0FF;
constexpr QRgb rood = 0xFF0000;
constexpr QRgb donkerrood = 0xC00000;
constexpr QRgb helderblauw = 0x0000FF;
constexpr QRgb lichtgeel = 0xFFFFC0;
constexpr QRgb wit = 0xFFFFFF;

} // namespace tallimo::kleur
