#include "game/rooms/gameroom/pyramid/pyramid_wiring.h"

#include "engine/physics/radial_blast.h"
#include "game/rooms/gameroom/panel_toy_wiring.h"
#include "game/rooms/gameroom/pyramid/pyramid.h"

namespace nursery::gameroom {
namespace {

constexpr int kRings = 5;
/// Enough to settle a scattered ring within the three seconds that the pyramid waits.
constexpr float kRingDamping = 1.2f;
constexpr float kRingSpinDamping = 2;
constexpr float kBlastRadius = 3;
constexpr float kBlastForce = 42;
/// Which way the kick sends each ring, from the biggest: to either side, and the small ones higher.
constexpr Vec2 kScatter[kRings] = {{0.9f, 0.45f}, {-0.85f, 0.55f}, {0.7f, 0.7f}, {-0.6f, 0.8f}, {0.45f, 0.9f}};

std::string RingLayer(int number) {
    return "Ring" + std::to_string(number);
}

/// Each ring has a layer of its own, so that a blast of its own sends it its own way.
void AddBlast(SceneObject& bamba, const SceneObject& ring, int number) {
    SceneObject& point = bamba.AddChild("Blast" + std::to_string(number));
    point.transform().SetPosition(Vec2(ring.transform().Position()) - glm::normalize(kScatter[number]));
    auto& blast = point.Add<RadialBlast>();
    blast.radius = kBlastRadius;
    blast.force = kBlastForce;
    blast.layers = LayerMask::Only({RingLayer(number)});
}

PyramidItem& WireRing(SceneObject& rings, SceneObject& outlines, int number) {
    SceneObject& object = rings["Ring" + std::to_string(number)];
    object.Get<Collider2D>().collidesWith = LayerMask::Only({"Ring0", "Ring1", "Ring2", "Ring3", "Ring4", "Floor"});
    object.SetLayer(RingLayer(number));
    auto& body = object.Add<Rigidbody2D>();
    body.linearDamping = kRingDamping;
    body.angularDamping = kRingSpinDamping;
    auto& ring = object.Add<PyramidItem>();
    ring.number = number;
    ring._startPosition = rings["Place" + std::to_string(number)].transform();
    ring._transparentHeler = outlines["Outline" + std::to_string(number)].Get<SpriteRenderer>();
    return ring;
}

}  // namespace

BaseMiniGame& WirePyramid(const ToyKit& kit) {
    auto& pyramid = AddPanelToy<Pyramid>(kit, "Pyramid");
    SceneObject& root = pyramid.object();

    SceneObject& bamba = root["Bamba"];
    pyramid.Bamba = bamba;

    Pyramid::PyramidGameItem item{.ID = 0, .GameRoot = root["Rings"]};
    for (int number = 0; number < kRings; ++number) {
        item.PyramidItems.emplace_back(WireRing(root["Rings"], root["Outlines"], number));
        SceneObject& ring = item.PyramidItems.back()->object();
        kit.tutorials.objPoints.at(kFirstRingHint + number) = ring["Hint"];
        AddBlast(bamba, ring, number);
    }
    pyramid.items = {std::move(item)};
    return pyramid;
}

}  // namespace nursery::gameroom
