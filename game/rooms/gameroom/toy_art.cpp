#include "game/rooms/gameroom/toy_art.h"

#include "engine/content/content.h"
#include "engine/render/sorting_group.h"

namespace nursery::gameroom {
namespace {

/// The baby draws at 10, the effects at 90.
constexpr int kToyOrder = 20;

}  // namespace

SceneObject& BuildToy(SceneObject& group, std::string_view toy) {
    Content::Build(group, std::string(kToySheet) + "/" + std::string(toy));
    return group;
}

Sprite ToyIcon(std::string_view name) {
    return Content::GetSprite(std::string(kToyIconSheet) + "/" + std::string(name));
}

void SortAsOne(SceneObject& toy) {
    // The order that the room gives the toy's group becomes the group's, so that the toy's own orders count inside it.
    int order = kToyOrder;
    if (auto* depth = toy.Find<SortingDepth>()) order = depth->order.value_or(order), depth->order.reset();
    toy.Add<SortingGroup>().sortingOrder = order;
}

}  // namespace nursery::gameroom
