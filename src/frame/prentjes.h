#pragma once
// Pictures that cannot be loaded: the screens open without them, and the grown-up at the
// computer is told once per run what is wrong with the installation.

namespace tallimo {

// From now on, the first picture of the folder Beeld that cannot be loaded brings one box:
// the folder is missing, or that file is missing or damaged. Later failures stay silent.
void meldOntbrekendePrentjes();

} // namespace tallimo
