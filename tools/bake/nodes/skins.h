#pragma once

#include "engine/content/baked/art.h"
#include "tools/bake/svg/elements.h"

namespace nursery::bake {

/// Reads the skins and their aliases from the root of a rig.
void ReadSkins(baked::Art& rig, Element root);

/// Reads a bone's depth and, once its children are there, which of them it shows as a slot.
void FinishBone(baked::Art& rig, int index, Element element);

}  // namespace nursery::bake
