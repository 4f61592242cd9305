#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/utils/enum_names.h"

namespace nursery::aquarium {

/// An item icon of the aquarium: a world sprite with a collider that the child presses, drags or taps. It only
/// reports what the finger does; controllers, targets and panels listen to its three events.
class PurchasableItem final : public Component, public IPressHandler {
public:
    /// The kind of an icon. Each group is its category icon followed by its five items, numbered without gaps.
    // clang-format off
    enum class Type {
        Gurney1, Gurney2, Gurney3, Gurney4, Gurney5, Gurney6,
        StarfishPanel, Starfish1, Starfish2, Starfish3, Starfish4, Starfish5,
        JugPanel, Jug1, Jug2, Jug3, Jug4, Jug5,
        GrottoPanel, Grotto1, Grotto2, Grotto3, Grotto4, Grotto5,
        SpongePanel, Sponge1, Sponge2, Sponge3, Sponge4, Sponge5,
        NetPanel, Net1, Net2, Net3, Net4, Net5,
        SnailPanel, Snail1, Snail2, Snail3, Snail4, Snail5,
        FishPanel, Fish1, Fish2, Fish3, Fish4, Fish5,
        JarPanel, Jar1, Jar2, Jar3, Jar4, Jar5,
    };
    // clang-format on

    /// A press shorter than this is a tap, which also chooses the icon.
    static constexpr float kClickSeconds = 0.2f;
    static constexpr int kRestingOrder = 9;
    static constexpr int kPressedOrder = 30;

    // Set by the scene.
    Type _type = Type::Gurney1;

    /// At the press.
    Event<PurchasableItem&> Dragging;
    /// At the release of a tap, before `Dropped`.
    Event<PurchasableItem&> Selected;
    /// At every release that followed a press.
    Event<> Dropped;

    Type PurchasableItemType() const { return _type; }
    SpriteRenderer& IconSprite() const { return *_spriteRenderer; }

    void SetIconTransparency(float alpha);
    void SetSpriteMaskInteraction(MaskInteraction interaction);
    void ResetInteraction() { ChangeInteraction(false); }
    void SetInteraction() { ChangeInteraction(true); }
    void ChangeInteraction(bool isInteractable);

    /// The interface's click sound, heard even in a pause, and a short buzz.
    static void PlayClickButtonSoundAndVibrate();

    bool IsTakingTouches() const override;
    void OnPress() override;
    void OnRelease() override;

private:
    static constexpr std::int64_t kVibrationMilliseconds = 20;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClearClick() { _isClicked = false; }

    Ref<Collider2D> _collider;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _isClicked = false;
    bool _isDragging = false;
};

using ItemType = PurchasableItem::Type;

NURSERY_ENUM_NAMES(ItemType, Gurney1, Gurney2, Gurney3, Gurney4, Gurney5, Gurney6, StarfishPanel, Starfish1, Starfish2,
                   Starfish3, Starfish4, Starfish5, JugPanel, Jug1, Jug2, Jug3, Jug4, Jug5, GrottoPanel, Grotto1,
                   Grotto2, Grotto3, Grotto4, Grotto5, SpongePanel, Sponge1, Sponge2, Sponge3, Sponge4, Sponge5,
                   NetPanel, Net1, Net2, Net3, Net4, Net5, SnailPanel, Snail1, Snail2, Snail3, Snail4, Snail5,
                   FishPanel, Fish1, Fish2, Fish3, Fish4, Fish5, JarPanel, Jar1, Jar2, Jar3, Jar4, Jar5)

}  // namespace nursery::aquarium
