#include "framework/services/vibration/vibration.h"

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {
namespace {

constexpr std::string_view settings_enabled = "vibroEnabled";
constexpr std::string_view kFailurePrefix = "Vibration: com.dovorirari.nativevibration.Vibration class not found!\n";

enum class Code { Invalid, Unknown, Disabled, Enabled };

struct VibrationState {
    std::shared_ptr<NativeVibration> motor;
    Code valid_state = Code::Unknown;
    Event<bool> enabledChanged;
};

VibrationState& State() {
    return Immortal<VibrationState>();
}

Code CodeFor(bool enabled) {
    return enabled ? Code::Enabled : Code::Disabled;
}

template <class Call>
void CallNative(Call call) {
    if (!Vibration::IsAllowPlatform(Utils::GetTargetPlatform()) || !Vibration::IsEnabled()) return;
    const auto motor = State().motor;
    if (!motor || !Utils::Attempt(kFailurePrefix, [&] { call(*motor); })) State().valid_state = Code::Invalid;
}

}  // namespace

void Vibration::Install(std::shared_ptr<NativeVibration> motor) {
    State().motor = std::move(motor);
}

bool Vibration::IsEnabled() {
    Code& code = State().valid_state;
    if (code == Code::Unknown) code = CodeFor(Preferences::GetInt(settings_enabled, 1) == 1);
    return code == Code::Enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    if (State().valid_state != Code::Invalid) State().valid_state = CodeFor(enabled);
    Utils::Attempt("Vibration", [enabled] { OnVibroEnabled().Raise(enabled); });
}

Event<bool>& Vibration::OnVibroEnabled() {
    return State().enabledChanged;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    CallNative([milliseconds](NativeVibration& motor) { motor.Vibrate(milliseconds); });
}

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) {
    CallNative([&pattern](NativeVibration& motor) { motor.VibratePattern(pattern); });
}

void Vibration::Cancel() {
    CallNative([](NativeVibration& motor) { motor.Stop(); });
}

}  // namespace nursery
