#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"

namespace nursery {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Renderer;
class SceneObject;
class Slider;
class Transform;
class TweenState;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// The loop count that never runs out.
inline constexpr int kForever = -1;

/// A handle to a change over time. Cheap to copy; one that is empty or whose tween is over does nothing.
///
///     co_await Tween::MoveLocalBy(handle, kPull, 0.2f).Yoyo(2);
///     Tween::Fade(sprite, 0, 1).Delay(2).Id(kHintId).OnComplete(Bind(this, &Hint::Hide));
///
/// A tween plays by itself, in scaled time and eased out-quad unless told otherwise, and reads its start value when
/// its delay is over. Of two on one property the later writes last. It runs on inactive objects, and dies without
/// any callback when its target or owner is destroyed; with neither, once the owners of all its callbacks are.
/// Callbacks may make and kill tweens, their own included. Making a tween on an empty `Ref` throws.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // Transforms. A `Vec2` leaves z alone.

    static Tween Move(Ref<Transform> target, Vec3 to, float seconds);
    static Tween Move(Ref<Transform> target, Vec2 to, float seconds);
    static Tween MoveX(Ref<Transform> target, float to, float seconds);
    static Tween MoveY(Ref<Transform> target, float to, float seconds);
    static Tween MoveLocal(Ref<Transform> target, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<Transform> target, Vec2 to, float seconds);
    static Tween MoveLocalX(Ref<Transform> target, float to, float seconds);
    static Tween MoveLocalY(Ref<Transform> target, float to, float seconds);
    /// Relative moves add up with one another: a slide and a yoyo upwards make a throw.
    static Tween MoveBy(Ref<Transform> target, Vec2 offset, float seconds);
    static Tween MoveLocalBy(Ref<Transform> target, Vec2 offset, float seconds);

    /// From where the target is, through the points, at a constant speed before easing.
    static Tween MoveAlong(Ref<Transform> target, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear);
    static Tween MoveLocalAlong(Ref<Transform> target, std::vector<Vec3> points, float seconds,
                                PathType type = PathType::Linear);
    /// The world positions of an object's children, such as the points of a scene's path marker.
    static std::vector<Vec3> PointsOf(const SceneObject& route);

    static Tween Scale(Ref<Transform> target, Vec2 to, float seconds);
    static Tween Scale(Ref<Transform> target, float to, float seconds);
    static Tween ScaleX(Ref<Transform> target, float to, float seconds);
    static Tween ScaleY(Ref<Transform> target, float to, float seconds);

    /// To a world angle, the shorter way round.
    static Tween Rotate(Ref<Transform> target, float degrees, float seconds);
    /// To a local angle taken as written: from 0, 720 is two full turns.
    static Tween RotateLocal(Ref<Transform> target, float degrees, float seconds);
    static Tween RotateBy(Ref<Transform> target, float degrees, float seconds);
    static Tween Yaw(Ref<Transform> target, float degrees, float seconds);

    /// Springs out by `punch` and swings back to where it began, `vibrato` swings a second. `elasticity` (0 to 1) is
    /// how far it swings to the other side.
    static Tween PunchScale(Ref<Transform> target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Ref<Transform> target, Vec2 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Ref<Transform> target, float punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    /// Jolts ever less and ends where it began. Each jolt turns about, give or take `randomness` degrees.
    static Tween ShakeScale(Ref<Transform> target, float strength, float seconds, int vibrato = 10,
                            float randomness = 90);
    static Tween ShakePosition(Ref<Transform> target, float strength, float seconds, int vibrato = 10,
                               float randomness = 90);

    // Drawing and interface. A `Renderer` is a sprite or a skeleton; a `Graphic` is an image or a text.

    static Tween Fade(Ref<Renderer> target, float alpha, float seconds);
    static Tween Fade(Ref<Graphic> target, float alpha, float seconds);
    static Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
    static Tween Tint(Ref<Renderer> target, Color to, float seconds);
    static Tween Tint(Ref<Graphic> target, Color to, float seconds);
    static Tween Fill(Ref<Image> target, float amount, float seconds);
    static Tween Slide(Ref<Slider> target, float value, float seconds);
    static Tween MoveAnchored(Ref<RectTransform> target, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Ref<RectTransform> target, float to, float seconds);
    static Tween MoveAnchoredY(Ref<RectTransform> target, float to, float seconds);
    /// Changes the size delta.
    static Tween Resize(Ref<RectTransform> target, Vec2 to, float seconds);
    /// Changes the half-height of the view.
    static Tween Zoom(Ref<Camera> target, float to, float seconds);

    // Anything else.

    /// Hands `write` each value on the way, and dies with its owner.
    static Tween Value(float from, float to, float seconds, Callback<float> write);
    /// Changes nothing; it only carries a length, loops and callbacks.
    static Tween Timer(float seconds);
    /// Counts unscaled time unless `Scaled` is added.
    static Tween DelayedCall(float seconds, Action action);

    // Sequences. A tween that is put into one must be fully set up and not endless; the sequence's clock runs it.
    // The sequence dies when a tween that is still to finish loses its target.

    static Tween Sequence();
    Tween Append(Tween tween) const;
    /// Starts together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float atSeconds, Action action) const;

    // Settings, for a tween that was just made.

    Tween SetEase(Ease ease) const;
    Tween Linear() const { return SetEase(Ease::Linear); }
    Tween Delay(float seconds) const;
    /// A negative count is `kForever`, and 0 is 1.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Each way is one loop: there and back is 2.
    Tween Yoyo(int count = kForever) const { return Loops(count, LoopType::Yoyo); }
    Tween Unscaled(bool isUnscaled = true) const;
    Tween Scaled() const { return Unscaled(false); }
    /// Reads the duration as units a second. Not inside a sequence.
    Tween SpeedBased(bool isSpeedBased = true) const;
    /// Several tweens may share an id.
    Tween Id(int id) const;
    Tween OwnedBy(Ref<Object> owner) const;
    /// Stays active once complete, until it is killed.
    Tween KeepWhenComplete() const;

    // Callbacks. Setting one again replaces it.

    /// After the delay; inside a looping sequence, on every pass.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of every loop, the last included, with the count of loops completed.
    Tween OnLoop(Callback<int> action) const;
    /// For each waypoint of a path, however long the frame: 0 is the start, 1 the first point given.
    Tween OnWaypoint(Callback<int> action) const;
    Tween OnComplete(Action action) const;
    Tween OnPause(Action action) const;
    /// When it is killed, which also follows completion.
    Tween OnKill(Action action) const;

    // Control.

    /// With `complete`, it first jumps to its end and runs its callbacks, unless it is endless.
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Complete or gone. This is what a routine awaits.
    bool IsDone() const { return !IsActive() || IsComplete(); }
    /// Seconds played, loops included and the delay not.
    float Elapsed() const;
    int CompletedLoops() const;

    static void KillId(int id, bool complete = false);
    static bool IsIdActive(int id);
    /// `target` is a transform, a component, an owner, or a scene object for the tweens on any part of it.
    static void KillOn(Ref<Object> target, bool complete = false);
    static void PauseOn(Ref<Object> target);
    static void PlayOn(Ref<Object> target);
    static bool IsActiveOn(Ref<Object> target);
    static void KillAll();
    /// Pauses the tweens that are playing now, and lists them.
    static std::vector<Tween> PauseAll();

    /// For the frame loop.
    static void AdvanceAll();

private:
    /// Null once the tween is gone.
    std::shared_ptr<TweenState> Lock() const;
    template <class Field, class Setting>
    Tween With(Field field, Setting setting) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace nursery
