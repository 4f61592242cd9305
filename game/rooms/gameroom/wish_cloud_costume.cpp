/*
 * Sets the clothes game's icon once, at Start, by looking up the baby chosen in the saved
 * progress; an empty list leaves the icon untouched.
 */
#include "game/rooms/gameroom/wish_cloud_costume.h"

#include "game/state/record/progress.h"

namespace nursery::gameroom {

void WishCloudCostume::Start() {
    if (_cloudCostumes.empty()) return;
    const auto found = std::ranges::find(_cloudCostumes, Progress::game().ChoosedBabyes, &CloudCostume::_babyes);
    _costumeMiniGame->_minigameIcon = (found == _cloudCostumes.end() ? _cloudCostumes.front() : *found)._cloudCostume;
}

}  // namespace nursery::gameroom
