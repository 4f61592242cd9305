#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

class Item;
class JarAnimator;
class PurchasableItemPanel;
class Randomizing2D;

/// The food: each pour lets one of two groups of crumbs fall, in the jar's kind of food and in random colours.
/// Pours take turns between the groups, and only the first group's pour spreads the crumbs anew.
class FishFeedController final : public Component {
public:
    enum class FeedGroup { First = 1, Second = 2 };

    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    /// The jar's place; its item tells the kind of food.
    Ref<Item> _item;
    Ref<JarAnimator> _jarAnimator;
    float _hidingDelayAfterPour = 0;
    Sprite _feed1Sprite;
    Sprite _feed2Sprite;
    Sprite _feed3Sprite;
    Sprite _feed4Sprite;
    Sprite _feed5Sprite;
    std::vector<Color> _colors;

    /// A hidden crumb's colour.
    Color DefaultColor = kClear;

    Event<FeedGroup, const Sprite&> Pouring;
    Event<> Hiding;

    float HidingDelayAfterPour() const { return _hidingDelayAfterPour; }
    const std::vector<Color>& Colors() const { return _colors; }

    void Pour();
    void Hide() { Hiding.Raise(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    const Sprite& FeedSprite(ItemType jar) const;

    std::vector<Ref<Randomizing2D>> _randomizing2Ds;
    FeedGroup _currentFeedGroup = FeedGroup::First;
};

/// One crumb of food: invisible and still until its group is poured, then it sinks, and hides again after a while.
class FishFeed final : public Component {
public:
    // Set by the scene.
    Ref<FishFeedController> _fishFeedController;
    FishFeedController::FeedGroup _feedGroup = FishFeedController::FeedGroup::First;

    void Pour(FishFeedController::FeedGroup group, const Sprite& sprite);
    void Hide();
    void ChangeSprite(const Sprite& sprite) { _spriteRenderer->sprite = sprite; }
    void ChangeParent(Ref<SceneObject> parent) { object().SetParent(parent); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Rest();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Rigidbody2D> _rigidbody2D;
    Ref<Transform> _transform;
    Ref<SceneObject> _startParent;
    bool _isPouring = false;
};

}  // namespace nursery::aquarium
