#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures_near_view.h"
#include "engine/scene/scene_manager.h"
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
constexpr int kMostLoadFrames = 400;
/// The keeper decodes one stretch at a time, which under the sanitizers takes seconds.
constexpr int kMostSettlingFrames = 400;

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

bool HoldsAll(const std::vector<std::string>& names) {
    const std::vector<std::string> held = Held();
    return std::ranges::all_of(names, [&](const std::string& name) { return std::ranges::count(held, name) > 0; });
}

/// Draws frames until the house holds all that lies within that many view widths, or long enough that it never will;
/// gives what it holds then.
std::vector<std::string> HeldOnceSettled(HouseVisit& game, float viewWidths) {
    for (int frame = 0; frame < kMostSettlingFrames && !HoldsAll(Within(viewWidths)); ++frame) {
        game.Bench(game.FrameSeconds());
    }
    return Held();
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

/// Opens the house from the menu, frame by frame as the window draws them, until it shows; gives the most stretches'
/// pages that were in memory at any frame of the load.
std::size_t OpenTheHouse(HouseVisit& game) {
    game.Bench(kSettleSeconds);
    probe::Open(kHouse);
    std::size_t mostHeld = 0;
    for (int frame = 0; frame < kMostLoadFrames && (probe::IsLoading() || SceneManager::IsWaitingToShow()); ++frame) {
        game.Bench(game.FrameSeconds());
        mostHeld = std::max(mostHeld, Held().size());
    }
    return mostHeld;
}

// Drawn as the window draws it, the house opens holding only the stretches near its view:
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
    EXPECT_EQ(HeldOnceSettled(game, keeper.readyWithin), Within(keeper.readyWithin));
    game.Look("the house as it opens");

    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const float before = CameraX();
        SwipeAsDrawn(game);
        if (CameraX() == before) break;
    }
    game.Bench(kSettleSeconds);
    // What it passed on the way may have gone by before its turn to be decoded came, on a slow machine.
    const std::vector<std::string> held = HeldOnceSettled(game, keeper.readyWithin);
    const std::vector<std::string> kept = Within(keeper.keptWithin);
    EXPECT_TRUE(HoldsAll(Within(keeper.readyWithin))) << fmt::format("{}", held);
    for (const std::string& each : held) {
        EXPECT_GT(std::ranges::count(kept, each), 0) << each << " is held too far from the view";
    }
    game.Look("the house at its right end");
}

// The house's load brings only the stretches near where its view opens, so that the others never stand in memory
// beside the menu's pictures: the load's peak was what the window could least afford.
TEST(HouseStretches, ItsLoadBringsOnlyThoseNearWhereItsViewOpens) {
    HouseVisit game({.framesPerSecond = 20});
    const std::size_t mostHeld = OpenTheHouse(game);
    ASSERT_EQ(probe::SceneName(), kHouse);
    const auto& keeper = game.Find("Camera").Get<TexturesNearView>();
    game.Look("the house as it shows");
    EXPECT_LE(mostHeld, Within(keeper.readyWithin).size());
    game.Bench(kSettleSeconds);
    EXPECT_EQ(Held(), Within(keeper.readyWithin));
}

/// A frame drawn as the window draws it, in which no page may show that was not decoded before it: that frame would
/// have had to decode it itself, and stall.
void FrameFetchingNothingLate(HouseVisit& game) {
    const std::vector<std::string> ready = Held();
    game.Bench(game.FrameSeconds());
    const Rect view = Camera::Main()->View();
    for (const Page& page : Pages()) {
        const bool shows = std::ranges::any_of(page.drawn, [&view](const Rect& drawn) { return drawn.Overlaps(view); });
        EXPECT_TRUE(!shows || std::ranges::count(ready, page.name) > 0) << page.name << " came late at " << CameraX();
    }
}

// Swiped end to end the moment it shows, before anything has settled, the house has each stretch ready before the
// view reaches it, and at the far end holds none that it has left behind.
TEST(HouseStretches, SwipedEndToEndAsItShowsItHasEachStretchReadyInTime) {
    HouseVisit game({.framesPerSecond = 20});
    OpenTheHouse(game);
    ASSERT_EQ(probe::SceneName(), kHouse);
    const auto& keeper = game.Find("Camera").Get<TexturesNearView>();
    // The first touches may come while the fade still takes them.
    bool hasMoved = false;
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const float before = CameraX();
        game.Down(OnTheFloor(kSwipeFrom));
        for (int frame = 1; frame <= kSwipeFrames; ++frame) {
            game.Move(OnTheFloor(kSwipeFrom + (kSwipeTo - kSwipeFrom) * frame / kSwipeFrames));
            FrameFetchingNothingLate(game);
        }
        game.Up();
        FrameFetchingNothingLate(game);
        if (CameraX() == before && hasMoved) break;
        hasMoved = hasMoved || CameraX() != before;
    }
    ASSERT_TRUE(hasMoved);
    game.Bench(kSettleSeconds);
    game.Look("the house swiped to its right end as it showed");
    EXPECT_EQ(Held(), Within(keeper.keptWithin));
}

}  // namespace
}  // namespace nursery::hub
