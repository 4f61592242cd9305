#pragma once

#include "engine/content/baked/art.h"
#include "engine/scene/scene_object.h"

/// Each of these adds the component that a part of a baked node describes.
namespace nursery {

void AddCollider(SceneObject& object, const baked::Collider& collider);
void AddText(SceneObject& object, const baked::Text& drawn, float alpha);
void AddSkeleton(SceneObject& object, const baked::RigUse& use, int order, float alpha);

}  // namespace nursery
