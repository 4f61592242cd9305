/*
 * Fits out the bathroom's babies and furniture. Dressing a baby builds its foam and bottle place,
 * makes each foam picture a patch the sponge can find, and gives it the components that both
 * washes work with. The rest sets the tub swaying and bubbling, and connects the washbasin to its
 * parts in the scene.
 */
#include "game/rooms/bathroom/scene/furniture_wiring.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/rooms/bathroom/bathroom_person.h"
#include "game/rooms/bathroom/shampoo/head_washing_minigame.h"
#include "game/rooms/bathroom/washbasin.h"
#include "game/rooms/bathroom/washing/foam.h"
#include "game/state/effects/effects.h"

namespace nursery::bathroom {
namespace {

/// How near the sponge must come to a patch, in the baby's units. Neighbours overlap, so no stroke is wasted.
constexpr float kPatchReach = 0.55f;

constexpr float kWaveShift = 0.16f;
constexpr float kWaveSeconds = 1.7f;
constexpr float kFoamDip = -0.07f;
constexpr float kFoamSeconds = 1.3f;
constexpr int kTubBubblesOrder = 19;
constexpr int kSplashOrder = 2;

foam& MakePatch(SceneObject& object) {
    object.SetActive(false);
    object.SetLayer("Zone");
    // A collider's radius is scaled with its object, so the reach is divided by the scale first:
    // at 0.5 the radius is 1.1, which comes out as 0.55 again. Only x is read, so a patch must be
    // scaled evenly and not be zero.
    object.Add<CircleCollider2D>(kPatchReach / object.transform().LocalScale().x);
    auto& patch = object.Add<foam>();
    patch.sprite = object.Get<SpriteRenderer>();
    return patch;
}

}  // namespace

void DressForWashing(BaseMiniGamePerson& baby) {
    SceneObject& things = baby.object().AddChild("Things");
    Content::Build(things, "sheets/bath_foam/OnBaby");

    auto& body = baby.object().Add<BodyWashingMinigamePerson>();
    for (const auto& group : things["Foam"].Children()) {
        for (const auto& patch : group->Children()) body._foamOnBody.emplace_back(MakePatch(*patch));
        // Each group bears the name of the bone it hangs on, so the foam follows that part of the
        // body. A group renamed in the content would no longer find its bone.
        group->SetParent(baby.AnimMollo().Bone(group->name()));
    }

    auto& head = baby.object().Add<HeadWashingMinigamePerson>();
    head._shampooBottleContainer = things["BottlePlace"];
    head._animatedFoamContainer = baby.AnimMollo().Bone("HeadTop");
}

namespace {

/// Few and small, so that nobody takes them for the pistol's.
ParticleSettings TubBubbles() {
    // Starts from the shared effect and changes only what is set here, so later changes to its
    // other settings show in the tub too.
    ParticleSettings bubbles = effects::Bubbles();
    bubbles.rate = 0.9f;
    bubbles.size = {0.2f, 0.42f};
    bubbles.speed = {0.5f, 0.9f};
    return bubbles;
}

ParticleSettings TapSplash() {
    ParticleSettings splash = effects::Shower();
    splash.rate = 16;
    splash.area = {0.2f, 0};
    // The two angles lie 50 degrees to either side of 90, so the drops fan out evenly.
    splash.direction = {40, 140};
    splash.speed = {1.6f, 2.4f};
    splash.lifetime = {0.3f, 0.4f};
    splash.size = {0.13f, 0.2f};
    return splash;
}

void Rock(SceneObject& object, Vec2 way, float seconds) {
    // The yoyo brings the object back to where it began, so it doesn't drift: the waves go 0.16
    // along in 1.7 seconds and return in the next 1.7.
    Tween::MoveLocalBy(object.transform(), way, seconds).SetEase(Ease::InOutSine).Yoyo();
}

}  // namespace

Babies AddBathBabies(Scene& scene) {
    const auto dress = [](BathroomPerson& baby) {
        baby._availableGames = BathroomAnimatedGame::LoadAll();
        DressForWashing(baby);
    };
    return AddBabies<BathroomPerson>(scene["Baby"], kBathBaby, dress);
}

void WireTub(Scene& scene) {
    Rock(scene["Tub/Waves"], {kWaveShift, 0}, kWaveSeconds);
    Rock(scene["Tub/FoamLeft"], {0, kFoamDip}, kFoamSeconds);
    // The right foam takes the waves' time and not the left one's 1.3 seconds, so the two heaps
    // don't bob in step.
    Rock(scene["Tub/FoamRight"], {0, kFoamDip}, kWaveSeconds);
    for (const char* place : {"Tub/FoamLeft/Bubbles", "Tub/FoamRight/Bubbles"}) {
        effects::Add(scene[place], "Rising", TubBubbles(), kTubBubblesOrder).object().SetActive(true);
    }
}

void WireWashbasin(Scene& scene) {
    SceneObject& object = scene["Washbasin"];
    auto& basin = object.Add<Washbasin>();
    basin.ButoonOnWather = object["Tap"].Add<ButtonCollider>();
    basin.LeftCrane = object["LeftCrane"].transform();
    basin.RightCrane = object["RightCrane"].transform();
    basin.Wather = object["Wather"];
    // The splash is switched on for good, but as a child of `Wather` it shows only while that is
    // active.
    effects::Add(object["Wather/Splash"], "Drops", TapSplash(), kSplashOrder).object().SetActive(true);
}

}  // namespace nursery::bathroom
