/*
 * Takes single steps of a kitchen meal by touch and checks what each one shows, sounds and adds to
 * the satiety. A test picks a menu row with Begin, lets the player get through the earlier steps
 * with PlayUpTo, then takes over with taps, drags and waits of its own. Sounds and targets mark
 * where one step gives way to the next, so a state is read only after the wait that brings it
 * about. The results are read from the scene, from Progress::game() and from
 * KitchenController::Instance.
 */
#include <set>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "game/rooms/kitchen/cooking/cooking_minigame.h"
#include "game/state/record/goods_groups.h"
#include "tests/playthroughs/kitchen/meal.h"

namespace nursery::kitchen {
namespace {

TEST(KitchenActivities, BibsAreTriedOnUntilTheTickIsTapped) {
    Meal meal;
    meal.Begin(kBottle, 0);
    meal.WaitForSound("tg-7");
    meal.Wait(1);
    meal.Look("wish for a bib");
    meal.WaitForHint();
    meal.Wait(0.4f);
    meal.Look("bib panel");
    // Nothing here has tapped BibGame: the bib panel came out without it, and the two must not be
    // offered together.
    EXPECT_FALSE(meal.IsTarget("BibGame"));
    meal.WaitForSound("knockstable");

    meal.Tap("Bibs0");
    meal.Tap("Bibs2");
    // The second tap replaces the first bib. Buttons count from zero and the stored names from
    // one, so Bibs2 is kept as "3".
    EXPECT_EQ(Progress::game().BibName, "3");
    EXPECT_EQ(Meal::Baby()._bibRenderer->sprite, Content::GetSprite("sheets/bibs/Dots"));
    EXPECT_FALSE(KitchenController::Instance->IsAngry);
    meal.Wait(0.7f);
    meal.Look("bib on");
    meal.Tap("Tick");
    meal.WaitForSound("tg-17");
}

TEST(KitchenActivities, EveryProductIsOfferedAndEveryTasteHasASkinOfItsOwn) {
    Meal meal;
    meal.Begin(kBottle, 0);
    meal.WaitForSound("tg-7");
    const auto panels = SceneManager::Active().root().AllInChildren<ItemSelectionPanel>();
    // Counted first, because the loop below would pass on an empty list.
    EXPECT_EQ(panels.size(), 5U);
    for (const auto& panel : panels) EXPECT_EQ(panel->ProductsItemsButtons().size(), GoodsCount(panel->productType));

    for (const auto& cooking : meal.Find("Worktop").AllInChildren<CookingMinigame>()) {
        // A fresh set for each cooking game: two dishes may share a skin name, two tastes of one
        // dish may not. The insert answers false on a repeat.
        std::set<std::string> skins;
        for (const FoodConstructorSkin& taste : cooking->GetProducts()) {
            EXPECT_TRUE(cooking->Get<Skeleton>().HasSkin(taste.BottleSkinName())) << taste.BottleSkinName();
            EXPECT_TRUE(skins.insert(taste.BottleSkinName()).second) << taste.BottleSkinName();
        }
    }
}

TEST(KitchenActivities, MilkTakesFourTapsAndLeavesAMessToWipe) {
    Meal meal;
    meal.Begin(kBottle, 0, "Panda");
    meal.PlayUpTo("Mix1");
    meal.WaitForHint();
    meal.Wait(0.4f);
    meal.Look("mixes");
    meal.Tap("Mix1");
    // The choice is final: once one mix is taken, the others can no longer be tapped.
    EXPECT_FALSE(meal.IsTarget("Mix0"));
    meal.Wait(2.5f);
    meal.Look("powder");
    meal.WaitForHint();
    meal.Wait(0.4f);
    meal.Look("shake hint");

    // Kept from before the first tap, so that every tap lands on the same spot whether or not the
    // hint still shows.
    const Vec2 bottle = meal.PlaceOf("ShakeHint");
    for (int tap = 0; tap < 4; ++tap) {
        // The button has to be offered again before the next tap counts. If the second tap of a
        // pair counted too, two rounds would make up the four and the third would wait here in
        // vain.
        meal.WaitForTarget("ShakeButton", 2);
        meal.TapAt(bottle);
        meal.TapAt(bottle);        // Too soon to count.
        meal.Tap("BtnTopBottle");  // Must not start the bottle over.
    }
    meal.WaitForSound("suck_sound", 4);
    meal.Wait(0.6f);
    meal.Look("drinking");
    meal.WaitForHint();
    meal.Wait(0.8f);
    meal.Look("dirty");
    EXPECT_EQ(Meal::Satiety(), 1);

    // The two wipes, 0.3 and then 0.5, stand on either side of the point where the dirt gives way.
    // After the first the step must still be open, with no sound of success.
    meal.player.WipeFace(0.3f);
    meal.Wait(0.2f);
    EXPECT_TRUE(meal.IsActive("Dirt"));
    EXPECT_TRUE(meal.IsActive("Wiping"));
    EXPECT_FALSE(meal.IsPlaying("CleenFace"));
    meal.Look("half wiped");
    meal.player.WipeFace(0.5f);
    meal.Wait(0.2f);
    EXPECT_FALSE(meal.IsActive("Dirt")) << "more than half is enough";
    EXPECT_TRUE(meal.IsPlaying("tadam6"));
    meal.Wait(0.9f);
    meal.Look("napkin thrown");
    meal.WaitForSound("SalfetkaInMusor", 2);
}

TEST(KitchenActivities, JuiceIsPouredAndPorridgeIsFedInFiveSpoonfuls) {
    Meal meal;
    meal.Begin(kPorridge, 0, "Unicorn");
    meal.PlayUpTo("Juice2");
    meal.Tap("Juice2");
    meal.Wait(1.3f);
    meal.Look("fruit");
    meal.player.PlayUntil([&] { return meal.IsPlaying("pourInBotle"); }, "the pouring");
    meal.Wait(0.3f);
    meal.Look("pouring");

    meal.PlayUpTo("Pap1");
    meal.Tap("Pap1");
    meal.Wait(1.2f);
    meal.Look("flakes");
    meal.PlayUpTo("Spoon");
    EXPECT_TRUE(meal.IsPlaying("tg-47"));
    // Pap1 was tapped, so the skin at index 1 gives the colour expected on the plate and in the
    // spoon alike.
    const Color pap = PorrigeSkin::Load("porridges").at(1).PorrigeColor();
    EXPECT_EQ(meal.Find("Plate/Food").Get<SpriteRenderer>().color, pap) << "the plate has the porridge that was made";
    EXPECT_EQ(meal.Find("Spoonful").Get<SpriteRenderer>().color, pap);
    meal.WaitForHint();
    meal.Wait(0.4f);
    meal.Look("porridge served");
    // The juice came first in this row, so the spoonfuls are measured from here and not from zero.
    const float before = Meal::Satiety();
    const Vec2 rest = meal.PlaceOf("Spoon");

    // Dragged off into a corner, it stays its own length inside the view and no lower than its box lets it.
    meal.Grab("Spoon");
    meal.SlideTo({rest.x, 719});  // Below the plate, so as to take nothing on the way.
    meal.SlideTo({0, 719});
    meal.Wait(0.2f);
    const SceneObject& spoon = meal.Find("Spoon");
    const Rect view = Camera::Main()->View();
    EXPECT_NEAR(spoon.transform().Position().x, view.min.x + spoon.Get<SpriteRenderer>().Bounds().Size().x, 0.01f);
    // The higher of the two limits wins: with the view ending at -5 the spoon stops at -4.5, with
    // the view ending at -4 it stops at -4.
    EXPECT_NEAR(spoon.transform().Position().y, std::max(view.min.y, -4.5f), 0.01f);
    meal.Release();

    meal.Drag("Spoon", meal.PlaceOf("MouthCollider"));
    EXPECT_EQ(Meal::Satiety(), before) << "an empty spoon feeds nobody";
    // A full spoon let go over the plate returns to its rest and feeds nobody: the first round of
    // the loop below still expects just 0.1 more than before.
    meal.Grab("Spoon");
    meal.SlideTo(meal.PlaceOf("Plate"));
    meal.Wait(0.6f);
    meal.Look("spoonful");
    meal.Release();
    meal.Wait(0.1f);
    EXPECT_LT(glm::distance(meal.PlaceOf("Spoon"), rest), 1);

    // Four rounds take the satiety from before to before + 0.4. The fifth spoonful stays out of
    // the loop because it ends the step and brings the splash.
    for (int spoonful = 1; spoonful <= 4; ++spoonful) {
        meal.player.FeedSpoonful();
        EXPECT_NEAR(Progress::game().IndicatorSatiety, before + 0.1f * static_cast<float>(spoonful), 0.001f);
    }
    meal.Look("nearly eaten");
    meal.player.FeedSpoonful();
    meal.WaitUntil([&] { return meal.IsActive("Splash"); }, "the splash", 2);
    meal.Wait(0.1f);
    meal.Look("sink");
    meal.WaitForSound("tadam6", 3);
}

/// The pupils trail the porridge in the spoon: they glide after it, and the point they look at stays before the face
/// however far the spoon goes.
TEST(KitchenActivities, TheEyesFollowTheSpoonful) {
    Meal meal;
    meal.Begin(kPorridge, 0, "Kitty");
    meal.PlayUpTo("Spoon");
    meal.WaitForHint();
    const KitchenPerson& baby = Meal::Baby();
    // The point midway between the pupils stands for the face. It is worked out anew at each call,
    // since the pupils move.
    const auto face = [&] {
        return (Vec2(baby._pupils[0]->transform().Position()) + Vec2(baby._pupils[1]->transform().Position())) / 2.0f;
    };
    const auto looked = [&] { return Vec2(baby.eyesFocus->Position()); };
    // Looked at means two things: the focus stays within 1.1 of the face, and its direction is
    // within about 26 degrees of the food's, the angle whose cosine is 0.9.
    const auto isLookedAt = [&](Vec2 food) {
        return glm::distance(looked(), face()) < 1.1f &&
               glm::dot(glm::normalize(looked() - face()), glm::normalize(food - face())) > 0.9f;
    };

    meal.Grab("Spoon");
    meal.SlideTo(meal.PlaceOf("Plate"));
    meal.Wait(1);
    const Vec2 atThePlate(meal.Find("Spoonful").transform().Position());
    // With the food more than 2 away and the focus held within 1.1, the focus cannot simply be
    // sitting on the food.
    EXPECT_GT(glm::distance(atThePlate, face()), 2) << "the test wants the food well away from the face";
    EXPECT_TRUE(isLookedAt(atThePlate));
    const Vec2 plateGlance = looked();
    const float pupilAtThePlate = baby._pupils[0]->transform().Position().x;

    // Swung over to the other side of the face, the spoon is not looked at all at once.
    meal.SlideTo({1200, 600}, 0.05f);
    const Vec2 swung(meal.Find("Spoonful").transform().Position());
    EXPECT_LT(glm::distance(looked(), plateGlance), 0.5f);
    // Read before the wait below, while the eyes are still on their way; after it they have
    // arrived.
    const float pupilJustSwung = baby._pupils[0]->transform().Position().x;
    meal.Wait(1);
    EXPECT_TRUE(isLookedAt(swung));
    const float pupilOnTheSpoon = baby._pupils[0]->transform().Position().x;
    EXPECT_GT(pupilOnTheSpoon, pupilAtThePlate) << "the eyes have turned to the spoon";
    // Just after the swing the pupil may have covered less than half its way: if the whole way is
    // 0.1, under 0.05.
    EXPECT_LT(pupilJustSwung - pupilAtThePlate, (pupilOnTheSpoon - pupilAtThePlate) / 2) << "they glide, not jump";
    meal.Look("eyes on the spoon");
    meal.Release();
}

TEST(KitchenActivities, ThreeCookiesAreEatenOneAtATime) {
    Meal meal;
    meal.Begin(kBottle, 1, "Puppy");
    meal.PlayUpTo("Cookies1");
    for (int cookie = 1; cookie <= 3; ++cookie) {
        meal.Tap("Cookies1");
        meal.Wait(0.5f);
        // Cookie pictures count from zero, the loop from one. Cookies1 was tapped, so each must
        // wear the sprite at index 1.
        EXPECT_EQ(meal.Find("Cookie" + std::to_string(cookie - 1)).Get<Image>().sprite,
                  Content::GetSprites("sheets/cookies").at(1));
        if (cookie == 1) meal.Look("cookie in flight");
        meal.Wait(3);
        // The first pick settles the kind, so the other cookies stay out of reach for the rest of
        // the step.
        EXPECT_FALSE(meal.IsTarget("Cookies0"));
        // Nothing was eaten before, so the satiety goes 0.17, 0.34, 0.51.
        EXPECT_NEAR(Meal::Satiety(), 0.17f * static_cast<float>(cookie), 0.01f);
    }
    meal.WaitForSound("tg-17", 2);
}

TEST(KitchenActivities, ABiteIsSoothedByTheDummy) {
    Meal meal;
    meal.Begin(kBottle, 2, "Kitty");
    meal.PlayUpTo("Fly");
    meal.Wait(2);
    meal.Look("fly");
    // The change to this animation is the sign that the fly has landed.
    meal.WaitUntil([] { return Meal::Baby().NameCurrentAnim() == "3_Eyes"; }, "the landing");
    meal.Wait(1);
    meal.Look("landed");
    meal.WaitForTarget("DummyButton");
    meal.Wait(1.2f);
    meal.Look("bitten");
    EXPECT_TRUE(meal.IsActive("Bite"));

    meal.Tap("DummyButton");
    meal.TapAt(meal.PlaceOf("Fly"));  // Too late to end the step, and it must not end it twice.
    meal.Wait(0.36f);
    meal.Look("swat");
    meal.Wait(4);
    EXPECT_FALSE(meal.IsActive("Fly"));
    EXPECT_TRUE(Meal::Baby()._nippleRenderer->IsEnabled());
    // While the baby has the dummy the step is still running: neither the next step nor the
    // closing sound may come yet.
    EXPECT_FALSE(meal.IsTarget("Mix0") || meal.IsPlaying("tg-17"));
    meal.Look("dummy");
    meal.WaitForSound("tg-17", 7);
    EXPECT_FALSE(Meal::Baby()._nippleRenderer->IsEnabled());
    EXPECT_LT(Meal::Baby().biteMark->_bitePlaceRenderer->color.a, 0.05f) << "the swat must not hold up the cure";
}

TEST(KitchenActivities, ASwatLeavesTheNapkinFlyingIntoTheBin) {
    Meal meal;
    meal.Begin(kPorridge, 5);  // Juice, then at once the fly.
    meal.PlayUpTo("Napkin");
    // Taken before the wiping, as the place the napkin has to come back to.
    const Vec2 napkinHome = meal.PlaceOf("Napkin");
    meal.player.WipeFace(1.8f);
    meal.WaitUntil([&] { return meal.IsTarget("Fly") && meal.PlaceOf("Fly").x < 1200; }, "the fly in view", 3);
    // If the napkin had already landed, the swat could not disturb its flight and the rest would
    // prove nothing, so the test stops here.
    ASSERT_FALSE(meal.IsPlaying("SalfetkaInMusor"));
    EXPECT_GT(glm::distance(meal.PlaceOf("Napkin"), napkinHome), 20) << "the napkin is still on its way";
    meal.TapAt(meal.PlaceOf("Fly"));
    meal.WaitForSound("SalfetkaInMusor", 2);
    meal.Wait(0.1f);
    EXPECT_LT(glm::distance(meal.PlaceOf("Napkin"), napkinHome), 1);
}

TEST(KitchenActivities, AFlySwattedAtTheLastMomentDoesNotBite) {
    Meal meal;
    meal.Begin(kBottle, 2);
    meal.PlayUpTo("Fly");
    meal.WaitUntil([] { return Meal::Baby().NameCurrentAnim() == "3_Eyes"; }, "the landing");
    // Timed from the landing, to fall just short of the bite. If the delay before the bite
    // changes, this wait must change with it, or the test no longer tries the last moment.
    meal.Wait(2.8f);
    meal.TapAt(meal.PlaceOf("Fly"));
    EXPECT_FALSE(meal.IsPlaying("Fly_sound"));
    meal.WaitForSound("tg-17", 3.2f);
    // Asked only once the step has ended, so that a bite arriving after the swat would be noticed
    // too.
    EXPECT_FALSE(Meal::Baby().IsBIttenByMosquito);
}

TEST(KitchenActivities, AButtonOutOfTurnIsRefusedAndTheHintStillComes) {
    Meal meal;
    meal.Begin(kBottle, 0);
    meal.WaitForTarget("Bibs0");
    // The porridge button belongs to a later step; the baby should still be busy with its bib.
    meal.Tap("BtnTopPorridge");
    EXPECT_EQ(Meal::Baby().NameCurrentAnim(), "3_DontLike");
    meal.TapAt(meal.WaitForHint(3));
    // The hint chooses which bib gets tapped, so any sprite will do.
    EXPECT_TRUE(Meal::Baby()._bibRenderer->sprite);
}

}  // namespace
}  // namespace nursery::kitchen
