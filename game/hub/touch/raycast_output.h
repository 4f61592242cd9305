#pragma once

#include "engine/core/event.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "game/hub/touch/scene_lock.h"

namespace nursery::hub {

/// Turns each new touch into a ray through the world, for things that answer a touch anywhere on them.
class RaycastOutput final : public LockableObject {
public:
    /// With the ray's two ends. Only the last is ever raised.
    static inline Event<Vec3, Vec3> OnSomewerePointerDown;
    static inline Event<Vec3, Vec3> OnSomewerePointerUp;
    static inline Event<Vec3, Vec3> OnSomewereTouch;

    // Set by the scene.
    LayerMask ignoreLayerMask{0};
    /// A touch on one of their elements hits nothing.
    std::vector<Ref<Canvas>> _ignoreCanvas;

    /// Calls back with the `T` of the first object on the ray, or reports that it has none. With no object, neither.
    template <class T>
    static void OnClick(Vec3 from, Vec3 to, Callback<T&> onClickAction, Action onFailedClick = nullptr) {
        const SceneObject* hit = s_instance->Cast(from, to);
        if (!hit) return;
        if (T* found = hit->Find<T>()) {
            onClickAction(*found);
        } else {
            onFailedClick();
        }
    }

    bool HitUI() const;

private:
    void Wake() override;
    void Update() override;
    const SceneObject* Cast(Vec3 from, Vec3 to) const;

    static inline Ref<RaycastOutput> s_instance;
    bool _previousWasTouching = false;
};

struct PointerUIChecker {
    /// True over two or more elements of the interface.
    static bool IsPointerOverUIObject();
};

}  // namespace nursery::hub
