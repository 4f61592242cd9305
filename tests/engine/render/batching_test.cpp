/*
 * Tests how shapes wait in runs of one texture, so that fewer draw calls are made without changing
 * what covers what. The first half feeds `WaitingRuns` bare boxes and compares the index of the
 * run each went to with a table. The second half puts sprites on a stage, draws them and checks
 * both the colours and the number of draw calls.
 */
#include "engine/render/gl/waiting_runs.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

using gl::WaitingRuns;

/// Stand-ins: the runs only compare their addresses.
Texture* const kPlates = reinterpret_cast<Texture*>(0x10);
Texture* const kPictures = reinterpret_cast<Texture*>(0x20);

struct Shape {
    Texture* texture;
    Rect box;
    bool isShrunk = false;
};

struct Case {
    const char* what;
    std::vector<Shape> shapes;
    /// For each shape, the run it went to.
    std::vector<int> runs;
};

// GoogleTest finds this by the argument's type and prints the case's words when it fails, instead
// of its raw bytes.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.what;
}

Rect Box(float left, float bottom, float side = 2) {
    return {{left, bottom}, {left + side, bottom + side}};
}

class Runs : public testing::TestWithParam<Case> {};

TEST_P(Runs, TakeShapesBackOnlyPastWhatTheyDoNotTouch) {
    WaitingRuns waiting;
    std::vector<int> runs;
    for (const Shape& shape : GetParam().shapes) {
        const WaitingRuns::Run& run = waiting.Take(shape.texture, shape.isShrunk, shape.box);
        // The index is taken at once: the runs lie in one array that a later `Take` may add to, so
        // a run's address is not kept from one shape to the next.
        runs.push_back(static_cast<int>(&run - waiting.Waiting().data()));
    }
    EXPECT_EQ(runs, GetParam().runs);
}

// In the halvings cases, a shape whose `isShrunk` differs joins the last run only straight after a
// shape that went there. So the plate at 30 passes run 2, since the picture before it went to run
// 1, and joins run 0, which is unshrunk like itself. In the last case the plate at 10 went back to
// run 0, so the shrunk plate at 15 may not share with it and opens run 2.
const Case kCases[]{
    {"a shelf of buttons, each picture on its plate",
     {{kPlates, Box(0, 0, 4)},
      {kPictures, Box(1, 1)},
      {kPlates, Box(5, 0, 4)},
      {kPictures, Box(6, 1)},
      {kPlates, Box(10, 0, 4)},
      {kPictures, Box(11, 1)}},
     {0, 1, 0, 1, 0, 1}},
    {"a plate on the picture below it",
     {{kPlates, Box(0, 0)}, {kPictures, Box(1, 0)}, {kPlates, Box(2, 0)}},
     {0, 1, 2}},
    {"a plate on a plate, past a picture beside them",
     {{kPlates, Box(0, 0)}, {kPictures, Box(5, 0)}, {kPlates, Box(1, 1)}},
     {0, 1, 0}},
    {"touching counts as covering", {{kPlates, Box(0, 0)}, {kPictures, Box(2, 0)}, {kPlates, Box(4, 0)}}, {0, 1, 2}},
    {"a picture goes back past what it does not touch, and no further",
     {{kPlates, Box(0, 0)},
      {kPictures, Box(5, 0)},
      {kPlates, Box(5, 0)},
      {kPictures, Box(20, 0)},
      {kPictures, Box(5, 1)}},
     {0, 1, 2, 1, 3}},
    {"shapes that follow each other share halvings, as they always have",
     {{kPlates, Box(0, 0)}, {kPlates, Box(5, 0), true}, {kPlates, Box(10, 0)}},
     {0, 0, 0}},
    {"one goes back only to a run drawn as small as it",
     {{kPlates, Box(0, 0)},
      {kPictures, Box(5, 0)},
      {kPlates, Box(10, 0), true},
      {kPictures, Box(15, 0)},
      {kPlates, Box(20, 0), true},
      {kPictures, Box(25, 0)},
      {kPlates, Box(30, 0)}},
     {0, 1, 2, 1, 2, 1, 0}},
    {"what went back keeps its own halvings",
     {{kPlates, Box(0, 0)}, {kPictures, Box(5, 0)}, {kPlates, Box(10, 0)}, {kPlates, Box(15, 0), true}},
     {0, 1, 0, 2}},
};

// GoogleTest takes letters, digits and underscores in a name. Two cases whose words differ just in
// punctuation would end up with one name, which it refuses.
INSTANTIATE_TEST_SUITE_P(WaitingRuns, Runs, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST(WaitingRuns, KeepTheirShapesInOrderAndForgetThemWhenCleared) {
    WaitingRuns waiting;
    waiting.Take(kPlates, false, Box(0, 0)).vertices.push_back({});
    waiting.Take(kPictures, false, Box(5, 0));
    WaitingRuns::Run& plates = waiting.Take(kPlates, false, Box(10, 0));
    EXPECT_EQ(plates.shapes, (std::vector{Box(0, 0), Box(10, 0)}));
    EXPECT_EQ(plates.box, (Rect{{0, 0}, {12, 2}}));
    // The one vertex was pushed through the first `Take`, so this is that same run, reached back
    // past the pictures.
    EXPECT_EQ(plates.vertices.size(), 1U);

    waiting.Clear();
    EXPECT_TRUE(waiting.IsEmpty());
    EXPECT_TRUE(waiting.Take(kPictures, false, Box(0, 0)).vertices.empty());
    EXPECT_EQ(waiting.Waiting().size(), 1U);
}

TEST(WaitingRuns, AreFullOnceThereAreTooManyToSearch) {
    WaitingRuns waiting;
    int runs = 0;
    // With one box for all and the textures alternating, a shape always covers the run before it
    // and has to open its own. The count of shapes is therefore the count of runs.
    for (; !waiting.IsFull(); ++runs) waiting.Take(runs % 2 ? kPlates : kPictures, false, Box(0, 0));
    EXPECT_GE(runs, 16);
    EXPECT_EQ(waiting.Waiting().size(), static_cast<std::size_t>(runs));
}

/// Two textures, each of two colours side by side, so that two sprites of one texture can be told apart.
struct Sheet {
    explicit Sheet(Color32 left, Color32 right) {
        Pixels pixels(8, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) pixels.At(x, y) = x < 4 ? left : right;
        }
        texture = std::make_shared<Texture>(std::move(pixels));
    }

    /// One half, two units square about its middle.
    Sprite Half(bool isRight) const {
        const float left = isRight ? 4 : 0;
        // Of the half's 4 x 4 texels the middle 2 x 2 are shown. The margin of one texel keeps
        // smoothing at the edge from mixing in the other half's colour.
        return Sprite({.texture = texture, .texels = {{left + 1, 1}, {left + 3, 3}}, .bounds = {{-1, -1}, {1, 1}}});
    }

    std::shared_ptr<Texture> texture;
};

using Batching = Stage;

TEST_F(Batching, AShelfOfPicturesOnPlatesTakesACallForEachSheet) {
    const Sheet plates(kRed, kRed);
    const Sheet pictures(kGreen, kGreen);
    for (int button = 0; button < 6; ++button) {
        // The plates reach 1.2 to either side and stand 3 apart, which leaves 0.6 between
        // neighbours. So a plate can go back past the earlier pictures, and twelve sprites of
        // alternating sheets come to two calls.
        const Vec2 place(-7.5f + 3 * static_cast<float>(button), 0);
        Put(root, plates.Half(false), 2 * button, place).transform().SetLocalScale(1.2f);
        Put(root, pictures.Half(false), 2 * button + 1, place).transform().SetLocalScale(0.5f);
    }
    const Pixels frame = Shoot();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    for (const float x : {-7.5f, 7.5f}) {
        EXPECT_EQ(ColorAt({x, 0}), kGreen);
        EXPECT_EQ(ColorAt({x + 0.9f, 0}), kRed);
    }
}

// Red covers green, which covers blue, which covers the second red: the second red must not join the first.
TEST_F(Batching, WhatCoversWhatStaysAsAskedFor) {
    const Sheet reds(kRed, kBlue);
    const Sheet greens(kGreen, kGreen);
    Put(root, reds.Half(false), 0, {0, 0});
    Put(root, greens.Half(false), 1, {1.5f, 0});
    Put(root, reds.Half(true), 2, {3, 0});
    Put(root, reds.Half(false), 3, {-3, 0});  // Covers nothing after the first: it joins it.
    EXPECT_EQ(ColorAt({-0.75f, 0}), kRed);
    EXPECT_EQ(ColorAt({0.75f, 0}), kGreen);
    // This point lies in both the green (0.5 to 2.5) and the blue (2 to 4). Had the blue joined
    // the run of the first red, the green would be drawn over it here.
    EXPECT_EQ(ColorAt({2.25f, 0}), kBlue);
    EXPECT_EQ(ColorAt({-3, 0}), kRed);
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

}  // namespace
}  // namespace nursery
