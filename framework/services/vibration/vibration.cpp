/*
 * Gates calls to the device's motor behind one switch held in a single shared state. The stored
 * setting is read on the first `IsEnabled` and kept in memory from then on. Vibrate,
 * VibratePattern and Cancel all go through `CallNative`, which checks platform and switch first
 * and turns the state invalid when a call cannot be made. `SetEnabled` changes the switch, stores
 * it on request and tells the listeners.
 */
#include "framework/services/vibration/vibration.h"

#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {
namespace {

constexpr std::string_view settings_enabled = "vibroEnabled";
constexpr std::string_view kFailurePrefix = "Vibration: com.dovorirari.nativevibration.Vibration class not found!\n";

// The states of the switch. Once the motor has failed it stays invalid for the run.
constexpr int code_invalid = -5;
constexpr int code_unknown = -1;
constexpr int code_disabled = 0;
constexpr int code_enabled = 1;

struct VibrationState {
    std::shared_ptr<NativeVibration> native_android_class;
    int valid_state = code_unknown;
    Event<bool> enabledChanged;
};

VibrationState& State() {
    return Immortal<VibrationState>();
}

int CodeFor(bool enabled) {
    return enabled ? code_enabled : code_disabled;
}

// A missing motor counts as a failure too: on Android, the first call made with the switch on and
// no motor ends vibration for the run. `Install` does not reset the state, so it has to come
// before that call.
template <class Call>
void CallNative(Call call) {
    if (!Vibration::IsAllowPlatform(Utils::GetTargetPlatform()) || !Vibration::IsEnabled()) return;
    // The local copy keeps the motor alive until the call returns, even if `Install` replaces it
    // meanwhile.
    const auto motor = State().native_android_class;
    if (!motor || !Utils::Attempt(kFailurePrefix, [&] { call(*motor); })) State().valid_state = code_invalid;
}

}  // namespace

void Vibration::Install(std::shared_ptr<NativeVibration> motor) {
    State().native_android_class = std::move(motor);
}

bool Vibration::IsEnabled() {
    int& code = State().valid_state;
    // With nothing stored the default 1 gives on; a stored value other than 1 gives off.
    if (code == code_unknown) code = CodeFor(Preferences::GetInt(settings_enabled, 1) == 1);
    return code == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // An invalid state is kept, so switching on after a failure still saves and raises the event,
    // while `IsEnabled` stays false.
    if (State().valid_state != code_invalid) State().valid_state = CodeFor(enabled);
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
