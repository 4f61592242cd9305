#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace nursery::aquarium {

/// One tween that a scene object carries, started and stopped by others. Its tweens belong to it, so none outlives the
/// scene or touches what it has left.
class TweenerAnimation : public Component {
public:
    // Set by the scene. The loop count is the tween's: -1 loops for ever, and such a tween never completes.
    float _duration = 0.5f;
    int _loopCount = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Unset;

    /// When the whole tween has completed.
    Event<> Completed;

    float Duration() const { return _duration; }
    int LoopCount() const { return _loopCount; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    const Tween& Tweener() const { return _tweener; }

    virtual void OnCompleted() { Completed.Raise(); }
    virtual void Init() {}
    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    /// Gives a freshly made tween this component's length, loops and ease, and keeps it.
    Tween Shape(Tween tween);

    Tween _tweener;

private:
    void Wake() override { Init(); }
};

/// Swells its object by `_maxScaleIncrease` and back, as often as its loops say.
class ScaleAnimation : public TweenerAnimation {
public:
    // Set by the scene.
    float _maxScaleIncrease = 0.1f;

    Vec2 StartLocalScale{1};
    Vec2 TargetLocalScale{1};

    float MaxScaleIncrease() const { return _maxScaleIncrease; }
    Transform& GetTransform() const { return *_transform; }

    void Init() override;
    void Play() override;
    void Stop() override;
    /// Lets a long pulse end at its next return to the start size.
    void PlayLastTime() { _mustStop = true; }

private:
    void LoopEnded(int completedLoops);

    Ref<Transform> _transform;
    bool _mustStop = false;
};

/// Fades an interface image to `_targetFadeValue`.
class ImageFadeAnimation : public TweenerAnimation {
public:
    // Set by the scene.
    float _targetFadeValue = 1;

    float TargetFadeValue() const { return _targetFadeValue; }
    Ref<Image> GetImage() const { return _image; }
    void SetImage(Ref<Image> image) { _image = image; }
    Color StartColor;

    void Init() override;
    void Play() override;
    void Stop() override;

protected:
    Ref<Image> _image;
};

/// A button's image that fades in, and only then takes touches.
class ButtonImageFadeAnimation final : public ImageFadeAnimation {
public:
    Event<> Reset;

    void Init() override;
    void Stop() override;
    void OnCompleted() override;
    /// Shows the button at once.
    void Complete();
    void SetRaycastTargetState(bool isTarget);

private:
    Color _targetColor;
};

/// Fades a sprite to `_targetFadeValue`.
class SpriteRendererFadeAnimation : public TweenerAnimation {
public:
    // Set by the scene.
    float _targetFadeValue = 0;

    void Init() override;
    void Play() override;
    void Stop() override;

protected:
    Ref<SpriteRenderer> _spriteRenderer;
    Color _startColor;
};

/// Tints a line, both ends together, to `_targetColor`.
class LineRendererFadeAnimation final : public TweenerAnimation {
public:
    // Set by the scene.
    Color _targetColor;

    void Init() override;
    void Play() override;
    void Stop() override;
    void Complete();

private:
    Ref<LineRenderer> _lineRenderer;
    Color _startColor;
    bool _hasPlayed = false;
};

/// Moves its object by `_offset` from wherever it is when played.
class MoveAnimation final : public TweenerAnimation {
public:
    // Set by the scene.
    Vec3 _offset{0};

    void Init() override;
    void Play() override;
    void Stop() override;

private:
    Ref<Transform> _transform;
};

/// Moves its object through the points, taken where they stood when it woke.
class MoveByPathAnimation final : public TweenerAnimation {
public:
    // Set by the scene.
    PathType _pathType = PathType::Linear;
    std::vector<Ref<Transform>> _pathPointTransforms;

    void Init() override;
    void Play() override;
    void Stop() override;

private:
    Ref<Transform> _transform;
    std::vector<Vec3> _pathPoints;
};

}  // namespace nursery::aquarium
