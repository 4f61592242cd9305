/*
 * Keeps one list of receivers for the whole program and passes both fade notifications through the
 * same walk, during which receivers may join or leave.
 */
#include "framework/core/fade/fade_receivers.h"

#include "engine/core/immortal.h"
#include "framework/core/events/listener_list.h"
#include "framework/core/logging/catched_exception.h"

namespace nursery {

namespace {

ListenerList<Ref<IFadeCallbackReceiver>>& List() {
    return Immortal<ListenerList<Ref<IFadeCallbackReceiver>>>();
}

void Notify(void (IFadeCallbackReceiver::*notification)()) {
    List().Walk([notification](Ref<IFadeCallbackReceiver> receiver) {
        // The outcome of the attempt is not used, so a receiver that throws stays listed for the
        // next fade.
        if (receiver) Utils::Attempt("ServiceFade", [&] { (*receiver.*notification)(); });
        // Checked after the call: a receiver that no longer exists by then is dropped from the
        // list.
        return static_cast<bool>(receiver);
    });
}

}  // namespace

void FadeReceivers::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
    List().Add(receiver);
}

void FadeReceivers::RemoveReceiver(Ref<IFadeCallbackReceiver> receiver) {
    List().Remove(receiver);
}

void FadeReceivers::CallEventBeganToGetDark() {
    Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}

void FadeReceivers::CallEventBecameFullyVisible() {
    Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

std::vector<Ref<IFadeCallbackReceiver>> FadeReceivers::Receivers() {
    return List().Copy();
}

}  // namespace nursery
