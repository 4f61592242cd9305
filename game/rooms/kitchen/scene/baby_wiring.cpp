/*
 * Equips the kitchen's babies with the parts that its minigames use. AddKitchenBabies has each
 * baby built and passes it to Dress, which seats the rig and then hangs renderers, sensors and
 * targets on its bones. The helpers for the mouth, the dummy and the seat take only a rig, so they
 * also work for a baby that is not a KitchenPerson. The bones must carry the names looked up here.
 */
#include "game/rooms/kitchen/scene/baby_wiring.h"

#include "engine/content/content.h"
#include "game/rooms/kitchen/feeding/eyes_script.h"
#include "game/rooms/kitchen/kitchen_person.h"

namespace nursery::kitchen {
namespace {

constexpr int kLegsTrack = 1;
constexpr float kMouthRadius = 0.6f;
constexpr Vec2 kDirtArea{1.6f, 0.7f};
constexpr float kPupilReach = 0.08f;

/// An inactive child of the bone, which things can meet but fingers pass through.
SceneObject& AddSensor(SceneObject& bone, std::string name) {
    SceneObject& sensor = bone.AddChild(std::move(name));
    // It starts switched off, so it detects nothing until a minigame activates it.
    sensor.SetActive(false);
    sensor.SetLayer("Zone");
    return sensor;
}

Dirt& AddDirt(Skeleton& rig) {
    SceneObject& dirt = AddSensor(rig.Bone("FaceDirt"), "Dirt");
    dirt.Add<SpriteRenderer>(Content::GetSprite("sheets/kitchen/FaceDirt"));
    dirt.Add<BoxCollider2D>(kDirtArea);
    return dirt.Add<Dirt>();
}

void Dress(KitchenPerson& baby, Scene& scene) {
    Skeleton& rig = baby.AnimMollo();
    SeatInHighChair(rig);
    baby._bibRenderer = rig.Bone("Bib").AddChild("WornBib").Add<SpriteRenderer>();
    baby._bibSkins = MinigameInstrumentSkin::FromSheet(GameProductType::Bib, "sheets/bibs");
    baby._nippleRenderer = AddDummy(rig);
    // The renderer has to be assigned before it can be hidden.
    baby.ShowNipple(false);
    baby.biteMark = AddBiteMark(rig);
    baby._mosuitoSitTarget = rig.Bone("Nose").transform();
    baby._mouthCollider = AddMouth(rig);
    baby._dirtOnFace = AddDirt(rig);
    baby._cookiesFeedingRoute = scene["CookieRoute"];

    // Each of the two pupils adds half its position, which gives their midpoint: x of -0.2 and 0.4
    // make 0.1. Another number of pupils would need another divisor.
    Vec2 between{0};
    for (const char* pupil : {"PupilL", "PupilR"}) {
        SceneObject& bone = rig.Bone(pupil);
        baby._pupils.emplace_back(bone.Add<BoneTarget>(kPupilReach));
        between += Vec2(bone.transform().Position()) / 2.0f;
    }
    SceneObject& focus = baby.object().AddChild("EyesFocus");
    focus.transform().SetPosition(between);
    focus.Add<EyesScript>();
    baby.eyesFocus = focus.transform();
    baby.SetEyesFocusObject(baby.eyesFocus);
    baby.ChangeFocus(false, 0);
}

}  // namespace

Collider2D& AddMouth(Skeleton& rig) {
    SceneObject& mouth = AddSensor(rig.Bone("Mouth"), "MouthCollider");
    mouth.SetTag("Mouth");
    return mouth.Add<CircleCollider2D>(kMouthRadius);
}

SpriteRenderer& AddDummy(Skeleton& rig) {
    return rig.Bone("Pacifier").AddChild("Dummy").Add<SpriteRenderer>(Content::GetSprite("sheets/kitchen/Dummy"));
}

void SeatInHighChair(Skeleton& baby) {
    // The legs have a track of their own, so clips on other tracks do not replace this one.
    baby.SetClip("in_high_chair", true, kLegsTrack);
}

Babies AddKitchenBabies(Scene& scene) {
    // The callback holds the scene by reference and must not outlive it.
    return AddBabies<KitchenPerson>(scene["Baby"], {.clip = "3_Idle", .failSequence = {"3_DontLike", "3_Idle"}},
                                    [&scene](KitchenPerson& baby) { Dress(baby, scene); });
}

}  // namespace nursery::kitchen
