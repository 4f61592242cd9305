#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/localization/language.h"
#include "framework/services/notifications/native_notifications.h"

namespace nursery {

/// Schedules one notification for tomorrow, in the device's language. A repeating one is scheduled once for each id,
/// so give it a fixed one.
class NotificationBuilder final : public Component {
public:
    struct LocalizedNotify {
        Language lang = Language::English;
        std::string title;
        std::string message;
    };

    // Set by the scene.
    /// Builds by itself a little after waking, even if the scene has been left by then.
    bool awakeBuild = true;
    /// Here its `targetTime` is minutes after midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

    void Build() const;
    /// That language's, else the English one, else the first. Null when there are none.
    const LocalizedNotify* SelectText(Language lang) const;

private:
    void Wake() override;
};

}  // namespace nursery
