/*
 * Assembles the shower, the sponge game and the shampoo game from named objects in the scene. The
 * shower is built first, because both games take a reference to the same one. Order matters inside
 * the shampoo game too, where the foam has to exist before the bottle that pours onto it. The gaze
 * is wired last and gives each baby's pupils the sponge and the shower to look at.
 */
#include "game/rooms/bathroom/scene/washing_wiring.h"

#include "engine/animation/bone_links.h"
#include "engine/content/content.h"
#include "engine/render/line_renderer.h"
#include "game/rooms/bathroom/washing/shower_hose.h"
#include "game/rooms/bathroom/washing/tool_gaze.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"

namespace nursery::bathroom {
namespace {

/// About 30 of the 36, so that nobody has to hunt for the last ones.
constexpr float kShareOfFoamNeeded = 0.85f;
// Shared by the hands of the shower and the sponge.
constexpr float kRouteSeconds = 3.5f;
constexpr float kPupilReach = 0.08f;

/// Before the baby and behind the tub, into which the hose hangs and the drops fall.
constexpr int kHoseOrder = 16;
// One below the hose, so that the drops are drawn behind it.
constexpr int kDropsOrder = 15;
constexpr float kHoseWidth = 0.17f;
constexpr Color kHoseColor = Color::Hex(0xa9c4ea);

/// A hand that takes the tool from where it rests along the route.
SceneObject& AddToolHand(SceneObject& rest, SceneObject& route, std::string name) {
    std::vector<Ref<SceneObject>> stops = route.Children();
    // The route's children give the later stops. The resting place goes in front, so a route of
    // three points makes four stops and the hand sets out from the tool.
    stops.insert(stops.begin(), rest);
    return AddDragHand(route.scene().root(), std::move(name), std::move(stops), kRouteSeconds);
}

void WireHose(Scene& scene) {
    auto& line = scene["Hose"].Add<LineRenderer>();
    line.sortingOrder = kHoseOrder;
    line.width = kHoseWidth;
    line.color = kHoseColor;
    // The hose ends at a child of the shower, so that its end goes along when the shower is moved.
    scene["Hose"].Add<ShowerHose>().handleEnd = scene["Shower/HoseEnd"].transform();
}

ParticleSettings ShowerWater() {
    // Starts from the common shower and replaces just what differs here. Directions from 260 to
    // 280 make a narrow fan of 20 around 270.
    ParticleSettings water = effects::Shower();
    water.area.x = 1.2f;
    water.direction = {260, 280};
    water.lifetime = {0.55f, 0.66f};
    return water;
}

ParticleSettings ShampooDrip() {
    // Three single drops, 0.1 s apart. The last starts at 0.2 s and lives 0.36 s, so it is gone at
    // 0.56 s, before the bottle switches the effect off 0.8 s into the squeeze. Each drop reaches
    // full size at 0.4 of its life, after about 0.14 s.
    return {.bursts = {{0, 1}, {0.1f, 1}, {0.2f, 1}},
            .direction = {225, 240},
            .speed = 1.2f,
            .lifetime = 0.36f,
            .gravity = {0, -11},
            .facesMotion = true,
            .sprites = {Content::GetSprite("sheets/bath/ShampooDrop")},
            .size = {0.4f, 0.5f},
            .sizeOverLife = {{{0, 0.4f}, {0.4f, 1}}}};
}

ShampooBottle& WireBottle(SceneObject& object, AnimatedHeadShampoo& shampoo) {
    auto& bottle = object.Add<ShampooBottle>();
    bottle._bottleAnimation = object.Get<Skeleton>();
    bottle._shampooOnHead = shampoo;
    bottle._tapOnBottleTutorial = AddTapHand(object["HandPoint"]);
    // Kept as an object, since the bottle starts and stops the drip by switching it on and off.
    bottle._shampooParticle = effects::Add(object, "Drip", ShampooDrip(), kDropsOrder).object();
    return bottle;
}

}  // namespace

Shower& WireShower(Scene& scene) {
    SceneObject& object = scene["Shower"];
    SceneObject& atRest = scene["ShowerAtRest"];
    // The shower starts out where it rests, so its own place in the scene need not match.
    object.transform().SetPosition(atRest.transform().Position());
    atRest.Add<BoneFollower>(object);
    WireHose(scene);

    auto& shower = object.Add<Shower>();
    shower._minigameIcon = Content::GetSprite("sheets/bath/Shower");
    // Kinematic, so that gravity and collisions don't push it about.
    shower.rb2d = object.Add<Rigidbody2D>(BodyType::Kinematic);
    shower.Water = effects::Add(object["Spout"], "Water", ShowerWater(), kDropsOrder).object();
    shower._tutorialShower = AddToolHand(atRest, scene["ShowerRoute"], "ShowerHand");
    return shower;
}

BodyWashingMinigame& WireBodyWash(Scene& scene, Shower& shower) {
    auto& sponge = scene["Sponge"].Add<Sponge>();
    sponge.rb2d = sponge.object().Add<Rigidbody2D>(BodyType::Kinematic);

    SceneObject& object = scene["BodyWash"];
    auto& wash = object.Add<BodyWashingMinigame>();
    wash._minigameIcon = Content::GetSprite("sheets/bath/Sponge");
    wash._sponge = sponge;
    wash._showerMiniGame = shower;
    // Read once, here: moving SpongePlace later would not move the sponge's start.
    wash._spongeStartPosition = object["SpongePlace"].transform().Position();
    wash._tutorialBodyWash = AddToolHand(object["SpongePlace"], object["Route"], "SpongeHand");
    wash._shownFoamsToWinCoeficient = kShareOfFoamNeeded;
    return wash;
}

HeadWashingMinigame& WireHeadWash(Scene& scene, Shower& shower) {
    SceneObject& object = scene["HeadWash"];
    auto& shampoo = scene["HeadFoam"].Add<AnimatedHeadShampoo>();
    shampoo._makeFoamTutorial = AddHand(object["RubPoint"], "RubHand", "Wipe");

    auto& wash = object.Add<HeadWashingMinigame>();
    wash._minigameIcon = Content::GetSprite("sheets/bath/Shampoo");
    // The bottle and the game share this one foam: the bottle pours onto it, and the game waits
    // for it to be rubbed and rinsed.
    wash._shampooBottle = WireBottle(scene["ShampooBottle"], shampoo);
    wash._foamAnimation = shampoo;
    wash._showerMiniGame = shower;
    return wash;
}

void WireGaze(Scene& scene) {
    // Every child of Baby must have a skeleton with the bones PupilL and PupilR.
    for (const auto& baby : scene["Baby"].Children()) {
        auto& gaze = baby->Add<ToolGaze>();
        gaze.tools = {scene["Sponge"], scene["Shower"]};
        for (const char* pupil : {"PupilL", "PupilR"}) {
            gaze.pupils.emplace_back(baby->Get<Skeleton>().Bone(pupil).Add<BoneTarget>(kPupilReach));
        }
    }
}

}  // namespace nursery::bathroom
