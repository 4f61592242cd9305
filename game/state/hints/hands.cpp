/*
 * Builds the hint hands and gives them the same size on the screen wherever their parent is. Each
 * hand is an inactive child with a skeleton and a gesture component; activating it runs
 * `OnEnable`, which sizes the glove, fades it in and starts the clip or the drag. Positions go
 * through screen pixels, by `OnScreen` and `PlaceFor`, so a hand and its target may lie in
 * different spaces.
 */
#include "game/state/hints/hands.h"

#include "engine/animation/skeleton.h"
#include "engine/input/screen_space.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace nursery {
namespace {

/// How far the glove hangs down and to the left of its tip, in the rig's units.
constexpr Vec2 kReach{1.7f, 1.7f};
constexpr float kFadeSeconds = 0.2f;
constexpr float kRestSeconds = 0.3f;

Vec2 OnScreen(const SceneObject& object) {
    return WorldToScreen(object).Apply(Vec2(object.transform().Position()));
}

// Takes the point to pixels and then back through the inverse of the hand's own mapping, which
// gives a position in the hand's space.
Vec2 PlaceFor(const SceneObject& hand, const SceneObject& point) {
    return WorldToScreen(hand).Inverse().Apply(OnScreen(point));
}

/// Screen pixels to a unit of the art, when the whole frame is in view.
float PixelsPerArtUnit() {
    // The smaller ratio wins: a screen 2 times the reference in width and 1.5 times in height
    // gives 1.5 times `kPixelsPerUnit`.
    const Vec2 fit = Screen::Size() / Canvas::kDefaultReference;
    return kPixelsPerUnit * std::min(fit.x, fit.y);
}

/// Gives a hand its usual size as it appears, and fades it in.
class Hand : public Component {
protected:
    Skeleton& glove() const { return Get<Skeleton>(); }

    void OnEnable() override {
        TakeUsualSize();
        FadeIn();
    }

    void OnDisable() override { Tween::KillOn(object()); }

    void FadeIn() {
        glove().SetAlpha(0);
        Tween::Fade(glove(), 1, kFadeSeconds);
    }

private:
    void TakeUsualSize() {
        // The scale goes back to 1 before measuring, or the correction from the last activation
        // would be counted again. If a unit then covers 50 pixels and should cover 100, the scale
        // becomes 2. A parent squeezed to nothing gives a length of 0, and the scale stays 1
        // instead of dividing by it.
        transform().SetLocalScale(1);
        const Affine toScreen = WorldToScreen(object()) * transform().LocalToWorld();
        const Vec2 pixels(glm::length(toScreen.x), glm::length(toScreen.y));
        if (pixels.x > 0 && pixels.y > 0) transform().SetLocalScale(PixelsPerArtUnit() / pixels);
    }
};

class LoopingHand : public Hand {
public:
    explicit LoopingHand(std::string clip) : _clip(std::move(clip)) {}

private:
    void OnEnable() override {
        Hand::OnEnable();
        glove().SetClip(_clip, true);
    }

    std::string _clip;
};

class TapHand final : public LoopingHand {
public:
    TapHand() : LoopingHand("Tap") {}

private:
    void Update() override {
        // The room to the left and below, in the rig's units. At 100 pixels to a unit, a tip 120
        // pixels from the left has 1.2, less than the reach of 1.7, so the glove flips. Checked in
        // each update, as the parent may move.
        const Vec2 room = OnScreen(object()) / PixelsPerArtUnit();
        glove().flipX = room.x < kReach.x;
        glove().flipY = room.y < kReach.y;
    }
};

class DragHand final : public Hand {
public:
    DragHand(std::vector<Ref<SceneObject>> stops, float seconds) : _stops(std::move(stops)), _seconds(seconds) {}

private:
    void OnEnable() override {
        Hand::OnEnable();
        StartRoutine(DragOverAndOver());
    }

    Routine DragOverAndOver() {
        // The way is read anew for each pass, so moved stops are followed, and the routine ends
        // once no stop is left.
        for (std::vector<Vec3> way = Way(); !way.empty(); way = Way()) {
            transform().SetPosition(way.front());
            glove().SetClips({"Tap_Down", "Tap_Down_Idle"}, true);
            co_await Seconds(glove().ClipLength("Tap_Down"));
            co_await Tween::MoveAlong(transform(), way, _seconds).SetEase(Ease::InOutSine);
            glove().SetClip("Tap_Up");
            co_await Seconds(kRestSeconds);
            // Fades out where it let go, which hides the jump back to the first stop. `FadeIn` is
            // not awaited, so the next press begins while the glove is still appearing.
            co_await Tween::Fade(glove(), 0, kFadeSeconds);
            FadeIn();
        }
    }

    std::vector<Vec3> Way() const {
        std::vector<Vec3> way;
        for (const Ref<SceneObject>& stop : _stops) {
            // A stop that is gone is left out, and the hand keeps its own depth.
            if (stop) way.emplace_back(PlaceFor(object(), *stop), transform().Position().z);
        }
        return way;
    }

    std::vector<Ref<SceneObject>> _stops;
    float _seconds;
};

template <class Gesture, class... Args>
SceneObject& AddGlove(SceneObject& parent, std::string name, Args... args) {
    SceneObject& hand = parent.AddChild(std::move(name));
    // Deactivated before the gesture is added, so that `OnEnable` waits for the first activation.
    // The skeleton goes on before the gesture, which reaches it through `glove()`.
    hand.SetActive(false);
    hand.Add<Skeleton>(std::string(kHandRig)).sortingOrder = kHandOrder;
    hand.Add<Gesture>(std::move(args)...);
    return hand;
}

}  // namespace

SceneObject& AddTapHand(SceneObject& parent, std::string name) {
    return AddGlove<TapHand>(parent, std::move(name));
}

SceneObject& AddHand(SceneObject& parent, std::string name, std::string clip) {
    return AddGlove<LoopingHand>(parent, std::move(name), std::move(clip));
}

SceneObject& AddDragHand(SceneObject& parent, std::string name, std::vector<Ref<SceneObject>> stops, float seconds) {
    return AddGlove<DragHand>(parent, std::move(name), std::move(stops), seconds);
}

void ShowHandAt(SceneObject& hand, const SceneObject& point) {
    // Placed before it is activated, because `OnEnable` starts the gesture straight away.
    hand.transform().SetPosition(PlaceFor(hand, point));
    hand.SetActive(true);
}

std::vector<Vec2> VisibleFingertips() {
    std::vector<Vec2> tips;
    Listed<Skeleton>::ForEachListed([&tips](const Skeleton& rig) {
        if (rig.IsActiveAndEnabled() && rig.RigName() == kHandRig) tips.push_back(OnScreen(rig.Bone("Arm")));
    });
    return tips;
}

}  // namespace nursery
