// What the rooms rely on in the clips of the baby, the nanny and the hand.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/content/baked/clips.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"

namespace nursery {
namespace {

using baked::Channel;

// Every call reads and decodes the whole rig again and hands back its own set, so a test that
// looks up several clips calls this once and keeps the result.
baked::ClipSet ClipsOf(std::string_view rig) {
    return baked::DecodeClips(Content::ReadClips(rig));
}

// The result points into `set`, so the set must outlive it: pass a named set, not a temporary. An
// unknown name throws and so ends the test, since nothing useful can be checked on a missing clip.
const baked::Clip& ClipNamed(const baked::ClipSet& set, std::string_view name) {
    const baked::Clip* clip = set.Find(name);
    if (!clip) throw std::runtime_error("no clip " + std::string(name));
    return *clip;
}

/// How far a curve jumps when its clip starts over, in pixels, degrees or hundredths of scale.
float JumpAtSeam(const baked::Curve& curve, float length) {
    const bool isScale = curve.channel == Channel::Scale;
    const auto valueAt = [&](float time) {
        const baked::ChannelValue value = baked::Sample(curve.keys, time);
        // A curve with no value at this time counts as the bone at rest, which is 1 for scale and
        // 0 for the other channels. Without this, a scale that is unset at one end would be
        // compared with nothing.
        const float rest = isScale ? 1 : 0;
        return baked::IsSet(value) ? value : baked::ChannelValue{rest, rest, 0};
    };
    const baked::ChannelValue first = valueAt(0);
    const baked::ChannelValue last = valueAt(length);
    // Scale is multiplied by 100 so that one limit suits all channels. With the limit of 1.5, a
    // move that ends 1 pixel off passes, while a scale going from 1 to 1.02 gives 2 and fails. The
    // values are compared as plain numbers, so a turn from 0 to 360 degrees counts as a jump of
    // 360.
    return std::hypot(first[0] - last[0], first[1] - last[1]) * (isScale ? 100 : 1);
}

void ExpectSeamlessLoops(std::string_view rig, const std::string& names) {
    constexpr float kUnseenJump = 1.5f;
    const baked::ClipSet set = ClipsOf(rig);
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        const baked::Clip& clip = ClipNamed(set, name);
        // With a length of 0, both ends would be sampled at the same time and the seam check below
        // would pass without testing anything.
        EXPECT_GT(clip.length, 0) << name;
        for (const baked::Curve& curve : clip.curves) {
            const std::string& bone = set.targets[curve.target];
            const bool isPose =
                curve.channel == Channel::Move || curve.channel == Channel::Rotate || curve.channel == Channel::Scale;
            // These vanish, and come back somewhere else.
            const bool isEffect = bone.starts_with("Fx") || bone.starts_with("Tear") || bone == "Ripple";
            if (!isPose || isEffect) continue;
            EXPECT_LT(JumpAtSeam(curve, clip.length), kUnseenJump) << name << ": " << bone;
        }
    }
}

TEST(Cast, LoopsEndWhereTheyBegin) {
    // The pieces of this literal are joined before they are split at spaces, so each piece but the
    // last must end in a space. The names are lookup keys: their spelling has to match the clips,
    // odd as it is.
    ExpectSeamlessLoops("rigs/baby",
                        "Walk_FourLegs Idle_play Idle_play_dog Idle_play_cat Idle_play_jiraf Idle_play_ancore "
                        "idele_Cry Cry_idele 1_Idle 1_IdleSad 1_Sleep 1_IdleGoSleep 1_GoSleep 1_Sipping 1_Niple "
                        "1_MusicWave 1_MusicSing 1_MusicListen 1_FlyReaction 2_Cry 2_DiaperDirt 2_DiaperClean 2_Like "
                        "3_Idle 3_Eat2 3_Cry 3_Eyes 3_FlyReaction 3_Niple 4_Idle 4_VeryWant 4_MusicWave 4_Beanbag "
                        "4_BeanbagIdle 4_BeanbagLaugh 4_BeanbagInterested 5_Idle 6_Idle 6_Happy 6_ShampooWash "
                        "6_DuckGame 6_BallGame 6_MaskGame 6_BubblesGame 6_ShipGame");
    ExpectSeamlessLoops("rigs/nanny", "Walk idele acthion");
    ExpectSeamlessLoops("rigs/hand",
                        "Idle Tap Double_Tap Tap_Down_Idle Tap_Scaling Point_Up Point_Down Point_Left Point_Right "
                        "Shake Wipe Clean Circle_ClockWise Circle_CounterClockWise");
}

TEST(Cast, BathToysFillTheTimeThatTheRoomWaits) {
    const baked::ClipSet set = ClipsOf("rigs/baby");
    for (const std::string toy : {"6_Duck", "6_Ball", "6_Mask", "6_Bubbles", "6_Ship"}) {
        // The toy's own clip counts once and its Game loop twice: 2 s with a 3 s loop would give 2
        // + 2 * 3 = 8. Changing the length of one clip means changing the other to match.
        EXPECT_NEAR(ClipNamed(set, toy).length + 2 * ClipNamed(set, toy + "Game").length, 8, 0.01) << toy;
        EXPECT_NEAR(ClipNamed(set, toy + "Throw").length, 1.833, 0.01) << toy;
    }
}

TEST(Cast, ThePacifierAndTheRattleAreShownAndHiddenOnce) {
    const baked::ClipSet set = ClipsOf("rigs/baby");
    const std::pair<std::string, std::string> cues[] = {
        {"1_Niple2", "TurnOnNipple"},      {"3_NipleFall", "TurnOnNipple"},
        {"1_NipleThrow", "TurnOffNipple"}, {"1_NipleThrowSlow", "TurnOffNipple"},
        {"1_NipleTake", "TurnOffNipple"},  {"3_NipleThrow", "TurnOffNipple"},
        {"0_Beanbag", "BeanbagTurnOn"},    {"4_BeanbagInterested", "BeanbagTurnOn"},
        {"0_Beanbag", "BeanbagTurnOff"},   {"4_BeanbagThrow", "BeanbagTurnOff"},
    };
    for (const auto& [clip, event] : cues) {
        // Events are matched by name alone, wherever they stand in the clip. Both none and two are
        // failures. 0_Beanbag is listed twice above because it must hold one cue of each kind.
        EXPECT_EQ(std::ranges::count(ClipNamed(set, clip).events, event, &baked::ClipEvent::name), 1) << clip;
    }
}

TEST(Cast, EveryNoiseOfTheBabyHasItsSound) {
    // The loop binds to a data member of the temporary set, which keeps the whole set alive until
    // the loop ends.
    for (const baked::Clip& clip : ClipsOf("rigs/baby").clips) {
        for (const baked::ClipEvent& event : clip.events) {
            // Events with other endings, such as TurnOnNipple, are cues and need no file. The full
            // event name, suffix included, is the name of the resource.
            if (!event.name.ends_with("sound")) continue;
            EXPECT_TRUE(Resources::Exists("Sounds/NonLanguage/" + event.name)) << clip.name << ": " << event.name;
        }
    }
}

}  // namespace
}  // namespace nursery
