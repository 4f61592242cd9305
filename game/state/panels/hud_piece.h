#pragma once

#include <string>
#include <string_view>

#include "engine/content/content.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

/// The edges of a canvas that a piece can keep to.
namespace hud {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
}  // namespace hud

/// Builds a sheet's item under `parent`, `offset` canvas units (y up) from `anchor`.
inline SceneObject& AddHudPiece(SceneObject& parent, std::string name, std::string_view piece, Vec2 anchor,
                                Vec2 offset) {
    SceneObject& object = parent.AddChild(std::move(name));
    Content::Build(object, piece);
    auto& rect = object.Get<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    return object;
}

}  // namespace nursery
