#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace nursery {

/// Implemented by an `Object` that wants to know when the screen is covered.
class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// Those who are told of fades, in the order they joined. They are held weakly. Part of `ServiceFade`.
class FadeReceivers {
public:
    static void AddReceiver(Ref<IFadeCallbackReceiver> receiver);
    static void RemoveReceiver(Ref<IFadeCallbackReceiver> receiver);

    template <class T>
    static void RemoveReceiver() {
        while (const Ref<T> receiver = FindReceiver<T>()) RemoveReceiver(receiver);
    }

    template <class T>
    static Ref<T> FindReceiver() {
        for (const auto& receiver : Receivers()) {
            if (const Ref<T> match = receiver.As<T>()) return match;
        }
        return nullptr;
    }

    /// A receiver that throws is logged, and the others are still told.
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();

private:
    static std::vector<Ref<IFadeCallbackReceiver>> Receivers();
};

}  // namespace nursery
