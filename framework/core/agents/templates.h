#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace nursery {

/// The templates that code asks for by name, such as "FadeScreen". `app/` registers them.
class Templates {
public:
    /// A name registered again gets the new template; an empty template takes the name away.
    static void Register(std::string name, Template fill);

    /// Empty when there is none of that name.
    static Template Find(std::string_view name);
};

}  // namespace nursery
