#pragma once

#include "game/state/finger/gestures/in_place.h"

// The gestures that carry the finger along. `Tween::PointsOf` gives the positions of a scene's path marker.
namespace nursery::Quv_Tutorials {

/// Slides through the positions, pressed all the way.
class Drag final : public TutorialPrimitiveBase<Drag> {
public:
    Drag(std::vector<Vec3> positions, float duration, PathType pathType = PathType::Linear);
    Drag(Place start, Place end, float duration, PathType pathType = PathType::Linear);

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;

    std::vector<Vec3> dragPositions;
    float _duration;
    PathType type;
};

/// Presses, slides through the points and lets go, always in scaled time.
class DragNDrop final : public TutorialPrimitiveBase<DragNDrop> {
public:
    DragNDrop(std::vector<Vec3> points, float duration, PathType pathType = PathType::CatmullRom);
    DragNDrop(Place start, Place end, float duration, PathType pathType = PathType::CatmullRom);

    DragNDrop& SetPathType(PathType pathType);

    /// Unlike the other gestures, one whose loops are not endless is completed by this.
    void Kill() override { timer().Kill(/*complete=*/true); }
    void Pause() override;
    void Complete() override;

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;
    void LoopEnded() override { DefineAnimation(); }

    Tween Slide();

    std::vector<Vec3> wayPoints;
    float _duration;
    PathType type;
};

class Swipe final : public TutorialPrimitiveBase<Swipe> {
public:
    /// In place in a direction, or carried from a start to an end.
    enum class SwipeType { Position, Interval };

    /// About one spot, turned by the angle; always in scaled time.
    Swipe(Place swipePosition, Directions swipeDirection, float angle = 0);
    Swipe(Place start, Place end);

    /// Also turns the finger back upright.
    void Kill() override;
    void Pause() override;

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;

    Vec3 _position;
    Vec3 _endPosition{0};
    Directions _direction;
    SwipeType _swipeType;
    /// A stationary clip for a carried swipe: the finger itself does the moving.
    std::string _swipeAnimation;
    float _angle = 0;
};

}  // namespace nursery::Quv_Tutorials
