#pragma once

#include "game/state/finger/finger_tutorial.h"

namespace nursery::Quv_Tutorials {

/// Shows every gesture of the kit in turn. A touch goes on to the next; two fingers, or the right mouse button,
/// hide or show the hand.
class EXAMPLE final : public Component {
public:
    // Set by the scene.
    /// The way of the drags; the other gestures are shown on its first point.
    std::vector<Ref<Transform>> array;
    /// The moving swipes start on its first point.
    std::vector<Ref<Transform>> array2;

    std::unique_ptr<FingerTutorial> finger;

private:
    void Wake() override;

    FingerTutorial::Chain Gestures() const;
    void ReadTouches();

    std::int64_t _lastFrameRead = -1;
};

}  // namespace nursery::Quv_Tutorials
