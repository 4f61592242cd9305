/*
 * These are the click actions of the main menu and the two components that move its buttons. The
 * campaign button either erases the progress or starts a game, by step or by scene and season. The
 * sliding panel remembers its place from the scene and moves between that and its hidden place.
 */
#include "game/menu/menu_buttons.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr float kSlideSeconds = 1;
constexpr Vec2 kPunch{0.2f, 0.2f};
constexpr float kPunchSeconds = 4;
constexpr int kPunchVibrato = 5;

}  // namespace

void GoSceneButton::OnButtonClick() {
    MyUtils::NextScene(Scenes::NewSelectionMenu);
}

void MyGoTosceneCompain::OnButtonClick() {
    Progress::game().CurentCampaignStepOnScene = 0;
    // Resetting outranks the step. Without it, step 3 starts step 3, and -1 falls back on the
    // scene and season.
    if (IsResetProgres) {
        Progress::ResetProgress();
    } else if (step == kBySceneAndSeason) {
        GameManager::instance().StartGame(scena, seson);
    } else {
        GameManager::instance().StartGame(step);
    }
}

void ButtonMainMenu::Wake() {
    ButtonClickHandler::Wake();
    reck = PanelButtons->Get<RectTransform>();
    // Read before the panel is moved away below, or its hidden place would be taken for its shown
    // one.
    startPosition = reck->AnchoredPosition();
    IsShow = !IsShow;
    reck->SetAnchoredPosition(GoToPosition);
}

void ButtonMainMenu::Slide(bool isShow) {
    // Asking for the state that the panel is already in, or on its way to, leaves a running slide
    // alone.
    if (IsShow == isShow) return;
    IsShow = isShow;
    Tween::PauseOn(object());
    // A slide reversed halfway must not go on pulling the panel towards its old target.
    _slide.Kill();
    const Vec2 target = isShow ? startPosition : GoToPosition;
    _slide = Tween::MoveAnchored(reck, target, kSlideSeconds);
}

void EventMenuButton::Wake() {
    // The random pick below needs at least one button to choose from.
    if (Preferences::GetInt(Progress::kWasResetKey) != 1 || lvlButtons.empty()) return;
    Random::Pick(lvlButtons)->object().SetActive(true);
    Tween::PunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato).Loops(kForever);
}

}  // namespace nursery
