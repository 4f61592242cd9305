#pragma once

#include <memory>

#include "tools/drive/phone/scripted_ads.h"
#include "tools/drive/phone/scripted_services.h"
#include "tools/drive/phone/scripted_vibration.h"

namespace nursery {

/// The stand-ins behind a phone's services. They record what the game gives them, for tests to read. None of them is
/// part of the shipped game.
struct ScriptedPhone {
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<ScriptedNotifications> notifications = std::make_shared<ScriptedNotifications>();
    std::shared_ptr<ScriptedRemoteValues> remoteValues = std::make_shared<ScriptedRemoteValues>();
    std::shared_ptr<ScriptedReview> review = std::make_shared<ScriptedReview>();
    std::shared_ptr<ScriptedAppUpdate> update = std::make_shared<ScriptedAppUpdate>();
    std::shared_ptr<ScriptedVibration> vibration = std::make_shared<ScriptedVibration>();

    /// The one that the driver installs. A test may prepare it before the game boots.
    static ScriptedPhone& Current();

    /// Before the game boots.
    void Install() const;
};

}  // namespace nursery
