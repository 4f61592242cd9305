#include "game/rooms/gameroom/clothes/tall_screen.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace nursery::gameroom {
namespace {

/// Still leaves a gap between the stage and the closet at 4:3.
constexpr float kMostGrowth = 1.25f;

/// Grows the card about the middle of its height, keeping one outer edge where it is.
void GrowFromEdge(RectTransform& card, float growth, bool keepsLeftEdge) {
    const Rect own = card.LocalRect();
    const float edge = keepsLeftEdge ? own.min.x : own.max.x;
    const Vec2 place = card.AnchoredPosition();
    card.SetAnchoredPosition({place.x + edge * (1 - growth), place.y + own.Center().y * (1 - growth)});
    card.transform().SetLocalScale(growth);
}

}  // namespace

float WardrobeGrowth() {
    const Vec2 frame = Canvas::kDefaultReference;
    return std::clamp(frame.x / frame.y / Screen::Aspect(), 1.0f, kMostGrowth);
}

void GrowWardrobe(SceneObject& wardrobe, float growth) {
    GrowFromEdge(wardrobe["Stage"].Get<RectTransform>(), growth, true);
    GrowFromEdge(wardrobe["Closet"].Get<RectTransform>(), growth, false);
}

}  // namespace nursery::gameroom
