/*
 * Drives the steps that all cooking shares and leaves the differences to a recipe and virtual
 * hooks. The wish leads to ShowMinigame(), and a chosen taste to LoadTaste(), which waits for the
 * ingredients to go in and then shows the shake button. From there taps and animation events take
 * turns: ShakeObject() shuts out further taps and lets the clip run, and State_Event() stops it at
 * a mark and accepts taps again. The last mark goes to ReachLastMark() instead, where a subclass
 * may begin its ending.
 */
#include "game/rooms/kitchen/cooking/cooking_minigame.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kBounceHeight = 100;
constexpr float kBounceSeconds = 1;
constexpr float kGlanceSeconds = 0.2f;

}  // namespace

void CookingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _makingAnimation = Get<Skeleton>();
    _makingAnimation->OnClipEvent += Bind(this, &CookingMinigame::State_Event);
    _shakeButton->OnClick += Bind(this, &CookingMinigame::ShakeObject);
    // This call hands back the tastes panel through SetMinigameProductsPanel(), so it must come
    // before the subscription below, which uses that panel.
    _foodConstructor->AddFoodToConstructor(*this, _recipe.product);
    _tastesSelectionPanel->OnProductSelected += Bind(this, &CookingMinigame::TasteSelectHandler);
}

void CookingMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _state = 0;
    _curentTime = 0;
    _isMinigameSelected = false;
    _isShakingBegin = false;
    AllowClick(true);
    MyUtils::PlaySound(_recipe.wishVoice, Bind(this, &CookingMinigame::ShowMinigame));
}

void CookingMinigame::ShowMinigame() {
    if (!AcceptShow() || _isMinigameSelected) return;
    _isMinigameSelected = true;
    KitchenTutorials::Hide(_recipe.buttonHint);
    // The start button may have cut the wish short.
    AudioController::StopSound(_recipe.wishVoice);
    MyUtils::PlaySound(_recipe.chooseVoice);
    if (Hints::AreOn()) _foodConstructor->EnablePrepearingTapTutorialRightPanel(true);

    object().SetActive(true);
    OnMinigameShown.Raise(*this);
    // The tray answers this by switching to this minigame's panel, so it has to happen before the
    // tray slides in.
    OnSelectMinigameInConstructor.Raise(*_tastesSelectionPanel);
    _tastesSelectionPanel->EnablePanelButtons(true, true);
    _foodConstructor->Show();
    BouncePanel();

    // An ending may have shrunk the rig to nothing, so its size is restored for the next round.
    transform().SetLocalScale(1);
    _makingAnimation->SetClip(_recipe.idleClip, true);
    _makingAnimation->SetToSetupPose();
    SetOut();
    PersonAs<KitchenPerson>().SetEyesFocusObject(transform());
    PersonAs<KitchenPerson>().ChangeFocus(true, kGlanceSeconds);
}

void CookingMinigame::BouncePanel() const {
    RectTransform& column = _tastesSelectionPanel->rect();
    // Read before the tweens start, so that the column comes back to where it was: up by 100 in
    // one second and down in another.
    const float restingY = column.AnchoredPosition().y;
    Tween::Sequence()
        .Append(Tween::MoveAnchoredY(column, restingY + kBounceHeight, kBounceSeconds))
        .Append(Tween::MoveAnchoredY(column, restingY, kBounceSeconds));
}

void CookingMinigame::TasteSelectHandler(int tasteIndex) {
    // Stored before Taste() is called, because Taste() looks the skin up by this index. An index
    // outside the list makes its at() throw.
    _tasteIndex = static_cast<std::size_t>(tasteIndex);
    _makingAnimation->SetSkin(Taste().BottleSkinName());
    StartRoutine(LoadTaste());
}

Routine CookingMinigame::LoadTaste() {
    _foodConstructor->EnablePrepearingTapTutorialRightPanel(false);
    Load();
    // No other taste can be picked once loading has begun, so only one LoadTaste() runs in a
    // round.
    _tastesSelectionPanel->EnablePanelButtons(false, true);
    co_await Seconds(_recipe.loadingSeconds);
    _foodConstructor->EnablePrepearingTapTutorial(true);
    AudioController::PlayVoice(_recipe.shakeVoice);
    _shakeButton->object().SetActive(true);
    Loaded();
}

void CookingMinigame::ShakeObject() {
    if (!_allowClick) return;
    AllowClick(false);
    AudioController::PlaySound(_recipe.tapSound, StreamGroup::FX, _recipe.tapVolume);
    _foodConstructor->EnablePrepearingTapTutorial(false);
    // Only the first tap of a round sets the clip. Later taps must not, or the shaking would start
    // over instead of going on from its mark.
    if (!std::exchange(_isShakingBegin, true)) _makingAnimation->SetClip("Shake");
    _makingAnimation->timeScale = 1;
    _curentTime = _timeSwipe;
    Shaken();
}

void CookingMinigame::Update() {
    _curentTime = std::max(_curentTime - Time::Delta(), 0.0f);
}

void CookingMinigame::State_Event(const TrackEntry&, const std::string& name) {
    const int mark = stop_marks::StopMarkOf(name);
    if (mark == 0) return;
    // Set before the branches, since PauseShaking() reads it, and so does Shaken() at the next
    // tap.
    _state = mark;
    if (mark == kLastMark) {
        // Taps are not allowed again here, so the button stays dead until
        // BeginMinigameSelection().
        ReachLastMark();
    } else {
        PauseShaking();
    }
}

void CookingMinigame::PauseShaking() {
    // Freezes the clip at the mark without unloading it; the next tap sets the speed back to 1.
    _makingAnimation->timeScale = 0;
    AllowClick(true);
    if (_recipe.isSilentAtRest) AudioController::Release(StreamGroup::FX);
    if (_state == 1 && MayEncourage()) AudioController::PlaySound("tg-59", StreamGroup::VOICE);
    // A child who stops halfway is shown again where to tap.
    if (Hints::AreOn()) _foodConstructor->EnablePrepearingTapTutorial(true);
}

bool CookingMinigame::MayEncourage() const {
    return !AudioController::GetGroup(StreamGroup::VOICE)->IsSoundPlayingAny();
}

void CookingMinigame::AllowClick(bool isAllowed) {
    _allowClick = isAllowed;
    _shakeButton->interactable = isAllowed;
}

void CookingMinigame::PlaySoundLater(std::string sound, float delay) {
    // The callback owns the text, which must outlive this call by the whole delay.
    Invoke([sound = std::move(sound)] { AudioController::PlaySound(sound); }, delay);
}

void CookingMinigame::ShowFinalParticle(float delay) {
    const Ref<SceneObject> effect = Random::Pick(_finalParticles);
    // An effect left on from an earlier round is turned off first, so that turning it on later
    // starts it anew.
    effect->SetActive(false);
    effect->transform().SetPosition(_finalParticlesPosition->Position());
    Invoke([effect] { effect->SetActive(true); }, delay);
}

void CookingMinigame::ClearTable() {
    object().SetActive(false);
    _foodConstructor->Hide();
    PersonAs<KitchenPerson>().ChangeFocus(false, kGlanceSeconds);
    EnabledState = false;
}

}  // namespace nursery::kitchen
