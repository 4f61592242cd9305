/*
 * Steps a wait once a frame until the network is usable or the caller's first question says no.
 * MoveNext compares the reachability with the one it saw last and opens or closes one dialog to
 * match. The dialog's buttons write the shared WiFi flag, which the next step reads, so allowing
 * carrier data there ends the wait.
 */
#include "framework/core/network/wait_allow_internet.h"

#include "framework/core/messages/warning_panel.h"

namespace nursery {

namespace {

bool IsUsable(Reachability reachability) {
    return reachability == Reachability::LocalNetwork ||
           (reachability == Reachability::CarrierData && !WaitAllowInternet::isUseWiFiOnly);
}

bool Allows(const WaitAllowInternet::Question& question) {
    return !question || question();
}

WarningPanel& AskAboutWiFi() {
    WarningPanel& panel = WarningPanel::Show(
        EnglishOrRussian("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true, false);
    return panel.SetToggle(EnglishOrRussian("Using WiFi only", "Использовать WiFi сеть"))
        .OnAccept(
            Bind(panel, [&panel] { WaitAllowInternet::isUseWiFiOnly = panel.TryGetToggleValue().value_or(true); }))
        .OnCancel(&WaitAllowInternet::WarningMessageCancel);
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Question IsStillWaitReachable, Question isDisplayDialog)
    : _isStillWaitReachable(std::move(IsStillWaitReachable)), _isDisplayDialog(std::move(isDisplayDialog)) {}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return EnglishOrRussian("Waiting for network connection", "Ожидание сетевого подключения");
}

Routine WaitAllowInternet::Play(WaitAllowInternet wait) {
    // The dialog has no buttons: left behind by a stopped routine, it would block the game for good.
    struct Closer {
        WaitAllowInternet& wait;
        // After a normal end MoveNext has already cleared _panel, so this has something to hide
        // only when the routine is destroyed early.
        ~Closer() {
            if (wait._panel) wait._panel->HideMessage(0);
        }
    } const closer{wait};
    while (wait.MoveNext()) co_await NextFrame();
}

bool WaitAllowInternet::MoveNext() {
    const Reachability now = Device::Current().NetworkReachability();
    if (IsUsable(now) || !Allows(_isStillWaitReachable)) {
        CloseDialog();
        return false;
    }
    // The first step compares with an empty value, so it opens no dialog. Offline from the start:
    // step 1 stores the state and step 2 opens the dialog. A change to unusable carrier data
    // closes it, and the step after that asks about WiFi.
    if (std::exchange(_currentReachability, now) != now || !Allows(_isDisplayDialog)) {
        CloseDialog();
    } else if (!_dialogVisible) {
        OpenDialog();
    }
    return true;
}

void WaitAllowInternet::OpenDialog() {
    _dialogVisible = true;
    // Carrier data gets this far only while WiFi only is set, since IsUsable would have ended the
    // wait otherwise.
    _panel = _currentReachability == Reachability::CarrierData
                 ? AskAboutWiFi()
                 : WarningPanel::Show(LangTextWaitNetworcConnection(), true, false).SetEndlessProgress();
}

void WaitAllowInternet::CloseDialog() {
    if (_panel) _panel->HideMessage();
    _panel = nullptr;
    _dialogVisible = false;
}

}  // namespace nursery
