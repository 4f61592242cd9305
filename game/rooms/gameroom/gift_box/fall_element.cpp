#include "game/rooms/gameroom/gift_box/fall_element.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace nursery::gameroom {
namespace {

constexpr Vec2 kPush{0, 50};
/// Just above the room's floor.
constexpr float kFloorY = -1.36f;

/// A falling prop passes through everything else, and lands on nothing but its ground.
constexpr const char* kFallingLayer = "FallingProp";

}  // namespace

void FallElement::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(IsClick, false)) return;
    IsFall = true;
    auto& body = Get<Rigidbody2D>();
    body.bodyType = BodyType::Dynamic;
    body.simulated = true;
    body.AddForce(kPush);
}

void FallElement::Update() {
    if (!IsFall || transform().Position().y >= kFloorY) return;
    IsFall = false;
    Get<PolygonCollider2D>().isTrigger = false;
}

FallElement& AddFallElement(SceneObject& prop, SceneObject& ground) {
    for (SceneObject* each : {&prop, &ground}) {
        each->SetLayer(kFallingLayer);
        each->Get<Collider2D>().collidesWith = LayerMask::Only({kFallingLayer});
    }
    // It waits where it stands until the tap.
    auto& body = prop.Add<Rigidbody2D>(BodyType::Kinematic);
    body.simulated = false;
    return prop.Add<FallElement>();
}

}  // namespace nursery::gameroom
