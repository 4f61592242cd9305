/*
 * Plays gestures one after another on a single hand. Each gesture reports its end to
 * `StepCompleted`, which starts the next one, begins the chain again or finishes. While the hand
 * is hidden, a timer keeps the update callback running. Stopping gives the hand back to the pool,
 * and the destructor does so only if that has not happened yet.
 */
#include "game/state/finger/finger_tutorial.h"

#include <stdexcept>

#include "game/state/finger/finger_manager.h"

namespace nursery::Quv_Tutorials {

FingerTutorial::FingerTutorial(Chain primitives) : _primitiveList(std::move(primitives)) {
    if (_primitiveList.empty()) throw std::invalid_argument("A finger tutorial needs at least one gesture");
    _firstPrimitive = _primitiveList.front().get();
    _finger = FingerManager::GetAvaliableFinger();
    for (std::size_t i = 0; i < _primitiveList.size(); ++i) {
        _primitiveList[i]->SetFinger(_finger);
        _primitiveList[i]->_OnComplete(Bind(this, [this, i] { StepCompleted(i); }));
    }
}

FingerTutorial::~FingerTutorial() {
    // Dropped, not killed: killing a drag-and-drop completes it, which would move the chain on
    // during destruction.
    DropTimers();
    if (_finger && _holdsFinger) _finger->Release();
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
    _loops = loops;
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action callback) {
    // Gestures get copies, and only then is the callback moved into the member that `Hide` uses.
    for (const auto& primitive : _primitiveList) primitive->_OnUpdate(callback);
    _onUpdateCallback = std::move(callback);
    return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Action callback) {
    _OnCompleteCallbacks += std::move(callback);
    return *this;
}

void FingerTutorial::Play() {
    _hideFingerTween.Kill();
    if (_activePrimitive) _activePrimitive->Kill();
    PlayStep(_firstPrimitive);
    if (_finger) _finger->Resume();
    _isPlaying = true;
}

void FingerTutorial::Stop() {
    for (const auto& primitive : _primitiveList) primitive->Kill();
    // Killing a drag-and-drop completes it, which may have started the chain over.
    DropTimers();
    if (_finger) _finger->Release();
    _holdsFinger = false;
    _isPlaying = false;
}

void FingerTutorial::Pause() {
    _hideFingerTween.Kill();
    if (_activePrimitive) _activePrimitive->Pause();
    if (_finger) _finger->Pause();
    _isPlaying = false;
}

void FingerTutorial::Hide() {
    if (_activePrimitive) _activePrimitive->Kill();
    if (_finger) _finger->Hide();
    _hideFingerTween.Kill();
    // The timer has no work but the update callback, through which a caller can notice the input
    // that should bring the hand back.
    _hideFingerTween = Tween::Timer(FingerUtils::kInfinity).Loops(kForever).OwnedBy(this).OnUpdate(_onUpdateCallback);
    _isPlaying = false;
}

void FingerTutorial::Show() {
    _hideFingerTween.Kill();
    // Nothing has been played yet, so there is no gesture to show.
    if (!_activePrimitive) return;
    if (_finger) _finger->Show();
    _activePrimitive->Play();
    _isPlaying = true;
}

void FingerTutorial::NextStep() {
    _hideFingerTween.Kill();
    if (_activePrimitive) _activePrimitive->Complete();
}

void FingerTutorial::PlayStep(ITutorialPrimitive* primitive) {
    _activePrimitive = primitive;
    _activePrimitive->Play();
}

// With three gestures and two loops, the end of index 2 lowers `_loops` to 1 and starts over; the
// next time it reaches 0 and the chain finishes. The count is used up, so a later `Play` runs once
// unless `SetLoops` is called again.
void FingerTutorial::StepCompleted(std::size_t index) {
    if (index + 1 < _primitiveList.size()) {
        // The timer started here runs on beside the next gesture, so the update callback can come
        // twice in a frame.
        Hide();
        PlayStep(_primitiveList[index + 1].get());
    } else if (--_loops > 0) {
        PlayStep(_firstPrimitive);
    } else {
        Finish();
    }
}

void FingerTutorial::Finish() {
    // Stops first, so the callbacks find the hand already given back.
    Stop();
    _OnCompleteCallbacks.Raise();
}

void FingerTutorial::DropTimers() {
    _hideFingerTween.Kill();
    for (const auto& primitive : _primitiveList) primitive->Drop();
}

}  // namespace nursery::Quv_Tutorials
