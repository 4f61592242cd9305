#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"

/// A kit for showing gestures: a `FingerTutorial` plays a chain of them on one pooled hand, in the world.
namespace nursery::Quv_Tutorials {

/// Each is the name of a clip of the hand.
// clang-format off
enum class FingerAnimations {
    Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
    Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
    Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary,
    Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe, Circle_ClockWise, Circle_CounterClockWise, None
};
// clang-format on

/// Empty for `None`.
std::string_view ClipName(FingerAnimations animation);

/// One hand of the pool.
class Finger final : public Component {
public:
    Ref<Skeleton> skeleton;

    bool isAvaliable() const { return _avaliable; }
    /// Hides it and gives it back to the pool.
    void Release();
    void Occupy() { _avaliable = false; }

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void Pause() { skeleton->timeScale = 0; }
    void Resume() { skeleton->timeScale = 1; }

    /// `loop` is for the last of the clips.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None, bool loop = false);
    void SetAnimation(std::string_view anim, std::string_view anim2 = {}, bool loop = false);

    void SetScale(float scale) { transform().SetLocalScale(scale); }
    void SetScale(Vec2 scale) { transform().SetLocalScale(scale); }
    void SetEulerAngle(float degrees) { transform().SetRotation(degrees); }
    void SetParent(Transform& parent) { object().SetParent(parent.object()); }
    void MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback = nullptr);
    void SetSortingOrder(int sortingOrder) { skeleton->sortingOrder = sortingOrder; }

private:
    bool _avaliable = true;
};

/// The template of a finger.
void MakeFinger(SceneObject& object);

}  // namespace nursery::Quv_Tutorials
