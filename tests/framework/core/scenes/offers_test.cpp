/*
 * Sends the scene loader through changes of scene with offers registered and checks when each
 * offer gets its turn, and what the loader does with its reply. On the way via the empty scene,
 * offers run after the old scene is unloaded and before "None" is. An offer may add nothing, lead
 * through a scene of its own until OnComplete is called, or hold the transition while an ad is
 * open. The shared diary puts offers and scene events in one list, so the expected lists fix their
 * order.
 */
#include "engine/platform/scripted_device.h"
#include "engine/ui/image.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/offers/scene_offer_base.h"
#include "framework/core/offers/sleepless_scene_base_offer.h"
#include "tests/framework/core/scenes/transition_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;

// Listed for "A", it steps in when a trip leaves that scene. The scene name is a field so that a
// test can point it at a scene that does not exist.
struct Detour final : SceneOfferBase {
    int priority() const override { return 50; }
    bool type() const override { return true; }
    SceneNames ScenesList() const override { return {"A"}; }
    std::string OfferScene() const override { return scene; }
    std::string scene = "Offer";
};

// Answers with whatever its fields hold at the moment it is asked. act runs inside TryShow, so
// what it notes marks the offer's turn, and an exception from it reaches the loader.
struct Scripted final : ISceneOffer {
    bool IsEmpty() override { return false; }
    bool IsValid() override { return isValid; }
    int priority() const override { return rank; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        act();
        return reply;
    }
    bool CanBeShown(const std::string&, const std::string&) override { return true; }
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return isRestricted; }

    int rank = 0;
    Action act;
    OfferReply reply = OfferReply::Skipped;
    bool isValid = true;
    bool isRestricted = false;
};

// The ad stays open until a test sets the flag to false.
void ShowAd() {
    AdsInterop::SetFullscreenAdVisible(true);
}

class Offers : public TransitionStage {
protected:
    // The loader's shared pointer is what keeps the offer alive after this returns. The reference
    // must not be used once the loader has dropped the offer, as it does with invalid ones.
    static Scripted& Add(int rank, Action act, OfferReply reply = OfferReply::Skipped) {
        const auto offer = std::make_shared<Scripted>();
        offer->rank = rank;
        offer->act = std::move(act);
        offer->reply = reply;
        SceneLoaderBase::AddOffer(offer);
        return *offer;
    }

    static Detour& AddDetour() {
        SceneLoaderBase::InitializeSceneOffer<Detour>();
        return *SceneLoaderBase::FindOffer<Detour>();
    }

    static void Go(const char* scene) {
        SceneLoaderBase::SwitchViaEmpty(scene);
        Finish();
    }
};

TEST_F(Offers, TheyRunFromTheHighestPriorityPastOnesThatFailOrAreInvalid) {
    const ExpectedLog failure("offer std::runtime_error - broken");
    Add(-5, Noting("low"));
    // It has the highest priority of the four, so it would come first in the diary if validity
    // were not checked.
    Add(90, Noting("invalid")).isValid = false;
    Add(20, [] { throw std::runtime_error("broken"); });
    Add(80, Noting("high"));
    Go("B");
    EXPECT_THAT(diary, ElementsAre("dark", "unload A", "high", "low", "unload None", "wake B"));
    // Of four offers the invalid one has been dropped, while the one that threw is kept.
    EXPECT_EQ(SceneLoaderBase::OffersList().size(), 3U);
}

TEST_F(Offers, ADetourResumesTheTripKeepsThePreviousSceneAndThenRests) {
    Detour& detour = AddDetour();
    Go("B");
    EXPECT_EQ(Current(), "Offer");
    detour.OnComplete();
    Finish();
    EXPECT_EQ(Current(), "B");
    // The stop in "Offer" does not count as a scene visited: the previous scene is still the one
    // the trip began in.
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");

    Go("A");
    // This trip leaves "A" again, but too soon after the first detour, so it goes straight
    // through. After 65 s more the same trip is offered the detour again.
    Go("B");
    EXPECT_EQ(Current(), "B");
    Go("A");
    RunSeconds(65);
    Go("B");
    EXPECT_EQ(Current(), "Offer");
}

TEST_F(Offers, ADetourIsNotOfferedOffline) {
    AddDetour();
    ScriptedDevice::Current().isOnline = false;
    Go("B");
    EXPECT_EQ(Current(), "B");
}

TEST_F(Offers, AnAdHoldsTheTransitionOverAClearScreenUntilItCloses) {
    Add(-300, ShowAd, OfferReply::ShowWithAds);
    SceneLoaderBase::SwitchViaEmpty("B");
    RunSeconds(3);
    // The transition halts in the empty scene with the screen clear, so that the ad can be seen.
    EXPECT_EQ(Current(), "None");
    EXPECT_EQ(Alpha(), 0);
    AdsInterop::SetFullscreenAdVisible(false);
    // No frame runs between closing the ad and this check: the screen must be covered at once,
    // before the load goes on.
    EXPECT_EQ(Alpha(), 1);
    Finish();
    EXPECT_EQ(Current(), "B");
}

TEST_F(Offers, AnAdThatFailsAtOnceDoesNotHoldIt) {
    Add(
        -300, [] { AdsInterop::SetFullscreenAdVisible(false); }, OfferReply::ShowWithAds);
    Go("B");
    EXPECT_EQ(Current(), "B");
}

TEST_F(Offers, ChildrenGetOnlyTheHighestRestrictedOfferBehindTheFilledImage) {
    AdsInterop::SetChildrenAudience(true);
    // -1 ranks above -2, so for children this offer is the one that runs and the lower one is not
    // tried.
    Add(-1, Noting("chosen")).isRestricted = true;
    Add(-2, Noting("other")).isRestricted = true;
    SceneLoaderBase::SwitchViaEmpty("B");
    RunSeconds(0.125f);
    // After 0.125 s the image is about half filled, which shows that the screen is covered by
    // filling it here and not by raising the alpha.
    EXPECT_NEAR(Fader().Child(0).Get<Image>().fillAmount, 0.5f, 0.1f);
    Finish();
    EXPECT_THAT(diary, ElementsAre("dark", "unload A", "chosen", "unload None", "wake B"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Fader().IsActiveSelf());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(Offers, ASimulatedTransitionWaitsForItsAdAndCallsBackWhenIdle) {
    // The callback notes the loader's state from the inside: it must already be idle when it calls
    // back.
    SceneLoaderBase::SimulateTransition(Unowned([this] { Note(SceneLoaderBase::IsLoadingLevel() ? "busy" : "idle"); }),
                                        ShowAd);
    RunSeconds(2);
    EXPECT_THAT(diary, ElementsAre("dark"));
    AdsInterop::SetFullscreenAdVisible(false);
    Finish();
    EXPECT_THAT(diary, ElementsAre("dark", "idle"));
}

TEST_F(Offers, ASimulatedTransitionShowsADetourOnTopAndSurvivesOneWithoutAScene) {
    Detour& detour = AddDetour();
    SceneLoaderBase::SimulateTransition("A", Noting("back"));
    RunSeconds(2);
    // The detour opens on top of "A", which stays loaded: the diary below has no "unload A", and
    // "back" comes after the offer's scene has gone.
    EXPECT_EQ(Current(), "Offer");
    EXPECT_FALSE(Fader().IsActiveSelf());
    detour.OnComplete();
    Finish();
    EXPECT_THAT(diary, ElementsAre("dark", "wake Offer", "unload Offer", "back"));
    EXPECT_EQ(Current(), "A");

    RunSeconds(66);
    // "Attic" is not registered. The detour cannot open, and the transition must still reach its
    // callback.
    detour.scene = "Attic";
    SceneLoaderBase::SimulateTransition("A", Noting("again"));
    Finish();
    EXPECT_EQ(diary.back(), "again");
}

TEST_F(Offers, TheScreenStaysAwakeOnlyInListedScenes) {
    struct AwakeInB final : SleeplessSceneBaseOffer {
        // Here the listed scene is the one in which the screen is kept on; entering "A" switches
        // that off again.
        SceneNames ScenesList() const override { return {"B"}; }
    };
    SceneLoaderBase::InitializeSceneOffer<AwakeInB>();
    Go("B");
    EXPECT_TRUE(ScriptedDevice::Current().isScreenKeptOn);
    Go("A");
    EXPECT_FALSE(ScriptedDevice::Current().isScreenKeptOn);
}

}  // namespace
}  // namespace nursery
