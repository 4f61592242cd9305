/*
 * Builds the tower toy from the scene's "Tower" group: it fills the references of TowerBlock,
 * prepares the block templates and puts an anchor on every baby. The base block and the templates
 * share AddBlock, so they collide alike, but only the templates start unsimulated. Nothing is
 * played here; TowerBlock instantiates the templates later, one for each block it hangs.
 */
#include "game/rooms/gameroom/tower/tower_wiring.h"

#include "engine/content/content.h"
#include "engine/physics/radial_blast.h"
#include "game/rooms/gameroom/panel_toy_wiring.h"
#include "game/rooms/gameroom/tower/tower_block.h"
#include "game/rooms/gameroom/toy_anchors.h"

namespace nursery::gameroom {
namespace {

constexpr int kBlockKinds = 10;
/// Heavier than a dropped block, so that a landing does not push it about.
constexpr float kBaseMass = 4;
constexpr float kBlastRadius = 4;
constexpr float kBlastForce = 70;

/// What a block lands on and what it falls into.
const LayerMask kBlockMeets = LayerMask::Only({"Block", "Floor", "Zone"});

// The object must already have a collider and a sprite renderer, since both are fetched and only
// the Block and the Rigidbody2D are added. For a template, Content::Build therefore has to come
// first.
Block& AddBlock(SceneObject& object) {
    object.Get<Collider2D>().collidesWith = kBlockMeets;
    auto& block = object.Add<Block>();
    block.Rigidbody = object.Add<Rigidbody2D>();
    block.sprite = object.Get<SpriteRenderer>();
    return block;
}

/// "Bloks/Block_1" to "Bloks/Block_10": a block that hangs still until it is dropped.
Template BlockTemplate(int kind) {
    return [kind](SceneObject& object) {
        Content::Build(object, "sheets/gameroom_blocks/Block_" + std::to_string(kind));
        Block& block = AddBlock(object);
        // Out of the simulation, the block neither falls nor collides under the crane. Block::Drop
        // switches this on again.
        block.Rigidbody->simulated = false;
        // The lowest order of a dropped block; SetBlock adds the number of drops so far.
        block.sprite->sortingOrder = 2;
    };
}

// The zones meet only the "Block" layer, the same layer that TowerBlock::LostBlock checks for. The
// first letter of the name decides which field receives the trigger.
void WireZones(SceneObject& tower, TowerBlock& game) {
    for (const char* side : {"LeftTrigger", "RightTrigger"}) {
        SceneObject& zone = tower[side];
        zone.Get<Collider2D>().collidesWith = LayerMask::Only({"Block"});
        (side[0] == 'L' ? game.LeftTrigger : game.RightTrigger) = zone.Add<TriggersScript>();
    }
}

}  // namespace

BaseMiniGame& WireTower(const ToyKit& kit) {
    auto& game = AddPanelToy<TowerBlock>(kit, "Tower");
    SceneObject& tower = game.object();
    game.Bloks = tower["Bloks"].transform();
    game.Crane = tower["Crane"].transform();
    game.LeftBoard = tower["LeftBoard"].transform();
    game.RightBoard = tower["RightBoard"].transform();
    // The spawn point is a child of the crane, so a block hung on it swings along without any code
    // of its own.
    game.PointSpawn = tower["Crane/PointSpawn"].transform();
    game.TutorialSprite = tower["TutorialSprite"].Get<SpriteRenderer>();
    // This is the hand shared through the tutorials, not one made for the tower.
    game._dropTutorial = kit.tutorials.objTutorial;
    WireZones(tower, game);

    Block& base = AddBlock(tower["Bloks/FirstBlock"]);
    base.Rigidbody->mass = kBaseMass;
    game.FirstBlock = base;

    // The blast sits on Bomba itself, so TowerBlock::Blast controls it just by switching that
    // object on and off.
    SceneObject& bomba = tower["Bomba"];
    auto& blast = bomba.Add<RadialBlast>();
    blast.radius = kBlastRadius;
    blast.force = kBlastForce;
    game.Bomba = bomba;

    // Added in rising order, so that index i holds "Block_" followed by i + 1, the name SetBlock
    // gives the instance.
    for (int kind = 1; kind <= kBlockKinds; ++kind) game._blockTemplates.push_back(BlockTemplate(kind));
    // TowerBlock::PlaceBy looks for this component on the baby being played with. All babies point
    // to the same "TowerPosition", so the tower stands in one place whoever plays.
    for (const Ref<BaseMiniGamePerson>& baby : kit.babies) {
        baby->object().Add<TowerBlockMninigamePerson>()._towerPosision = kit.room.scene["TowerPosition"].transform();
    }
    return game;
}

}  // namespace nursery::gameroom
