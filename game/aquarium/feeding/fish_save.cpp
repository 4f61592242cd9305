#include "game/aquarium/feeding/fish_save.h"

#include "engine/storage/preferences.h"
#include "game/aquarium/feeding/continuous_item.h"
#include "game/aquarium/kit/draggable_and_droppable.h"

namespace nursery::aquarium {
namespace {

constexpr ItemType kFish[]{ItemType::Fish1, ItemType::Fish2, ItemType::Fish3, ItemType::Fish4, ItemType::Fish5};

}  // namespace

ItemType AquariumFishSave::Load() {
    const std::string stored = Preferences::GetString(KEY_VALUE, EnumName(kDefaultFish));
    // Only a fish's own name counts: a number, another item or another spelling reads as never chosen.
    for (const ItemType fish : kFish) {
        if (stored == EnumName(fish)) return fish;
    }
    return kDefaultFish;
}

void AquariumFishSave::Save(ItemType type) {
    Preferences::SetString(KEY_VALUE, EnumName(type));
}

void AquariumFishSave::Wake() {
    _item = Get<FishContinuousItemRenderer>();
    _continuousItem = Get<ContinuousItem>();
}

void AquariumFishSave::Start() {
    // The continuous item has announced the scene's fish by now, so listening only after this keeps that from
    // overwriting the stored one.
    MakeCurrent(Load());
    _item->OnSkinChanged += Bind(this, &AquariumFishSave::OnSkinChanged);
}

void AquariumFishSave::OnDisable() {
    if (_item) _item->OnSkinChanged -= Bind(this, &AquariumFishSave::OnSkinChanged);
}

void AquariumFishSave::MakeCurrent(ItemType type) {
    PurchasableItem* icon = _continuousItem->IconOf(type);
    if (!icon) {
        _item->SetSkin(type);
        return;
    }
    // Through the continuous item, so that the animation set and a later tap agree with the look.
    _continuousItem->SetSkin(*icon);
    if (_iconMarker) _iconMarker->_currentPurchasableItem = *icon;
}

}  // namespace nursery::aquarium
