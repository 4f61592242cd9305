#pragma once

#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

class ContinuousItem;
class FishContinuousItemRenderer;
class SelectablePurchasableItemControl;

/// Brings back the fish chosen on an earlier visit, and keeps every new choice.
class AquariumFishSave final : public Component {
public:
    static constexpr const char* KEY_VALUE = "Aquarium_Fish_Type";
    /// What a first visit, or a stored value that names no fish, shows.
    static constexpr ItemType kDefaultFish = ItemType::Fish1;

    // Set by the scene: the fish icons' marker, which must not have started yet. It may be absent.
    Ref<SelectablePurchasableItemControl> _iconMarker;

    /// The stored fish, or the first.
    static ItemType Load();
    static void Save(ItemType type);
    void OnSkinChanged(ItemType type) { Save(type); }

private:
    void Wake() override;
    void Start() override;
    void OnDisable() override;

    void MakeCurrent(ItemType type);

    Ref<FishContinuousItemRenderer> _item;
    Ref<ContinuousItem> _continuousItem;
};

}  // namespace nursery::aquarium
