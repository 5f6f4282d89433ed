#pragma once
// A fault of the program itself, never of what a child does: a control name that the
// screen lacks, a control of another kind than asked, a control or timer of a screen
// that is not loaded, parameters that a rule cannot work with. A debug build stops at
// once (qFatal) and so does every test (the test kit installs a stopping handler); the
// program as shipped writes a warning and goes on. nullptr restores the build's default.
#include <QString>
#include <functional>

namespace tallimo {

using FaultHandler = std::function<void(const QString& what)>;
void setFaultHandler(FaultHandler handler);
void programFault(const QString& what);

} // namespace tallimo
