#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "framework/services/ads/ad_kinds.h"

namespace nursery {

class BoxCollider2D;
class Camera;

/// Base of what follows the banner on the screen.
class BannerListener : public Component {
public:
    /// The banner's corner or edge, as shares of the screen. The middle row counts as the bottom left.
    static Vec2 AnchorOf(BannerPosition position);

    void UpdateBannerPanel();

protected:
    /// The size is in screen pixels, and 0 while the banner is hidden.
    virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}
    void OnEnable() override;
    void OnDisable() override;
};

/// Lays its object's box collider over the banner, so that touches there do not reach the game.
class BannerPannelCollider final : public BannerListener {
public:
    /// A share of the banner's height.
    float margin = 0.2f;

private:
    void Wake() override;
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

    Ref<BoxCollider2D> collider2d;
    Ref<Camera> mainCamera;
};

/// A click gives the banner back to the scene's rule.
class ShowBanner final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace nursery
