#pragma once

#include <stdexcept>

namespace nursery {

/// The start-up switch, with which the project settings can turn most of the framework's hooks off.
class AwakeStatic {
public:
    struct SkipAwakeStatic : std::runtime_error {
        SkipAwakeStatic() : std::runtime_error("by Quv Settings.") {}
    };

    /// Written when the project settings are first loaded.
    static inline bool enabled = true;

    /// The first statement of a hook that obeys the switch: it throws while the switch is off.
    static void Done() {
        if (!enabled) throw SkipAwakeStatic();
    }
};

}  // namespace nursery
