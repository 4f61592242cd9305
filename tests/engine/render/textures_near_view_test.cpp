#include "engine/render/textures_near_view.h"

#include <atomic>
#include <functional>
#include <thread>

#include "engine/platform/scripted_device.h"
#include "engine/render/gl/texture_name.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

constexpr int kSide = 64;
/// Far enough right of the first picture that each is out of reach of the other's view.
constexpr float kFarAway = 60;

/// Two pictures far apart, a texture each, of which the camera looks after both.
class NearView : public Stage {
protected:
    NearView() {
        DrawAsTheWindowDoes();
        Shoot();
        before = gl::TextureName::BytesHeld();
        for (int i = 0; i < 2; ++i) {
            textures.push_back(std::make_shared<Texture>(kSide, kSide, [this, i] {
                ++decodes[i];
                return Pixels(kSide, kSide, kRed);
            }));
            shown.push_back(&Put(root, Sprite::FromTexture(textures[i], kSide / 2.0f), 0, {kFarAway * i, 0}));
        }
        near = camera.object().Add<TexturesNearView>();
        near->textures = textures;
    }

    /// A frame that lasts a little, as a drawn one does, so that the decoding threads get on.
    static void Tick() {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    /// Moves the camera there a little each frame. Every picture that comes into view must be all there by then.
    void PanTo(float x) {
        for (float place = camera.transform().Position().x; place != x;) {
            place = x > place ? std::min(place + 0.25f, x) : std::max(place - 0.25f, x);
            camera.transform().SetPosition(Vec2(place, 0));
            Tick();
            for (const SpriteRenderer* each : shown) {
                if (!each->Bounds().Overlaps(camera.View())) continue;
                ASSERT_TRUE(each->sprite.GetTexture()->IsUploaded()) << "it shows at " << place << " unsent";
            }
        }
        for (int frame = 0; frame < 20; ++frame) Tick();
        Shoot();
    }

    std::size_t before = 0;
    Ref<TexturesNearView> near;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<const SpriteRenderer*> shown;
    // Counted on the decoding threads.
    std::atomic<int> decodes[2] = {0, 0};
};

TEST_F(NearView, APictureIsSentBeforeItShowsAndFreedOnceFarAndOnlyOneIsHeldAtATime) {
    PanTo(0);
    EXPECT_TRUE(textures[0]->IsUploaded());
    EXPECT_FALSE(textures[1]->IsPrepared());

    PanTo(kFarAway);
    EXPECT_FALSE(textures[0]->IsPrepared()) << "left behind, it goes";
    PanTo(0);
    EXPECT_FALSE(textures[1]->IsPrepared());
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, static_cast<std::size_t>(kSide) * kSide * 4)
        << "one texture's worth: none left behind, none twice";
    EXPECT_EQ(decodes[0], 2);
    EXPECT_EQ(decodes[1], 1);
}

// A scene's load may send every stretch; one that lies between the margin that makes it ready and the wider one that
// keeps it has no reason to stay until it has come near. Once it has, the wider margin keeps it.
TEST_F(NearView, APictureThatTheLoadSentIsKeptByTheWiderMarginOnlyOnceItHasComeNear) {
    // Its near edge 12 units beyond the view's, which is about 18 wide: past 0.6 of it, within 0.85.
    constexpr float kBeyondReady = 22;
    auto& sent =
        textures.emplace_back(std::make_shared<Texture>(kSide, kSide, [] { return Pixels(kSide, kSide, kRed); }));
    shown.push_back(&Put(root, Sprite::FromTexture(sent, kSide / 2.0f), 0, {kBeyondReady, 0}));
    near->textures.push_back(sent);
    while (!sent->UploadUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1))) {
    }

    PanTo(0);
    EXPECT_FALSE(sent->IsPrepared()) << "sent by the load but never near, it goes";
    PanTo(kBeyondReady / 4);
    EXPECT_TRUE(sent->IsUploaded());
    PanTo(0);
    EXPECT_TRUE(sent->IsUploaded()) << "it has come near: as far again, it stays";
}

// A panel about to open holds them all, far as they are: it opens once all are sent, and lets go of them as it closes,
// all but what is drawn near the view.
TEST_F(NearView, HeldTheyAreAllSentBeforeWhatWaitsForThemAndLetGoOnlyThoseFarAreFreed) {
    PanTo(0);
    int opened = 0;
    near->Hold(Unowned([&opened, this] {
        ++opened;
        EXPECT_TRUE(textures[0]->IsUploaded() && textures[1]->IsUploaded()) << "opens on one unsent";
    }));
    EXPECT_EQ(opened, 0) << "the far one is not there yet";
    for (int frame = 0; frame < kMostFrames && opened == 0; ++frame) Tick();
    Tick();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(near->AreSent());
    near->Hold(Unowned([&opened] { ++opened; }));
    EXPECT_EQ(opened, 2) << "all there, it opens at once";

    near->LetGo();
    for (int frame = 0; frame < 5; ++frame) Tick();
    EXPECT_TRUE(textures[0]->IsUploaded()) << "drawn in view, it stays";
    EXPECT_FALSE(textures[1]->IsPrepared());
    EXPECT_EQ(decodes[1], 1);
}

// A panel that shows one of many pictures holds that one alone, far from the view as both are; one that the view does
// not look after is the scene's, and there at once.
TEST_F(NearView, OneHeldIsSentAloneBeforeWhatWaitsForItAndFreedOnceLetGo) {
    camera.transform().SetPosition(Vec2(-kFarAway, 0));
    int opened = 0;
    near->Hold(textures[1], Unowned([&opened, this] {
                   ++opened;
                   EXPECT_TRUE(textures[1]->IsUploaded()) << "opens on it unsent";
               }));
    EXPECT_EQ(opened, 0);
    for (int frame = 0; frame < kMostFrames && opened == 0; ++frame) Tick();
    Tick();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(near->IsHeld());
    EXPECT_FALSE(textures[0]->IsPrepared()) << "only the one asked for is held";
    EXPECT_EQ(decodes[0], 0);

    const auto scenes = std::make_shared<Texture>(kSide, kSide, [] { return Pixels(kSide, kSide, kRed); });
    near->Hold(scenes, Unowned([&opened] { ++opened; }));
    EXPECT_EQ(opened, 2) << "not its own, it does not wait for it";
    EXPECT_FALSE(scenes->IsPrepared());

    near->LetGo();
    for (int frame = 0; frame < 5; ++frame) Tick();
    EXPECT_FALSE(near->IsHeld());
    EXPECT_FALSE(textures[1]->IsPrepared()) << "let go of, and far, it goes";
}

// It looks for what is drawn from them only now and then, but at what it is asked to hold in the very next frame: a
// panel that waits for its pictures would otherwise wait for that look as well, up to half a second.
TEST_F(NearView, OneHeldBeginsToComeInTheFrameThatFollows) {
    camera.transform().SetPosition(Vec2(-kFarAway, 0));
    RunFrames(3);
    near->Hold(textures[1], Unowned([] {}));
    RunFrames();
    // Only the thread that the frame started is waited for, as long as a busy machine may need.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (decodes[1] == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(decodes[1], 1);
}

// The next scene may load one of them while this scene fades out: far as it is, it is left to that scene. Once it has
// come near and gone, it is this keeper's again to free.
TEST_F(NearView, OneThatAnotherLoadBringsIsLeftAloneUntilItHasComeNear) {
    camera.transform().SetPosition(Vec2(-kFarAway, 0));
    RunFrames(3);
    textures[1]->PrepareAhead(Texture::WindowDetail());
    for (int frame = 0; frame < 5; ++frame) Tick();
    EXPECT_TRUE(textures[1]->IsPrepared()) << "it freed what another load had brought";

    PanTo(kFarAway);
    PanTo(-kFarAway);
    EXPECT_FALSE(textures[1]->IsPrepared()) << "seen and left behind, it stays";
}

// A scene that left them to it shows once what is in its view is sent: not before it has looked, and not waiting for
// what lies beyond.
TEST_F(NearView, ItSaysWhatIsInViewIsSentOnlyOnceItHasLookedAndSentIt) {
    // Its near edge 6 units beyond the view's, which is about 18 wide: within 0.6 of it.
    constexpr float kJustBeyond = 16;
    std::atomic<bool> mayDecode = false;
    auto& beyond = textures.emplace_back(std::make_shared<Texture>(kSide, kSide, [&mayDecode] {
        while (!mayDecode) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Pixels(kSide, kSide, kRed);
    }));
    shown.push_back(&Put(root, Sprite::FromTexture(beyond, kSide / 2.0f), 0, {kJustBeyond, 0}));
    near->textures.push_back(beyond);

    EXPECT_FALSE(near->AreInViewSent());
    for (int frame = 0; frame < kMostFrames && !near->AreInViewSent(); ++frame) Tick();
    EXPECT_TRUE(textures[0]->IsUploaded());
    EXPECT_FALSE(beyond->IsUploaded()) << "what lies beyond the view is not waited for";
    EXPECT_FALSE(textures[1]->IsPrepared());
    mayDecode = true;
    for (int frame = 0; frame < kMostFrames && !beyond->IsUploaded(); ++frame) Tick();
    EXPECT_TRUE(beyond->IsUploaded()) << "near, it follows";
}

// A wide backdrop's stretch holds its full pixels while it decodes: several that come near at once are decoded in
// turn.
TEST_F(NearView, ItDecodesWhatComesNearOneAtATime) {
    std::atomic<int> decoding = 0;
    std::atomic<int> mostAtOnce = 0;
    near->textures.clear();
    for (int i = 0; i < 3; ++i) {
        near->textures.push_back(std::make_shared<Texture>(kSide, kSide, [&] {
            const int now = ++decoding;
            for (int most = mostAtOnce; most < now && !mostAtOnce.compare_exchange_weak(most, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --decoding;
            return Pixels(kSide, kSide, kRed);
        }));
    }
    for (const auto& texture : near->textures) Put(root, Sprite::FromTexture(texture, kSide / 2.0f), 0, {0, 0});
    for (int frame = 0; frame < kMostFrames && !near->AreSent(); ++frame) Tick();
    EXPECT_TRUE(near->AreSent());
    EXPECT_EQ(mostAtOnce, 1);
}

TEST_F(NearView, WhatWaitsForThemIsNotRunOnceLetGo) {
    int opened = 0;
    near->Hold(Unowned([&opened] { ++opened; }));
    near->LetGo();
    for (int frame = 0; frame < 20; ++frame) Tick();
    EXPECT_EQ(opened, 0);
}

// What waits for them is awaited, which keeps a scene change in the dark, until it runs; given up, as its scene is
// left, or let go, it never runs and is awaited no more.
TEST_F(NearView, WhatWaitsForThemIsAwaitedUntilItRunsAndNeverOnceGivenUpOrLetGo) {
    camera.transform().SetPosition(Vec2(-kFarAway, 0));
    int opened = 0;
    const auto hold = [this, &opened] {
        near->Hold(Unowned([&opened] { ++opened; }));
        EXPECT_TRUE(Awaiting::IsAnyWaiting());
    };
    hold();
    for (int frame = 0; frame < kMostFrames && opened == 0; ++frame) Tick();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Awaiting::IsAnyWaiting());

    for (const auto& end :
         {std::function<void()>(&Awaiting::GiveUpAll), std::function<void()>([this] { near->LetGo(); })}) {
        near->LetGo();
        for (int frame = 0; frame < 5; ++frame) Tick();
        ASSERT_FALSE(textures[0]->IsPrepared() || textures[1]->IsPrepared()) << "let go of, and far, they go";
        hold();
        end();
        EXPECT_FALSE(Awaiting::IsAnyWaiting());
        for (int frame = 0; frame < 20; ++frame) Tick();
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(NearView, UnderScriptNothingIsDecodedAheadOrFreed) {
    Device::Install(std::make_unique<ScriptedDevice>());
    RunFrames(3);
    EXPECT_EQ(decodes[0] + decodes[1], 0);
    Shoot();
    camera.transform().SetPosition(Vec2(kFarAway, 0));
    RunFrames(3);
    EXPECT_TRUE(textures[0]->IsPrepared()) << "drawn, and kept";
    int opened = 0;
    near->Hold(Unowned([&opened] { ++opened; }));
    EXPECT_EQ(opened, 1) << "under script the drawing sends them: nothing waits";
}

}  // namespace
}  // namespace nursery
