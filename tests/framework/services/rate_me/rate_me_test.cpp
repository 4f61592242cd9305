/*
 * Plays the rating dialogue by calling RateMeModule directly, and checks the counts it keeps in
 * the preferences, the answers it announces and the review launches on the scripted phone.
 * RateMeOffer is asked on its own which exits from a scene may bring the dialogue up. One
 * parameterised suite uses up each limit in turn; another opens the dialogue's scene in different
 * screen shapes and checks the order of drawing and the place of the figure. The waits matter,
 * because the closing fade, the automatic rate and the delay before the next showing all take game
 * time.
 */
#include "framework/services/rate_me/rate_me_module.h"

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/platform/scripted_device.h"
#include "engine/render/draw_list.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "framework/services/rate_me/rate_me_offer.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tests/support/screen_shapes.h"
#include "tools/drive/phone/scripted_phone.h"

// The rating dialogue's counters and limits. The whole trip through it is played in the phone playthroughs.

namespace nursery {
namespace {

using State = RateMeModule::DialogState;

class RateMe : public testing::Test {
protected:
    RateMe() {
        game.WaitForScene("MainMenu");
        // Subscribed once the menu is up; each closing adds one entry, true for a positive answer.
        RateMeModule::OnCloseDialogue() += Unowned([this](bool positive) { answers.push_back(positive); });
    }

    // A failed assertion returns from this function only, so the test itself goes on.
    static void Show() { ASSERT_TRUE(RateMeModule::SetDialogueState(State::ShowWithScene)); }

    Game game{{.isPhone = true}};
    std::vector<bool> answers;
};

TEST_F(RateMe, TapsDuringTheClosingFadeCountForNothing) {
    Show();
    // The first call closes the dialogue and counts. The other two, the star and the rate button
    // fall into the fade, so one close and one negative answer are all that remains.
    for (int tap = 0; tap < 3; ++tap) RateMeModule::OnDialogClosed();
    RateMeModule::OnRateStarClicked(true, 0);
    RateMeModule::OnRateButtonClicked();
    game.Wait(1.5f);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefCloseCountKey), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefPositiveCountKey), 0);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_TRUE(RateMeModule::IsValidEvaluation());
}

TEST_F(RateMe, ClosingAfterAPositiveStarIsAPositiveRating) {
    Show();
    RateMeModule::OnRateStarClicked(true, 0);
    // The star alone leaves an automatic rate pending. Closing rates at once instead, and the wait
    // below shows that no second launch follows.
    RateMeModule::OnDialogClosed();
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefPositiveCountKey), 1);
    EXPECT_EQ(ScriptedPhone::Current().review->launches.size(), 1U);
    game.Wait(1.5f);
    EXPECT_EQ(ScriptedPhone::Current().review->launches.size(), 1U) << "the automatic rate was called off";
}

TEST_F(RateMe, ANegativeStarCallsOffThePendingAutomaticRate) {
    Show();
    RateMeModule::OnRateStarClicked(true, 0);
    game.Wait(0.5f);
    RateMeModule::OnRateStarClicked(false, 0);
    // Makes 1.5 seconds since the positive star, the same time the test above allows for an
    // automatic rate.
    game.Wait(1);
    EXPECT_TRUE(RateMeModule::IsVisible());
    EXPECT_TRUE(ScriptedPhone::Current().review->launches.empty());
}

TEST_F(RateMe, ShownOverTheSceneItWaitsAMinuteAfterClosingBeforeItComesAgain) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, /*load_scene=*/false));
    game.Wait(1.2f);
    game.Look("over the menu");
    EXPECT_TRUE(game.IsActive("RateMeCanvas/Panel"));
    EXPECT_TRUE(game.IsPlaying(RateMeModule::audioFileQuvName));
    game.Tap("RateMeCanvas/Panel/Box/Close");
    EXPECT_FALSE(game.IsActive("RateMeCanvas"));
    EXPECT_THAT(answers, testing::ElementsAre(false));

    // Refused right after the close because of the internal delay. The next call ignores that
    // delay and shows the dialogue, and the one after it, with false, hides it again.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true, false));
    RateMeModule::ShowDialogue(false, false, false);
    // Just over a minute since the dialogue was hidden above, so the minute since the tap on Close
    // is over as well.
    game.Wait(61);
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, false));
}

TEST_F(RateMe, OnlyTheThirdExitOnlineFromACareRoomCounts) {
    RateMeOffer offer;
    ScriptedDevice::Current().isOnline = false;
    // Three exits would be enough for the offer if those made offline counted.
    for (int exit = 0; exit < 3; ++exit) EXPECT_FALSE(offer.CanBeShownFrom("Kitchen"));
    ScriptedDevice::Current().isOnline = true;
    for (const char* scene : {"MainMenu", "NewSelectionMenu", "AquariumDecor"})
        EXPECT_FALSE(offer.CanBeShownFrom(scene));
    // The count still stands at zero here: Kitchen makes one, Bedroom two and Diapers three, the
    // first exit that may show the dialogue.
    EXPECT_FALSE(offer.CanBeShownFrom("Kitchen"));
    EXPECT_FALSE(offer.CanBeShownFrom("Bedroom"));
    EXPECT_TRUE(offer.CanBeShownFrom("Diapers"));
    EXPECT_TRUE(offer.CanBeShownFrom("GameRoom")) << "and every exit after that until it shows";
}

// One way to use up the dialogue: `rate` plays a single showing to its end, and `times` is the
// number of showings it takes.
struct Limit {
    const char* name;
    void (*rate)();
    int times;
};

class RateMeLimit : public RateMe, public testing::WithParamInterface<Limit> {};

TEST_P(RateMeLimit, EndsTheDialogueForGoodWithAWarningAtEveryLaterCheck) {
    const ExpectedLog exceeded("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    for (int time = 0; time < GetParam().times; ++time) {
        // Has to hold before each showing, so the limit is reached by the last one and no earlier.
        // With ThreeCloses it holds before the third close and fails after it.
        EXPECT_TRUE(RateMeModule::IsValidEvaluation());
        Show();
        GetParam().rate();
        game.Step();
    }
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));
    RateMeOffer offer;
    for (int exit = 0; exit < 4; ++exit) EXPECT_FALSE(offer.CanBeShownFrom("Kitchen"));
    // Agrees with one warning for IsValidEvaluation(), one for ShowDialogue() and one each for the
    // third and fourth exits, since the offer has nothing to check before the third.
    EXPECT_EQ(exceeded.count(), 4);
}

// The lambdas capture nothing, so they convert to the plain function pointer in Limit. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RateMe, RateMeLimit,
                         testing::Values(Limit{"OnePositive",
                                               [] {
                                                   RateMeModule::OnRateStarClicked(true, 0);
                                                   RateMeModule::OnRateButtonClicked();
                                               },
                                               1},
                                         Limit{"TwoNegative",
                                               [] {
                                                   RateMeModule::OnRateStarClicked(false, 0);
                                                   RateMeModule::OnRateButtonClicked();
                                               },
                                               2},
                                         Limit{"ThreeCloses", &RateMeModule::OnDialogClosed, 3}),
                         [](const auto& limit) { return std::string(limit.param.name); });

TEST_F(RateMe, TheDeveloperMenuNamesTheRoomsAndTheInterval) {
    RateMeOffer offer;
    std::string line;
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(line, &offer);
    EXPECT_THAT(line, testing::StartsWith("Rate Me after: <b>"));
    EXPECT_THAT(line, testing::EndsWith("</b>scenes. With interval: <b>65</b> sec\n"));
    // Looks for each room by itself, so the order in which they are listed is left open.
    for (const char* room : {"GameRoom", "BathsRoom", "Bedroom", "Diapers", "Kitchen"})
        EXPECT_THAT(line, testing::HasSubstr(room));
    line.clear();
    // A null offer is allowed here and has a line of its own.
    RataMeBaseOffer::AddRateMeInfoToHiddenMenu(line, nullptr);
    EXPECT_EQ(line, "Rate Me is <b>not defined!</b>\n");
}

// Builds its own Game instead of using the fixture, because the language has to be set before the
// start.
TEST(RateMeText, ComesFromTheModulesOwnLinesWhenTheTablesHaveNone) {
    Game game({.language = "Russian", .isPhone = true});
    game.WaitForScene("MainMenu");
    constexpr char kRussian[] = "Если вам нравится игра, пожалуйста, оцените её.";
    EXPECT_EQ(RateMeModule::GetLocalisedText(), kRussian);
    // An unknown key falls back to the module's own line and gives neither an empty text nor the
    // key itself.
    EXPECT_EQ(RateMeModule::GetLocalisedText("no_such_key"), kRussian);
    EXPECT_EQ(RateMeModule::GetLocalisedText(RateMeModule::audioFileQuvName), kRussian) << "the table says the same";
}

}  // namespace
}  // namespace nursery

namespace nursery {
namespace {

/// What the frame draws, in order.
std::vector<const SceneObject*> Drawn() {
    // Far larger than a screen, so that nothing is left out for lying outside the view.
    const Rect everywhere = Rect::Around(Vec2(0), Vec2(1e5f));
    DrawList list;
    std::vector<const SceneObject*> drawn;
    // Later entries are drawn over earlier ones. The pointers belong to the scene and hold only
    // while its objects live, and an object with several items appears several times.
    for (const auto& item : list.Collect(everywhere, everywhere)) drawn.push_back(&item.renderer->object());
    return drawn;
}

class RateMeLook : public testing::TestWithParam<IVec2> {};

// The dialogue veils the garden; Tiba beside it sits on its cushion, in its own colours.
TEST_P(RateMeLook, TibaSitsOnItsCushionInFrontOfTheVeil) {
    Game game({.size = GetParam()});
    game.Open("RateMeScene");
    game.Wait(1);
    game.Look("the rating invitation");
    const SceneObject& panel = game.Find("RateMeCanvas");
    const auto& tiba = game.Find("Panel/Tiba").Get<Skeleton>();
    const auto drawn = Drawn();
    // The veil is drawn by the canvas object itself, so it is found by its address.
    const auto veil = std::ranges::find(drawn, &panel);
    // The first part of Tiba in the drawing order. If that one comes after the veil, all the
    // others do too.
    const auto baby =
        std::ranges::find_if(drawn, [&](const SceneObject* part) { return part->IsWithin(tiba.object()); });
    // An object that is not drawn gives the end of the list, which for Tiba would pass as being in
    // front of the veil, so both must be found before they are compared.
    ASSERT_NE(veil, drawn.end());
    ASSERT_NE(baby, drawn.end());
    EXPECT_GT(baby, veil) << "Tiba is drawn under the veil and the cushion";

    const Rect cushion = game.Find("Panel/Cushion").Get<RectTransform>().ScreenRect();
    // The lower edge of these bounds must lie between the bottom and the top of the cushion, and
    // their centre between its sides. The feet or arms may reach beyond it.
    const Rect body = tiba.Bounds();
    // Both with y up, in pixels.
    EXPECT_GT(body.min.y, cushion.min.y) << "Tiba sinks into its cushion";
    EXPECT_LT(body.min.y, cushion.max.y) << "Tiba floats above its cushion";
    EXPECT_GT(body.Center().x, cushion.min.x);
    EXPECT_LT(body.Center().x, cushion.max.x);
}

INSTANTIATE_TEST_SUITE_P(RateMe, RateMeLook, ScreenShapes(), ScreenName);

}  // namespace
}  // namespace nursery
