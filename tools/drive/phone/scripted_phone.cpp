#include "tools/drive/phone/scripted_phone.h"

#include "engine/core/immortal.h"
#include "framework/core/review/in_app_review.h"
#include "framework/services/vibration/vibration.h"

namespace nursery {

ScriptedPhone& ScriptedPhone::Current() {
    return Immortal<ScriptedPhone>();
}

void ScriptedPhone::Install() const {
    AdsSdk::Install(ads);
    // One object serves both analytics interfaces, so both kinds of events end up in it.
    EngineAnalytics::Install(analytics);
    CloudAnalytics::Install(analytics);
    NotificationPlugin::Install(notifications);
    RemoteValues::Install(remoteValues);
    InAppReview::Install(review);
    AppUpdateBridge::Install(update);
    Vibration::Install(vibration);
}

}  // namespace nursery
