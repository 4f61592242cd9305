#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures_near_view.h"
#include "game/hub/scene/house_scene.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {
namespace {

constexpr float kSettleSeconds = 3;
/// Of the window's width, from the right: a swipe long enough to take the view a room or so further right.
constexpr float kSwipeFrom = 0.9f;
constexpr float kSwipeTo = 0.1f;
constexpr int kSwipeFrames = 6;
constexpr int kMostSwipes = 30;

/// One of a stretch's pages, and where what is drawn from it lies.
struct Page {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::vector<Rect> drawn;
};

std::vector<Page> Pages() {
    std::vector<Page> pages;
    for (const char* stretch : kStretches) {
        for (const auto& texture : Content::GetArt(stretch)->textures) {
            pages.push_back({fmt::format("{} {}", stretch, std::ssize(pages)), texture, {}});
        }
    }
    Renderer::ForEachListed([&pages](Renderer& renderer) {
        const auto* shown = dynamic_cast<SpriteRenderer*>(&renderer);
        if (!shown || !shown->sprite || !shown->IsActiveAndEnabled()) return;
        for (Page& page : pages) {
            if (shown->sprite.GetTexture() == page.texture) page.drawn.push_back(shown->Bounds());
        }
    });
    return pages;
}

/// The pages of which something lies within that many view widths of the view, and those held on the GPU.
std::vector<std::string> Within(float viewWidths) {
    const Rect view = Camera::Main()->View();
    const Vec2 margin(view.Size().x * viewWidths, 0);
    const Rect near{view.min - margin, view.max + margin};
    std::vector<std::string> within;
    for (const Page& page : Pages()) {
        if (std::ranges::any_of(page.drawn, [&near](const Rect& drawn) { return drawn.Overlaps(near); })) {
            within.push_back(page.name);
        }
    }
    return within;
}

std::vector<std::string> Held() {
    std::vector<std::string> held;
    for (const Page& page : Pages()) {
        if (page.texture->IsPrepared()) held.push_back(page.name);
    }
    return held;
}

/// Drags the floor from right to left in frames drawn as the window draws them: the view goes right.
void SwipeAsDrawn(HouseVisit& game) {
    game.Down(OnTheFloor(kSwipeFrom));
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        game.Move(OnTheFloor(kSwipeFrom + (kSwipeTo - kSwipeFrom) * frame / kSwipeFrames));
        game.Bench(game.FrameSeconds());
    }
    game.Up();
    game.Bench(game.FrameSeconds());
}

// Drawn as the window draws it, the house's load sends every stretch, but it opens holding only those near its view:
// one that lies a little further, where the house would not yet fetch it, need not wait in memory. Swiped to its
// right end, it holds those that it has passed near enough to keep, and none further behind.
TEST(HouseStretches, OpensHoldingOnlyThoseNearItsViewAndFetchesTheRestAsTheViewNears) {
    HouseVisit game({.framesPerSecond = 20});
    game.Bench(kSettleSeconds);
    probe::Open(kHouse);
    game.Bench(kSettleSeconds);
    ASSERT_EQ(probe::SceneName(), kHouse);
    // How far beyond either side of the view, in view widths, a stretch must be on the GPU before it shows, and how
    // far the house may keep one that has been near.
    const auto& keeper = game.Find("Camera").Get<TexturesNearView>();
    game.Look("the house as it opens");
    EXPECT_EQ(Held(), Within(keeper.readyWithin));

    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const float before = CameraX();
        SwipeAsDrawn(game);
        if (CameraX() == before) break;
    }
    game.Bench(kSettleSeconds);
    game.Look("the house at its right end");
    EXPECT_EQ(Held(), Within(keeper.keptWithin));
}

}  // namespace
}  // namespace nursery::hub
