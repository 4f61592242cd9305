/*
 * On waking, measures the object's sprite, or `mesh` if there is none, and moves the object
 * sideways to the view's right edge.
 */
#include "game/state/scene_kit/achor_sprite.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace nursery {

void AchorSprite::Wake() {
    const Renderer* sprite = Find<SpriteRenderer>();
    Mesh = !sprite;
    if (anchor != Anchor::Right && anchor != Anchor::Left) return;
    const Renderer* measured = Mesh ? mesh.get() : sprite;
    if (!measured) return Log::Error("\"{}\" has nothing to measure, so it is not pinned", object().Path());
    // Half the width is taken off to keep the object inside. An edge at 5, a width of 2 and an
    // offset of -0.5 give 3.5.
    const float x = ofset.x + Camera::Main()->View().max.x - measured->Bounds().Size().x / 2;
    transform().SetPosition(Vec3(x, transform().Position().y, 0));
}

}  // namespace nursery
