/*
 * Puts a net, a pulser, trash and a snail into an empty room and checks how they clean a tank
 * together. ThrowOut sends the net to a piece of trash and back, and the pulser drops the tapped
 * item from its list. That item is static state shared by the tools, so several tests set it by
 * hand or check that it is cleared. The snail crawls after StartMovement and reports through its
 * events, and the panel's ForcedReset, which stands for a category change, ends the crawl and
 * sends it home.
 */
#include "engine/physics/collider.h"
#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/cleaning/scale_animator.h"
#include "game/aquarium/cleaning/snail.h"
#include "game/aquarium/kit/tweener_animation.h"
#include "tests/game/aquarium/tank_stage.h"

namespace nursery::aquarium {
namespace {

/// The tools are made inactive, as in a scene's wiring, and woken once they are set.
class CleaningTools : public EmptyRoom {
protected:
    /// In the scene of the moment, which is no longer `room` once the test has left it.
    static SceneObject& Make(std::string name) {
        SceneObject& object = SceneManager::Active().Create(std::move(name));
        object.SetActive(false);
        return object;
    }

    // Takes components but wakes their whole objects, so whatever else sits on them, such as the
    // collider and scale animation of a piece of trash, wakes too.
    static void Open(std::initializer_list<Component*> parts) {
        for (Component* part : parts) part->object().SetActive(true);
    }

    // The trash is left asleep and points to its net and pulser, but neither of them knows it yet:
    // the caller has to put it in their lists.
    ClickableTrash& AddTrash(Vec2 place, NetMovement& net, ScaleAnimator& pulser) {
        SceneObject& piece = Make("Trash");
        piece.transform().SetPosition(place);
        piece.Add<CircleCollider2D>();
        piece.Add<ScaleAnimation>();
        auto& trash = piece.Add<ClickableTrash>();
        trash._purchasableItemPanel = panel;
        trash._netMovement = net;
        trash._scaleAnimator = pulser;
        return trash;
    }

    // Throwing takes 1 s and returning 0.5 s, so the 2 s that a test waits after ThrowOut cover
    // the whole trip of 1.5 s.
    NetMovement& AddNet() {
        SceneObject& net = Make("Net");
        auto& movement = net.Add<NetMovement>();
        movement._purchasableItemPanel = panel;
        movement._centerPointTransform = net.AddChild("Scoop").transform();
        movement._throwOutDuration = 1;
        movement._returnDuration = 0.5f;
        movement._rightPositionOffset = {1, 1, 0};
        movement._eulerAnglesDelta = -30;
        return movement;
    }

    /// A net with one trash to fetch and its pulser, awake.
    struct OneTrash {
        // These references point into the scene that was active when they were made, so they must
        // not be used after another scene is opened.
        NetMovement& net;
        ScaleTrashAnimator& pulser;
        ClickableTrash& trash;
    };

    OneTrash AddOneTrash() {
        NetMovement& net = AddNet();
        auto& pulser = Make("Pulser").Add<ScaleTrashAnimator>();
        pulser._netMovement = net;
        ClickableTrash& trash = AddTrash({1, 0}, net, pulser);
        pulser._clickableItems = {trash};
        Open({&net, &pulser, &trash});
        // Gives the woken components time for their first steps before a test plays, taps or
        // removes anything.
        game.Wait(0.1f);
        return {net, pulser, trash};
    }

    /// Awake duckweed at those places, for a snail to eat.
    std::vector<Ref<ClickableDuckweed>> AddDuckweeds(std::initializer_list<Vec2> places) {
        // Filled in the order of the places, so weeds[0] lies at the first one. Unlike AddTrash,
        // this wakes each piece itself.
        std::vector<Ref<ClickableDuckweed>> weeds;
        for (const Vec2& place : places) {
            SceneObject& weed = Make("Duckweed");
            weed.transform().SetPosition(place);
            weed.Add<CircleCollider2D>();
            auto& duckweed = weed.Add<ClickableDuckweed>();
            duckweed._purchasableItemPanel = panel;
            weeds.emplace_back(duckweed);
            Open({&duckweed});
        }
        return weeds;
    }

    // Made in `room`, so a test that opens another scene has to assign a new panel before it adds
    // tools: the helpers above hand this reference on to whatever they build.
    Ref<NoShelf> panel = room.Create("Panel").Add<NoShelf>();
};

TEST_F(CleaningTools, AScoopAtThePathsEndTurnsAtOnceAndLeavesTheTrashBehind) {
    NetMovement& net = AddNet();
    // No way up: the scoop is the path's end, so the turn would be shorter than nothing and the trash would be taken
    // into the net only after the path had ended.
    net._upPositionOffset = {0, 0.001f, 0};
    auto& pulser = Make("Pulser").Add<ScaleTrashAnimator>();
    pulser._netMovement = net;
    ClickableTrash& trash = AddTrash({3, -2}, net, pulser);
    net._clickableItems = {trash};
    pulser._clickableItems = {trash};
    Open({&net, &pulser, &trash});
    game.Wait(0.1f);

    int thrown = 0;
    net.Thrown += Unowned([&thrown] { ++thrown; });
    bool isBack = false;
    net.Completed += Unowned([&isBack] { isBack = true; });
    // No pointer click happens in this test, so the tapped item is set by hand. The pulser's list
    // is empty at the end only because Remove finds this item in it.
    ClickableItem::SetCurrentClickableItem(&trash);
    net.ThrowOut(trash);
    game.Wait(2);
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(isBack);
    // The net came back without its load: the trash is not its child and still lies at (3, -2).
    EXPECT_NE(trash.object().parent(), &net.object());
    EXPECT_LT(glm::distance(Vec2(trash.transform().Position()), Vec2(3, -2)), 0.01f);
    // The turn of -30 has been taken back by the time the net is home.
    EXPECT_FLOAT_EQ(net.transform().LocalRotation(), 0);
    EXPECT_TRUE(pulser._clickableItems.empty());
}

TEST_F(CleaningTools, APulserLeavesATargetThatIsNotItsOwn) {
    NetMovement& net = AddNet();
    auto& pulser = Make("Pulser").Add<ScaleTrashAnimator>();
    pulser._netMovement = net;
    ClickableTrash& own = AddTrash({1, 0}, net, pulser);
    ClickableTrash& stranger = AddTrash({2, 0}, net, pulser);
    pulser._clickableItems = {own};
    Open({&net, &pulser, &own, &stranger});
    game.Wait(0.1f);
    ASSERT_EQ(pulser.ScaleAnimations.size(), 1u);
    // The stranger points to this pulser but is not in its list, so Remove must leave both the
    // list and the animations at one entry.
    ClickableItem::SetCurrentClickableItem(&stranger);
    pulser.Remove();
    EXPECT_EQ(pulser._clickableItems.size(), 1u);
    EXPECT_EQ(pulser.ScaleAnimations.size(), 1u);
    // With no tapped item at all there is nothing to look for, and the list must again keep its
    // one entry.
    ClickableItem::SetCurrentClickableItem(nullptr);
    pulser.Remove();
    EXPECT_EQ(pulser._clickableItems.size(), 1u);
}

TEST_F(CleaningTools, TheTappedTargetIsForgottenWithItsTank) {
    const OneTrash tank = AddOneTrash();
    tank.pulser.Play();
    // Called directly in place of a press. It makes this trash the current item, which is kept
    // statically and would outlive the scene if nothing cleared it.
    tank.trash.OnPointerClick({});
    ASSERT_EQ(ClickableItem::CurrentClickableItem(), &tank.trash);

    game.Open("MainMenu");
    EXPECT_EQ(ClickableItem::CurrentClickableItem(), nullptr);

    // The next tank's net is done before anything there was tapped: a memory of the last tank's trash, which may
    // stand where a new one now lies, must not take that one out of the game.
    game.Open("EmptyRoom");
    panel = Make("Panel").Add<NoShelf>();
    Open({panel.get()});
    const OneTrash next = AddOneTrash();
    next.pulser.Remove();
    EXPECT_EQ(next.pulser._clickableItems.size(), 1u);
    EXPECT_EQ(next.pulser.ScaleAnimations.size(), 1u);
}

TEST_F(CleaningTools, TheSnailTurnsRoundForDuckweedBehindItAndComesHomeAsItWas) {
    SceneObject& snail = Make("Snail");
    snail.transform().SetPosition({-2, -1});
    auto& movement = snail.Add<SnailMovement>();
    movement._purchasableItemPanel = panel;
    // The mouth is 0.5 ahead of the position. For duckweed at x = 2 the snail therefore stops at
    // 1.5; turned round, for duckweed at -4, it stops at -3.5.
    movement._pivotOffset = {0.5f, 0, 0};
    // The longer of the two crawls, from 1.5 to -3.5, is 5 units and takes about 0.83 s at this
    // speed, so it has to fit into the 60 steps below.
    movement._speedPerUnit = 6;
    const std::vector<Ref<ClickableDuckweed>> weeds = AddDuckweeds({Vec2(2, -1), Vec2(-4, -1)});
    Open({&movement, panel.get()});
    game.Wait(0.1f);

    const auto crawlTo = [&](ClickableDuckweed& duckweed) {
        movement.StartMovement(duckweed);
        // Read straight after the start and before any step, so the snail must turn at once and
        // not on its way.
        const float facing = snail.transform().LocalScale().x;
        float x = snail.transform().Position().x;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            const float next = snail.transform().Position().x;
            // The movement times the facing is positive when the snail goes where it looks: a step
            // of -0.1 with a scale of -1 gives 0.1. The small negative limit allows for rounding
            // and for standing still after the arrival.
            EXPECT_GE((next - x) * facing, -0.001f) << "it crawled backwards";
            x = next;
        }
        return facing;
    };
    EXPECT_GT(crawlTo(*weeds[0]), 0) << "ahead: as drawn";
    EXPECT_LT(glm::distance(Vec2(snail.transform().Position()), Vec2(1.5f, -1)), 0.001f) << "mouth on the duckweed";
    EXPECT_LT(crawlTo(*weeds[1]), 0) << "behind: turned round";
    EXPECT_LT(glm::distance(Vec2(snail.transform().Position()), Vec2(-3.5f, -1)), 0.001f) << "mouth leading";
    // At this point the snail is at -3.5 and turned round, so the reset has to restore its scale
    // as well as its place.
    panel->ForcedReset();
    EXPECT_EQ(Vec2(snail.transform().Position()), Vec2(-2, -1));
    EXPECT_EQ(snail.transform().LocalScale(), Vec2(1));
}

// However far the duckweed, the snail crawls at its own speed; it stays where it ate, and only a category change,
// which ends even a crawl that has arrived, takes it home.
TEST_F(CleaningTools, TheSnailCrawlsAtItsSpeedAndACategoryChangeEndsTheCrawlThatWasLast) {
    constexpr float kSpeed = 1.5f;
    constexpr float kLeeway = 0.1f;
    SceneObject& snail = Make("Snail");
    snail.transform().SetPosition({-2, -1});
    auto& movement = snail.Add<SnailMovement>();
    movement._purchasableItemPanel = panel;
    movement._speedPerUnit = kSpeed;
    const std::vector<Ref<ClickableDuckweed>> weeds = AddDuckweeds({Vec2(1, -1), Vec2(1.75f, -1)});
    Open({&movement});
    game.Wait(0.1f);
    int arrivals = 0;
    int kills = 0;
    movement.Finished += Unowned([&arrivals] { ++arrivals; });
    movement.Killed += Unowned([&kills] { ++kills; });

    panel->ForcedReset();
    EXPECT_EQ(kills, 0) << "there was no crawl to end";

    // 3 units, then 0.75 from where it ate.
    for (const auto& [duckweed, seconds] : {std::pair{weeds[0], 2.0f}, std::pair{weeds[1], 0.5f}}) {
        // From -2 to 1 is 3 / 1.5 = 2 s, and from 1 to 1.75 is 0.75 / 1.5 = 0.5 s. A snail that
        // had gone home in between would need 3.75 / 1.5 = 2.5 s for the second crawl and miss its
        // time.
        const int before = arrivals;
        movement.StartMovement(*duckweed);
        // Looks 0.1 s before the arrival is due and again 0.1 s after it, so a crawl that is too
        // fast fails as surely as one that is too slow.
        game.Wait(seconds - kLeeway);
        EXPECT_EQ(arrivals, before) << seconds;
        game.Wait(2 * kLeeway);
        EXPECT_EQ(arrivals, before + 1) << seconds;
    }
    EXPECT_LT(glm::distance(Vec2(snail.transform().Position()), Vec2(1.75f, -1)), 0.001f);

    panel->ForcedReset();
    // Once in all, after two crawls and two resets: the first reset found no crawl, and starting
    // the second crawl did not count as ending the first.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Vec2(snail.transform().Position()), Vec2(-2, -1));
}

// A crawl's time is its distance over its speed. Duckweed under the snail gives 0 / 1, no time at
// all, and 4 units at speed 0 would divide by zero; both must count as an arrival.
struct Crawl {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only
    // characters allowed in an identifier.
    const char* name;
    Vec2 duckweed;
    float speed;
};

class SnailCrawl : public CleaningTools, public testing::WithParamInterface<Crawl> {};

TEST_P(SnailCrawl, WithNowhereToGoOrNoSpeedArrivesOnTheNextStepAfterStarting) {
    SceneObject& snail = Make("Snail");
    snail.transform().SetPosition({-2, -1});
    auto& movement = snail.Add<SnailMovement>();
    movement._purchasableItemPanel = panel;
    movement._speedPerUnit = GetParam().speed;
    SceneObject& weed = Make("Duckweed");
    weed.transform().SetPosition(GetParam().duckweed);
    weed.Add<CircleCollider2D>();
    auto& duckweed = weed.Add<ClickableDuckweed>();
    duckweed._purchasableItemPanel = panel;
    Open({&movement, &duckweed});
    game.Wait(0.1f);

    std::vector<std::string> heard;
    movement.Starting += Unowned([&heard] { heard.emplace_back("Starting"); });
    movement.Finished += Unowned([&heard] { heard.emplace_back("Finished"); });
    movement.StartMovement(duckweed);
    // Starting is raised inside the call, but Finished waits for a later step, so the caller gets
    // control back before the arrival is reported even when the crawl takes no time.
    EXPECT_EQ(heard, std::vector<std::string>{"Starting"});
    game.Wait(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Starting", "Finished"}));
    // At speed 0 the snail is put straight onto the duckweed, 4 units away, and does not stay
    // where it was.
    EXPECT_LT(glm::distance(Vec2(snail.transform().Position()), GetParam().duckweed), 0.001f);
}

INSTANTIATE_TEST_SUITE_P(CleaningTools, SnailCrawl,
                         testing::Values(Crawl{"NoDistance", {-2, -1}, 1}, Crawl{"NoSpeed", {2, -1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nursery::aquarium
