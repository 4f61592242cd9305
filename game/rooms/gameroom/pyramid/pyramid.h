#pragma once

#include <vector>

#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/panel_toy.h"
#include "game/rooms/gameroom/pyramid/pyramid_item.h"

namespace nursery::gameroom {

/// The ring pyramid: the baby kicks it, a blast scatters the rings, and the child puts them back on the pole, biggest
/// first. Only the ring whose turn it is stays on the pole; any other flies back to where it landed.
class Pyramid final : public PanelToy {
public:
    struct PyramidGameItem {
        int ID = 0;
        Ref<SceneObject> GameRoot;
        /// By their turn.
        std::vector<Ref<PyramidItem>> PyramidItems;
    };

    // Set by the scene.
    /// Scatters the rings while it is active.
    Ref<SceneObject> Bamba;
    std::vector<PyramidGameItem> items;
    int ActivePiramid = 0;

    Pyramid() : PanelToy({"RPanelPyramid", kPyramidItemHint, "tg-60"}) {}

    int GetCurentNumber() const { return CurentNumber; }
    void UpCurentNumber();

private:
    void PlaceBy(const BaseMiniGamePerson& baby) override;
    void Picked() override { StartGame(); }

    void StartGame();
    void InitPyramid();
    Routine StartMinigame() override;
    void Blast();
    void EndGame();
    void Celebrate();

    PyramidGameItem* _currentPyramid = nullptr;
    /// The ring whose turn it is; -1 before the kick.
    int CurentNumber = -1;
    bool GameWin = false;
};

/// The name of the hint that points at the ring of that turn.
std::string PyramidPartHint(int number);

}  // namespace nursery::gameroom
