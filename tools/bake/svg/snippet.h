#pragma once

#include <optional>

#include "tools/bake/svg/library.h"

namespace nursery::bake {

/// One object's picture as SVG markup that stands alone, about the object's pivot.
struct Snippet {
    std::string markup;  ///< Without the root `<svg>`. Equal drawings give equal markup, wherever they stand.
    bool hasFilter = false;
};

/// Takes what an object draws itself, with the styles it inherits and everything it refers to, from whatever file.
/// `skin` is empty outside rigs. Gives nothing if the object has no shapes of its own.
std::optional<Snippet> CutSnippet(Library& library, Element object, bool inInterface, const std::string& skin);

}  // namespace nursery::bake
