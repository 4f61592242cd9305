/*
 * Keeps the canvases that cover the icons and tests the first finger against them.
 */
#include "game/aquarium/kit/hit_shop_chacker.h"

#include <algorithm>

#include "engine/input/input.h"

namespace nursery::aquarium {

void HitShopChacker::AddGraphicRaycaster(Canvas& raycaster) {
    HitShopChacker* checker = _instance.get();
    // A canvas registered before the checker wakes is dropped, not queued.
    if (checker == nullptr) return;
    const Ref<Canvas> added(raycaster);
    // GraphicRaycasterFinder registers at every activation, so the same canvas can come again.
    if (std::find(checker->_ignoreCanvas.begin(), checker->_ignoreCanvas.end(), added) != checker->_ignoreCanvas.end())
        return;
    checker->_ignoreCanvas.push_back(added);
}

bool HitShopChacker::HitUI() {
    const HitShopChacker* checker = _instance.get();
    const Touch* touch = Input::MouseTouch();
    if (checker == nullptr || touch == nullptr) return false;
    // The reference is tested first, because a canvas destroyed since it registered keeps its
    // entry in the list.
    return std::any_of(checker->_ignoreCanvas.begin(), checker->_ignoreCanvas.end(),
                       [&](const Ref<Canvas>& canvas) { return canvas && canvas->IsHit(touch->position); });
}

void GraphicRaycasterFinder::OnEnable() {
    if (!_graphicRaycaster) _graphicRaycaster = Find<Canvas>();
    if (_graphicRaycaster) HitShopChacker::AddGraphicRaycaster(*_graphicRaycaster);
}

}  // namespace nursery::aquarium
