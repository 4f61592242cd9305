/*
 * Drives the row of room buttons: a tap picks a room by the button's name, records where the child
 * came from and asks for the scene switch. Start must store the resting position before its
 * campaign branch moves the panel up, because Show slides back to that stored place. In the
 * campaign the buttons stay hidden and disabled until BlickButton shows the row and enables one of
 * them.
 */
#include "game/state/panels/older/top_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "framework/core/agents/templates.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/panels/older/named_buttons.h"
#include "game/state/panels/panel_manners.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr std::array kRooms{Scenes::Bedroom, Scenes::Diapers, Scenes::BathsRoom, Scenes::GameRoom, Scenes::Kitchen};
constexpr Vec2 kOutOfSight{0, 192};
constexpr float kSwell = 0.2f;
constexpr float kSwellPeriod = 4;

struct Events {
    Event<const std::string&> click;
};

}  // namespace

Event<const std::string&>& TopPanel::OnBtnTopPanelClick() {
    return Immortal<Events>().click;
}

void TopPanel::Start() {
    const Progress::Game& game = Progress::game();
    startAthorPosition = rect().AnchoredPosition();
    if (game.typeGame == TypeGame::Campaign) {
        rect().SetAnchoredPosition(kOutOfSight);
        for (const auto& button : Buttons) {
            button->object().SetActive(false);
            button->SetEnabled(false);
        }
    } else if (game.typeGame == TypeGame::Random) {
        const std::string here = MyUtils::TopPanelToNumber(game.CurentScene);
        // The button of the current room is the one switched off: in the kitchen that is "5".
        for (const auto& button : Buttons) button->SetEnabled(button->object().name() != here);
    }
}

void TopPanel::OnEnable() {
    named_buttons::Listen(Buttons, Bind(this, &TopPanel::Clicked));
}

void TopPanel::OnDisable() {
    named_buttons::Silence(Buttons);
}

// The sound and the event follow even when NextScene has ignored the tap.
void TopPanel::Clicked(const std::string& name) {
    NextScene(name);
    AudioController::PlaySound("Click");
    OnBtnTopPanelClick().Raise(name);
}

// The loading check comes first, so a tap during a load returns before `one` is set and a later
// tap can still switch rooms.
void TopPanel::NextScene(const std::string& name) {
    // The loader would refuse the switch, and the panel would stay spent.
    if (SceneLoaderBase::IsLoadingLevel() || std::exchange(one, true)) return;
    const auto room = std::ranges::find(kRooms, name, MyUtils::TopPanelToNumber);
    const bool isToDiapers = room != kRooms.end() && *room == Scenes::Diapers;
    // The diapers room is entered with no previous room recorded; any other name records the
    // current one.
    Progress::game().preScene = isToDiapers ? Scenes::None : Progress::game().CurentScene;
    if (room != kRooms.end()) MyUtils::NextScene(*room);
    if (GameManager::instance().typeGame == TypeGame::Campaign) GameManager::instance().UpCampaignStep();
}

void TopPanel::BlickButton(const std::string& nameBtn) {
    const Ref<Button> button = named_buttons::Find(Buttons, nameBtn);
    if (!button) return;
    Show(true);
    const auto offer = [this, button] {
        button->SetEnabled(true);
        StartRoutine(Blick(button));
    };
    MyUtils::StartTimer(kPanelSlideSeconds, Bind(this, offer));
}

void TopPanel::Show(bool show) const {
    if (!show) return;
    for (const auto& button : Buttons) button->object().SetActive(true);
    Tween::MoveAnchored(rect(), startAthorPosition, kPanelSlideSeconds);
}

Routine TopPanel::Blick(Ref<Button> button) {
    while (true) {
        // The first swell ends after two of the four seconds, and PlaceHand then stops this loop.
        // It goes on swelling only if IsTutorial was already true, since PlaceHand then returns
        // early.
        named_buttons::Swell(*button, kSwell).OnComplete(Bind(this, [this, button] { PlaceHand(button); }));
        co_await Seconds(kSwellPeriod);
    }
}

void TopPanel::PlaceHand(Ref<Button> button) {
    if (std::exchange(IsTutorial, true)) return;
    StopAllRoutines();
    const Template hand = Templates::Find(kHandTemplate);
    if (!hand) {
        Log::Error("There is no template \"{}\"", kHandTemplate);
        return;
    }
    Instantiate(kHandTemplate, hand, button->object()).transform().SetLocalScale(Vec2(-1, 1));
}

}  // namespace nursery
