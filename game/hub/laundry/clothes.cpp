/*
 * Carries a piece of laundry from press to release and animates its sparkles. Trigger contacts
 * record whether the piece is touching the machine. On release, listeners hear of it first; the
 * piece then goes home by itself only if it is clear of the machine, since otherwise the machine's
 * handler has already placed it.
 */
#include "game/hub/laundry/clothes.h"

#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/laundry/washmashine.h"
#include "game/hub/touch/drag.h"

namespace nursery::hub {

namespace {

constexpr float kShineScale = 1.2f;
constexpr float kShineSeconds = 0.5f;
// Not scaled by frame time: at 60 frames a second a full turn takes 6 seconds.
constexpr float kDegreesPerFrame = 1;

}  // namespace

void Shine::OnEnable() {
    _scale = Tween::Scale(transform(), kShineScale, kShineSeconds).Yoyo();
}

void Shine::Update() {
    if (_isShine) transform().Rotate(kDegreesPerFrame);
}

void Shine::OnDisable() {
    _scale.Kill();
    // The tween may be killed in mid-pulse; without this the next one would start from the
    // leftover scale.
    transform().SetLocalScale(1);
}

void Clothes::Start() {
    _startSortingOrder = Get<SortingGroup>().sortingOrder;
    _parent = object().parent();
}

void Clothes::PutOn(SceneObject& parent) {
    object().SetParent(parent, Keep::LocalPose);
    transform().SetLocalPosition(Vec3(0));
}

void Clothes::RemoveDirtySpots() {
    for (const auto& spot : _dirtySpots) spot->SetActive(false);
    _isDurty = false;
}

void Clothes::EnableShine(bool flag) {
    for (const auto& shine : _shines) shine->object().SetActive(flag);
}

void Clothes::SetInteractive(bool flag) {
    _isInteractive = flag;
    // The Drag beside it keeps its own lock, so the two must change together.
    Get<Drag>().SetLocked(!flag);
}

void Clothes::OnPointerDown(const PointerEvent&) {
    if (_isInteractive) AudioController::PlaySound("knopka");
}

void Clothes::OnBeginDrag(const PointerEvent&) {
    if (_isInteractive) Get<SortingGroup>().sortingOrder = _dragSortingOrder;
}

void Clothes::OnDrag(const PointerEvent& event) {
    if (_isInteractive) transform().SetPosition(Drag::PlaceUnder(event, _offsetOnDrag));
}

void Clothes::OnPointerUp(const PointerEvent&) {
    if (!_isInteractive) return;
    OnCompleteMove.Raise(*this);
    Get<SortingGroup>().sortingOrder = _startSortingOrder;
    if (!_isDurty) {
        EnableShine(false);
        // From now on home is the clean root, even if the machine keeps the piece this time.
        _parent = _rootCleanCloth;
    }
    if (!_isTochWash) SetParentPos();
}

void Clothes::OnTriggerEnter(Collider2D& other) {
    if (other.Find<Washmashine>()) _isTochWash = true;
}

void Clothes::OnTriggerExit(Collider2D& other) {
    if (other.Find<Washmashine>()) _isTochWash = false;
}

}  // namespace nursery::hub
