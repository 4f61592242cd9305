/*
 * Collects the laundry that touches the machine and washes it. Contact lists a piece and
 * subscribes to its release, which puts it in the drum if the door is open and sends it home if
 * not. A tap toggles the door, and shutting it on a non-empty list starts the timed wash. Until
 * that ends, taps are ignored and the sound volumes follow the camera.
 */
#include "game/hub/laundry/washmashine.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/hub/touch/sound_loop.h"

namespace nursery::hub {

namespace {

constexpr float kWashSeconds = 20;
constexpr float kCloudCloseSeconds = 0.8f;
constexpr float kFirstWashVolume = 0.1f;
constexpr float kLoudestWash = 0.3f;

/// How far the laundry is before the open door, or behind the shut one.
constexpr float kDrumDepth = 0.1f;

}  // namespace

Routine CloudWashmashine::Close() {
    Get<Animator>().ResetTrigger("Close");
    Get<Animator>().SetTrigger("Close");
    co_await Seconds(kCloudCloseSeconds);
    object().SetActive(false);
}

void Washmashine::OnPointerClick(const PointerEvent&) {
    if (_isWashing) return;
    AudioController::PlaySound("CREAK2");
    _isOpen = !_isOpen;
    _openDoor->SetActive(_isOpen);
    _closedDoor->SetActive(!_isOpen);
    // An empty machine only opens and shuts: no wash starts and the cloud is left alone.
    if (_clothesInsideMashine.empty()) return;
    // Shutting locks the pieces, and they stay locked after the wash until a tap opens the door.
    for (const auto& clothes : _clothesInsideMashine) clothes->SetInteractive(_isOpen);
    _cloud->HideCloud();
    Transform& drum = _clothRootMahine->transform();
    drum.SetLocalPosition(Vec3(Vec2(drum.LocalPosition()), _isOpen ? -kDrumDepth : kDrumDepth));
    if (!_isOpen) StartRoutine(Wash());
}

void Washmashine::OnTriggerEnter(Collider2D& other) {
    const Ref clothes = other.Find<Clothes>();
    // One entry and one subscription per piece, so a release is handled once however often contact
    // is reported.
    if (!clothes || std::ranges::count(_clothesInsideMashine, clothes) > 0) return;
    _clothesInsideMashine.push_back(clothes);
    clothes->OnCompleteMove += Bind(this, &Washmashine::SetParent);
}

void Washmashine::OnTriggerExit(Collider2D& other) {
    const Ref clothes = other.Find<Clothes>();
    if (std::erase(_clothesInsideMashine, clothes) > 0) clothes->OnCompleteMove -= Bind(this, &Washmashine::SetParent);
}

void Washmashine::SetParent(Clothes& clothes) {
    if (_isOpen) {
        clothes.PutOn(*_clothRootMahine);
    } else {
        clothes.SetParentPos();
    }
}

Routine Washmashine::Wash() {
    // Not whatever the child holds against the door when the time is up.
    const auto load = _clothesInsideMashine;
    StartLoop(_washSound, "Blender", kFirstWashVolume);
    StartLoop(_bubblesSoundSound, "bubbles");
    SetWashing(true);
    _bubbles->object().SetActive(true);
    _bubbles->Play();
    // The pieces count as clean from the start of the wash; only the sparkles wait for its end.
    for (const auto& clothes : load) clothes->RemoveDirtySpots();
    co_await Seconds(kWashSeconds);
    StopLoop(_washSound);
    StopLoop(_bubblesSoundSound);
    SetWashing(false);
    _bubbles->Stop();
    for (const auto& clothes : load) clothes->EnableShine(true);
    _cloud->ShowCloud();
}

void Washmashine::SetWashing(bool isWashing) {
    _isWashing = isWashing;
    m_Animator->SetBool("Washing", isWashing);
}

void Washmashine::Update() {
    if (!_isWashing) return;
    // Only the sideways part of the direction counts. A camera offset of (3, 0, -4) normalizes to
    // x = 0.6, so nearness is 0.4: the bubbles play at 0.4, the wash is capped at 0.3.
    const float nearness = 1 - std::abs(Normalized(Camera::Main()->transform().Position() - transform().Position()).x);
    if (_washSound.IsPlaying()) _washSound.Volume(std::min(nearness, kLoudestWash));
    if (_bubblesSoundSound.IsPlaying()) _bubblesSoundSound.Volume(nearness);
}

}  // namespace nursery::hub
