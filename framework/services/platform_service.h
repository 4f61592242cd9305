#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace nursery {

/// Holds the installed side of a service that a phone's system provides: the desktop's, or a scripted one.
template <class Interface>
class PlatformService {
public:
    static void Install(std::shared_ptr<Interface> side) { Immortal<Slot>().side = std::move(side); }
    /// Null while there is none.
    static Interface* Find() { return Immortal<Slot>().side.get(); }
    /// For one who keeps pointers into the side: it lives on, even when another is installed, while they are kept.
    static std::shared_ptr<Interface> Share() { return Immortal<Slot>().side; }
    /// Throws while there is none.
    static Interface& Get() {
        if (!Find()) throw std::runtime_error(TypeName(typeid(Interface)) + " is not installed");
        return *Find();
    }

private:
    struct Slot {
        std::shared_ptr<Interface> side;
    };
};

}  // namespace nursery
