/*
 * Builds the two coin counters and the reward panel from their sheets and connects their parts to
 * the components that drive them. Both counters share one sheet and place; the room's gets a
 * blinking plus, the house's a spin. The reward panel holds the house's counter, through which its
 * tick pays.
 */
#include "game/state/coins/coin_wiring.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "game/state/panels/hud_piece.h"

namespace nursery {
namespace {

constexpr Vec2 kCounterPlace{-145, -89};

SceneObject& AddCounter(SceneObject& canvas) {
    return AddHudPiece(canvas, "CoinCounter", "sheets/hud/CoinCounter", hud::kTopRight, kCounterPlace);
}

}  // namespace

ScorePanelAndPurshase& AddRoomCoinCounter(SceneObject& canvas) {
    SceneObject& object = AddCounter(canvas);
    object["Plus"].Add<Animator>(AnimatorController("clips/plus_button").Rest("Rest").Once("toBlink").TriggerEach());
    auto& counter = object.Add<ScorePanelAndPurshase>();
    counter.txtScore = object["Score/Label"].Get<Text>();
    counter.objBtnPlus = object["Plus"];
    return counter;
}

CoinAnimCtrl& AddHubCoinCounter(SceneObject& canvas) {
    SceneObject& object = AddCounter(canvas);
    AnimatorController states("clips/coin_counter");
    states.Rest("Rest").Once("Spin");
    // All the babies' triggers lead to the same clip.
    for (const char* trigger : CoinAnimCtrl::kBabyTriggers) states.OnTrigger(trigger, "Spin");
    object.Add<Animator>(std::move(states));

    auto& counter = object.Add<CoinAnimCtrl>();
    counter.txtScore = object["Score/Label"].Get<Text>();
    // The label's parent, so a pulse scales everything under "Score" and not just the digits.
    counter.objTxtScore = object["Score"];
    return counter;
}

VideoFor2xPanel& AddRewardPanel(SceneObject& canvas, CoinAnimCtrl& counter) {
    SceneObject& object = canvas.AddChild("RewardPanel");
    object.Add<RectTransform>().Stretch();
    SceneObject& shown = AddHudPiece(object, "Panel", "sheets/reward/Panel", hud::kMiddle, Vec2(0));
    shown.Get<RectTransform>().Stretch();
    // Only this child is switched off. The component sits on the outer object, which stays active,
    // so it can start and later open the panel.
    shown.SetActive(false);
    SceneObject& box = shown["Box"];

    auto& panel = object.Add<VideoFor2xPanel>();
    panel._coinsView = counter;
    panel.assebledPanel = shown;
    panel.txtGlobalScore = box["Balance/Label"].Get<Text>();
    panel.txtTaskScore = box["Reward/Label"].Get<Text>();
    panel.txtBtnVideoScore = box["Video/Label"].Get<Text>();
    panel.objRays = box["Rays"];
    panel.objBtnVideoNew = box["Video"];
    panel.objBtnOk = box["Ok"];
    // The children's order in the sheet matters: SwitchInscription picks a caption by its position
    // in the list of languages.
    panel.InscriptionImg = box["Captions"].Children();
    // On the part that opens, so that the trigger waits for the opening.
    panel.animElements =
        shown.Add<Animator>(AnimatorController("clips/reward_panel").Rest("Rest").Once("Enable").TriggerEach());
    panel.animElements->OnEvent("SoundFxVshoooh", &VideoFor2xPanel::SoundFxVshoooh);
    // This tick is what pays the reward, as BtnClose both closes the panel and calls the counter.
    box["Ok"].Add<Button>().OnClick += Bind(panel, &VideoFor2xPanel::BtnClose);
    return panel;
}

}  // namespace nursery
