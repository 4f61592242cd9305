#include "game/rooms/kitchen/older/kitchen_view.h"

#include "engine/core/clock.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/kitchen_script.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/needs/task.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr int kBottleStep = static_cast<int>(Task::KitchenBottle);
/// After the first step, the baby is glad to be fed.
constexpr float kGreeting = 1;
/// When the baby, waiting, knocks on its tray.
constexpr float kKnocks[]{0.1f, 0.3f, 0.6f, 0.9f};

}  // namespace

void KitchenView::Wake() {
    OlderRoomView::Wake();
    instance = this;
    StepGame = IsCampaign() ? GameManager::instance().CurentCampaignStepOnScene : 0;
    // A visit left halfway through the cookies must not count them in the next one.
    СookiesMove::Count = 0;
    CookiesMoving::Count = 0;
    if (test) StepGame = 1;
}

void KitchenView::OnEnable() {
    OlderRoomView::OnEnable();
    Shake::OnEndShake() += Bind(this, &KitchenView::ShakeEnd);
    Cloud::OnCloudShow() += Bind(this, &KitchenView::ChowCloud);
    Constructor::OnConstructorConfirm() += Bind(this, &KitchenView::ConstructorConfirm);
    btnNipple->OnClick += Bind(this, &KitchenView::onBtnNippleClick);
}

void KitchenView::OnDisable() {
    OlderRoomView::OnDisable();
    Shake::OnEndShake() -= Bind(this, &KitchenView::ShakeEnd);
    Cloud::OnCloudShow() -= Bind(this, &KitchenView::ChowCloud);
    Constructor::OnConstructorConfirm() -= Bind(this, &KitchenView::ConstructorConfirm);
    btnNipple->OnClick -= Bind(this, &KitchenView::onBtnNippleClick);
}

Routine KitchenView::Begin() {
    if (IsCampaign()) {
        firstGame = GameManager::instance().CampaignItem().step == kBottleStep;
        if (!firstGame) MyUtils::SetMolloClothes();
    }
    // A step that this run does not have, left by another room or a bad record, would leave nothing to do.
    if (!RowAt(StepGame)) StepGame = 0;
    for (int frame = 0; frame < kFramesForPanelsToStart; ++frame) co_await NextFrame();
    ResumeMeal();
    NextStepGame();
    co_await Seconds(kGreeting);
    Baby().AddAnim({"3_Happy", "3_Idle"});
}

void KitchenView::ResumeMeal() {
    GameRecord& game = Progress::game();
    if (StepGame == 0) game.IndicatorSatiety = 0;
    IndicatorSatiety->SetValue(game.IndicatorSatiety);
    // A saved name that is no bib puts on the first.
    if (StepGame > 0) Baby().SetSkin(kBib + std::to_string(game.BibIndex() + 1));
}

void KitchenView::Update() {
    if (!IsAndry) return;
    timeCurrent += Time::Delta();
    if (timeCurrent < timeAnry) return;
    timeCurrent = 0;
    Baby().AddAnim({"3_Angry", "3_Idle"});
    for (const float knock : kKnocks) Invoke([] { AudioController::PlaySound("knockstable"); }, knock);
}

void KitchenView::ChowCloud(bool isShown, const std::string& name) {
    if (isShown && name != "napkin") Baby().AddAnim({"3_Check", "3_Idle"});
}

}  // namespace nursery::kitchen
