/*
 * Routes each program fault to a replaceable handler held in a function-local static.
 */
#include "platform/fault.h"

#include <QtGlobal>

namespace tallimo {

namespace {

FaultHandler& faultHandler()
{
    static FaultHandler h;
    return h;
}

} // namespace

void setFaultHandler(FaultHandler handler) { faultHandler() = std::move(handler); }

void programFault(const QString& what)
{
    // An empty std::function tests false, so after setFaultHandler(nullptr) the build's default
    // below applies.
    if (const FaultHandler& h = faultHandler()) {
        h(what);
        return;
    }
#ifdef NDEBUG
    qWarning("program fault: %s", qPrintable(what));
#else
    qFatal("program fault: %s", qPrintable(what));
#endif
}

} // namespace tallimo
