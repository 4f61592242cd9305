/*
 * Ties a target's pulse to its cues while enabled: the item's SettingInPlace plays it and the
 * panel's Changing stops it. Either source may be absent, and its link is then left out on both
 * subscribing and unsubscribing.
 */
#include "game/aquarium/kit/item_scale_animation.h"

#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void ItemScaleAnimation::Init() {
    ScaleAnimation::Init();
    _item = Find<Item>();
}

void ItemScaleAnimation::SubscribeEvents() {
    if (_purchasableItemPanel) _purchasableItemPanel->Changing += Bind(this, &ItemScaleAnimation::Stop);
    if (_item) _item->SettingInPlace += Bind(this, &ItemScaleAnimation::Play);
}

void ItemScaleAnimation::UnsubscribeEvents() {
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &ItemScaleAnimation::Stop);
    if (_item) _item->SettingInPlace -= Bind(this, &ItemScaleAnimation::Play);
}

}  // namespace nursery::aquarium
