#include "game/aquarium/kit/hit_shop_chacker.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/input/input.h"

namespace nursery::aquarium {

// A `Ref` forgets a checker that is destroyed with its scene.
Ref<HitShopChacker>& HitShopChacker::Instance() {
    return Immortal<Ref<HitShopChacker>>();
}

void HitShopChacker::AddGraphicRaycaster(Canvas& raycaster) {
    HitShopChacker* checker = Instance().get();
    if (checker == nullptr) return;
    const Ref<Canvas> added(raycaster);
    if (std::find(checker->_ignoreCanvas.begin(), checker->_ignoreCanvas.end(), added) != checker->_ignoreCanvas.end())
        return;
    checker->_ignoreCanvas.push_back(added);
}

bool HitShopChacker::HitUI() {
    const HitShopChacker* checker = Instance().get();
    const Touch* touch = Input::MouseTouch();
    if (checker == nullptr || touch == nullptr) return false;
    return std::any_of(checker->_ignoreCanvas.begin(), checker->_ignoreCanvas.end(),
                       [&](const Ref<Canvas>& canvas) { return canvas && canvas->IsHit(touch->position); });
}

void GraphicRaycasterFinder::OnEnable() {
    if (!_graphicRaycaster) _graphicRaycaster = Find<Canvas>();
    if (_graphicRaycaster) HitShopChacker::AddGraphicRaycaster(*_graphicRaycaster);
}

}  // namespace nursery::aquarium
