#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery::gameroom {

/// Deals points for things to fly to: all but the last point of a list, in a random order without repeats, then again.
class PointsToFly final : public Component {
public:
    static inline Ref<PointsToFly> instance;

    // Set by the scene.
    std::vector<Ref<Transform>> Points;
    std::vector<Ref<Transform>> PointsFirst;

    /// Null when the list has no point to deal.
    Ref<Transform> GetNextItem() { return Deal(Points, tmpTran, current); }
    Ref<Transform> GetNextItemFirst() { return Deal(PointsFirst, tmpTranFirst, currenFirstt); }

private:
    void Wake() override { instance = this; }

    static Ref<Transform> Deal(const std::vector<Ref<Transform>>& points, std::vector<Ref<Transform>>& dealt,
                               int& counter);

    std::vector<Ref<Transform>> tmpTran;
    std::vector<Ref<Transform>> tmpTranFirst;
    int current = 0;
    int currenFirstt = 0;
};

}  // namespace nursery::gameroom
