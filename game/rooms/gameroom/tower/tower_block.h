#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/panel_toy.h"
#include "game/rooms/gameroom/tower/block.h"
#include "game/state/scene_kit/triggers_script.h"

namespace nursery::gameroom {

/// The crane swings over a base block with a block hanging from it, and every time the child lifts a finger it lets
/// the block fall onto the tower. Four drops win; a block that falls off into a side zone loses. Then the baby kicks
/// the tower apart and the blocks fade.
class TowerBlock final : public PanelToy, public IPollingTarget {
public:
    // Set by the scene.
    Ref<Transform> Bloks;
    Ref<Transform> Crane;
    Ref<Transform> LeftBoard;
    Ref<Transform> RightBoard;
    Ref<Transform> PointSpawn;
    /// The crane's travel in its own axes, in units a sixtieth of a second.
    float Speed = 0.04f;
    Ref<TriggersScript> LeftTrigger;
    Ref<TriggersScript> RightTrigger;
    Ref<SceneObject> Bomba;
    Ref<Block> FirstBlock;
    /// Shows the hanging block where it will land, until the first drop of the scene.
    Ref<SpriteRenderer> TutorialSprite;
    /// Taps on the top of the tower while a block waits to be dropped.
    Ref<SceneObject> _dropTutorial;
    /// "Bloks/Block_1" to "Bloks/Block_10".
    std::vector<Template> _blockTemplates;

    TowerBlock() : PanelToy({"RPanelTowerBlock", kTowerItemHint, "tg-87"}) {}

    bool IsTakingTouches() const override { return throwBlock && one && tmpBlock && !_isDropped; }

private:
    void PlaceBy(const BaseMiniGamePerson& baby) override;
    void Picked() override { StartGame(); }

    void Update() override;
    void OnDisable() override;

    void StartGame();
    void SetBlock();
    void DropBlock();
    /// Nothing else asks for the drops after the first, so a child who waits is shown the tap.
    void OfferDropHint() const;
    void CancelDropHint() const;
    void MoveCrane();
    void LostBlock(Collider2D& entering);
    void EndGame();
    void Blast();
    Routine HideBloks();
    void Subscribe(bool isOn);

    std::vector<Ref<Block>> bloks;
    Vec3 direction{1, 0, 0};
    bool move = true;
    Ref<Block> tmpBlock;
    /// Whether `tmpBlock` has left the crane.
    bool _isDropped = false;
    bool one = true;
    int count = 0;
    bool throwBlock = true;
    bool isTutorial = false;
    bool GameWin = false;
    /// Only a finger that came down while the game ran, and not on the pause panel, drops a block when it lifts.
    bool _isFingerDown = false;
    bool _isLossScheduled = false;
};

}  // namespace nursery::gameroom
