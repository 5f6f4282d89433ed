#pragma once
// How the program meets the desktop it runs on: what must be settled in the process's
// environment before the QApplication is made (the program's main and the benchmarks that
// start it call it first).

namespace tallimo {

// On desktops built on GTK (GNOME, Xfce, MATE, Cinnamon, ...) Qt reads the desktop's settings
// (its font, double-click time, cursor blink) through GTK, which, when it opens the display,
// also loads the OpenGL driver to choose visuals for GL windows of its own; this program shows
// none. GTK without OpenGL reads the same settings. A GDK_GL that the user set stays.
//
// A write to a connection whose other end has gone (the X server, the accessibility bus, the
// sound server, the printing system) is an error that the library which wrote reports, never
// the end of the program by SIGPIPE: the signal is ignored from the start, before any
// connection is made. A lost display then ends the program as Qt ends it, with the status 1.
void prepareDesktopEnvironment();

} // namespace tallimo
