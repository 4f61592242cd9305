/*
 * Answers queries by testing each listed collider's world shape and sorting the hits, and runs the
 * fixed step. In a step, moves without forces come first, so that the dynamics and the trigger
 * search see the new poses. Listeners are called once both have finished looking, so what they
 * change cannot disturb the search.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step/dynamics.h"
#include "engine/physics/step/roster.h"
#include "engine/physics/step/trigger_pass.h"

namespace nursery {
namespace {

// Pairs compare by their first value first, so a lower z wins at any distance in the plane.
std::pair<float, float> Remoteness(const Collider2D& collider, Vec2 place) {
    return {collider.transform().Position().z, glm::distance(collider.Bounds().Center(), place)};
}

template <class Test>
std::vector<Ref<Collider2D>> NearestFirst(Vec2 place, LayerMask layers, Test test) {
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : Physics2D::Colliders()) {
        if (layers.Has(collider->object().layer()) && test(collider->WorldShape())) found.emplace_back(collider);
    }
    // A stable sort leaves full ties in the order in which the colliders were enabled.
    std::ranges::stable_sort(found, {}, [place](const auto& collider) { return Remoteness(*collider, place); });
    return found;
}

}  // namespace

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point, LayerMask layers) {
    return NearestFirst(point, layers, [point](const Shape& shape) { return shape.Contains(point); });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layers) {
    const auto found = OverlapPointAll(point, layers);
    return found.empty() ? nullptr : found.front().get();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapAll(const Shape& area, LayerMask layers) {
    return NearestFirst(area.Bounds().Center(), layers, [&area](const Shape& shape) { return shape.Overlaps(area); });
}

Collider2D* Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const Vec2 end = origin + Normalized(direction) * distance;
    const auto hits = NearestFirst(origin, layers, [=](const Shape& shape) { return shape.Cast(origin, end); });
    // Each hit has already given a share for this same ray, so there is a value to read. Over a
    // distance of 10, a collider met after 3 units gives 0.3 and beats one at 0.5. Equal shares go
    // to the first in the sorted list, so z decides.
    const auto along = [=](const auto& collider) { return *collider->WorldShape().Cast(origin, end); };
    return hits.empty() ? nullptr : std::ranges::min_element(hits, {}, along)->get();
}

const std::vector<Collider2D*>& Physics2D::Colliders() {
    return Roster::Current().Colliders();
}

void Physics2D::Step() {
    const Roster& roster = Roster::Current();
    auto& dynamics = Immortal<Dynamics>();
    auto& triggers = Immortal<TriggerPass>();

    for (Rigidbody2D* body : roster.Bodies()) body->MoveByItself(Time::kFixedStep);
    dynamics.Step(roster, Time::kFixedStep);
    triggers.FindOverlaps(roster);

    dynamics.TellListeners();
    triggers.TellListeners();
}

}  // namespace nursery
