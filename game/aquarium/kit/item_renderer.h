#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "game/aquarium/kit/purchasable_item.h"

namespace nursery::aquarium {

using Icons = std::vector<Ref<PurchasableItem>>;

/// The place of an icon in a target's list, or -1.
int IndexOf(const Icons& icons, const PurchasableItem& icon);

/// How a drop target looks: clear, the half-seen preview of a dragged item, or the placed item.
class ItemRenderer : public Component {
public:
    // Set by the scene.
    Color _defaultColor = kWhite.WithAlpha(0.5f);
    Color _requiredColor = kWhite;
    Color _clearColor = kClear;

    /// Shows the item; its place in `icons` picks the skin.
    virtual void SetSkin(const Icons& icons, const PurchasableItem& icon) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void Init() = 0;

    void SetDefaultColor() { SetColor(_defaultColor); }
    void SetRequiredColor() { SetColor(_requiredColor); }
    void SetTransparentColor() { SetColor(_clearColor); }

private:
    void Wake() override { Init(); }
};

/// One sprite per item; the later items of a group stand a little larger.
class ItemSpriteRenderer : public ItemRenderer {
public:
    // Set by the scene.
    std::vector<Sprite> _sprites;
    float _scaleIncrease = 0.1f;

    /// With the index of every skin shown, the saved choice's cue.
    Event<int> OnSkinChanged;

    using ItemRenderer::SetSkin;
    void SetSkin(const Icons& icons, const PurchasableItem& icon) override;
    /// An index beyond the sprites shows nothing new.
    void SetSkin(int index);
    void SetColor(Color color) override;
    void Init() override;

    const std::vector<Sprite>& Sprites() const { return _sprites; }
    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }

protected:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Transform> _transform;
    Vec2 _startLocalScale{1};
};

/// A sprite look with a second sprite, placed anew for each item.
class ItemDoubleSpriteRenderer final : public ItemSpriteRenderer {
public:
    // Set by the scene, one of each per item.
    Ref<SpriteRenderer> _secondSpriteRenderer;
    std::vector<Sprite> _secondSprites;
    std::vector<Vec2> _secondSpritePositions;

    using ItemSpriteRenderer::SetSkin;
    void SetSkin(const Icons& icons, const PurchasableItem& icon) override;
    void SetColor(Color color) override;
};

/// A rig whose skin is the item.
class ItemSkeloRenderer final : public ItemRenderer {
public:
    // Set by the scene, one per item.
    std::vector<std::string> _skinNames;

    void SetSkin(const Icons& icons, const PurchasableItem& icon) override;
    void SetColor(Color color) override;
    void Init() override;

    Skeleton& GetSkeleton() const { return *_skeletonRenderer; }

private:
    Ref<Skeleton> _skeletonRenderer;
};

}  // namespace nursery::aquarium
