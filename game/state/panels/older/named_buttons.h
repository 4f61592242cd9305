#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace nursery {

/// What the older panels do with their buttons, which they know by the names of their objects.
namespace named_buttons {

using List = std::vector<Ref<Button>>;

/// Null, with a logged error, when there is none of that name.
Button* Find(const List& buttons, std::string_view name);

/// A click on any of them calls `listener` with its name.
void Listen(const List& buttons, const Callback<const std::string&>& listener);

/// Drops every listener, whoever added it.
void Silence(const List& buttons);

/// Swells by that share and settles, over two seconds.
Tween Swell(Button& button, float share);

}  // namespace named_buttons

}  // namespace nursery
