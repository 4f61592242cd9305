/*
 * These tests play the baby's clips in game time and compare the names of the finished ones with
 * the expected lists. The fixture listens to the skeleton and appends each completed clip to
 * `played`, which a test clears after setting up a state and before the part it measures.
 * Alongside the clips, the tests check the current state and, where it should change, the copy in
 * the saved progress. Looping states are judged by how the record begins, and states that hold
 * their last frame by the whole record.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include "engine/render/sprite_renderer.h"
#include "game/rooms/bedroom/older/mollo_controller_bedroom.h"
#include "game/state/record/progress.h"
#include "tests/harness/empty_room.h"

namespace nursery::bedroom {
namespace {

using testing::ElementsAreArray;

/// The baby of the older bedroom on its own, with every pass of a clip that its skeleton plays to the end written down.
class OlderBedroomBaby : public EmptyRoom {
protected:
    OlderBedroomBaby() {
        SceneObject& object = At({0, 0}, "Baby").object();
        rig = &object.Add<Skeleton>("rigs/baby");
        baby = &object.Add<MolloControllerBedroom>();
        baby->nipple = object.AddChild("Nipple").Add<SpriteRenderer>();
        rig->OnClipCompleted += Unowned([this](const TrackEntry& entry) {
            // Only track 0 is recorded, so a clip layered on another track cannot upset the order.
            if (entry.track == 0) played.emplace_back(entry.name);
        });
        // One frame passes before a test gives the baby its first command.
        game.Step();
    }

    float LengthOf(const Clips& clips) const {
        // The 0.0f start value makes the sum a float; an integer 0 would cut off the fraction at
        // each step.
        return std::accumulate(clips.begin(), clips.end(), 0.0f,
                               [this](float sum, const std::string& clip) { return sum + rig->ClipLength(clip); });
    }
    /// Until `count` clips have played, or for as long as `clips` twice over and a little more.
    void PlayClips(size_t count, const Clips& clips) {
        game.WaitUntil([&] { return played.size() >= count; }, "the clips", 2 * LengthOf(clips) + 2);
    }
    /// Whether the first clips that played are these.
    bool BeganWith(const Clips& clips) const {
        // The size is compared first, because the three-iterator std::equal would read past the
        // end of a shorter record.
        return played.size() >= clips.size() && std::equal(clips.begin(), clips.end(), played.begin());
    }

    Skeleton* rig = nullptr;
    MolloControllerBedroom* baby = nullptr;
    Clips played;
};

// Three rounds of falling asleep and yawning, then one more clip. The list does not end on a yawn,
// so it is expected to loop in spite of the yawns inside it.
const Clips kAfterHradle{"1_GoSleep", "1_IdleGoSleep", "1_Yawn",        "1_GoSleep", "1_IdleGoSleep",
                         "1_Yawn",    "1_GoSleep",     "1_IdleGoSleep", "1_Yawn",    "1_GoSleep"};

TEST_F(OlderBedroomBaby, EachStateIsSavedAndLoopsItsClipsUnlessTheyEndOnAYawn) {
    const struct {
        MolloStan stan;
        Clips clips;
        bool holds;  ///< Plays once and keeps the last frame, instead of starting over.
        MolloStan saved;
    } cases[] = {
        {MolloStan::Sleep, {"1_Sleep"}, false, MolloStan::Sleep},
        {MolloStan::FallsAsleep, {"1_Wakeup", "1_GoSleep", "1_Sleep"}, false, MolloStan::FallsAsleep},
        {MolloStan::SadNipple, {"1_IdleSad", "1_Check"}, false, MolloStan::SadNipple},
        {MolloStan::AfterMobil, {"1_Laugh", "1_Idle"}, false, MolloStan::AfterMobil},
        // A yawn that does not end the state does not stop it.
        {MolloStan::AfterSharmanka, {"1_Yawn", "1_GoSleep", "1_Wakeup", "1_Idle"}, false, MolloStan::AfterSharmanka},
        {MolloStan::AfterBedkover, {"1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Yawn"}, true, MolloStan::AfterBedkover},
        {MolloStan::AfterMobilDay,
         {"1_IdleGoSleep", "1_IdleGoSleep", "1_IdleGoSleep", "1_Yawn"},
         true,
         MolloStan::AfterMobilDay},
        {MolloStan::AfterHradle, kAfterHradle, false, MolloStan::AfterHradle},
        {MolloStan::AfterNippleDay,
         {"1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Sipping"},
         false,
         MolloStan::AfterNippleDay},
        // States with no clips of their own, as a damaged saved game may hold, are taken for sleep.
        {MolloStan::Calm, {"1_Sleep"}, false, MolloStan::Sleep},
        {MolloStan::Poo, {"1_Sleep"}, false, MolloStan::Sleep},
        {MolloStan::None, {"1_Sleep"}, false, MolloStan::Sleep},
    };
    for (const auto& [stan, clips, holds, saved] : cases) {
        SCOPED_TRACE(EnumName(stan));
        // No case saves Mobil, so finding the expected state afterwards proves that NextTypeAnim
        // wrote it.
        Progress::game().MolloStanBedRoom = MolloStan::Mobil;
        // The pacifier is shown again for each case, as the previous one has hidden it.
        baby->nipple->object().SetActive(true);
        played.clear();
        baby->NextTypeAnim(stan);
        EXPECT_EQ(baby->curentMolloStan, saved);
        EXPECT_EQ(Progress::game().MolloStanBedRoom, saved);
        EXPECT_FALSE(baby->nipple->object().IsActiveSelf()) << "the pacifier stayed in the mouth";
        if (holds) {
            // This is long enough for a second pass, so an exact match with a single list shows
            // that nothing started over.
            game.Wait(2 * LengthOf(clips) + 2);
            EXPECT_THAT(played, ElementsAreArray(clips));
            EXPECT_EQ(rig->CurrentClip(), clips.back());
            EXPECT_TRUE(rig->IsFinished());
        } else {
            // Two passes are needed to tell a loop from a list played once: for 1_Laugh, 1_Idle
            // the record must begin with 1_Laugh, 1_Idle, 1_Laugh, 1_Idle.
            Clips twice = clips;
            twice.insert(twice.end(), clips.begin(), clips.end());
            PlayClips(twice.size(), twice);
            EXPECT_TRUE(BeganWith(twice)) << testing::PrintToString(played);
        }
        EXPECT_EQ(baby->curentMolloStan, saved);
    }
}

TEST_F(OlderBedroomBaby, ASequenceEndsInTheStateWhoseLastClipItReachesOrKeepsItsOwnLoop) {
    // Each case enters `from`, runs `start` and expects to be in `then` once the listed clips have
    // played. In the last case the current pass finishes first: 1_Laugh and 1_Idle belong to the
    // old state, and the next five idles and 1_Sipping to the new one.
    const struct {
        const char* name;
        MolloStan from;
        MolloStan then;
        std::function<void()> start;
        Clips clips;  ///< The first clips, the sequence's and then the state's.
    } cases[] = {
        {"the pacifier thrown after the mobile, which replaces its laugh",
         MolloStan::AfterMobil,
         MolloStan::AfterMobil,
         [this] { baby->SetAnimAfterNiple(); },
         {"1_NipleThrowSlow", "1_Like", "1_MusicListen", "1_Sipping", "1_Idle", "1_Laugh", "1_Idle", "1_Laugh"}},
        {"a yawn in sleep, which no clip of it ends",
         MolloStan::Sleep,
         MolloStan::Sleep,
         [this] { baby->SetYawn(); },
         {"1_Yawn", "1_GoSleep", "1_IdleGoSleep", "1_GoSleep", "1_IdleGoSleep", "1_IdleGoSleep", "1_IdleGoSleep"}},
        {"a sad face, which always turns to the sad state",
         MolloStan::AfterMobil,
         MolloStan::SadNipple,
         [this] { baby->SetAnims("1_Sad", false); },
         {"1_Sad", "1_IdleSad", "1_Check", "1_IdleSad", "1_Check"}},
        {"a state to go on to",
         MolloStan::AfterMobil,
         MolloStan::AfterNippleDay,
         [this] { baby->nextStan = MolloStan::AfterNippleDay; },
         {"1_Laugh", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Sipping", "1_Idle"}},
    };
    for (const auto& [name, from, then, start, clips] : cases) {
        SCOPED_TRACE(name);
        baby->NextTypeAnim(from);
        played.clear();
        // No time passes between entering the state and this call, so a clip that `start` replaces
        // has not completed and does not appear in the record.
        start();
        PlayClips(clips.size(), clips);
        EXPECT_TRUE(BeganWith(clips)) << testing::PrintToString(played);
        EXPECT_EQ(baby->curentMolloStan, then);
        EXPECT_EQ(Progress::game().MolloStanBedRoom, then);
        // A state set to follow is used up by the change, or it would be entered again later.
        EXPECT_EQ(baby->nextStan, MolloStan::None);
    }
}

TEST_F(OlderBedroomBaby, CriesOverAFullDiaperUntilToldOtherwise) {
    baby->NextTypeAnim(MolloStan::AfterMobil);
    baby->SetPoo();
    game.Wait(10);
    EXPECT_EQ(rig->CurrentClip(), "2_Cry");
    EXPECT_FALSE(rig->IsFinished());
    // Crying changes the clip but not the state, so the baby still counts as being after the
    // mobile.
    EXPECT_EQ(baby->curentMolloStan, MolloStan::AfterMobil);
}

/// How many clips the day idle holds, if it is made of twenty pairs of idles each with a fidget after it.
size_t DayIdleLength(const Clips& clips) {
    // Each fidget begins with a different clip, so at most one can match at a given place and the
    // search never has to go back. A lone 1_Laugh and the one after 1_Hiccoughing are told apart
    // in this way.
    const std::vector<Clips> fidgets{{"1_Hiccoughing", "1_Laugh"}, {"1_Scratch"}, {"1_Tongue"}, {"1_Laugh"}};
    auto at = clips.begin();
    for (int group = 0; group < 20; ++group) {
        for (int idle = 0; idle < 2; ++idle) {
            // Zero stands for a list that does not fit the pattern. The end is tested before the
            // iterator is read and moved on.
            if (at == clips.end() || *at++ != "1_Idle") return 0;
        }
        const auto fidget = std::ranges::find_if(fidgets, [&](const Clips& fidget) {
            // The clips left are counted first, so a two-clip fidget is not compared past the end
            // of the list.
            return clips.end() - at >= std::ssize(fidget) && std::equal(fidget.begin(), fidget.end(), at);
        });
        if (fidget == fidgets.end()) return 0;
        at += std::ssize(*fidget);
    }
    // Clips left over after the twentieth group make the list a misfit too.
    return at == clips.end() ? clips.size() : 0;
}

TEST_F(OlderBedroomBaby, LiesAwakeByDayForSixtyToEightyClipsAndThenKeepsStill) {
    std::set<size_t> lengths;
    for (int draw = 0; draw < 100; ++draw) {
        const Clips clips = DrawDayIdleClips();
        ASSERT_NE(DayIdleLength(clips), 0u) << testing::PrintToString(clips);
        lengths.insert(clips.size());
    }
    EXPECT_GT(lengths.size(), 3u) << "the fidgets are not drawn";
    // Twenty groups of two idles and a one-clip fidget make 60 clips. If every fidget were the
    // two-clip one, there would be 80.
    EXPECT_GE(*lengths.begin(), 60u);
    EXPECT_LE(*lengths.rbegin(), 80u);

    baby->NextTypeAnim(MolloStan::Sleep);
    played.clear();
    baby->SetStartDayAnim();
    // The time limit allows 80 clips of 4 seconds each, the longest list that can be drawn.
    game.WaitUntil([&] { return rig->IsFinished(); }, "the day idle's end", 80 * 4);
    const size_t length = DayIdleLength(played);
    EXPECT_GE(length, 60u) << testing::PrintToString(played);
    EXPECT_LE(length, 80u);
    game.Wait(5);
    // Five more seconds add no clip, so the list is played once and does not loop.
    EXPECT_EQ(played.size(), length) << "it went on after its list";
    EXPECT_EQ(baby->curentMolloStan, MolloStan::Sleep);
}

}  // namespace
}  // namespace nursery::bedroom
