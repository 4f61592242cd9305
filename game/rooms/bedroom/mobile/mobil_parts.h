#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/state/products/sprite_skin.h"

namespace nursery::bedroom {

/// A top for the mobile.
struct MobilTopSkin final : IProduct {
    MobilTopSkin(Sprite icon, std::string skinName)
        : _skinIcon(std::move(icon)), _skeletonSkinName(std::move(skinName)) {}

    GameProductType GetProductType() const override { return GameProductType::Mobile; }
    Sprite GetProductIcon() const override { return _skinIcon; }

    Sprite _skinIcon;
    std::string _skeletonSkinName;
};

/// One of the places for a toy on the constructor's bench.
struct HangingToyUIPresentation {
    static constexpr int kNoToy = -1;

    /// Hidden while the place is empty.
    Ref<Transform> _toyContainer;
    Ref<Image> _toyImage;
    int SelectedSkinIndex = kNoToy;

    void ResetSkin();
    void SetSkin(const SpriteSkin& skin, int skinIndex);
};

}  // namespace nursery::bedroom
