#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/render/gl/texture_name.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

/// As the window draws them.
class Textures : public Stage {
protected:
    Textures() { DrawAsTheWindowDoes(); }

    /// Draws frames until it has its halvings, or for as long as a busy machine may need to make them; `look` sees
    /// each frame before it is drawn.
    static void ShootUntilItHasHalvings(const Texture& texture, const std::function<void(int frame)>& look = {}) {
        for (int frame = 0; frame < kMostFrames && !texture.HasHalvings(); ++frame) {
            if (look) look(frame);
            Shoot();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

/// Red stripes on black, one texel wide: drawn shrunk without halvings, they come out red or black, not between.
Pixels Stripes(int side) {
    Pixels stripes(side, side, kNothing);
    for (std::size_t i = 0; i < stripes.data.size(); i += 2) stripes.data[i] = kRed;
    return stripes;
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * height * sizeof(Color32);
}

std::size_t BytesOf(int side) {
    return BytesOf(side, side);
}

/// Of a square and all its halvings.
std::size_t BytesWithHalvings(int side) {
    std::size_t bytes = 0;
    for (; side >= 1; side /= 2) bytes += BytesOf(side);
    return bytes;
}

TEST_F(Textures, GetHalvingsOnlyOnceDrawnShrunkAndKeepThemFromThen) {
    Shoot();
    const std::size_t before = gl::TextureName::BytesHeld();
    DecodingThreads decodedOn;
    const auto texture = std::make_shared<Texture>(128, 128, decodedOn.Noting([] { return Stripes(128); }));
    SceneObject& parent = root.AddChild("Parent");
    Put(parent, Sprite::FromTexture(texture, 128 / 4.0f));

    Shoot();
    EXPECT_FALSE(texture->HasHalvings());
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, BytesOf(128));

    parent.transform().SetLocalScale(0.25f);
    ShootUntilItHasHalvings(*texture);
    ASSERT_TRUE(texture->HasHalvings());
    const Pixels shrunk = Shoot();
    for (int x = 155; x < 165; ++x) EXPECT_NEAR(shrunk.At(x, 90).r, 128, 8) << "the stripes must blend, not sparkle";
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, BytesWithHalvings(128)) << "the one without must go";
    ASSERT_EQ(decodedOn.size(), 2);
    EXPECT_NE(decodedOn[1], std::this_thread::get_id()) << "the frame that drew it shrunk made it again";
    const int decodes = 2;

    parent.transform().SetLocalScale(1);
    texture->Unload();
    Shoot();
    EXPECT_TRUE(texture->HasHalvings()) << "what was drawn shrunk once will be again";
    EXPECT_EQ(decodedOn.size(), decodes + 1);
}

TEST_F(Textures, FirstDrawnShrunkOnceSentAreShownWholeUntilTheirHalvingsAreAllSent) {
    const auto texture = std::make_shared<Texture>(Halves(1024, 1024));
    SceneObject& parent = root.AddChild("Parent");
    // 40 units high, far more than the window shows: not shrunk.
    Put(parent, Sprite::FromTexture(texture, 1024 / 40.0f));
    EXPECT_EQ(ColorAt({0, 3.5f}), kRed);
    EXPECT_FALSE(texture->HasHalvings());

    // A large sheet's halvings take several frames to make and send; never is a frame without it, or half sent.
    parent.transform().SetLocalScale(0.1f);
    Shoot();
    EXPECT_FALSE(texture->HasHalvings()) << "made in the frame that first drew it shrunk";
    ShootUntilItHasHalvings(*texture, [&](int frame) {
        ASSERT_EQ(ColorAt({0, 1.8f}), kRed) << frame;
        ASSERT_EQ(ColorAt({0, 0.2f}), kRed) << frame;
        ASSERT_EQ(ColorAt({0, -0.2f}), kBlue) << frame;
        ASSERT_EQ(ColorAt({0, -1.8f}), kBlue) << frame;
    });
    ASSERT_TRUE(texture->HasHalvings());
    EXPECT_EQ(ColorAt({0, 1.8f}), kRed);
    EXPECT_EQ(ColorAt({0, -1.8f}), kBlue);
    EXPECT_EQ(ColorAt({0, 2.2f}), kNothing);
}

TEST_F(Textures, ShownSmallKeepAQuarterWithHalvingsAndWhatWasThereIsDrawnUntilTheReplacementIsWhole) {
    Shoot();
    const std::size_t before = gl::TextureName::BytesHeld();
    int decodes = 0;
    const auto texture = std::make_shared<Texture>(1024, 1024, [&] { return ++decodes, Halves(1024, 1024); });
    Put(root, Sprite::FromTexture(texture, 1024 / 4.0f));
    EXPECT_EQ(ColorAt({0, 1}), kRed);

    texture->SetDrawnShare(0.5f);
    std::thread([&] { texture->Prepare(1); }).join();
    EXPECT_FALSE(texture->UploadUntil(kAlreadyLate)) << "the replacement goes in several bands";
    EXPECT_EQ(ColorAt({0, 1}), kRed);
    EXPECT_EQ(ColorAt({0, -1}), kBlue);
    EXPECT_EQ(texture->Detail(), 1.0f) << "until it is whole, the replacement is not drawn";
    EXPECT_EQ(decodes, 2) << "nor is anything decoded again for the draws meanwhile";

    while (!texture->UploadUntil(kAlreadyLate)) {
    }
    EXPECT_EQ(texture->Detail(), 0.5f);
    EXPECT_TRUE(texture->HasHalvings());
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, BytesWithHalvings(512)) << "the old one must go once replaced";
    EXPECT_EQ(ColorAt({0, 1}), kRed);
    EXPECT_EQ(ColorAt({0, -1}), kBlue);

    // Let go of, it forgets that it was shown small.
    texture->Unload();
    EXPECT_EQ(gl::TextureName::BytesHeld(), before);
    EXPECT_EQ(ColorAt({0, -1}), kBlue);
    EXPECT_EQ(texture->Detail(), 1.0f);
}

TEST_F(Textures, MadeAgainForHalvingsWhileTheNextSceneLoadsKeepTheShareThatIsDrawn) {
    const auto texture = std::make_shared<Texture>(128, 128, [] { return Stripes(128); });
    SceneObject& parent = root.AddChild("Parent");
    Put(parent, Sprite::FromTexture(texture, 128 / 4.0f));
    Shoot();
    texture->SetDrawnShare(0.5f);
    parent.transform().SetLocalScale(0.25f);
    ShootUntilItHasHalvings(*texture);
    EXPECT_TRUE(texture->HasHalvings());
    EXPECT_EQ(texture->Detail(), 1.0f) << "the scene on the screen shows it whole until the next one loads";
    EXPECT_FALSE(texture->IsUploaded()) << "the next load must still send it at its own share";
}

// Under script the frame that first draws it shrunk, or for a window that has grown, must show the same on any machine.
class ScriptedTextures : public Stage {
protected:
    ScriptedTextures() { Device::Install(std::make_unique<ScriptedDevice>()); }
};

TEST_F(ScriptedTextures, GetTheirHalvingsAndFinerPixelsInTheFrameThatFirstNeedsThem) {
    const auto stripes = std::make_shared<Texture>(128, 128, [] { return Stripes(128); });
    SceneObject& parent = root.AddChild("Parent");
    Put(parent, Sprite::FromTexture(stripes, 128 / 4.0f));
    const auto art = std::make_shared<Texture>(Pixels(32, 32, kGreen));
    art->followsWindow = true;
    Put(root, Sprite::FromTexture(art, 8), 0, {5, 0});
    Shoot();
    ASSERT_FALSE(stripes->HasHalvings());
    ASSERT_EQ(art->Detail(), 0.25f);

    parent.transform().SetLocalScale(0.25f);
    const Pixels shrunk = Shoot();
    EXPECT_TRUE(stripes->HasHalvings());
    for (int x = 155; x < 165; ++x) EXPECT_NEAR(shrunk.At(x, 90).r, 128, 8) << "the stripes must blend at once";

    Screen::SetWindowSize({1920, 1080});
    Shoot();
    EXPECT_EQ(art->Detail(), 1.0f);
}

}  // namespace
}  // namespace nursery
