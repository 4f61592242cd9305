/*
 * Runs one `CameraMask` for each sprite. `EnableAction` adds the masks that are lacking, gives
 * each sprite's mask a new picture and the shared settings, activates them and then listens. A
 * mask that completes gets its finishing animation at once, while the set reports only when all of
 * them are complete.
 */
#include "game/state/masks/controller_mask.h"

namespace nursery::DrawAndErase {
namespace {

constexpr float kFinishSeconds = 1;

}  // namespace

void ControllerMask::EnableAction() {
    CreateCameras();
    SetParameters();
    EnableCameras();
    // On a restart the reused masks still carry the handler, and adding it again without this
    // would bind it twice.
    StopListening();
    for (const auto& mask : cameraMasks) mask->OnComplete += Bind(this, &ControllerMask::MaskCompleted);
}

void ControllerMask::EnableCameras() {
    for (const auto& mask : cameraMasks) mask->SetActive(true);
}

void ControllerMask::DisableCameras() {
    for (const auto& mask : cameraMasks) mask->SetActive(false);
}

void ControllerMask::SetInteraction(bool flag) {
    for (const auto& mask : cameraMasks) mask->SetInteractive(flag);
}

void ControllerMask::CreateCameras() {
    // Masks are kept between runs: with two masks and three sprites, one is added.
    while (cameraMasks.size() < sprites.size()) {
        cameraMasks.emplace_back(object().AddChild("CameraMask").Add<CameraMask>());
    }
}

void ControllerMask::SetParameters() {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        cameraMasks.at(i)
            ->SetMainParameters(*sprites[i], std::make_shared<EraseMask>(maskSize.x, maskSize.y), m_BrushSize)
            .SetPercent(percentToRdy)
            .SetSpriteTarget(spriteTarget)
            .Begin();
    }
}

void ControllerMask::StopListening() {
    for (const auto& mask : cameraMasks) {
        if (mask) mask->OnComplete -= Bind(this, &ControllerMask::MaskCompleted);
    }
}

void ControllerMask::MaskCompleted(CameraMask& mask) {
    mask.SetShowHideAnimation(kFinishSeconds);
    // The mask that reports has set its own `onComplete` already, so of three masks the last to
    // finish raises the event.
    if (std::ranges::all_of(cameraMasks, [](const auto& each) { return each->onComplete; })) OnComplete.Raise();
}

}  // namespace nursery::DrawAndErase
