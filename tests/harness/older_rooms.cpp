#include "tests/harness/older_rooms.h"

#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {

DriverOptions Older(DriverOptions options) {
    options.boot.isOlder = true;
    return options;
}

void EnterCampaign(Game& game, const std::string& baby, int step) {
    Progress::game().isChooseMenuMode = false;
    game.Enter(baby, step);
}

void EnterFreePlay(Game& game, const std::string& baby, Scenes room) {
    Progress::game().isChooseMenuMode = false;
    Progress::game().ChoosedBabyes = Utils::ToEnum(baby, Babyes::None);
    Progress::game().typeGame = GameManager::instance().typeGame = TypeGame::Random;
    game.Open(EnumName(room));
}

std::string CloudWish() {
    return Cloud::instance && Cloud::instance->IsShow() ? Cloud::instance->nameObj : "";
}

void FollowTopPanel(Game& game) {
    const Scenes next = GameManager::instance().NextScenesCampaign();
    game.Tap("HomeRooms/" + MyUtils::TopPanelToNumber(next));
    game.WaitForScene(EnumName(next));
}

}  // namespace nursery
