// The older kitchen's meal: what the baby drinks, how full it is, and the dummy.

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kDrinkingSeconds = 4.333f;
/// The face stays dirty this long after a drink.
constexpr float kDirtSeconds = 5.72f;
/// What a drink adds to the satiety, in percent: the bottle run's bottle is the whole meal.
constexpr float kWholeBottle = 50;
constexpr float kThirdOfTheMeal = 33.33333f;
/// The effect shows when the baby has the drink at its mouth.
constexpr float kDrinkEffectDelay = 0.45f;
constexpr float kDummySeconds = 8;
/// The gauge's last frame reaches a little past the end, so that rounding leaves no gap.
constexpr float kIndicatorOvershoot = 1.01f;

}  // namespace

void KitchenView::ConstructorConfirm(const std::string& name, const std::string& skin) {
    for (const auto& shaker : shakeObjects) {
        if (shaker->object().name() != name) continue;
        shaker->object().SetActive(true);
        shaker->SetSkin(skin);
    }
}

void KitchenView::ShakeEnd(const std::string& name) {
    ShowParticle("Bottle");
    const bool isBottle = name == Constructor::kBottle;
    if (!isBottle && name != Constructor::kBlender) return;
    if (IsCampaign()) _isRepeatDrink = !IsRowOf(isBottle ? "Bottle" : "Blender");
    if (!IsFreePlay()) AudioController::PlaySound("tg-58", StreamGroup::VOICE);
    LockLeft();
    Baby().AddAnim({"3_BottleDirt", "3_LikeDirt", "3_Idle"});
    SetIndicator(kDrinkingSeconds, isBottle && firstGame ? kWholeBottle : kThirdOfTheMeal);
    Baby().StartRoutine(Baby().ShowGam1(kDirtSeconds));
}

void KitchenView::ShowParticle(const std::string& name) {
    const Ref<SceneObject> effect = Random::Index(2) == 1 ? Flowers : StarsTwinkl;
    if (name == "Bottle") {
        effect->transform().SetPosition(PointBotle->Position());
        Invoke([effect] { effect->SetActive(true); }, kDrinkEffectDelay);
    } else if (name == "Plate") {
        effect->transform().SetPosition(PointPlate->Position());
        effect->SetActive(true);
    }
}

Routine KitchenView::MoveIndicator(float time, float persent) {
    const float start = IndicatorSatiety->Value();
    for (float progress = 0; progress <= kIndicatorOvershoot; progress += Time::Delta() / time) {
        IndicatorSatiety->SetValue(start + progress * persent * 0.01f);
        co_await NextFrame();
    }
    Progress::game().IndicatorSatiety = IndicatorSatiety->Value();
}

void KitchenView::onBtnNippleClick() {
    btnNipple->object().SetActive(false);
    Baby().AddAnim({"3_NipleFall", "3_Niple"});
    MyUtils::StartTimer(kDummySeconds, Bind(this, [this] {
                            Baby().AddAnim({"3_NipleThrow", "3_Idle"});
                            MosquitoGone();
                        }));
}

}  // namespace nursery::kitchen
