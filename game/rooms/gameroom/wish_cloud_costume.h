#pragma once

#include <vector>

#include "game/state/minigames/base_mini_game.h"

namespace nursery::gameroom {

/// Which costume each baby dreams of: it gives the clothes minigame that icon, for the wish cloud.
class WishCloudCostume final : public Component {
public:
    struct CloudCostume {
        nursery::Babyes _babyes = nursery::Babyes::None;
        Sprite _cloudCostume;

        nursery::Babyes Babyes() const { return _babyes; }
        const Sprite& cloudCostume() const { return _cloudCostume; }
    };

    // Set by the scene.
    Ref<BaseMiniGame> _costumeMiniGame;
    std::vector<CloudCostume> _cloudCostumes;

private:
    /// A baby that the list lacks dreams of the first entry's costume.
    void Start() override;
};

}  // namespace nursery::gameroom
