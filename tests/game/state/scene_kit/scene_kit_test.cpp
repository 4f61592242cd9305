/*
 * Tries the small components of a scene one at a time, each in an empty room: effects, collider
 * buttons, rig sounds, edge pinning, the object pool and the testers for skins, camera and
 * clothes. The tests build their objects by hand, drive them with touches, keys or waiting, and
 * read the result from the scene, the sounds or the log.
 */
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/agents/templates.h"
#include "game/state/dev/camera_movement.h"
#include "game/state/dev/rig_testers.h"
#include "game/state/dev/test_skin_changer.h"
#include "game/state/scene_kit/achor_sprite.h"
#include "game/state/scene_kit/button_collider.h"
#include "game/state/scene_kit/mollo_sound.h"
#include "game/state/scene_kit/my_camera.h"
#include "game/state/scene_kit/particle_my.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/scene_kit/pool.h"
#include "tests/harness/empty_room.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using SceneKit = EmptyRoom;

TEST_F(SceneKit, AnEffectPlaysOnItsPointAndEndsUnlessItLoops) {
    // The effect finds this point by its name, "Point" and then the effect's. A search for
    // "Twinkl" does not find the point itself, since a name has to match from its start or from a
    // slash.
    At({2, 1}, "PointTwinkl");
    ParticlesSystem& player = AddParticlesSystem(room);
    player.StartParticle(ParticleName::Twinkl, "Twinkl");
    player.StartParticle(ParticleName::ZZZ, "ZZZ");
    game.Wait(0.3f);
    EXPECT_EQ(game.PlaceOf("Twinkl"), InWindow({2, 1}));
    EXPECT_TRUE(game.IsActive("Twinkl"));
    EXPECT_FALSE(game.IsPlaying("success"));

    player.StartParticle(ParticleName::Pazzle, "", {"Hearts", "Stars"}, true);
    // One of the two names is picked, so exactly one is active; the unequal flags say just that
    // and do not depend on which.
    EXPECT_NE(game.IsActive("Hearts"), game.IsActive("Stars"));
    game.WaitForSound("success", 0.1f);
    game.Wait(6);
    EXPECT_FALSE(game.IsActive("Twinkl") || game.IsActive("Hearts") || game.IsActive("Stars"));
    // The looping effect outlasts the wait that ended the others, and goes only when it is told
    // to.
    EXPECT_TRUE(game.IsActive("ZZZ"));
    player.OffParticle("ZZZ");
    EXPECT_FALSE(game.IsActive("ZZZ"));

    // An unknown name and an empty one are each logged once and start nothing that would end the
    // test.
    const ExpectedLog missing("nothing named");
    player.StartParticle(ParticleName::Kick, "Fireworks");
    player.StartParticle(ParticleName::Kick, "");
    EXPECT_EQ(missing.count(), 2);
}

TEST_F(SceneKit, AColliderButtonClicksOnThePress) {
    SceneObject& lamp = At({1, 1}, "Lamp").object();
    lamp.Add<CircleCollider2D>(1.0f);
    auto& button = lamp.Add<ButtonCollider>();
    std::string heard;
    button.onClick += Unowned([&heard](const std::string& name) { heard += "click " + name; });
    button.onMouseDown += Unowned([&heard] { heard += ", down"; });
    button.onMouseUp += Unowned([&heard] { heard += ", up"; });
    game.Grab("Lamp");
    // The click comes with the press, before the down event, and carries the object's name.
    // Letting go adds only the up event.
    EXPECT_EQ(heard, "click Lamp, down");
    game.Release();
    EXPECT_EQ(heard, "click Lamp, down, up");
}

TEST_F(SceneKit, ARigThatBlinkedOffAndOnMakesEachSoundOnce) {
    SceneObject& baby = room.Create("Baby");
    baby.Add<Skeleton>("rigs/baby").SetClip("0_Beanbag");
    baby.Add<MolloSound>();
    // Off and on again before any frame has run: a listener left over from the first activation
    // would play the sound twice.
    baby.SetActive(false);
    baby.SetActive(true);
    game.WaitForSound("rattle_sound");
    // The wait above is content with one or more, so the exact number is checked here.
    EXPECT_EQ(std::ranges::count(Audio::PlayingNames(), "rattle_sound"), 1);
}

TEST_F(SceneKit, ThingsPinThemselvesToTheEdgesOfTheView) {
    SceneObject& cannon = room.Create("Cannon");
    SceneObject& shelf = At({0, 2}).object();
    Wire([&] {
        room.Create("Zoom").Add<MyCamera>();
        auto& pinned = cannon.Add<ParticleMy>();
        pinned.Direction = ParticleMy::Achor::Left;
        pinned.TimeToOffObject = 2;
        shelf.Add<SpriteRenderer>(Content::GetSprite("sheets/buttons/Home"));
        shelf.Add<AchorSprite>().anchor = AchorSprite::Anchor::Right;
    });
    // The view reaches 6.4 units to each side and 3.6 down. The cannon's pivot goes to the corner,
    // whereas the shelf is placed by the right edge of its box.
    EXPECT_LT(glm::distance(cannon.transform().Position(), Vec3(-6.4f, -3.6f, 0)), 0.01f);
    EXPECT_NEAR(shelf.Get<SpriteRenderer>().Bounds().max.x, 6.4f, 0.01f);
    // The waits stand on both sides of the 2 seconds set above: still there after 1.9, gone after
    // 2.1. The second round shows that the time is counted anew for each activation.
    for (int activation = 0; activation < 2; ++activation) {
        cannon.SetActive(true);
        game.Wait(1.9f);
        EXPECT_TRUE(cannon.IsActiveSelf());
        game.Wait(0.2f);
        EXPECT_FALSE(cannon.IsActiveSelf());
    }
}

TEST_F(SceneKit, ThePoolLendsItsCopiesAndSkipsAnUnknownTemplate) {
    Templates::Register("Ball", [](SceneObject&) {});
    const ExpectedLog unknown("Ghost");
    Pool& pool = *Pool::Instance();
    // The unknown name stands first, so the pool has to pass over it to reach the one that exists.
    pool.PrefabsToLoad = {"Ghost", "Ball"};
    pool.Init();

    const Ref<SceneObject> first = pool.GetObject("Ball");
    // An object counts as lent only while it is active. `first` was not activated, so the first
    // round gets it again; the rounds number one more than the preloaded copies, and the last
    // makes the pool add a copy.
    for (int i = 0; i <= Pool::kCopiesToPreload; ++i) pool.GetObject("Ball")->SetActive(true);
    EXPECT_EQ(game.Find("Storage_Ball").ChildCount(), Pool::kCopiesToPreload + 1);
    // All the others are active, so the one switched off here is the only one free to be lent
    // again.
    first->SetActive(false);
    EXPECT_EQ(pool.GetObject("Ball"), first);
    pool.DestroyPool();
    game.Step();
    // A `Ref` turns false once its object is destroyed, which is looked at a frame after the pool
    // was told to go.
    EXPECT_FALSE(first);
}

TEST_F(SceneKit, TheArrowKeysStepThroughSkinsAndGlideTheCamera) {
    auto& changer = room.Create("Rattle").Add<TestSkinChanger>();
    changer._skinnedSprite = changer.object().Add<SpriteRenderer>();
    for (const char* name : {"Ball", "Star", "Ring"}) {
        changer._skins.push_back({Content::GetSprite(std::string("sheets/rattles/") + name)});
    }
    std::string shown;
    using enum Key;
    for (const Key key : {RightArrow, RightArrow, RightArrow, RightArrow, LeftArrow, LeftArrow}) {
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        game.Wait(0.1f);
        shown += changer._skinnedSprite->sprite.Name() + " ";
    }
    // From Ball, four presses to the right show Star, Ring, Ball again and Star, so the end wraps
    // round to the start. The two to the left then show Ring and Star.
    EXPECT_EQ(shown, "Star Ring Ball Star Ring Star ");

    const Transform& glider = room.Create("Glider").Add<CameraMovement>().transform();
    Input::PostKey(RightArrow, true);
    game.Wait(3);
    // Speed is measured over the fourth second with the key still held. At 6.7 units a second, 33
    // units take about 4.9 seconds, so the limit is met only during the last wait.
    const float before = glider.Position().x;
    game.Wait(1);
    EXPECT_NEAR(glider.Position().x - before, 6.7f, 0.1f);
    game.Wait(3);
    EXPECT_EQ(glider.Position().x, 33);
}

TEST_F(SceneKit, TheClothesTesterDressesTheSlotFromItsTwoButtons) {
    SceneObject& hud = room.Create("Hud");
    hud.Add<Canvas>(RenderMode::Overlay);
    SceneObject& baby = room.Create("Baby");
    // The baby stays inactive until the tester has its skeleton, slot and buttons, so nothing in
    // it runs with half of them set.
    baby.SetActive(false);
    auto& tester = baby.Add<TestMolloCloses>();
    tester.anim = baby.Add<Skeleton>("rigs/baby");
    tester.slot = "HClothes";
    tester.TwoCl = "Clothes/HClothes/HClothes5";
    for (auto [name, button] : {std::pair{"One", &tester.btnOne}, {"Two", &tester.btnTwo}}) {
        SceneObject& object = AddRect(hud, name, Vec2(200)).object();
        // The buttons are 200 wide and their centres 600 apart, so a tap on one cannot reach the
        // other.
        object.transform().SetLocalPosition(Vec2(name == std::string("One") ? -300 : 300, 0));
        object.Add<Image>(Content::GetSprite("sheets/rattles/Ball"));
        *button = object.Add<Button>();
    }
    baby.SetActive(true);

    std::vector<std::string> worn;
    for (const char* pressed : {"Two", "Two", "One"}) {
        game.Tap(std::string("Hud/") + pressed);
        worn.emplace_back(tester.anim->Attachment("HClothes"));
    }
    // "Two" steps through the slot's clothes, one further with each tap, and "One" puts on those
    // named in `TwoCl`. The slashes of that path are dots in the attachment's name.
    EXPECT_THAT(worn, testing::ElementsAre("Clothes.HClothes.HClothes1", "Clothes.HClothes.HClothes2",
                                           "Clothes.HClothes.HClothes5"));
}

}  // namespace
}  // namespace nursery
