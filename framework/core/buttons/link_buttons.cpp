/*
 * Opens web addresses on a click, choosing them by target platform and, for the policy button,
 * from the settings.
 */
#include "framework/core/buttons/link_buttons.h"

#include "engine/platform/device.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

namespace {

bool IsOnIPhone() {
    return Utils::GetTargetPlatform() == RuntimePlatform::IPhonePlayer;
}

void Open(const std::string& url) {
    if (!url.empty()) Device::Current().OpenUrl(url);
}

}  // namespace

void OpenURL::Click(const PointerEvent&) {
    // The override counts only on iPhone and only when it is filled in; otherwise URL is used.
    Open(IsOnIPhone() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

std::string OpenPolicyURL::GetURL() const {
    const QuvSettingsData& settings = QuvSettings::settings();
    if (IsOnIPhone()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const PointerEvent&) {
    Open(GetURL());
}

// Asks GetURL just as a click does, so the button hides when a click would open nothing.
void OpenPolicyURL::Start() {
    if (GetURL().empty()) object().SetActive(false);
}

}  // namespace nursery
