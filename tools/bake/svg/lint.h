#pragma once

#include "tools/bake/svg/elements.h"

namespace nursery::bake {

/// Throws a `Mistake` for what would otherwise be ignored in silence: a `data-` attribute that is misspelt or stands
/// where it means nothing, an attribute given twice, a skin that the rig does not list.
void Lint(Element root, bool isRig);

}  // namespace nursery::bake
