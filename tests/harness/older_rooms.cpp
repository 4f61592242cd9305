/*
 * Brings a game of the older generation into its modes and reads what its cloud and top panel
 * show. The two ways in write the mode to the global record first and open the room after that, so
 * they need a game that has already booted.
 */
#include "tests/harness/older_rooms.h"

#include <optional>
#include <stdexcept>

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
    // A name that is no baby's falls back to `None`.
    Progress::game().ChoosedBabyes = Utils::ToEnum(baby, Babyes::None);
    // The mode is held in two places, the record and the manager, and both are set to agree.
    Progress::game().typeGame = GameManager::instance().typeGame = TypeGame::Random;
    game.Open(EnumName(room));
}

std::string CloudWish() {
    return Cloud::instance && Cloud::instance->IsShow() ? Cloud::instance->nameObj : "";
}

Vec2 CloudPicturePlace() {
    if (!Cloud::instance || !Cloud::instance->IsShow()) throw std::logic_error("No cloud shows a picture");
    for (const auto& picture : Cloud::instance->oblects) {
        if (picture->IsActiveInHierarchy()) return probe::PlaceOf(*picture);
    }
    // Reached when the cloud is up but none of its pictures is active.
    throw std::logic_error("The cloud shows no picture");
}

bool IsCloudClearOfTopPanel(Game& game) {
    constexpr float kCloudAbovePicture = 0.35f;  // In the buttons' heights.
    std::optional<Rect> button;
    game.WaitUntil(
        [&] {
            for (const auto& target : probe::Targets()) {
                // When several buttons match, the last one listed is kept.
                if (target.name.find("HomeRooms/") != std::string::npos) button = target.box;
            }
            return button.has_value();
        },
        "a button of the top panel");
    // Window heights grow downwards. For a button from 20 to 120 the picture has to be lower than
    // 155.
    return CloudPicturePlace().y - button->max.y > kCloudAbovePicture * button->Size().y;
}

void FollowTopPanel(Game& game) {
    // Read before the tap, since the tap sets off the change of rooms.
    const Scenes next = GameManager::instance().NextScenesCampaign();
    game.Tap("HomeRooms/" + MyUtils::TopPanelToNumber(next));
    game.WaitForScene(EnumName(next));
}

}  // namespace nursery
