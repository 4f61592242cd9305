/*
 * Runs an insect's turn as a chain of routines, tweens and clip events. `BeginMinigameSelection`
 * activates the object and starts `StartMinigame`, which waits, then sends the insect in. Its
 * arrival starts the sitting clip, whose bite event sends it back out. A tap breaks the chain at
 * whatever point it has reached: `_isSmashed` shuts out the later steps and `Catch` ends the turn.
 * Derived classes supply the habits, the landing point and the reactions.
 */
#include "game/rooms/common/insect/insect_minigame.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/common/insect/insect.h"

namespace nursery {
namespace {

constexpr float kTakeOffDelay = 1;
constexpr float kBeyondEdge = 1.1f;
constexpr float kWeave = 2;
constexpr int kLowestWaypoint = -1;
constexpr int kHighestWaypoint = 2;
constexpr float kRetreatSeconds = 7;

constexpr float kDazedSeconds = 0.5f;
constexpr float kFallSeconds = 2;
constexpr int kFlyingOrder = 80;
constexpr int kSwattedOrder = 59;

}  // namespace

void InsectMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _rb = object().GetOrAdd<Rigidbody2D>();
    _rb->gravityScale = 0;
}

void InsectMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    // `Catch` leaves gravity on for the fall, so an insect swatted last time would drop during
    // this turn's flight.
    _rb->gravityScale = 0;
    object().SetActive(true);
    StartRoutine(StartMinigame());
}

Routine InsectMinigame::StartMinigame() {
    _isSmashed = false;
    transform().SetLocalRotation(0);
    co_await Seconds(kTakeOffDelay);
    // A tap during the delay has already started `Catch`; going on would send a swatted insect
    // flying.
    if (_isSmashed) co_return;

    const Habits habits = InsectHabits();
    animMosquito->sortingOrder = kFlyingOrder;
    animMosquito->flipX = false;
    animMosquito->SetClip("Fly", true, habits.wingTrack);
    // A turn ends by deactivating the object, and `OnDisable` takes this handler off again, so a
    // later turn does not bite twice.
    animMosquito->OnClipEvent += Bind(this, &InsectMinigame::AnimationState_Event);
    Announce();
    _mosquitoSound = AudioController::PlaySound(habits.buzz, StreamGroup::FX, habits.buzzVolume, true);

    const Rect view = Camera::Main()->View();
    StartPoint = Vec3(view.max.x + kBeyondEdge, Random::Range(view.min.y, view.max.y), 0);
    transform().SetPosition(StartPoint);
    MoveMosquito();
}

void InsectMinigame::MoveMosquito() {
    // With the centre at x = 3, it passes x = 5, 3 and 1 at random heights before it lands.
    FlyAlong({Waypoint(kWeave), Waypoint(0), Waypoint(-kWeave), Vec3(LandingPoint(), 0)},
             InsectHabits().approachSeconds, Bind(this, [this] {
                 Land();
                 animMosquito->SetClip(InsectHabits().sitClip, true);
             }));
}

// Passes the same x positions in the opposite order, with new heights, and ends at `StartPoint`
// beyond the right edge, where it can vanish unseen.
void InsectMinigame::MoveMosquitoRecert() {
    FlyAlong({Waypoint(-kWeave), Waypoint(0), Waypoint(kWeave), StartPoint}, kRetreatSeconds,
             Bind(this, [this] { object().SetActive(false); }));
}

void InsectMinigame::FlyAlong(std::vector<Vec3> points, float seconds, Action arrived) {
    _flight = Tween::MoveAlong(transform(), std::move(points), seconds, PathType::CatmullRom);
    _flight.OnComplete(std::move(arrived));
}

Vec3 InsectMinigame::Waypoint(float fromCentre) const {
    return {CentrePoint->Position().x + fromCentre, Random::Range(kLowestWaypoint, kHighestWaypoint + 1), 0};
}

void InsectMinigame::AnimationState_Event(const TrackEntry&, const std::string& name) {
    // The clip runs on while the swatter is on its way down.
    if (_isSmashed || name != InsectHabits().biteEvent) return;
    EnabledState = false;
    animMosquito->SetClip("Fly", true);
    animMosquito->flipX = true;
    Bite();
    MoveMosquitoRecert();
}

void InsectMinigame::OnPointerDown(const PointerEvent&) {
    if (_isSmashed) return;
    _isSmashed = true;
    // Otherwise the flight would keep moving the insect, and its arrival would put it back into
    // the sitting clip.
    _flight.Kill();
    StopBuzzing();
    animMosquito->sortingOrder = kSwattedOrder;
    SwingSwatter(*animSwatter);
    StartRoutine(Catch());
}

Routine InsectMinigame::Catch() {
    AudioController::PlaySound(kSwatSound);  // Once more, for a fuller clap.
    co_await Seconds(kSwatSeconds);
    animMosquito->SetClip("Catch", true);
    CatchReaction();
    co_await Seconds(kDazedSeconds);
    animSwatter->object().SetActive(false);
    _rb->gravityScale = 1;
    co_await Seconds(kFallSeconds);
    // Reached about 2.8 seconds after the tap (0.334 + 0.5 + 2). No bite can slip in meanwhile,
    // because `AnimationState_Event` ignores a smashed insect.
    if (!HasBitten()) ReportFinished();
    object().SetActive(false);
}

void InsectMinigame::StopBuzzing() {
    if (_mosquitoSound.IsPlaying()) _mosquitoSound.Stop();
}

void InsectMinigame::OnDisable() {
    StopBuzzing();
    if (animMosquito) animMosquito->OnClipEvent -= Bind(this, &InsectMinigame::AnimationState_Event);
}

}  // namespace nursery
