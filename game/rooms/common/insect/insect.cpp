/*
 * Builds an insect from the shared sheet, dressed as its kind, and brings the swatter down on it.
 */
#include "game/rooms/common/insect/insect.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery {
namespace {

constexpr Vec2 kOutOfSight{40, 0};

}  // namespace

SceneObject& AddInsect(SceneObject& parent, std::string name, InsectKind kind) {
    SceneObject& insect = parent.AddChild(std::move(name));
    // Switched off before anything is built into it, so it is not seen at its parent's place
    // before it is moved away.
    insect.SetActive(false);
    Content::Build(insect, "sheets/insect/Insect");
    insect.transform().SetPosition(kOutOfSight);
    insect.Get<Collider2D>().collidesWith = LayerMask::Only({});
    insect["Figure"].Get<Skeleton>().SetSkin(kind == InsectKind::Fly ? "Fly" : "Mosquito");
    return insect;
}

void SwingSwatter(Skeleton& swatter) {
    swatter.object().SetActive(true);
    swatter.SetClip("Swat");
    AudioController::PlaySound(kSwatSound);
}

}  // namespace nursery
