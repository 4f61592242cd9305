#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"

namespace nursery::gameroom {

/// A gift that flies out of the gift box: it grows in, flies along two joined curves to a point that the box picked,
/// and pops when the child taps it. Each kind has its own look and its own pop.
class FlyableSmashedObject : public Component, public IPointerDownHandler {
public:
    /// Raised once the pop has finished. A gift that flies off the screen is never reported.
    Event<FlyableSmashedObject&> OnFlyableSmashed;

    /// What the box sets before it launches a gift by activating it.
    void SetupSpeed(float speed, float bend, Vec3 target, Vec3 intermediateTarget);
    /// Whether it has been popped, by the child or by the box.
    bool IsSmashed() const { return _isSmashed; }

    /// The pop; a second one does nothing.
    void Smash();

    bool IsTakingTouches() const override { return _collider && _collider->IsEnabled(); }
    void OnPointerDown(const PointerEvent&) override { Smash(); }

    /// The quadratic Bezier point at `t`, on the plane of the room.
    static Vec3 GetPoint(Vec3 p1, Vec3 p2, Vec3 p3, float t);

protected:
    /// When it wakes.
    virtual void Initialization();
    /// Gives it its look as the flight begins.
    virtual void RandomizeFlyableLook() {}
    /// Its own pop, after the shared one; answers how long it takes.
    virtual float SmashFlyable() = 0;

    Ref<Collider2D> _collider;

private:
    void Wake() override { Initialization(); }
    void OnEnable() override;
    void OnDisable() override { isReadyToFly = false; }
    void Update() override;

    Routine BeginFlight();
    /// A curve from where it is to `target`.
    void Setup(Vec3 target);
    void Popped();

    float Speed = 1;
    float BezierCoof = 1;
    float BezierCoofNew = 1;
    Vec3 Target{0};
    Vec3 Target2{0};
    float timeNeeded = 1;
    Vec3 p1{0};
    Vec3 p2{0};
    Vec3 p3{0};
    float timer = 0;
    float timerUp2 = 0;
    bool first = true;
    bool second = true;
    float coof = 0;
    float topPoint = 0;
    bool isReadyToFly = false;
    bool _isSmashed = false;
};

}  // namespace nursery::gameroom
