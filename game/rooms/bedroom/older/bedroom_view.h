#pragma once

#include <string>
#include <vector>

#include "game/rooms/bedroom/bedtime_music.h"
#include "game/rooms/bedroom/music_box/sharmanka.h"
#include "game/rooms/bedroom/older/cradle.h"
#include "game/rooms/bedroom/older/light_switch.h"
#include "game/rooms/bedroom/older/mobil_constructor_old.h"
#include "game/rooms/bedroom/older/mollo_controller_bedroom.h"
#include "game/rooms/bedroom/older/swipe_colider.h"
#include "game/state/room/older/older_room_view.h"
#include "game/state/scene_kit/button_collider.h"

namespace nursery::bedroom {

/// Runs the older bedroom. By night the child switches the light on, takes the blanket off and gives the pacifier,
/// the mobile and the music box; by day it gives the pacifier, a blanket and the mobile, rocks the cradle, plays the
/// music box and switches the light off. In the campaign a voice and the cloud name each in turn; in free play the
/// child picks them from the left panel while the indicator fills or empties.
class BedroomView final : public OlderRoomView {
public:
    static inline Ref<BedroomView> instance;
    /// Raised by the light switch and the cradle when they are done.
    static Event<>& OnCampaignNextStep();
    /// The time of day of the next visit in free play; it takes turns, and is kept while the game runs.
    static inline bool IsDayRandom = true;

    BedroomView() : OlderRoomView(Scenes::Bedroom) {}

    // Set by the scene.
    std::vector<Ref<SceneObject>> odijalkos;
    Ref<Sharmanka> sharmanka;
    Ref<MobilConstructorOLD> mobilConstructor;
    Ref<MobilOld> mobil;
    Ref<lightSwitch> LightSwitch;
    Ref<Cradle> cradle;
    Ref<SwipeColider> SwipeOdialko;
    /// What is seen only by day, and only by night; either may be absent.
    Ref<SceneObject> DaySmaile;
    Ref<SceneObject> NightSmaile;
    Ref<SceneObject> TutHandOdialko;
    Ref<SceneObject> TutHandOdialkoPanel;
    /// Shortens the pause before each step.
    bool test = false;

    // Set by the distributor.
    Ref<MolloControllerBedroom> molloControllerBedroom;
    Ref<Skeleton> animMollo;
    /// Shown on the baby while it has the pacifier.
    Ref<ButtonCollider> btnSpitOutNipple;
    /// The same button, as the one that takes the pacifier back: see `TakeNippleButton`.
    Ref<ButtonCollider> ButtonOffNipple;

    /// Night, when the child wakes the baby, or day, when the child lulls it to sleep.
    Season season = Season::None;
    /// The script's next step.
    int stepCampaignGame = 0;
    /// Free play's rows by night, counted up to the last: the light, the blanket, then any activity.
    int stepRandomGame = 0;
    /// "Bedcover" from the day's blanket step on.
    std::string next;
    /// The next pacifier soothes the mosquito's bite rather than filling the gauge.
    bool isNippleAfterMosquito = false;

    /// The chosen baby.
    static MolloControllerBedroom& Baby() { return *instance->molloControllerBedroom; }
    /// The button on the baby that takes the pacifier back, which the view listens to from now.
    void TakeNippleButton(ButtonCollider& button);

    void NextStepGame() override { CampaignNextStep(); }
    void CampaignNextStep();
    void BlanketChosen() override;
    /// Passes the six names on to the mobile.
    void CloseMobilConstructor(const std::string& NameTopAnim, const std::string& NameTopSkin,
                               const std::string& NameBottomSkin1, const std::string& NameBottomSkin2,
                               const std::string& NameBottomSkin3, const std::string& NameBottomSkin4);
    /// Mutes the music, or gives it back.
    void Music(bool stop);
    /// Free play: idles that fit how lively the baby is, after `nameAnims`.
    void SetMolloAnimInRandomGame(const Clips& nameAnims = {});
    void DisableAllObjects() const;
    void ShowNippleBtn();
    void OnBtnBedcoverClick(const std::string& name) const;
    void NextDiapers() const;
    void NextScene(Scenes scene) const;

    /// Books the task and goes back to the hub, for the light switch.
    static void EndVisit(TasksNames task) { ReturnWithTask(task); }
    /// The campaign's next step, or free play's next choice, once the music box has played.
    void SharmankaPlayed();

private:
    // The lists of the right panel: the pacifiers, and the blankets by the name that opens them and by their type.
    static constexpr char kPacifiers[] = "1";
    static constexpr char kBlankets[] = "Bedcover";
    static constexpr char kBlanketList[] = "2";
    static constexpr int kBlanketHint = 41;
    /// Below it, free play leaves the blanket on.
    static constexpr float kAwakeEnoughPercent = 30;

    void Wake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetUpNight(bool isResumed) const;
    void SetUpDay(bool isResumed) const;

    // The campaign.
    void NextNight();
    void NextDay();
    void StepOfNight(int step);
    void StepOfDay(int step);
    void AllowStepAfter(float seconds, void (BedroomView::*step)(int));
    void PromptThenRemind(const std::string& voice, const std::string& reminder, const std::string& wish);
    /// The night's second step: the blanket is to come off.
    void WakeUnderBlanket();
    void FinishNight();
    void OfferCradle();
    void StartNextDay();

    // The panels and the baby.
    void OnBtnLeftPanelClick(const std::string& btn) override;
    void OnBtnRightPanelItemClick(const std::string& type, const std::string& name) override;
    void CloseRightPanel() override;
    void OnClosePanelNoChoseItem() override;
    void CampaignNipple();
    /// Free play's pacifier: the list of pacifiers, which the next activity closes again.
    void NippleClick() { BrowseList(kPacifiers); }
    void CampaignBedcover();
    /// Free play's bedcover: the list of blankets, or, with one on, the blanket comes off.
    void FreeBedcover();
    void ChooseNipple(const std::string& name);
    /// The pacifier that the mosquito's bite asked for.
    void SootheBite(const std::string& skin);
    void StartSucking(const std::string& skin);
    void ChooseBlanket(const std::string& name);
    void NipleThrow();
    void OnBtnOffNipple(const std::string& name);
    void EndNippleGame();
    void OnSwipeOdialko();
    void StartSharmanka();
    bool IsBlanketOn() const;
    void ShowBlanket(int index) const;
    void AskFor(const std::string& wish, const std::string& button);
    /// By voice and in the cloud: at the night's third step, the day's first, and when a second press took it out.
    void AskForPacifier();

    // Free play.
    void RandomNextStep() override;
    void OfferBlanketSwipe();
    /// Once the baby is wide awake.
    void CallForDiaper();
    void RandomNexDay();
    void OfferLightSwitch();

    BedtimeMusic _music;
    bool _hasMutedMusic = false;
    /// Free play's night waits for the blanket to come off.
    bool _isBlanketRow = false;
};

}  // namespace nursery::bedroom
