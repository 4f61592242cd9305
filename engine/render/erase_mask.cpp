#include "engine/render/erase_mask.h"

#include <algorithm>
#include <cmath>

namespace nursery {
namespace {

/// The share of the brush's radius over which it fades out.
constexpr float kSoftRim = 0.3f;

}  // namespace

void EraseMask::Stamp(Vec2 centre, Vec2 size) {
    const Vec2 radius = size / 2.0f;
    if (!(radius.x > 0 && radius.y > 0) || !std::isfinite(centre.x + centre.y + radius.x + radius.y)) return;
    const Vec2 whole(Width(), Height());
    const IVec2 first(glm::clamp(glm::floor(centre - radius), Vec2(0), whole));
    const IVec2 end(glm::clamp(glm::ceil(centre + radius), Vec2(0), whole));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float distance = glm::length((Vec2(x, y) + 0.5f - centre) / radius);
            Raise(x, y, glm::smoothstep(0.0f, kSoftRim, 1 - distance));
        }
    }
}

void EraseMask::Cover(float opacity) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) Raise(x, y, glm::mix(_texture.GetPixel(x, y).a / 255.0f, 1.0f, opacity));
    }
}

void EraseMask::Clear() {
    _texture.Fill({});
    _touched = 0;
}

// Dabs do not add up, so the rim stays soft under a resting finger.
void EraseMask::Raise(int x, int y, float opacity) {
    const auto raised = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    const std::uint8_t before = _texture.GetPixel(x, y).a;
    if (raised <= before) return;
    if (before == 0) ++_touched;
    _texture.SetPixel(x, y, {0, 0, 0, raised});
}

}  // namespace nursery
