#pragma once

#include <string_view>

#include "engine/content/content.h"
#include "game/rooms/gameroom/scene/toy_kit.h"

namespace nursery::gameroom {

/// Holds a toy's place in the queue until the toy itself is built: its turn ends at once, unplayed.
class UnbuiltToy final : public BaseMiniGame {
public:
    void BeginMinigameSelection() override {
        BaseMiniGame::BeginMinigameSelection();
        Invoke([this] { ReportFinished(false); }, 0);
    }
};

inline BaseMiniGame& AddUnbuiltToy(const ToyKit& kit, std::string_view name) {
    auto& toy = kit.room.scene[name].Add<UnbuiltToy>();
    toy._minigameIcon = Content::GetSprite("sheets/gameroom/" + std::string(name));
    return toy;
}

}  // namespace nursery::gameroom
