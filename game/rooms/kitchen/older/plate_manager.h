#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/rooms/kitchen/feeding/spoon.h"

namespace nursery::kitchen {

/// The porridge that the stirring brings in. The child feeds it spoon by spoon, and after the last spoonful the plate
/// flies off to the sink.
class PlateManager final : public Component {
public:
    static constexpr int kSpoonfuls = 5;

    static inline Ref<PlateManager> instance;

    // Set by the scene.
    Ref<SceneObject> Plate;
    /// The porridge in it.
    Ref<SpriteRenderer> Water;
    Ref<Spoon> Spoon;
    /// The chosen baby's mouth, which takes the spoon. Set by the baby's placement.
    Ref<SceneObject> Mouth;
    /// Product "n" is element n - 1.
    std::vector<Color> Colors;
    Ref<Transform> StartPlatePoint;
    Ref<Transform> CentrePlatePoint;
    Ref<Transform> End1PlatePoint;
    Ref<Transform> End2PlatePoint;
    /// Shown as the plate lands in the sink.
    Ref<SceneObject> Plaska;

    /// The chosen porridge, "1" to "8". Set by the constructor.
    std::string col = "1";
    int spoonfuls = 0;

    void ShowPlate();
    void Hide() { FlyPlate(); }
    void FlyPlate();

private:
    void Wake() override;
    void Start() override;

    void Fed();
    void Landed();
    void Sunk();
    Color Porridge() const;
};

}  // namespace nursery::kitchen
