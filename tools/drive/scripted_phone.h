#pragma once

#include <memory>

#include "framework/services/vibration/scripted_vibration.h"
#include "framework/services/vibration/vibration.h"

namespace nursery {

/// The stand-ins behind a phone's services. They record what the game gives them, for tests to read.
struct ScriptedPhone {
    std::shared_ptr<ScriptedVibration> vibration = std::make_shared<ScriptedVibration>();

    /// Before the game boots.
    void Install() const { Vibration::Install(vibration); }
};

}  // namespace nursery
