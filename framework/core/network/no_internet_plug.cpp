/*
 * Shows or hides the plug by polling whether the device is online, first at once and then on a
 * repeating timer.
 */
#include "framework/core/network/no_internet_plug.h"

#include "engine/input/event_system.h"
#include "engine/platform/device.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/delayed_call_handler.h"

namespace nursery {

namespace {

constexpr float kCheckPeriod = 1;

}  // namespace

void NoInternetPlug::OnEnable() {
    if (forAssetBundlesOnly && !QuvSettings::AllowedAssetBundles()) return;
    Refresh();
    _action = DelayedCallHandler::InvokeRepeating(Bind(this, &NoInternetPlug::Refresh), kCheckPeriod);
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(!Device::Current().IsOnline());
}

void NoInternetPlug::OnPointerDown(const PointerEvent&) {
    // The timer runs only if OnEnable got past its asset bundle check, so otherwise a touch
    // selects nothing.
    if (_action.IsRunning() && !Device::Current().IsOnline()) EventSystem::Select(object());
}

}  // namespace nursery
