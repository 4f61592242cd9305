/*
 * Pours the food as crumbs that drop from their parent, sink and return. The controller turns each
 * pour of the jar into a Pouring event for one group, and each crumb decides for itself whether it
 * is meant. A crumb hides after a delay, or at once when the panel announces a change.
 */
#include "game/aquarium/feeding/fish_feed.h"

#include "engine/core/random.h"
#include "game/aquarium/feeding/jar.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "game/aquarium/kit/randomizing.h"

namespace nursery::aquarium {

void FishFeedController::Wake() {
    object().ForEach<Randomizing2D>([this](Randomizing2D& randomizer) { _randomizing2Ds.emplace_back(randomizer); });
}

void FishFeedController::OnEnable() {
    _purchasableItemPanel->Changing += Bind(this, &FishFeedController::Hide);
    _jarAnimator->Poured += Bind(this, &FishFeedController::Pour);
}

void FishFeedController::OnDisable() {
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &FishFeedController::Hide);
    if (_jarAnimator) _jarAnimator->Poured -= Bind(this, &FishFeedController::Pour);
}

const Sprite& FishFeedController::FeedSprite(ItemType jar) const {
    switch (jar) {
        case ItemType::Jar1: return _feed1Sprite;
        case ItemType::Jar2: return _feed2Sprite;
        case ItemType::Jar3: return _feed3Sprite;
        case ItemType::Jar4: return _feed4Sprite;
        default: return _feed5Sprite;
    }
}

void FishFeedController::Pour() {
    const Ref<PurchasableItem> jar = _item->CurrentPurchasableItem;
    // With no jar in place nothing falls, and the group's turn is not used up.
    if (!jar) return;
    if (_currentFeedGroup == FeedGroup::First) {
        // Scatters the crumbs before the event is raised, because each crumb lets go from the pose
        // it has at that moment.
        for (const auto& randomizer : _randomizing2Ds) randomizer->Randomize();
    }
    Pouring.Raise(_currentFeedGroup, FeedSprite(jar->PurchasableItemType()));
    _currentFeedGroup = _currentFeedGroup == FeedGroup::First ? FeedGroup::Second : FeedGroup::First;
}

void FishFeed::Wake() {
    _spriteRenderer = Get<SpriteRenderer>();
    _rigidbody2D = Get<Rigidbody2D>();
    _transform = transform();
    _startParent = object().parent();
    _spriteRenderer->color = _fishFeedController->DefaultColor;
    Rest();
}

void FishFeed::OnEnable() {
    _fishFeedController->Pouring += Bind(this, &FishFeed::Pour);
    _fishFeedController->Hiding += Bind(this, &FishFeed::Hide);
}

void FishFeed::OnDisable() {
    if (!_fishFeedController) return;
    _fishFeedController->Pouring -= Bind(this, &FishFeed::Pour);
    _fishFeedController->Hiding -= Bind(this, &FishFeed::Hide);
}

void FishFeed::Pour(FishFeedController::FeedGroup group, const Sprite& sprite) {
    // The event reaches both groups; a crumb of the other one stays at rest.
    if (group != _feedGroup) return;
    // A hide may be left from an earlier pour. With a delay of 3.2 seconds, a crumb poured at 0,
    // hidden early and poured again at 2 would otherwise vanish at 3.2 instead of 5.2.
    CancelInvoke(&FishFeed::Hide);
    _isPouring = true;
    _spriteRenderer->sprite = sprite;
    // Without a parent the crumb falls freely, and moving the food object no longer carries it
    // along.
    object().SetParent(nullptr, Keep::WorldPose);
    _spriteRenderer->color = Random::Pick(_fishFeedController->Colors());
    _rigidbody2D->bodyType = BodyType::Dynamic;
    Invoke(&FishFeed::Hide, _fishFeedController->HidingDelayAfterPour());
}

void FishFeed::Hide() {
    // Ignores crumbs that are already hidden, since Hiding reaches every subscribed crumb.
    if (!_isPouring) return;
    _isPouring = false;
    // Keeps the place where the crumb sank; the next scattering moves it back.
    object().SetParent(_startParent, Keep::WorldPose);
    _spriteRenderer->color = _fishFeedController->DefaultColor;
    Rest();
}

void FishFeed::Rest() {
    _rigidbody2D->bodyType = BodyType::Kinematic;
    // A kinematic body ignores gravity but still drifts with its remaining velocity, so both
    // speeds are cleared.
    _rigidbody2D->velocity = Vec2(0);
    _rigidbody2D->angularVelocity = 0;
}

}  // namespace nursery::aquarium
