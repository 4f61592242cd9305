/*
 * Ends the bath: after a spoken line it records how far the baby has come, celebrates and then
 * changes to the diaper scene. Choosing another game is forbidden as soon as it shows, and the
 * change of scene waits in a delayed call for as long as the celebration lasts.
 */
#include "game/rooms/bathroom/towel/bathroom_diapers_minigame.h"

#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/rooms/bathroom/bathroom_controller.h"
#include "game/rooms/bathroom/bathroom_rows.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/state/record/progress.h"

namespace nursery::bathroom {
namespace {

constexpr float kPauseAfterPrompt = 1;

}  // namespace

float BathroomDiapersMinigame::Prompt() {
    // What is left of the spoken line plus the pause: 2 s of speech give 3 s.
    return AudioController::PlayVoice("tg-90").TimeLeft() + kPauseAfterPrompt;
}

void BathroomDiapersMinigame::Show() {
    // The last column of the table, so that a baby who leaves now comes back to the towel.
    Progress::game().SetLastMinigameIndexByType(_minigamePerson->BabyType(), _minigameIndex - 1);
    Hints::Cancel(kTowelButtonHint);
    BathsRoomTutorials::Hide("BtnTopTowel");
    OnForbidMinigameSelection.Raise();
    OnMinigameShown.Raise(*this);
    Progress::game().preScene = Scenes::BathsRoom;
    _minigamePerson->AddAnim({"6_Happy", "6_Idle"}, true);
    // The controller may be absent; the step then goes on without the party.
    if (BathroomController::instance) BathroomController::instance->Celebrate();
    DelayedCallHandler::Invoke(Bind(this, &BathroomDiapersMinigame::LeaveForDiapers),
                               RoomController::kCelebrationSeconds);
}

void BathroomDiapersMinigame::LeaveForDiapers() {
    if (SceneLoader::IsLoadingLevel()) return;  // The child is on the way home.
    // Counted after the check above, so that a visit broken off by going home doesn't count.
    arrBathsRoomSequence.CountVisit();
    SceneLoader::SwitchToScene(Scenes::Diapers);
}

}  // namespace nursery::bathroom
