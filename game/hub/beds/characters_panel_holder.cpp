/*
 * Makes one cot for each child of the content and lends them to babies. Placing quiets the baby,
 * lays it in a free cot and tells the listeners; the next drag of that baby undoes both halves,
 * the cot's and the holder's. Each half subscribes to the drag at placing and unsubscribes when it
 * fires, so a baby out of bed leaves no handler behind.
 */
#include "game/hub/beds/characters_panel_holder.h"

namespace nursery::hub {

namespace {

/// Over the panel and beneath the blankets.
constexpr int kInBedOrder = 82;

}  // namespace

void Bed::PlaceCharacter(Character& character) {
    // Read before the scale is set to 1: a baby of scale 0.6 lies there at 1 and gets its 0.6 back
    // when dragged out.
    _characterLocalScale = character.transform().LocalScale();
    // First, or the baby would be deactivated for a moment, in the midst of its drag's events.
    object().SetActive(true);
    character.PutAt(*_pointCharacter, _pointCharacter->object());
    character.transform().SetLocalScale(1);
    character.Get<SortingGroup>().sortingOrder = kInBedOrder;
    character.drag().OnDragBegin += Bind(this, &Bed::OnCharacterDragBegin);
}

void Bed::OnCharacterDragBegin(Drag& drag) {
    drag.OnDragBegin -= Bind(this, &Bed::OnCharacterDragBegin);
    // Out of the cot before the cot is switched off, or the baby would vanish with it.
    drag.object().SetParent(nullptr);
    drag.transform().SetLocalScale(_characterLocalScale);
    object().SetActive(false);
}

void CharactersPanelHolder::Wake() {
    for (const auto& place : _content->Children())
        _beds.emplace_back(Instantiate("Bed", _holderPrefab, place).Get<Bed>());
}

bool CharactersPanelHolder::TryPlaceCharacter(Character& character) {
    Bed* bed = FindFreeBed();
    if (bed) PlaceCharacter(character, *bed);
    return bed != nullptr;
}

// An inactive cot is a free one, so no separate list of sleepers is needed. The first in the
// content's order wins, and null means that all are taken.
Bed* CharactersPanelHolder::FindFreeBed() const {
    const auto free = std::ranges::find_if(_beds, [](const auto& bed) { return !bed->object().IsActiveSelf(); });
    return free == _beds.end() ? nullptr : free->get();
}

void CharactersPanelHolder::PlaceCharacter(Character& character, Bed& bed) {
    // Done only once a cot is found, so a refused baby is left untouched.
    character.SelectMenu().DisableCloud();
    character.Movement().IsOnInteractionZone(true);
    character.Loop(_animationInZone);
    bed.PlaceCharacter(character);
    character.drag().OnDragBegin += Bind(this, &CharactersPanelHolder::OnCharacterDragBegin);
    // Raised last, when the baby already lies in its cot.
    OnCharacterPlaced.Raise(character);
}

void CharactersPanelHolder::OnCharacterDragBegin(Drag& drag) {
    drag.OnDragBegin -= Bind(this, &CharactersPanelHolder::OnCharacterDragBegin);
    RemoveCharacter(drag.Get<Character>());
}

void CharactersPanelHolder::RemoveCharacter(Character& character) {
    character.Movement().IsOnInteractionZone(false);
    character.drag().SetInteractive(true);
    character.SelectMenu().EnableCloud();
    OnCharacterRemoved.Raise(character);
    // The shared event carries no baby, for listeners that do not know this holder.
    OnCharacterRemove.Raise();
}

}  // namespace nursery::hub
