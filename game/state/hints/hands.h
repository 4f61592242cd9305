#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// The pointing hands. Each function makes an inactive child that gestures from the beginning whenever it is
// activated, which `Hints` does. The parent may be in the world or on a canvas of either kind, and so may whatever
// the hand points at. A hand is of one size, however its parent is scaled when it appears, and takes no touches.
namespace nursery {

inline constexpr std::string_view kHandRig = "rigs/hand";
/// Above a room's things and its canvases.
inline constexpr int kHandOrder = 200;

/// Taps on its parent's origin. Near an edge of the screen it reaches in from the other side.
SceneObject& AddTapHand(SceneObject& parent, std::string name = "Hand");

/// Loops a clip of the rig about its parent's origin: "Swipe_Down", "Wipe", "Clean", "Shake", "Tap_Down_Idle", ...
SceneObject& AddHand(SceneObject& parent, std::string name, std::string clip);

/// Presses on the first stop, drags through the others, lets go and starts over. The stops may move between passes.
/// `route.Children()` gives those of a scene's path marker.
SceneObject& AddDragHand(SceneObject& parent, std::string name, std::vector<Ref<SceneObject>> stops,
                         float seconds = 1.2f);

/// Puts the fingertip where the point is on the screen, and activates the hand.
void ShowHandAt(SceneObject& hand, const SceneObject& point);

/// The fingertip of every hand that shows, in screen pixels.
std::vector<Vec2> VisibleFingertips();

}  // namespace nursery
