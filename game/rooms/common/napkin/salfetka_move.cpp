/*
 * Carries the napkin from being armed, through rubbing, to the bin. `StartWork` arms it, a touch
 * picks it up, and `Update` draws it after the finger while `move` is set. Each contact with dirt
 * is passed to the `Gam` until that is gone; then `ThrowAway` disarms the napkin, flies it to the
 * bin and puts it back at its start for the next `StartWork`. While `end` is set, touches and new
 * contacts do nothing.
 */
#include "game/rooms/common/napkin/salfetka_move.h"

#include "engine/content/content.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/common/follow_pointer.h"
#include "game/state/hints/hints.h"

namespace nursery {
namespace {

constexpr char kRubbingSound[] = "CleenFace";
constexpr float kRubbingVolume = 0.5f;
/// Clear of the child's hand.
constexpr Vec2 kOffsetFromFinger{-1, 1};
constexpr int kBinBehindNapkin = 60;
constexpr int kBinBeforeNapkin = 70;
constexpr float kLastProgress = 0.142f;
constexpr float kProgressLingers = 0.5f;
constexpr float kFlightSeconds = 2;

bool IsDirt(const Collider2D& collider) {
    const std::string& name = collider.object().name();
    return name == SalfetkaMove::kBodyDirt || name == SalfetkaMove::kFaceDirt;
}

}  // namespace

void SalfetkaMove::Wake() {
    instanse = this;
    // The napkin returns here after each release and each flight, so it must be in its place
    // before it wakes.
    StartPoz = transform().Position();
    BtnPlaceMollo->Get<Collider2D>().SetEnabled(false);
    musornik->sortingOrder = kBinBehindNapkin;
}

void SalfetkaMove::OnDisable() {
    if (BtnPlaceMollo) BtnPlaceMollo->onClick -= Bind(this, &SalfetkaMove::OnBtnPlaceMolloClick);
}

void SalfetkaMove::StartWork() {
    SetArmed(true);
}

void SalfetkaMove::SetArmed(bool isArmed) {
    end = !isArmed;
    Get<Collider2D>().SetEnabled(isArmed);
    BtnPlaceMollo->Get<Collider2D>().SetEnabled(isArmed);
}

void SalfetkaMove::ScheduleHint() const {
    if (Hints::AreOn()) Hints::Show(kHintId, _tutorialNepkin);
}

void SalfetkaMove::OnPointerDown(const PointerEvent&) {
    if (end) return;
    Hints::Cancel(kHintId, _tutorialNepkin);
    if (currentScene == Scenes::Diapers) progress->object().SetActive(true);
    BoxGom->SetEnabled(true);
    if (!std::exchange(move, true)) AudioController::PlaySound("Click");
    // The flag is never cleared, so the cloud is hidden at the first pick-up only, even if the
    // napkin is armed again.
    if (!std::exchange(isCloudHidden, true) && _wishCloud) _wishCloud->HideCloud();
}

void SalfetkaMove::OnPointerUp(const PointerEvent&) {
    if (end) return;
    transform().SetPosition(StartPoz);
    // A child who lets go too soon must be shown again that there is more to do.
    if (std::exchange(move, false)) ScheduleHint();
}

void SalfetkaMove::Update() {
    // At 60 frames a second a speed of 30 closes half the gap each frame; at 30 frames or fewer
    // the napkin reaches its target at once.
    if (move) FollowPointer(transform(), speed, kOffsetFromFinger);
}

void SalfetkaMove::OnTriggerEnter(Collider2D& other) {
    if (end || !IsDirt(other)) return;
    Gam& spot = other.Get<Gam>();
    // Asked before rubbing. With the default step a fresh spot is rubbed on contacts one to four,
    // down to an alpha of about 0.2, and the fifth finds it gone.
    if (!spot.IsDown()) {
        AudioController::PlaySound(kRubbingSound, StreamGroup::FX, kRubbingVolume, /*loop=*/true);
        spot.DownColor();
        return;
    }
    AudioController::StopSound(kRubbingSound);
    FinishProgress();
    ThrowAway(spot.object());
    // Raised after `ThrowAway`, which disarms the napkin; a listener that called `StartWork` any
    // earlier would have its arming undone.
    OnWiped.Raise();
}

void SalfetkaMove::OnTriggerExit(Collider2D& other) {
    if (IsDirt(other)) AudioController::StopSound(kRubbingSound);
}

void SalfetkaMove::FinishProgress() const {
    if (currentScene != Scenes::Diapers) return;
    // Four passes at 0.21 make 0.84, and this brings the total to 0.982 if the spot feeds the same
    // slider.
    progress->SetValue(progress->Value() + kLastProgress);
    Tween::DelayedCall(kProgressLingers, Bind(progress, [bar = progress] { bar->object().SetActive(false); }));
}

void SalfetkaMove::ThrowAway(Ref<SceneObject> spot) {
    // Stops `Update` from pulling the napkin to the finger during the flight. Disarming it below
    // also keeps a late release from snapping it back to its start.
    move = false;
    SetArmed(false);
    Hints::Cancel(kHintId, _tutorialNepkin);
    AudioController::PlaySound("throwGarbage");
    musornik->sortingOrder = kBinBeforeNapkin;

    std::vector<Vec3> flight;
    flight.reserve(PoinsMove.size());
    for (const auto& point : PoinsMove) flight.push_back(point->transform().Position());
    const auto land = [this, spot] {
        AudioController::PlaySound("SalfetkaInMusor");
        transform().SetPosition(StartPoz);
        spot->SetActive(false);
    };
    Tween::MoveAlong(transform(), flight, kFlightSeconds, PathType::CatmullRom).OnComplete(Bind(this, land));
}

SalfetkaMove& AddNapkin(SceneObject& place) {
    Content::Build(place, "sheets/wiping/Napkin");
    // `Wake` uses `BtnPlaceMollo` and `musornik`, so the caller has to set both before it runs.
    return place.Add<SalfetkaMove>();
}

Gam& AddDirtSpot(SceneObject& spot) {
    spot.SetLayer("Zone");
    spot.Get<Collider2D>().SetEnabled(false);
    auto& dirt = spot.Add<Gam>();
    dirt.sprite = spot.Get<SpriteRenderer>();
    return dirt;
}

}  // namespace nursery
