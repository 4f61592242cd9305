#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "framework/services/vibration/native_vibration.h"

namespace nursery {

/// A made-up motor for tests and `drive --phone`. It writes down what it is asked, as in "Vibrate 20".
class ScriptedVibration final : public NativeVibration {
public:
    std::vector<std::string> calls;
    bool isBroken = false;

    void Vibrate(std::int64_t milliseconds) override { Record(fmt::format("Vibrate {}", milliseconds)); }
    void VibratePattern(const std::vector<std::int64_t>& pattern) override {
        Record(fmt::format("VibratePattern {}", fmt::join(pattern, " ")));
    }
    void Stop() override { Record("Stop"); }

private:
    void Record(std::string call) {
        if (isBroken) throw std::runtime_error("The motor does not answer");
        calls.push_back(std::move(call));
    }
};

}  // namespace nursery
