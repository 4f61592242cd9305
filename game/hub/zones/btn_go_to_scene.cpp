/*
 * Showing the button grows it, then fills its ring, then starts the room; hiding it calls all that
 * off and shrinks it. A tap and a full ring meet in the same method, which records the baby, picks
 * the task and starts the game. The flag for a baby in the zone guards both ways, and the zone's
 * badge steps aside for as long as it is set.
 */
#include "game/hub/zones/btn_go_to_scene.h"

#include "engine/core/random.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"

namespace nursery::hub {

namespace {

constexpr float kGrowSeconds = 1;
constexpr float kWaitSeconds = 5;

}  // namespace

void Btn_GoToScene::Show(BabySelectMenu& babyes) {
    // A second call while the button is out must not start another countdown beside the first.
    if (std::exchange(_characterInZone, true)) return;
    _currentBabyes = babyes;
    _icon->MakeWay();
    _autoSwitchCoroutine = StartRoutine(GrowAndWait());
}

void Btn_GoToScene::Hide() {
    StopWaiting();
    _characterInZone = false;
    _progresSwitch->fillAmount = 0;
    // A button hidden while it still grows would otherwise have two tweens pulling at its scale.
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(transform(), 0, kGrowSeconds);
    _icon->ComeBack();
}

bool Btn_GoToScene::IsTakingTouches() const {
    return _characterInZone && !SceneLoader::IsLoadingLevel();
}

Routine Btn_GoToScene::GrowAndWait() {
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(transform(), 1, kGrowSeconds);
    co_await _scaleTween;
    _progresTween = Tween::Fill(_progresSwitch, 1, kWaitSeconds).Linear();
    // The wait matches the ring's fill, so the room starts about 6 s after the button appears: 1 s
    // to grow and 5 s to fill.
    co_await Seconds(kWaitSeconds);
    SwitchBabiesAndGoToScene();
}

void Btn_GoToScene::StopWaiting() {
    _autoSwitchCoroutine.Stop();
    _progresTween.Kill();
}

void Btn_GoToScene::SwitchBabiesAndGoToScene() {
    // During a fade the room is already chosen, and its baby and step must stay as they are.
    if (!IsTakingTouches()) return;
    // After a tap the countdown must not run on and start the room again.
    StopWaiting();
    const Babyes baby = _currentBabyes->_babyesType;
    Progress::game().ChoosedBabyes = baby;
    Progress::game().CurentCampaignStepOnScene = 0;
    const Task anyTask = Random::Pick(_targetTask);
    const Task need = BabyNeedController::GetNeed(baby);
    // The baby's own need is played if it leads to this room; otherwise the random task drawn
    // above is.
    const bool isServedHere = BabyNeedController::GetTargetScene(need) == _targetScene;
    GameManager::instance().StartGame(static_cast<int>(isServedHere ? need : anyTask));
}

}  // namespace nursery::hub
