#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/beds/babies_in_bed_data.h"
#include "game/hub/beds/characters_panel_holder.h"

namespace nursery::hub {

/// The bed panel: it slides in and out, and remembers who lies in it.
class CharactersPanel final : public Component {
public:
    // Set by the scene.
    Ref<CharactersPanelHolder> _holder;
    Ref<Button> _switchButton;
    Ref<RectTransform> _panel;
    Ref<RectTransform> _visiblePoint;
    Ref<RectTransform> _hidenPoint;
    float _animationTime = 1;
    Ease _animationEase = Ease::Linear;

    BabiesInBedData& Data() { return _data; }
    bool TryPlaceCharacter(Character& character) { return _holder->TryPlaceCharacter(character); }

    void SwitchState();

    /// These only slide it: the switch does not know.
    void Show() { MoveTo(*_visiblePoint); }
    void Hide() { MoveTo(*_hidenPoint); }

private:
    void Wake() override;
    void MoveTo(const RectTransform& target);
    void Mark(const Character& character, bool isInBed);

    bool _state = false;
    BabiesInBedData _data;
    Tween _tween;
};

/// The arrow on the switch, which flips with each press.
class PanelStateIndicator final : public Component {
public:
    // Set by the scene.
    Ref<Button> _button;

private:
    void Wake() override { _button->OnClick += Bind(this, &PanelStateIndicator::Flip); }
    void Flip() { transform().SetLocalScale(transform().LocalScale() * Vec2(1, -1)); }
};

}  // namespace nursery::hub
