#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/state/products/costume.h"

namespace nursery {

class Skeleton;

/// A baby that can wear a `Costume`.
class ClothesChangablePerson final : public Component {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _headClothes;
    Ref<SpriteRenderer> _glasses;
    Ref<SpriteRenderer> _body;
    Ref<SpriteRenderer> _leftShoes;
    Ref<SpriteRenderer> _rightShoes;
    /// May be empty.
    Ref<SpriteRenderer> _tail;
    /// Put on at waking and at a reset.
    std::shared_ptr<const Costume> _defaultClothes;
    std::vector<SelectableProductsGroup> _clothesGroups;
    int _avatarSortingOrderDelta = 0;

    void SetDefaultSkin();
    /// Raises the whole figure's sorting order by `_avatarSortingOrderDelta`.
    void ChangeOrder();

private:
    void Wake() override { SetDefaultSkin(); }
};

/// Hangs an empty renderer on each clothes anchor of the baby's rig. Its default clothes are none.
ClothesChangablePerson& MakeDressable(Skeleton& baby);

}  // namespace nursery
