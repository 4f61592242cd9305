#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/device.h"

namespace nursery {

class WarningPanel;

/// Holds a routine until the device is online, and says so on the screen meanwhile:
///
///     co_await WaitAllowInternet().Run();
class WaitAllowInternet {
public:
    /// Asked in every frame of the wait. An empty one counts as yes.
    using Question = std::function<bool()>;

    /// While set, carrier data does not count as being online. It is not stored.
    static inline bool isUseWiFiOnly = false;

    /// A no from the first ends the wait; a no from the second hides the dialog while the wait goes on.
    explicit WaitAllowInternet(Question IsStillWaitReachable = {}, Question isDisplayDialog = {});

    static std::string LangTextWaitNetworcConnection();
    static void WarningMessageCancel() { isUseWiFiOnly = false; }

    /// The routine has its own copy of the wait, and closes the dialog also when it is stopped.
    Routine Run() const { return Play(*this); }
    /// One frame of the wait, for stepping it by hand. False when it is over.
    bool MoveNext();

    /// Stays true after the dialog was closed by its own buttons, so that it does not come back.
    bool dialogVisible() const { return _dialogVisible; }
    std::optional<Reachability> currentReachability() const { return _currentReachability; }

private:
    static Routine Play(WaitAllowInternet wait);

    void OpenDialog();
    void CloseDialog();

    Question _isStillWaitReachable;
    Question _isDisplayDialog;
    bool _dialogVisible = false;
    std::optional<Reachability> _currentReachability;
    Ref<WarningPanel> _panel;
};

/// The older way to a `WaitAllowInternet`.
class NetworkReachabilityHandler {
public:
    static inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
    static WaitAllowInternet WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = {},
                                              WaitAllowInternet::Question isDisplayDialog = {}) {
        return WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
};

}  // namespace nursery
