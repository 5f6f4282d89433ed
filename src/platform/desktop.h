#pragma once
// How the program meets the desktop it runs on: what must be settled in the process's
// environment before the QApplication is made (the program's main and the benchmarks that
// start it call it first).

namespace tallimo {

// On desktops built on GTK (GNOME, Xfce, MATE, Cinnamon, ...) Qt reads the desktop's settings
// (its font, double-click time, cursor blink) through GTK, which, when it opens the display,
// also loads the OpenGL driver to choose visuals for GL windows of its own; this program shows
// none. GTK without OpenGL reads the same settings. A GDK_GL that the user set stays.
void prepareDesktopEnvironment();

} // namespace tallimo
