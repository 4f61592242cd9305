#include "game/state/products/clothes_changable_person.h"

#include "engine/animation/skeleton.h"

namespace nursery {
namespace {

std::shared_ptr<const Costume> NoClothes() {
    auto bare = std::make_shared<Costume>();
    bare->_headClothes = bare->_glasses = bare->_bodyClothes = bare->_tailClothes = bare->_shoes = SpriteSkin();
    return bare;
}

}  // namespace

void ClothesChangablePerson::SetDefaultSkin() {
    if (_defaultClothes) _defaultClothes->PlaySelectAction(object(), /*playReaction=*/false);
}

void ClothesChangablePerson::ChangeOrder() {
    // What hangs on a bone is drawn at the bone's place whatever its own order, so raising all of them is safe.
    for (const auto& renderer : object().AllInChildren<Renderer>()) renderer->sortingOrder += _avatarSortingOrderDelta;
}

ClothesChangablePerson& MakeDressable(Skeleton& baby) {
    // On a child, because a skin moves its renderer and the clips move the bone.
    const auto hangOn = [&baby](std::string_view anchor) {
        return Ref(baby.Bone(anchor).AddChild("Clothes").Add<SpriteRenderer>());
    };
    auto& person = baby.object().Add<ClothesChangablePerson>();
    person._headClothes = hangOn("HClothes");
    person._glasses = hangOn("GClothes");
    person._body = hangOn("TClothes");
    person._leftShoes = hangOn("ShoesL");
    person._rightShoes = hangOn("ShoesR");
    person._tail = hangOn("TailClothes");
    person._defaultClothes = NoClothes();
    return person;
}

}  // namespace nursery
