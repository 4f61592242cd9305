#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "game/state/clouds/cloud_picture.h"

namespace nursery {

/// The thought bubble with the one thing that a baby wants. In the house it stays until it is hidden; anywhere else
/// it goes by itself after two seconds. Its object is active exactly while it shows.
class WishCloud final : public Component {
public:
    static constexpr char kShowClip[] = "PopUpCloud";
    static constexpr char kHideClip[] = "HideCloudEmpty";

    // Set by the scene.
    Ref<SpriteRenderer> _wishImage;
    /// Has a trigger and a clip of each of the two names above.
    Ref<Animator> _animator;

    /// Only in the house.
    Event<> OnCloudShown;
    /// Just before the object is deactivated.
    Event<> OnCloudHidden;

    /// Starts over if it is already showing or hiding.
    void ShowCloud(Sprite wishIcon);
    /// After a hold of a second, or at once in the house. Does nothing to a hidden cloud.
    void HideCloud();
    /// The same with a hold of two seconds.
    void HideCloudAutomatic();
    void ResetAnimationCoroutine() { _animationCoroutine.Stop(); }
    Routine HideCloudCoroutine(float delay);
    Routine HideCloudCoroutine();

private:
    void Wake() override;

    Routine ShowCloudCoroutine();
    void Run(Routine routine);

    // Read from the animator when the cloud wakes. Its triggers go by their names.
    std::string_view _showTrigger;
    std::string_view _hideHashTrigger;
    float _showDuration = 0;
    float _hideDuration = 0;
    RoutineHandle _animationCoroutine;
};

/// A finished, inactive cloud in the world. `place` is its smallest puff, in the parent's units; from there it reaches
/// 3 units to the right and 2.6 up. Give it a negative x scale to reach left instead.
WishCloud& AddWishCloud(SceneObject& parent, Vec2 place, int order = kCloudSortingOrder,
                        std::string name = "WishCloud");

}  // namespace nursery
