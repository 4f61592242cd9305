/*
 * Slides the bed panel between two anchored points and turns the holder's events into saved bed
 * marks. Placing a baby therefore marks it, whether it was dropped there or put there at the start
 * of a visit.
 */
#include "game/hub/beds/characters_panel.h"

namespace nursery::hub {

void CharactersPanel::Wake() {
    _switchButton->OnClick += Bind(this, &CharactersPanel::SwitchState);
    _holder->OnCharacterPlaced += Bind(this, [this](Character& character) { Mark(character, true); });
    _holder->OnCharacterRemoved += Bind(this, [this](Character& character) { Mark(character, false); });
}

void CharactersPanel::SwitchState() {
    _state = !_state;
    MoveTo(_state ? *_visiblePoint : *_hidenPoint);
}

void CharactersPanel::MoveTo(const RectTransform& target) {
    // A press in mid-slide ends the running tween, so two never pull at the panel together; the
    // new one starts from where the panel is.
    _tween.Kill();
    _tween = Tween::MoveAnchored(_panel, target.AnchoredPosition(), _animationTime).SetEase(_animationEase);
}

void CharactersPanel::Mark(const Character& character, bool isInBed) {
    _data.SetBabyInBed(character.SelectMenu()._babyesType, isInBed);
}

}  // namespace nursery::hub
