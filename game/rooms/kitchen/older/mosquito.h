#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/input/handlers.h"

namespace nursery::kitchen {

/// The insect of the older kitchen. It flies in along one of its paths, and then a mosquito sits and flies out again,
/// while a fly lands on the baby, makes it cry and brings up the dummy's button. A tap swats it; a swat before the fly
/// has landed ends the view's row, and so does a mosquito that leaves unswatted.
class Mosquito final : public Component, public IPointerDownHandler {
public:
    enum class Type { Mosquito, Fly };

    /// One way in, in the order flown.
    struct Item {
        /// Its x is -1 where the insect must face the other way.
        Vec2 direction{1, 0};
        std::vector<Vec3> points;
    };

    // Set by the scene.
    Ref<Skeleton> animMosquito;
    Ref<Skeleton> animSwatter;
    /// The share of the way to its target that it makes in a second.
    float Speed = 2;
    std::vector<Item> points;
    Type type = Type::Fly;

    /// Swatted once: the press is taken once for good.
    bool oneClick = false;

    void StartMosquito();
    void OnPointerDown(const PointerEvent& event) override;
    bool IsTakingTouches() const override { return !oneClick; }

    void Catch();
    void OffSwatter();
    void Hide();

private:
    void Wake() override;
    void Start() override;
    void OnDisable() override;

    Routine MoveMosquito();
    Routine MoveMosquitoRevert();
    Routine Leave();
    void AnimationState_Event(const TrackEntry& entry, const std::string& name);
    void LandOnBaby();
    void FlyOut();
    void StopBuzzing() const;
    /// One step towards `target`.
    void Approach(Vec3 target);
    void Flip(float x);
};

}  // namespace nursery::kitchen
