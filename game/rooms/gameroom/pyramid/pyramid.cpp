/*
 * Runs a turn of the pyramid from the pick to the report. StartGame resets the turn and sets the
 * rings up, then a routine times the kick, the blast and the settling. From there `CurentNumber`
 * drives the game: UpCurentNumber is called once by the routine and then by each ring that lands,
 * until the fifth ends the turn.
 */
#include "game/rooms/gameroom/pyramid/pyramid.h"

#include <utility>

#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_person.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/toy_anchors.h"
#include "game/state/campaign/free_play.h"
#include "game/state/record/progress.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::gameroom {
namespace {

constexpr float kKickSeconds = 2;
constexpr float kBlastSeconds = 0.1f;
constexpr float kSettleSeconds = 3;
constexpr float kCelebrationSeconds = 2;
constexpr float kNextOutlineAlpha = 0.6f;
constexpr int kRings = 5;

}  // namespace

std::string PyramidPartHint(int number) {
    return "PyramidPart_" + std::to_string(number);
}

void Pyramid::PlaceBy(const BaseMiniGamePerson& baby) {
    MoveToAnchor(transform(), baby, &PyramidMinigamePerson::PyramidPosition);
}

void Pyramid::StartGame() {
    GameWin = false;
    // At -1, so that the first UpCurentNumber makes it 0, the biggest ring.
    CurentNumber = -1;
    object().SetActive(true);
    InitPyramid();
    StartRoutine(StartMinigame());
}

// Chosen by `ID`, not by place in the list; of two with the same ID the later wins. The pointer
// goes into `items`, so that list must not grow or shrink during a turn.
void Pyramid::InitPyramid() {
    _currentPyramid = nullptr;
    for (PyramidGameItem& item : items) {
        if (item.ID == ActivePiramid) _currentPyramid = &item;
    }
    if (!_currentPyramid) return Log::Error("There is no pyramid {}", ActivePiramid);
    _currentPyramid->GameRoot->SetActive(true);
    for (const Ref<PyramidItem>& ring : _currentPyramid->PyramidItems) ring->Initalize(*this);
}

Routine Pyramid::StartMinigame() {
    co_await NextFrame();
    co_await NextFrame();
    _minigamePerson->AddAnim({"4_BoxThrow", "4_Idle"}, true);
    co_await Seconds(kKickSeconds);
    Blast();
    co_await Seconds(kSettleSeconds);
    // Only now, three seconds after the blast, do the rings note where they lie. Noted sooner, a
    // wrong ring could fly back to a point in mid-air.
    for (const Ref<PyramidItem>& ring : _currentPyramid->PyramidItems) ring->SetStartPoz();
    if (!std::exchange(Progress::tutorial().IsPiramidSound, true) && !IsFreePlay()) {
        AudioController::PlaySound("tg-62", StreamGroup::VOICE);
    }
    UpCurentNumber();
}

void Pyramid::Blast() {
    if (!IsFreePlay()) AudioController::PlaySound("tg-61", StreamGroup::VOICE);
    GameRoomTutorials::Offer(PyramidPartHint(0));
    Hints::Cancel(kGamesButtonHint);
    GameRoomTutorials::Hide("BtnTopAll");
    if (ParticlesSystem::instance) ParticlesSystem::instance->StartParticle(ParticleName::Kick, "Kick");
    Bamba->SetActive(true);
    // The blast lasts a tenth of a second of the three that the routine waits, which leaves the
    // rings the rest to come to a stop.
    Invoke([this] { Bamba->SetActive(false); }, kBlastSeconds);
}

// Passes the turn to the next ring. All rings become draggable again, even the placed ones, whose
// colliders Landed has already turned off.
void Pyramid::UpCurentNumber() {
    ++CurentNumber;
    for (const Ref<PyramidItem>& ring : _currentPyramid->PyramidItems) {
        ring->IsDragable = true;
        ring->SetTurn(ring->number == CurentNumber);
    }
    // Must come before the lookup below: when ring 4 lands the number becomes 5, and `at(5)` would
    // throw with five rings. The lookup is by index while SetTurn compares `number`, so the list
    // must be ordered by number.
    if (CurentNumber >= kRings) {
        GameWin = true;
        return EndGame();
    }
    _currentPyramid->PyramidItems.at(static_cast<std::size_t>(CurentNumber))
        ->TransparentHeler()
        .SetAlpha(kNextOutlineAlpha);
}

void Pyramid::EndGame() {
    StopAllRoutines();
    MyUtils::StopAllCoroutines();
    _minigamePerson->AddAnim({"4_BoxThrow", "4_Idle"}, true);
    // Asked for after both stops, so that neither can drop it.
    DelayedCallHandler::Invoke(Bind(this, &Pyramid::Celebrate), kCelebrationSeconds);
}

void Pyramid::Celebrate() {
    if (ParticlesSystem::instance) {
        ParticlesSystem::instance->StartParticle(ParticleName::Pyramid, "", {"Hearts", "Stars"}, true);
    }
    object().SetActive(false);
    ReportFinished(GameWin);
}

}  // namespace nursery::gameroom
