#pragma once

#include "engine/animation/skeleton.h"
#include "game/rooms/bathroom/diapers/change/diapers_move.h"
#include "game/rooms/bathroom/diapers/drying/towel.h"
#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/state/record/babyes.h"

namespace nursery {

/// Leads the child through a diaper change, one `Step` after another. A baby who comes from the bath is dried instead,
/// and joins at the clean diaper. Each baby carries a controller; only the chosen baby's wakes.
///
/// The steps are in `mollo_controller_diapers.cpp`, and the answers to taps in `change/diaper_taps.cpp`.
class MolloControllerDiapers final : public Component {
public:
    enum Step {
        kArriving,
        kOpenFirstTab,
        kOpenSecondTab,
        kOpenFront,
        kThrowAway,
        kInFlight,
        kWipe,
        kPutOnClean,
        kCloseFirstTab,
        kCloseSecondTab,
        kDone,
    };

    static inline Ref<MolloControllerDiapers> instance;
    /// Raised by the old diaper in the bin and by the napkin that has done its work. It advances the step.
    static Event<>& OnShowStepTutorial();

    // Set by the scene.
    Ref<Skeleton> animMollo;
    Ref<Skeleton> animDiapersCentre, animDiapersLeft, animDiapersRight;
    Ref<DiapersMove> diapersMove;
    Ref<ButtonCollider> BtnCentre, BtnLeft, BtnRight;
    /// The clean diaper.
    Ref<ButtonCollider> BtnDiapers;
    /// The bin's tap area, not its picture.
    Ref<SceneObject> Bin;
    /// The hands on the closed front and tabs.
    Ref<SceneObject> TutCentre, TutLeft, TutRight;
    /// The hands on the open ones.
    Ref<SceneObject> TutCentreDown, TutLeftSide, TutRightSide;
    /// The hand on the clean diaper, and before that on the towel.
    Ref<SceneObject> TutBtnDiapers;
    /// Inside the opened diaper.
    Ref<SceneObject> DirtDiapers;
    Ref<Gam> Gamno;
    Ref<SalfetkaMove> salfetkaMove;
    Ref<Towel> TowelS;
    Ref<SceneObject> dropletTowel;
    Ref<WishCloud> _wishCloud;
    /// The diaper and the napkin.
    std::array<Sprite, 2> wishIcon;
    /// Seconds before a step's hand shows.
    float delayTutorial = 2;
    /// Seconds before the first step. Outside free play it becomes the length of the opening line.
    float t = 0;

    int step = kArriving;

    void NextStep();
    /// The last droplet is dry.
    void NextStepTowel();
    /// Starts the wiping.
    void OnShowNext();

    void OnBtnRightClick(const std::string&) { TapTab(RightTab()); }
    void OnBtnLeftClick(const std::string&) { TapTab(LeftTab()); }
    void OnBtnCentreClick(const std::string&);
    void OnBtnDiapersClick(const std::string&);
    /// Takes the old diaper off and throws it away, if there is one.
    void Step_4();
    bool WearsOldDiaper() const;

    /// Advances after a delay, in which the diaper's motion plays.
    Routine SetTimeScale(float timeDelay);
    void SetTimeScale0(float timeDelay) { StartRoutine(SetTimeScale(timeDelay)); }

    /// Marks the baby's need as served if this visit was what it needed, and books the task.
    static void SwitchFinishedTasks(Babyes babyes);

private:
    /// One side's parts.
    struct Tab {
        Skeleton& rig;
        SceneObject& button;
        SceneObject& openingHand;
        SceneObject& closingHand;
        bool& isOpen;
    };

    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Routine BeginChange();
    void BeginDrying();
    void OfferTabs(int hint);
    void OfferFront(int hint, SceneObject& hand);
    void OfferCleanDiaper();
    void EndVisit();

    Tab LeftTab() { return {*animDiapersLeft, BtnLeft->object(), *TutLeft, *TutLeftSide, _isLeftOpen}; }
    Tab RightTab() { return {*animDiapersRight, BtnRight->object(), *TutRight, *TutRightSide, _isRightOpen}; }
    bool IsOpeningTabs() const { return step == kOpenFirstTab || step == kOpenSecondTab; }
    bool IsClosingTabs() const { return step == kCloseFirstTab || step == kCloseSecondTab; }
    void TapTab(const Tab& tab);
    /// Plays a fold of the diaper, passes the rig behind or before the baby on the way, and advances.
    void Fold(Skeleton& rig, const std::vector<std::string>& clips, int order, float orderDelay);
    void ShowDiaper(bool isShown);
    void SetDiaperAfterTowel();

    /// Present the clean diaper, and the towel.
    void BLick();
    void BLickTowel();
    void SetLikeAnim();
    void State_Event(const TrackEntry&, const std::string& name);

    /// Keeps quiet in free play.
    static void Say(std::string_view line);
    void Hint(int id, SceneObject& hand) const;
    void OffButton();
    void OffTutorialClick();

    Vec3 vecDiaperCurrPos{0};
    Vec2 vecDeaperCurrScale{1};
    /// True when the steps are NOT hinted.
    bool tutorial = true;
    bool _isLeftOpen = false;
    bool _isRightOpen = false;
};

}  // namespace nursery
