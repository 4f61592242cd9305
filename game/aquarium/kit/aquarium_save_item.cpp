/*
 * Stores a decor target's chosen skin as an index under a key for its type, and shows it again at
 * the next start.
 */
#include "game/aquarium/kit/aquarium_save_item.h"

#include "engine/storage/preferences.h"
#include "game/aquarium/kit/item.h"

namespace nursery::aquarium {

// A grotto gives "Aqiarium_Grotto". The prefix's spelling is part of the stored key, so changing
// it would lose earlier choices.
std::string AquariumSaveItem::GetKey() const {
    return KEY_VALUE + EnumName(_type);
}

int AquariumSaveItem::GetValue() const {
    return Preferences::GetInt(GetKey());
}

void AquariumSaveItem::Save(int index) const {
    Preferences::SetInt(GetKey(), index);
}

std::optional<int> AquariumSaveItem::StoredIndex(std::size_t count) const {
    if (!Preferences::HasKey(GetKey())) return std::nullopt;
    const int index = GetValue();
    // With three skins, 2 is accepted while 3 and -1 count as never chosen.
    if (index < 0 || static_cast<std::size_t>(index) >= count) return std::nullopt;
    return index;
}

void AquariumSaveItem::Start() {
    if (Preferences::HasKey(GetKey())) Load();
    // Subscribed after Load, so that restoring a skin does not write it back.
    _item->OnSkinChanged += Bind(this, &AquariumSaveItem::OnSkinChanged);
}

void AquariumSaveItem::Load() {
    const std::optional<int> index = StoredIndex(_item->Sprites().size());
    if (!index) return;
    _item->SetSkin(*index);
    _item->SetRequiredColor();
}

void AquariumRestorableItemSave::Load() {
    const std::optional<int> index = StoredIndex(_items.size());
    if (!index || !_items[*index]) return;
    // SelectItem clears IsSettingInPlace, so it must come before SetInPlace.
    _restorableItem->SelectItem(*_items[*index]);
    _restorableItem->SetInPlace();
}

}  // namespace nursery::aquarium
