#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace nursery {

/// What remains of the framework's own update check: it never finds an update, and never raises its event.
class CheckVersionModule {
public:
    static inline Event<const std::string&> OnVersionChecked;

    static bool IsAvailableUpdateApp() { return false; }
};

/// A retired button, which hides itself.
class UpdateAppButton final : public Component {
private:
    void Wake() override { object().SetActive(false); }
};

}  // namespace nursery
