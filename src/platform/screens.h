#pragma once
// The long-lived screens: one object of each such class for the whole run, made on
// first use. Screens created anew are made with `anew<T>()` and delete themselves
// after their unload.
#include "platform/form.h"

#include <map>
#include <memory>
#include <typeindex>

namespace tallimo {

class Screens {
public:
    template <class T> static T& get()
    {
        auto& slot = registry()[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    template <class T> static bool exists() { return registry().count(std::type_index(typeid(T))) > 0; }

    // Ends every screen: those made anew that are still there, then the long-lived ones
    // (program end; tests between cases).
    static void reset()
    {
        Form::endScreensCreatedAnew();
        registry().clear();
    }

private:
    // Emptied by reset() while the application stands. An end that skips it (Qt ends the
    // process at once when its display connection is lost) leaves the screens as they are:
    // their windows can't be torn down once the application's own parts are gone.
    static std::map<std::type_index, std::unique_ptr<Form>>& registry()
    {
        static auto* r = new std::map<std::type_index, std::unique_ptr<Form>>;
        return *r;
    }
};

template <class T> T* anew()
{
    auto* f = new T;
    f->setCreatedAnew(true);
    return f;
}

} // namespace tallimo
