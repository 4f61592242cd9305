/*
 * Drives endless carousels and slide shows with simulated fingers and seconds, then checks where
 * items come to rest and which numbers the events report. AddView builds a scroll view under the
 * hud, the test adds UI_InfiniteScroll or AutoScroll to that same object, and Record supplies a
 * listener that appends to the fixture's numbers. An expectation on numbers therefore covers both
 * the order and the count of the events.
 */
#include "engine/ui/layout/layout_group.h"
#include "framework/core/carousels/auto_scroll.h"
#include "framework/core/carousels/center_item_effects.h"
#include "tests/support/fingers.h"
#include "tests/support/ui_stage.h"

namespace nursery {

namespace {

class Carousels : public UiStage {
protected:
    static constexpr float kSpacing = 200;

    /// A view that is `shown` items long.
    ScrollView& AddView(int items, float shown, bool isHorizontal = true) {
        // Lengths are counted in items along the scrolling axis and are one item across it: 2
        // gives 400 x 200 horizontally and 200 x 400 vertically.
        const auto lengthOf = [isHorizontal](float count) {
            return kSpacing * (isHorizontal ? Vec2(count, 1) : Vec2(1, count));
        };
        auto& view = Panel(hud, "View", {0, 0}, lengthOf(shown)).Add<ScrollView>();
        view.horizontal = isHorizontal;
        view.vertical = !isHorizontal;
        view.content = AddRect(view.object(), "Content", lengthOf(static_cast<float>(items)));
        SceneObject& content = view.content->object();
        if (isHorizontal) content.Add<HorizontalLayoutGroup>();
        if (!isHorizontal) content.Add<VerticalLayoutGroup>();
        for (int i = 0; i < items; ++i) AddRect(content, std::to_string(i), Vec2(kSpacing));
        return view;
    }

    // Takes the first item whose centre lies within 2 units of kMiddle, and gives null when the
    // carousel has come to rest between items.
    static Ref<RectTransform> ItemInMiddle(const UI_InfiniteScroll& carousel) {
        for (const auto& item : carousel.Items) {
            if (IsNear(item->ScreenRect().Center(), kMiddle, 2)) return item;
        }
        return nullptr;
    }

    Callback<int> Record() {
        return Unowned([this](int number) { numbers.push_back(number); });
    }

    std::vector<int> numbers;
};

TEST_F(Carousels, AnEndlessOneAlwaysSnapsAnItemToTheMiddleOnEitherAxis) {
    for (const bool isHorizontal : {true, false}) {
        auto& carousel = AddView(6, 2, isHorizontal).object().Add<UI_InfiniteScroll>();
        carousel.isSnapEnabled = true;
        for (int swipe = 0; swipe < 5; ++swipe) {
            // 370 is 1.85 items of 200, so the finger alone would leave the row between two items.
            // Five swipes add up to 1850, more than the 1200 of the content, so the row has to
            // come round.
            fingers::Slide(kMiddle, kMiddle + (isHorizontal ? Vec2(-370, 0) : Vec2(0, 370)));
            RunSeconds(0.5f);
            fingers::Lift();
            RunSeconds(2);
            EXPECT_TRUE(ItemInMiddle(carousel)) << isHorizontal << " " << swipe;
        }
        // Both views are placed at the same spot, so the first must be out of the way before the
        // second is swiped.
        carousel.object().SetActive(false);
    }
}

TEST_F(Carousels, TheItemSnappedToGrowsAlsoPastEitherEnd) {
    auto& carousel = AddView(5, 2).object().Add<UI_InfiniteScroll>();
    carousel.object().Add<UI_InfiniteScroll_Scale>().centerObjectScale = 1.5f;
    carousel.OnSnapComplete += Record();
    RunFrames(2);
    // Four snaps give three reports, because the two to 7.5 yield a single 7. The numbers fit
    // ceil(target) - 1: 7.5 gives 7, -0.6 gives -1, and 3.0, on the border between two items,
    // gives 2. They are not wrapped into 0..4.
    for (const float target : {7.5f, 7.5f, -0.6f, 3.0f}) {
        carousel.SnapTo(target, 1);
        RunSeconds(1.2f);
        EXPECT_EQ(ItemInMiddle(carousel)->transform().LocalScale().x, 1.5f);
    }
    EXPECT_EQ(numbers, (std::vector{7, -1, 2}));
}

TEST_F(Carousels, ItDriftsOnAfterSixIdleSeconds) {
    auto& carousel = AddView(6, 2).object().Add<UI_InfiniteScroll>();
    carousel.isDriftEnabled = true;
    carousel.OnSnapStart += Record();
    RunSeconds(5.9f);
    EXPECT_TRUE(numbers.empty());
    RunSeconds(2.5f);
    // Three drifts start between 5.9 and 8.4 seconds. The 6 lies past the last of the six items,
    // index 5, as numbers run on instead of wrapping.
    EXPECT_EQ(numbers, (std::vector{4, 5, 6}));
}

TEST_F(Carousels, TooFewItemsDoNothing) {
    SceneObject& view = AddView(1, 1).object();
    auto& carousel = view.Add<UI_InfiniteScroll>();
    carousel.isSnapEnabled = carousel.isDriftEnabled = true;
    carousel.OnSnapStart += Record();
    view.Add<AutoScroll>().onScroll += Record();
    RunSeconds(8);
    EXPECT_TRUE(numbers.empty());
}

TEST_F(Carousels, ASlideShowComesRoundAndAOneWayOneNeverRunsBackwards) {
    for (const bool isOneWay : {false, true}) {
        // The fixture lives through both passes, so the first one's numbers have to go.
        numbers.clear();
        ScrollView& view = AddView(4, 1);
        Wire([&] {
            auto& show = view.object().Add<AutoScroll>();
            show.interval = 1.5f;
            show.oneWay = isOneWay;
            // The one-way show needs a fifth place that looks like the first, so it can move
            // forward onto it; the content grows by one item to make room.
            show.appendCopy = Bind(view, [&view] {
                AddRect(view.content->object(), "Copy", Vec2(kSpacing));
                view.content->SetSize(view.content->Size() + Vec2(kSpacing, 0));
            });
            show.onScroll += Record();
        });
        RunSeconds(6.4f);
        // At 6.4 s the fourth step, due at 4 x 1.5 = 6 s, is under way. With the copy there are
        // four steps in the length, so item 3 sits at 3 / 4 = 0.75: the one-way show is already
        // beyond it, while the other is on its way back.
        EXPECT_EQ(view.NormalizedPosition().x > 0.75f, isOneWay);
        RunSeconds(0.9f);
        EXPECT_NEAR(view.NormalizedPosition().x, 0, 0.001f);
        EXPECT_EQ(numbers, (std::vector{0, 1, 2, 3, 0}));
        view.object().SetActive(false);
    }
}

}  // namespace

}  // namespace nursery
