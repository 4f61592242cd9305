/*
 * Tests sprites and their textures from pixel to screen. The first part checks orientation,
 * colour, borders and shrinking. The middle part follows a texture through its stages: decoded
 * when first needed, on whatever thread prepares it, sent in bands, kept at the detail the window
 * needs, and let go of with `Unload`. The rest covers the shrinking arithmetic, a picture that
 * fails to load, textures written pixel by pixel, lines and saved frames.
 */
#include <future>
#include <thread>
#include <vector>

#include "engine/render/gl/texture_name.h"
#include "engine/render/line_renderer.h"
#include "engine/render/writable_texture.h"
#include "tests/engine/render/stage.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using Sprites = Stage;

TEST_F(Sprites, AreUprightAndFollowFlipsAndParents) {
    Pixels corner(8, 8, kBlue);
    // Red goes to the top left 4 x 4, as row 0 is the top. Flipping y takes it to the bottom left,
    // and the parent's mirrored x then to the bottom right.
    for (int i = 0; i < 16; ++i) corner.At(i % 4, i / 4) = kRed;
    SceneObject& parent = root.AddChild("Parent");
    auto& sprite = Put(parent, Sprite::FromTexture(std::make_shared<Texture>(corner), 2));
    EXPECT_EQ(ColorAt({-1, 1}), kRed);
    EXPECT_EQ(ColorAt({-1, -1}), kBlue);
    sprite.flipY = true;
    EXPECT_EQ(ColorAt({-1, -1}), kRed);
    parent.transform().SetLocalScale({-1, 1});
    EXPECT_EQ(ColorAt({1, -1}), kRed);
    parent.transform().SetLocalScale(0);
    EXPECT_EQ(ColorAt({0, 0}), kNothing);
}

TEST_F(Sprites, ColoursAreClampedThenBlended) {
    Put(root, Square(kBlue));
    // Clamped, this is pure red at a fifth: 0.2 x 255 = 51 of red over 0.8 x 255 = 204 of blue.
    // Blended unclamped, the red would come out far brighter.
    Put(root, Square({255, 255, 255, 255})).color = {255, -3, 0, 0.2f};
    EXPECT_EQ(ColorAt({0, 0}), (Color32{51, 0, 204, 255}));
}

TEST_F(Sprites, BordersKeepTheirWidthWhenStretched) {
    Pixels framed(30, 30, kRed);
    for (int i = 0; i < 100; ++i) framed.At(10 + i % 10, 10 + i / 10) = kGreen;
    auto& panel = Put(root, Sprite({.texture = std::make_shared<Texture>(framed),
                                    .texels = {{0, 0}, {30, 30}},
                                    .bounds = Rect::Around({0, 0}, {3, 3}),
                                    .border = {1, 1, 1, 1}}));
    // With borders kept at 1 unit, the green middle reaches 5 across and 2 up. Plain stretching
    // would end it at 2 and 1, and (4.3, 1.6) would be red.
    panel.size = Vec2(12, 6);
    EXPECT_EQ(ColorAt({4.3f, 1.6f}), kGreen);
    EXPECT_EQ(ColorAt({5.3f, 0}), kRed);
    EXPECT_EQ(ColorAt({0, -2.3f}), kRed);
    EXPECT_EQ(ColorAt({6.2f, 0}), kNothing);
    // Narrower than its two borders together: they must share the width, 0.5 each, and not stick
    // out to 0.7.
    panel.size = Vec2(1, 6);
    EXPECT_EQ(ColorAt({0.3f, 0}), kRed);
    EXPECT_EQ(ColorAt({0.7f, 0}), kNothing);
}

TEST_F(Sprites, FineDetailShrinksToItsMeanRatherThanToNoise) {
    Pixels stripes(300, 300, kNothing);
    // Steps of two in rows of even length colour every other column. At 18 screen pixels a unit a
    // texel is 0.29 of a pixel wide, so a pixel takes in about three and a half columns, and their
    // mean is half red.
    for (int i = 0; i < 300 * 300; i += 2) stripes.data[i] = kRed;
    Put(root, Sprite::FromTexture(std::make_shared<Texture>(stripes), 18 / 0.29f));
    const Pixels frame = Shoot();
    for (int x = 130; x < 190; ++x) EXPECT_NEAR(frame.At(x, 90).r, 128, 2) << x;
}

TEST_F(Sprites, ATextureIsDecodedOnceAndOnlyWhenNeeded) {
    int decodes = 0;
    const auto texture = std::make_shared<Texture>(4, 4, [&] { return ++decodes, Pixels(4, 4, kRed); });
    Put(root, Sprite::FromTexture(texture, 1));
    // Frames that run without being drawn must not decode.
    RunFrames(3);
    EXPECT_EQ(decodes, 0);
    std::thread([&] { texture->Prepare(1); }).join();
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_EQ(decodes, 1);
    texture->Unload();
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_EQ(decodes, 2);
}

TEST_F(Sprites, AskingWhetherATextureIsUploadedNeverWaitsForItsDecoding) {
    std::promise<void> started;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto texture = std::make_shared<Texture>(4, 4, [&] {
        // A promise can be set just once, so a second decoding would throw here.
        started.set_value();
        released.wait();
        return Pixels(4, 4, kRed);
    });
    Put(root, Sprite::FromTexture(texture, 1));
    std::thread decoder([&] { texture->Prepare(1); });
    // From here on the decoder is surely inside the decoding and stays there until released.
    started.get_future().wait();

    // A load asks this of every texture of the next scene while the fade's threads decode them.
    auto asked = std::async(std::launch::async, [&] { return texture->IsUploaded(); });
    const bool answered = asked.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    // Released before anything is checked: both the join and the destructor of `asked` wait for
    // their threads, so a wrong answer would otherwise hang the test instead of failing it.
    release.set_value();
    decoder.join();
    EXPECT_TRUE(answered) << "it waited for the decoding";
    EXPECT_FALSE(asked.get());
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_TRUE(texture->IsUploaded());
}

TEST_F(Sprites, AHalfSentTextureIsSentWholeBeforeItIsDrawn) {
    const auto texture = std::make_shared<Texture>(Halves(512, 1024));
    SceneObject& parent = root.AddChild("Parent");
    Put(parent, Sprite::FromTexture(texture, 512 / 4.0f));
    UseOffscreenSurface();

    // The deadline has passed already, so the call sends a part and reports that more is left. The
    // draw that follows has to send the rest, after which the same call finds nothing to do.
    EXPECT_FALSE(texture->UploadUntil(kAlreadyLate)) << "a picture this large goes in several bands";
    EXPECT_EQ(ColorAt({0, 3}), kRed);
    EXPECT_EQ(ColorAt({0, -3}), kBlue);
    EXPECT_TRUE(texture->UploadUntil(kAlreadyLate));

    // Shrunk, it is drawn from halved copies, which are sent last; the first such draw makes them.
    parent.transform().SetLocalScale(0.25f);
    EXPECT_EQ(ColorAt({0, 0.75f}), kRed);
    texture->Unload();
    UseOffscreenSurface();
    EXPECT_FALSE(texture->UploadUntil(kAlreadyLate));
    EXPECT_EQ(ColorAt({0, 0.75f}), kRed);
    EXPECT_EQ(ColorAt({0, -0.75f}), kBlue);
    EXPECT_TRUE(texture->HasHalvings());
}

TEST_F(Sprites, ArtForTheWholeFrameKeepsWhatTheWindowShowsAndIsMadeAnewOffTheFrameWhenItGrows) {
    DrawAsTheWindowDoes();
    Shoot();
    // Measured after a first frame, so that what the stage itself holds is not put down to this
    // texture.
    const std::size_t before = gl::TextureName::BytesHeld();
    DecodingThreads decodedOn;
    const auto texture = std::make_shared<Texture>(32, 32, decodedOn.Noting([] { return Pixels(32, 32, kRed); }));
    texture->followsWindow = true;
    Put(root, Sprite::FromTexture(texture, 8));

    // A window of 320 x 180 shows a quarter of the frame's art pixels each way: 8 x 8, drawn full size.
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    EXPECT_EQ(texture->Detail(), 0.25f);
    // A quarter of 32 each way is 8 x 8 = 64 pixels; the whole picture, held once the window has
    // grown, is 1024.
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, 64 * sizeof(Color32));

    Screen::SetWindowSize({1920, 1080});
    // The finer pixels come from another thread, so frames are drawn until they arrive. The pause
    // gives that thread time, and the limit ends the loop if they never come.
    for (int frame = 0; frame < kMostFrames && texture->Detail() < 1; ++frame) {
        Shoot();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(texture->Detail(), 1.0f);
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    // Also guards the index below. One decoding was for the small window and one for the large.
    ASSERT_EQ(decodedOn.size(), 2);
    EXPECT_NE(decodedOn[1], std::this_thread::get_id()) << "the frame decoded it again";
    EXPECT_EQ(gl::TextureName::BytesHeld() - before, 1024 * sizeof(Color32));

    Screen::SetWindowSize({320, 180});
    Shoot();
    // Shrinking the window again keeps the finer picture rather than decoding a third time.
    EXPECT_EQ(decodedOn.size(), 2);
    texture->Unload();
    EXPECT_EQ(gl::TextureName::BytesHeld(), before);
}

TEST_F(Sprites, AWindowThatGrowsIsShownTheCoarserPictureUntilTheFinerIsAllSent) {
    DrawAsTheWindowDoes();
    const auto texture = std::make_shared<Texture>(Halves(1024, 1024));
    texture->followsWindow = true;
    Put(root, Sprite::FromTexture(texture, 1024 / 8.0f));
    EXPECT_EQ(ColorAt({0, 3}), kRed);

    // Several bands of it go a frame; the coarser picture is drawn meanwhile, never a half-sent one.
    Screen::SetWindowSize({1920, 1080});
    // `ColorAt` draws the frames that move the sending along, and both halves are looked at
    // because a picture sent in part could be right in one and wrong in the other.
    for (int frame = 0; frame < kMostFrames && texture->Detail() < 1; ++frame) {
        ASSERT_EQ(ColorAt({0, 3}), kRed) << frame;
        ASSERT_EQ(ColorAt({0, -3}), kBlue) << frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(texture->Detail(), 1.0f);
    EXPECT_EQ(ColorAt({0, 3}), kRed);
    EXPECT_EQ(ColorAt({0, -3}), kBlue);
}

TEST_F(Sprites, ATextureLetGoOfWhileItsFinerPixelsAreOnTheirWayIsFetchedAnewWhole) {
    DrawAsTheWindowDoes();
    const auto texture = std::make_shared<Texture>(Pixels(256, 256, kGreen));
    texture->followsWindow = true;
    Put(root, Sprite::FromTexture(texture, 256 / 8.0f));
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    Screen::SetWindowSize({1920, 1080});
    Shoot();
    // Let go of after one frame of the larger window, while the finer pixels may still be under
    // way. The next draw must fetch the picture at full detail, neither resting on the released
    // one nor falling back to the coarse size.
    texture->Unload();
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    EXPECT_EQ(texture->Detail(), 1.0f);
}

TEST(Shrinking, EachPixelIsTheMeanOfWhatItCovers) {
    Pixels stripes(4, 2);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) stripes.At(x, y) = x % 2 == 0 ? Color32{200, 0, 0, 200} : Color32{};
    }
    // For 3 wide, a pixel covers 4/3 of a column: the first takes one striped column and a third
    // of an empty one, 200 / (4/3) = 150; the second two thirds of each, 100; the third a third of
    // a striped one, 50. The size 9 x 0 is held to 4 x 1: never larger than the source, never less
    // than one pixel.
    const struct {
        int width, height;
        std::vector<Color32> expected;
    } cases[] = {
        {2, 1, {{100, 0, 0, 100}, {100, 0, 0, 100}}},
        {3,
         2,
         {{150, 0, 0, 150}, {100, 0, 0, 100}, {50, 0, 0, 50}, {150, 0, 0, 150}, {100, 0, 0, 100}, {50, 0, 0, 50}}},
        {9, 0, {{200, 0, 0, 200}, {}, {200, 0, 0, 200}, {}}},
    };
    for (const auto& [width, height, expected] : cases) {
        EXPECT_EQ(Shrunk(stripes, width, height).data, expected) << width << " x " << height;
    }
}

TEST(Shrinking, AMeanHalfwayBetweenTwoLevelsTakesTheHigher) {
    Pixels pair(2, 1);
    pair.At(0, 0) = {1, 3, 255, 0};
    pair.At(1, 0) = {0, 0, 254, 1};
    // The means are 0.5, 1.5, 254.5 and 0.5. Rounding halves to even would give 0 for the first,
    // and cutting off would lower all four.
    const std::vector<Color32> expected{{1, 2, 255, 1}};
    EXPECT_EQ(Shrunk(pair, 1, 1).data, expected);
}

TEST_F(Sprites, ADamagedTextureIsOneErrorAndDrawsNothing) {
    const ExpectedLog log("missing.png");
    Put(root, Sprite::FromTexture(std::make_shared<Texture>(4, 4, [] { return LoadPixels("missing.png"); }), 1));
    Shoot();
    EXPECT_EQ(ColorAt({0, 0}), kNothing);
    // One error although the picture is asked for by two shots: a failed load is not tried again
    // with every frame.
    EXPECT_EQ(log.count(), 1);
}

TEST_F(Sprites, AWritableTextureShowsEachChangeFromTheBottomLeft) {
    const auto board = std::make_shared<WritableTexture>(8, 8, kBlue);
    Put(root, Sprite::FromTexture(board, 1));
    EXPECT_EQ(ColorAt({-3.8f, -3.8f}), kBlue);
    board->SetPixel(0, 0, kRed);
    // One past the row's end. It must be ignored and not run on into the next row, which the count
    // of one red pixel below confirms.
    board->SetPixel(8, 0, kRed);
    EXPECT_EQ(ColorAt({-3.8f, -3.8f}), kRed);

    std::vector<Color32> pixels(board->GetPixels().begin(), board->GetPixels().end());
    EXPECT_EQ(std::ranges::count(pixels, kRed), 1);
    // The last pixel is the top right one, as the rows go from the bottom up.
    pixels.back() = {255, 255, 255, 0};
    board->SetPixels(pixels);
    EXPECT_EQ(ColorAt({3.8f, 3.8f}), kNothing);
    EXPECT_EQ(ColorAt({-3.8f, -3.8f}), kRed);
}

TEST_F(Sprites, ALineRunsFromItsStartColourToItsEnd) {
    auto& line = root.AddChild("Line").Add<LineRenderer>();
    line.points = {{-4, 0}, {0, 0}, {0, 4}};
    line.width = 1;
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    // The ends reach past their points, by less than half the width of 1. The bend is halfway
    // along the 8 units, so its colour is an even mix of both ends.
    EXPECT_EQ(ColorAt({-4.2f, 0}), kRed);
    EXPECT_EQ(ColorAt({0, 4.2f}), kBlue);
    EXPECT_NEAR(ColorAt({0, 0}).r, 128, 4);
    EXPECT_EQ(ColorAt({-2, 0.7f}), kNothing);
}

TEST_F(Sprites, ASavedFrameReadsBackTheSame) {
    Put(root, Square(kRed), 0, {2, 3});
    const Pixels frame = Shoot();
    // The process number keeps test programs that run side by side from writing the same file.
    const std::filesystem::path file = testing::TempDir() + "frame-" + std::to_string(getpid()) + ".png";
    Graphics::SaveFrame(file);
    EXPECT_TRUE(LoadPixels(file) == frame);
    // A path below a plain file can't be created, so saving must throw. The file therefore has to
    // exist until after this line.
    EXPECT_THROW(Graphics::SaveFrame(file / "below-a-file.png"), std::runtime_error);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace nursery
