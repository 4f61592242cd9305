/*
 * Runs one tween at a time per component and keeps it in `_tweener`, so that a later Stop can kill
 * it. Init finds the target and its start look on waking, Play builds a tween and passes it
 * through Shape, and the tween's end comes back through OnCompleted. Stop differs by class: scale,
 * button, sprite and line animations can put the start look back, while the plain image fade and
 * both moves leave the object as the tween had it.
 */
#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

Tween TweenerAnimation::Shape(Tween tween) {
    // OnCompleted is virtual, so a subclass can add to the ending, as ButtonImageFadeAnimation
    // does to turn touches on.
    _tweener = tween.Loops(_loopCount, _loopType)
                   .SetEase(_ease)
                   .OwnedBy(this)
                   .OnComplete(Bind(this, &TweenerAnimation::OnCompleted));
    return _tweener;
}

void ScaleAnimation::Init() {
    _transform = transform();
}

void ScaleAnimation::Play() {
    // Puts the start scale back before it is read. Otherwise a replay in mid-pulse would take the
    // swollen size as its start: at 1.06 with an increase of 0.1 it would aim for 1.16 instead of
    // 1.1.
    Stop();
    StartLocalScale = _transform->LocalScale();
    TargetLocalScale = StartLocalScale + Vec2(_maxScaleIncrease);
    Shape(Tween::Scale(_transform, TargetLocalScale, _duration)).OnLoop(Bind(this, &ScaleAnimation::LoopEnded));
}

void ScaleAnimation::Stop() {
    // Before the first Play, StartLocalScale is only its default of 1, so it must not be written
    // over the object's own size.
    if (!_tweener.IsPlaying()) return;
    _tweener.Kill();
    _transform->SetLocalScale(StartLocalScale);
}

void ScaleAnimation::LoopEnded(int completedLoops) {
    // With a yoyo loop type, odd counts end at the swollen size and even ones at the start size. A
    // stop asked for during the third loop therefore waits for the fourth.
    if (!_mustStop || completedLoops % 2 != 0) return;
    _mustStop = false;
    Stop();
}

void ImageFadeAnimation::Init() {
    _image = Find<Image>();
    if (_image) StartColor = _image->color;
}

void ImageFadeAnimation::Play() {
    Shape(Tween::Fade(Ref<Graphic>(_image), _targetFadeValue, _duration));
}

void ImageFadeAnimation::Stop() {
    if (_tweener.IsPlaying()) _tweener.Kill();
}

void ButtonImageFadeAnimation::Init() {
    // The base must run first: it finds the image and the StartColor from which the target colour
    // is made.
    ImageFadeAnimation::Init();
    SetRaycastTargetState(false);
    _targetColor = StartColor;
    _targetColor.a = _targetFadeValue;
}

void ButtonImageFadeAnimation::Stop() {
    ImageFadeAnimation::Stop();
    // Unlike the scale and sprite versions, this runs even when no tween is playing, so a button
    // that has fully faded in is hidden again too.
    SetRaycastTargetState(false);
    if (_image) _image->color = StartColor;
    Reset.Raise();
}

void ButtonImageFadeAnimation::OnCompleted() {
    Completed.Raise();
    SetRaycastTargetState(true);
}

void ButtonImageFadeAnimation::Complete() {
    if (_image) _image->color = _targetColor;
    OnCompleted();
}

void ButtonImageFadeAnimation::SetRaycastTargetState(bool isTarget) {
    if (_image) _image->raycastTarget = isTarget;
}

void SpriteRendererFadeAnimation::Init() {
    _spriteRenderer = Find<SpriteRenderer>();
    if (_spriteRenderer) _startColor = _spriteRenderer->color;
}

void SpriteRendererFadeAnimation::Play() {
    Shape(Tween::Fade(Ref<Renderer>(_spriteRenderer), _targetFadeValue, _duration));
}

void SpriteRendererFadeAnimation::Stop() {
    if (!_tweener.IsPlaying()) return;
    _tweener.Kill();
    _spriteRenderer->color = _startColor;
}

void LineRendererFadeAnimation::Init() {
    _lineRenderer = Find<LineRenderer>();
    if (_lineRenderer) _startColor = _lineRenderer->startColor;
}

void LineRendererFadeAnimation::Play() {
    const Color from = _startColor;
    const Color to = _targetColor;
    auto write = [line = _lineRenderer, from, to](float share) {
        // Both colours were copied when play began. A share of 0.25 shows the start colour plus a
        // quarter of the difference.
        const Color shown = from + (to - from) * share;
        line->SetColors(shown, shown);
    };
    Shape(Tween::Value(0, 1, _duration, Bind(_lineRenderer, write)));
    _hasPlayed = true;
}

void LineRendererFadeAnimation::Stop() {
    if (_tweener.IsPlaying()) _tweener.Kill();
    // Also restores a line whose tween has already ended. A line never played is left alone,
    // because writing one colour to both ends would lose a different end colour.
    if (_hasPlayed) _lineRenderer->SetColors(_startColor, _startColor);
}

void LineRendererFadeAnimation::Complete() {
    const Color opaque = _targetColor.WithAlpha(1);
    _lineRenderer->SetColors(opaque, opaque);
    OnCompleted();
}

void MoveAnimation::Init() {
    _transform = transform();
}

void MoveAnimation::Play() {
    Shape(Tween::Move(_transform, _transform->Position() + _offset, _duration));
}

void MoveAnimation::Stop() {
    if (_tweener.IsPlaying()) _tweener.Kill();
}

void MoveByPathAnimation::Init() {
    _transform = transform();
    _pathPoints.clear();
    for (const Ref<Transform>& point : _pathPointTransforms) {
        if (point) _pathPoints.push_back(point->Position());
    }
}

void MoveByPathAnimation::Play() {
    // Without points no tween starts, so Completed is not raised either.
    if (_pathPoints.empty()) return;
    Shape(Tween::MoveAlong(_transform, _pathPoints, _duration, _pathType));
}

void MoveByPathAnimation::Stop() {
    if (_tweener.IsPlaying()) _tweener.Kill();
}

}  // namespace nursery::aquarium
