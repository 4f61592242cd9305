#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/aquarium/decor/item_activity.h"
#include "game/aquarium/kit/aquarium_save_item.h"

namespace nursery::aquarium {

/// One of the tank's three places for a decoration.
struct DecorPlace {
    /// The target below "Decor" and the inventory "<name>Inventory" below "Shelf".
    std::string name;
    ItemType firstItem;
    AquariumSaveItem::AquariumItemType saveAs;
};

/// The look of a decor target: the five items of its group, `name`1 to `name`5.
ItemSpriteRenderer& AddDecorLook(SceneObject& target, const std::string& name);

/// Shows the decorations that the child chose, as a tank on show does: "Grotto", "Jug" and "Starfish" below `decor`.
void ShowSavedDecor(SceneObject& decor);

/// What the effects of a placed decoration hang on.
struct DecorTarget {
    RestorableItem& item;
    ItemScaleAnimation& pulse;
    Icons icons;
};

/// The target with its look, pulse, drag controller and saved choice, its inventory's icons, and the sparkle and
/// chime of a placing.
DecorTarget WireDecorTarget(Scene& scene, const DecorPlace& place);

/// An effect of the target, on `object`, tied to its pulse, icons and target.
template <class Activity>
Activity& AddActivity(SceneObject& object, const DecorTarget& target) {
    auto& activity = object.Add<Activity>();
    activity._itemScaleAnimation = target.pulse;
    activity._purchasableItems = target.icons;
    activity._restorableItem = target.item;
    return activity;
}

/// A stream of small bubbles from that point, which waits to be played.
Ref<ParticleSystem> AddBubbleStream(SceneObject& point);

/// The bubbling sound of a grotto or a jug.
void AddBubblingSound(SceneObject& object, const DecorTarget& target);

/// The eyes of the grotto, with their clips, their sounds and their door in the cave or the castle.
void WireEyes(SceneObject& eyes, const DecorTarget& grotto);

}  // namespace nursery::aquarium
