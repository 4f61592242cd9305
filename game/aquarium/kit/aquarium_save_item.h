#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/utils/enum_names.h"
#include "game/aquarium/kit/item_renderer.h"

namespace nursery::aquarium {

class RestorableItem;

/// Keeps a decor target's choice in the preferences: every skin its look shows is written at once.
class AquariumSaveItem : public Component {
public:
    enum class AquariumItemType { Grotto, Starfish, Jug };

    static constexpr const char* KEY_VALUE = "Aqiarium_";

    // Set by the scene.
    AquariumItemType _type = AquariumItemType::Grotto;

    std::string GetKey() const;
    /// The stored index, or 0.
    int GetValue() const;
    void Save(int index) const;
    /// Shows the stored choice.
    virtual void Load();
    void OnSkinChanged(int index) { Save(index); }

protected:
    /// The stored index when it names one of `count` skins; any other value counts as never chosen.
    std::optional<int> StoredIndex(std::size_t count) const;

    Ref<ItemSpriteRenderer> _item;

private:
    void Wake() override { _item = Get<ItemSpriteRenderer>(); }
    void Start() override;
};

NURSERY_ENUM_NAMES(AquariumSaveItem::AquariumItemType, Grotto, Starfish, Jug)

/// The saved choice of a restorable target, placed as if the child had just put it there.
class AquariumRestorableItemSave final : public AquariumSaveItem {
public:
    // Set by the scene, in the order of the target's icons.
    Ref<RestorableItem> _restorableItem;
    Icons _items;

    void Load() override;
};

}  // namespace nursery::aquarium
