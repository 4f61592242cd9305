/*
 * Scrolls a list through a masked window by slides, flings and direct settings, and checks both
 * its offset and whether the button that forms the list still clicks. Scrolled is 0 with the
 * list's top at the window's top and grows as the list moves up. Tests let time run after Lift
 * wherever the list has to glide or spring back.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/mask.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

using namespace fingers;

/// A window 400 high onto a list that is one big button.
class Scrolling : public UiStage {
protected:
    // The view is declared further down but is initialised before this body runs.
    Scrolling() {
        view.object().Add<Mask>();
        view.content = List(1000);
    }

    RectTransform& List(float height) {
        auto& button = Panel(view.object(), "List", {0, 200}, {200, height}).Add<Button>();
        // With the pivot on the top edge, the list hangs from y = 200, the window's top, whatever
        // its height.
        button.rect().SetPivot({0.5f, 1});
        button.OnClick += Bind(button, [this] { ++clicks; });
        return button.rect();
    }

    /// How much of the list is hidden above the window.
    float Scrolled() const { return view.content->AnchoredPosition().y - 200; }

    ScrollView& view = AddRect(hud, "View", {200, 400}).object().Add<ScrollView>();
    int clicks = 0;
};

TEST_F(Scrolling, ASlideAlongItScrollsAndOneAcrossItStillClicks) {
    Slide(At(-60, 0), At(60, 10));
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Slide(At(0, -100), At(0, 100), 20);
    // Holding still before the lift lets the speed die away, so the offset measured is the drag's
    // alone and not a fling's.
    RunSeconds(0.5f);
    Lift();
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 170, 11);

    // The list extends below the window's edge at -200, but the mask cuts off touches there.
    Tap(At(0, -250));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlingGlidesOnAndComesToRestAtTheEnd) {
    int reports = 0;
    view.OnValueChanged += Bind(view, [&] { ++reports; });
    Slide(At(0, -150), At(0, 150), 6);
    Lift();
    RunSeconds(2);
    // The far end is 1000 - 400 = 600, where the normalized position is 0.
    EXPECT_NEAR(Scrolled(), 600, 0.2f);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001f);
    // The exchange also resets the count, so the next check proves that a resting view reports
    // nothing.
    EXPECT_GT(std::exchange(reports, 0), 10);
    RunSeconds(1);
    EXPECT_EQ(reports, 0);

    view.velocity = {0, -4850};
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.2f);
}

TEST_F(Scrolling, PullingPastAnEndResistsOrIsRefused) {
    Slide(At(0, 190), At(0, -490), 40);
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -150);
    view.movement = ScrollView::Movement::Clamped;
    MoveTo(At(0, -499));
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Scrolling, SwappedInContentThatFitsRestsAtTheTopAndKeepsItsTaps) {
    view.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
    view.content->object().Destroy();
    RunFrames(2);
    view.content = List(300);
    // This leaves the list 80 below its resting place, and it has to return by itself.
    view.content->SetAnchoredPosition({0, 120});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.2f);

    Slide(At(0, 0), At(0, 150));
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AViewThatPopsInFromNothingKeepsItsPlace) {
    view.SetVerticalNormalizedPosition(0.5f);
    // At zero scale the window has no extent in the world, so an offset derived from world size
    // would be lost.
    view.transform().SetLocalScale(0);
    RunSeconds(0.5f);
    view.transform().SetLocalScale(1);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
}

}  // namespace
}  // namespace nursery
