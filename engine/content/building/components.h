#pragma once

#include "engine/content/baked/art.h"
#include "engine/scene/scene_object.h"

/// Each of these adds the component that a part of a baked node describes.
namespace nursery {

/// A child with the node's name, pose and activity, and nothing else.
SceneObject& AddBareObject(SceneObject& parent, const baked::Node& node);
/// The node's tag, layer and colliders.
void AddMarks(SceneObject& object, const baked::Node& node);

void AddText(SceneObject& object, const baked::Text& drawn, float alpha);
void AddSkeleton(SceneObject& object, const baked::RigUse& use, int order, float alpha);

}  // namespace nursery
