/*
 * Loads scenes and watches when the pixels of their art are decoded, sent to the GPU and freed.
 * Under the scripted device nothing is decoded and loads take equal numbers of frames; the tests
 * that look at pixels first install a device that says it is not scripted. Decoding then runs on
 * other threads, so the helpers wait in real time, with a bound on the tries. The registered
 * scenes share art on purpose, so that going from one to another shows what is kept, dropped or
 * changed in detail.
 */
#include "engine/content/scene_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/scripted_device.h"
#include "engine/render/camera.h"
#include "engine/render/gl/texture_name.h"
#include "engine/render/graphics.h"
#include "engine/render/textures_near_view.h"
#include "tests/support/bakery.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"
#include "tests/support/pages_in_memory.h"

namespace nursery {
namespace {

// Differs from its base only in this answer, which makes loads decode and upload as they do in
// play.
class UnscriptedDevice final : public ScriptedDevice {
    bool IsScripted() const override { return false; }
};

class SceneArt : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string name : {"sheets/placed", "sheets/preloaded", "sheets/other", "scenes/hall"}) {
            bakery.WriteSvg(name + ".svg", "<g id='Ball'><circle r='9'/></g>");
        }
        // The toy is placed from another sheet that no registration lists, so a load has to find
        // sheets/placed through the drawing itself.
        bakery.WriteSvg("scenes/room.svg", R"svg(
            <g id="Wall" data-density="2">
                <rect x="-1000" y="-700" width="2000" height="1400" fill="#c04040"/><circle r="300" fill="#4040c0"/>
            </g>
            <g id="Rug"><circle r="9"/></g><g id="Toy" data-sprite="sheets/placed/Ball"/>)svg",
                        "viewBox='-1200 -700 2400 1400'");
        bakery.WriteSvg("rigs/pet/rig.svg", R"svg(
            <g id="Body"><circle r="20" data-skin="Cat"/><rect width="40" height="40" data-skin="Dog"/></g>
            <g id="Hat" data-slot="" data-page="hat"><g id="Cap"><rect width="30" height="10"/></g></g>)svg",
                        "data-skins='Cat Dog' data-skin-aliases='kitty=Cat' data-page-per-skin='true'");
        bakery.BakeAndUse();
        InstallSceneArt();
        SceneManager::Register({.name = "Room", .art = {"scenes/room"}, .preload = {"sheets/preloaded"}});
        SceneManager::Register({.name = "Hall", .art = {"scenes/hall"}});
        SceneManager::Register({.name = "Far",
                                .art = {"scenes/hall"},
                                .preload = {"sheets/preloaded"},
                                .drawnSmall = {"sheets/preloaded"}});
        SceneManager::Register({.name = "Pets", .art = {"scenes/hall"}, .preload = {"rigs/pet"}});
        // The pages wanted of a rig may be named by a skin, by an alias such as kitty for Cat, or
        // by a part's page such as hat. Pets, above, names none.
        SceneManager::Register({.name = "Cat", .art = {"scenes/hall"}, .preload = {"rigs/pet"}, .rigPages = [] {
                                    return RigPages{{"rigs/pet", {"kitty"}}};
                                }});
        SceneManager::Register({.name = "Dressed dog", .art = {"scenes/hall"}, .preload = {"rigs/pet"}, .rigPages = [] {
                                    return RigPages{{"rigs/pet", {"Dog", "hat"}}};
                                }});
    }

    /// A room wider than the view, whose wall its load leaves to a keeper of textures near the view, with the view
    /// opening there.
    static void RegisterWide(float cameraX) {
        SceneManager::Register({.name = "Wide",
                                .art = {"scenes/room"},
                                .wire =
                                    [cameraX](Scene& scene) {
                                        // The drawing has no camera, so the wiring makes one. Its
                                        // place decides which of the room's textures count as near
                                        // the view.
                                        SceneObject& camera = scene.Create("Camera");
                                        camera.Add<Camera>();
                                        camera.transform().SetPosition(Vec2(cameraX, 0));
                                        camera.Add<TexturesNearView>().textures =
                                            Content::GetArt("scenes/room")->textures;
                                    },
                                .keptNearView = {"scenes/room"}});
    }

    // Must come before the first load or prefetch of a test, as the device decides whether
    // anything is decoded. Uploading needs the surface.
    static void UseARealDevice() {
        Device::Install(std::make_unique<UnscriptedDevice>());
        UseOffscreenSurface();
    }

    // Keeps a load that never ends from hanging the tests. With a sleep of a millisecond in each
    // frame it allows at least 20 seconds.
    static constexpr int kMostFrames = 20000;

    /// Gives the number of frames that it took.
    static int Load(const std::string& scene) {
        const auto operation = SceneManager::LoadAsync(scene);
        int frames = 0;
        for (; !operation->IsDone() && frames < kMostFrames; ++frames) {
            RunFrames();
            // Frames run faster here than in play, so the decoding threads are given real time to
            // catch up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    /// Those of the fixture's art whose pixels are in memory, once the decoding threads have let them be.
    static std::string DecodedSoon(const std::string& expected) {
        constexpr int kMostTries = 5000;
        // Runs no frames, so nothing moves on but the decoding threads. After about five seconds
        // it gives up and returns what there is, for the caller's check to show.
        for (int tries = 0; Decoded() != expected && tries < kMostTries; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Decoded();
    }

    static bool IsAllUploaded(const std::string& art) {
        return std::ranges::all_of(Content::GetArt(art)->textures, [](const auto& each) { return each->IsUploaded(); });
    }

    /// Those of the fixture's art whose pixels are in memory.
    static std::string Decoded() {
        std::string names;
        // The names come in this fixed order, each followed by a space, and the expected texts
        // must match both. Asking for the art here does not decode it.
        for (const char* name : {"scenes/room", "scenes/hall", "sheets/placed", "sheets/preloaded", "sheets/other"}) {
            if (Content::GetArt(name)->textures.at(0)->IsPrepared()) names += fmt::format("{} ", name);
        }
        return names;
    }

    Bakery bakery;
};

TEST_F(SceneArt, UnderScriptEveryLoadTakesAsLongAndDecodesNothing) {
    // Neither the head start of a prefetch nor the larger art of the room may show in the number
    // of frames, or a script would play out differently.
    SceneManager::Prefetch("Room");
    EXPECT_EQ(Load("Hall"), Load("Room"));
    EXPECT_NE(SceneManager::FindObject("Toy"), nullptr);
    EXPECT_EQ(Decoded(), "");
}

TEST_F(SceneArt, ALoadReadiesWhatTheSceneNeedsAndFreesWhatNobodyHolds) {
    UseARealDevice();
    Load("Room");
    EXPECT_EQ(Decoded(), "scenes/room sheets/placed sheets/preloaded ");
    // The wall takes more than one frame's share of uploading; the scene must not open with any of it unsent.
    for (const char* art : {"scenes/room", "sheets/placed", "sheets/preloaded"}) EXPECT_TRUE(IsAllUploaded(art)) << art;

    // Holding one sprite is enough to keep its sheet's pixels through the next load, while the
    // room and the preloaded sheet go.
    const Sprite kept = Content::GetSprite("sheets/placed/Ball");
    Load("Hall");
    EXPECT_EQ(Decoded(), "scenes/hall sheets/placed ");
}

TEST_F(SceneArt, APrefetchDecodesAheadAndTheLoadStillSendsAllToTheGpu) {
    UseARealDevice();
    SceneManager::Prefetch("Room");
    EXPECT_EQ(DecodedSoon("scenes/room sheets/placed sheets/preloaded "),
              "scenes/room sheets/placed sheets/preloaded ");
    // No frame has run since the prefetch, so the pixels are decoded but the wall is not yet on
    // the GPU.
    EXPECT_FALSE(IsAllUploaded("scenes/room"));

    Load("Room");
    for (const char* art : {"scenes/room", "sheets/placed", "sheets/preloaded"}) EXPECT_TRUE(IsAllUploaded(art)) << art;
}

TEST_F(SceneArt, WhatWasPrefetchedForNothingIsFreedByTheNextLoad) {
    UseARealDevice();
    SceneManager::Prefetch("Room");
    // Asking twice must not leave a second hold that the one load below would fail to let go.
    SceneManager::Prefetch("Room");
    Load("Hall");
    EXPECT_EQ(Decoded(), "scenes/hall ");
}

TEST_F(SceneArt, ArtDrawnSmallIsKeptSmallThereAndWholeElsewhereAndNothingIsKeptTwice) {
    UseARealDevice();
    const auto& preloaded = *Content::GetArt("sheets/preloaded")->textures.at(0);
    Load("Room");
    const float detail = preloaded.Detail();
    // Taken with the room open, to compare with once the room is open again.
    const std::size_t held = gl::TextureName::BytesHeld();

    Load("Far");
    // Far lists the sheet as drawn small, so the same texture is kept at half its detail. Going
    // back must bring the full detail again, not leave the small one in place.
    EXPECT_EQ(preloaded.Detail(), detail / 2);
    EXPECT_TRUE(IsAllUploaded("sheets/preloaded"));

    Load("Room");
    EXPECT_EQ(preloaded.Detail(), detail);
    for (const char* art : {"scenes/room", "sheets/placed", "sheets/preloaded"}) EXPECT_TRUE(IsAllUploaded(art)) << art;
    EXPECT_EQ(gl::TextureName::BytesHeld(), held) << "what the other scene held must have gone, and nothing twice";
}

TEST_F(SceneArt, OfARigWithAPagePerSkinALoadBringsWhatTheSceneNamesAndLetsGoOfTheRestThoughItIsHeld) {
    UseARealDevice();
    // As a room's hidden babies do.
    const std::vector<Sprite> everySkin = Content::GetArt("rigs/pet")->sprites;
    Load("Pets");
    EXPECT_EQ(PagesInMemory("rigs/pet"), "Cat Dog") << "every skin, and no part, where none is named";
    const std::size_t held = gl::TextureName::BytesHeld();

    // Named as kitty in the registration, the alias brings the page of Cat. Dog's page goes,
    // though its sprites are still held.
    Load("Cat");
    EXPECT_EQ(PagesInMemory("rigs/pet"), "Cat");
    Load("Dressed dog");
    EXPECT_EQ(PagesInMemory("rigs/pet"), "Dog hat");
    Load("Pets");
    EXPECT_EQ(PagesInMemory("rigs/pet"), "Cat Dog");
    EXPECT_EQ(gl::TextureName::BytesHeld(), held) << "nothing kept twice, and nothing left behind";
}

TEST_F(SceneArt, APrefetchDecodesOnlyTheNamedPagesOfARig) {
    UseARealDevice();
    SceneManager::Prefetch("Dressed dog");
    const auto pet = Content::GetArt("rigs/pet");
    // Both pages are waited for, as nothing here says which is decoded first. The check below then
    // shows that Cat was left out and that neither page was sent.
    const auto isDecoded = [&] { return pet->textures.at(1)->IsPrepared() && pet->textures.at(2)->IsPrepared(); };
    for (int tries = 0; !isDecoded() && tries < 5000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(PagesInMemory("rigs/pet"), "Dog (not sent) hat (not sent)");
}

TEST_F(SceneArt, ArtLeftToTheKeeperOfTheViewComesAfterTheSceneIsBuiltAndBeforeItShows) {
    UseARealDevice();
    RegisterWide(0);
    // Starts as true so that the check below also fails if the handler is never called.
    bool wasDecodedWhenBuilt = true;
    SceneManager::OnLoaded() += Unowned(
        [&](Scene&, LoadMode) { wasDecodedWhenBuilt = Content::GetArt("scenes/room")->textures.at(0)->IsPrepared(); });
    // Drawn, the world would have its wall fetched in the frame while the keeper decodes it.
    int framesWaiting = 0;
    int drawnWhileWaiting = 0;
    const auto operation = SceneManager::LoadAsync("Wide");
    for (int frame = 0; !operation->IsDone() && frame < kMostFrames; ++frame) {
        // The steps of a frame are run one by one so that the draw calls can be read for each
        // frame in which the built scene waits to show.
        Frame::Update(kTestFrame);
        Frame::Draw();
        Frame::Finish();
        if (!SceneManager::IsWaitingToShow()) continue;
        ++framesWaiting;
        drawnWhileWaiting += Graphics::DrawCalls();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(wasDecodedWhenBuilt) << "the load must leave it to the keeper";
    EXPECT_GT(framesWaiting, 0);
    EXPECT_EQ(drawnWhileWaiting, 0);
    // The loop also ends when it runs out of frames, and what follows means something only for a
    // finished load.
    ASSERT_TRUE(operation->IsDone());
    Frame::Update(kTestFrame);
    Frame::Draw();
    EXPECT_GT(Graphics::DrawCalls(), 0) << "shown, it is drawn";
    EXPECT_TRUE(IsAllUploaded("scenes/room")) << "the scene must not show with what is in view unsent";
    EXPECT_TRUE(IsAllUploaded("sheets/placed")) << "what its art places from elsewhere comes with the load";
}

TEST_F(SceneArt, ArtLeftToTheKeeperOfTheViewThatLiesFarFromWhereTheViewOpensIsNotFetched) {
    UseARealDevice();
    // The wall reaches only 10 world units to each side of the origin, so a view opening here has
    // none of it near.
    constexpr float kFarAway = 100000;
    RegisterWide(kFarAway);
    Load("Wide");
    // The load must still end, with the room's own pixels left undecoded and only the sheet it
    // places from brought in.
    EXPECT_EQ(Decoded(), "sheets/placed ");
    EXPECT_NE(SceneManager::FindObject("Rug"), nullptr);
}

TEST_F(SceneArt, UnderScriptArtLeftToTheKeeperOfTheViewLoadsAsAnyOther) {
    RegisterWide(0);
    // No real device is installed here, so waiting for the keeper must not add frames to the load.
    EXPECT_EQ(Load("Hall"), Load("Wide"));
    EXPECT_EQ(Decoded(), "");
}

TEST_F(SceneArt, ALostPictureIsLoggedAndTheSceneStillOpens) {
    UseARealDevice();
    // Only the pixels are lost. The art that describes the objects is still there, so the rug can
    // be built.
    std::filesystem::remove(bakery.Baked().PageFile("scenes/room", 0));
    const ExpectedLog log("room.page0 is missing");
    Load("Room");
    EXPECT_NE(SceneManager::FindObject("Rug"), nullptr);
}

}  // namespace
}  // namespace nursery
