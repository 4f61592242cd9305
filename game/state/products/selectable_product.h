#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// Something from a clothes panel that acts on the baby for whom it is chosen.
class SelectableProduct {
public:
    virtual ~SelectableProduct() = default;

    /// The icon in the panel.
    Sprite _costumeLogo;

    void PlaySelectAction(SceneObject& selectionObjectReciever, bool playReaction) const {
        PlaySelectAction(selectionObjectReciever, playReaction, false);
    }
    virtual void PlaySelectAction(SceneObject& selectionObjectReciever, bool playReaction,
                                  bool isIdentityRotation) const = 0;
};

/// One tab of a clothes panel.
struct SelectableProductsGroup {
    GameProductType _groupProductsType = GameProductType::None;
    Sprite _productIcon;
    std::vector<std::shared_ptr<const SelectableProduct>> _products;
};

}  // namespace nursery
