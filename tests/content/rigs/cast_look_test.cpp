// The six babies as the engine draws them: each pose at three shapes of screen, and strips of the motions that the
// rooms' clips are made of. The pictures are for looking at (NURSERY_SHOTS); a clip or skin the rig lacks is logged,
// and fails the test.

#include "engine/render/camera.h"
#include "game/state/room/babies.h"
#include "tests/harness/game.h"
#include "tests/support/screen_shapes.h"

namespace nursery {
namespace {

constexpr int kColumns = 3;
constexpr float kBabyScale = 0.5f;
constexpr Vec2 kFirstSeat{-3.6f, 0.4f};
constexpr Vec2 kSeatStep{3.6f, -4.4f};
/// Long enough for the first scene to fade out, short of the crawl's first blink.
constexpr float kSettle = 0.7f;
constexpr int kFramesInAStrip = 6;

/// The scene with only a camera, at one shape of screen.
class CastRoom {
public:
    explicit CastRoom(IVec2 size) : game({.size = size, .framesPerSecond = 30}) {
        game.WaitForScene("MainMenu");
        SceneManager::Register(
            {.name = "CastRoom", .wire = [](Scene& scene) { scene.Create("Camera").Add<Camera>(); }});
        game.Open("CastRoom");
        game.Wait(kSettle);
    }

    /// Six babies, in two rows of three, so that 4:3 shows them all.
    std::vector<Ref<Skeleton>> Seat(const std::vector<Babyes>& babies) {
        std::vector<Ref<Skeleton>> rigs;
        rigs.reserve(babies.size());
        for (const Babyes baby : babies) rigs.emplace_back(Place(AddBabyRig(NewRow(), baby, {.clip = "3_Idle"})));
        return rigs;
    }

    /// Six of another rig, in the same places.
    std::vector<Ref<Skeleton>> Stand(const std::string& rigName, float scale, Vec2 shift) {
        std::vector<Ref<Skeleton>> rigs;
        for (int copy = 0; copy < kFramesInAStrip; ++copy) {
            Skeleton& rig = NewRow().AddChild(rigName).Add<Skeleton>(rigName);
            rigs.emplace_back(Place(rig, scale, shift));
        }
        return rigs;
    }

    /// Stills of a clip along the seats, left to right and then the second row.
    static void Freeze(const std::vector<Ref<Skeleton>>& strip, const std::string& clip) {
        const float length = strip[0]->ClipLength(clip);
        EXPECT_GT(length, 0) << clip;
        for (int frame = 0; frame < static_cast<int>(strip.size()); ++frame) {
            strip[frame]->SetClip(clip, false);
            strip[frame]->SetClipTime(length * static_cast<float>(frame) / static_cast<float>(strip.size()));
            strip[frame]->timeScale = 0;
        }
    }

    void Clear() {
        _row->Destroy();
        _row = {};
        _seated = 0;
        game.Wait(0.05f);
    }

    Game game;

private:
    SceneObject& NewRow() {
        if (!_row) _row = SceneManager::Active().Create("Cast");
        return *_row;
    }

    Skeleton& Place(Skeleton& rig, float scale = kBabyScale, Vec2 shift = Vec2(0)) {
        const int seat = _seated++;
        const int row = seat / kColumns;
        const int column = seat % kColumns;
        const Vec2 place{kFirstSeat.x + kSeatStep.x * static_cast<float>(column),
                         kFirstSeat.y + kSeatStep.y * static_cast<float>(row)};
        rig.transform().SetLocalPosition(place + shift);
        rig.transform().SetLocalScale(scale);
        rig.object().SetActive(true);
        return rig;
    }

    Ref<SceneObject> _row;
    int _seated = 0;
};

/// One clip of each pose. The house shows a carried baby in `1_Idle`, the lying pose.
const char* const kPoses[] = {"4_Idle", "in_high_chair", "6_Idle", "1_Idle", "on_table", "Walk_FourLegs"};

class CastScreen : public testing::TestWithParam<IVec2> {};

TEST_P(CastScreen, ShowsEveryBabyInEveryPose) {
    CastRoom room(GetParam());
    const std::vector<Babyes> all(std::begin(kAllBabies), std::end(kAllBabies));
    for (const char* pose : kPoses) {
        for (const Ref<Skeleton>& rig : room.Seat(all)) rig->SetClip(pose, true);
        room.game.Wait(kSettle);
        room.game.Look(pose);
        room.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Cast, CastScreen, ScreenShapes(), ScreenName);

/// One clip of each motion that the vocabulary names, and the main menu's clips.
const char* const kMotions[] = {
    "3_Idle",         "3_Happy",       "1_Laugh",   "4_VeryWant", "3_DontLike",   "3_Angry",
    "3_Cry",          "1_Yawn",        "1_GoSleep", "1_Sleep",    "1_Wakeup",     "3_Eat2",
    "3_Eat1",         "3_BottleDirt",  "1_Niple",   "4_BoxThrow", "4_TowerThrow", "4_Applause",
    "5_ClothesDisco", "Walk_FourLegs", "0_Idle",    "0_Play",     "0_Beanbag",
};

// Six frames of one clip, left to right and then the second row, on babies that take turns.
TEST(Cast, ShowsEachMotionAsAStripOfFrames) {
    CastRoom room({1280, 720});
    int turn = 0;
    for (const char* motion : kMotions) {
        const Babyes baby = kAllBabies[turn++ % std::size(kAllBabies)];
        CastRoom::Freeze(room.Seat(std::vector<Babyes>(kFramesInAStrip, baby)), motion);
        room.game.Wait(0.1f);
        room.game.Look(motion);
        room.Clear();
    }
}

struct OtherClip {
    std::string rig;
    std::string clip;
};

/// The hand hangs below and left of its fingertip, which is its origin.
constexpr Vec2 kHandShift{1, 2};
constexpr float kNannyScale = 0.9f;

const OtherClip kOtherClips[] = {
    {"rigs/nanny", "Walk"},
    {"rigs/nanny", "idele"},
    {"rigs/nanny", "acthion"},
    {"rigs/hand", "Tap"},
    {"rigs/hand", "Double_Tap"},
    {"rigs/hand", "Swipe_Left"},
    {"rigs/hand", "Swipe_Up_Stationary"},
    {"rigs/hand", "Twist_ClockWise"},
    {"rigs/hand", "Zoom_In"},
    {"rigs/hand", "Shake"},
    {"rigs/hand", "Wipe"},
    {"rigs/hand", "Circle_CounterClockWise"},
};

TEST(Cast, ShowsTheNannyAndTheHandAsStripsOfFrames) {
    CastRoom room({1280, 720});
    for (const auto& [rig, clip] : kOtherClips) {
        const bool isHand = rig == "rigs/hand";
        CastRoom::Freeze(room.Stand(rig, isHand ? 1 : kNannyScale, isHand ? kHandShift : Vec2(0)), clip);
        room.game.Wait(0.1f);
        room.game.Look(clip);
        room.Clear();
    }
}

TEST(Cast, AnswersToTheSkinNamesOfTheOlderScenes) {
    CastRoom room({1280, 720});
    const std::pair<const char*, const char*> names[] = {
        {"Tiba", "Tiba"}, {"cat", "Kitty"}, {"dog", "Puppy"}, {"jiraf", "Giraffe"}, {"ancore", "Unicorn"}};
    Skeleton& rig = *room.Seat({Babyes::Panda})[0];
    for (const auto& [name, skin] : names) {
        rig.SetSkin(name);
        EXPECT_EQ(rig.Skin(), skin) << name;
    }
}

}  // namespace
}  // namespace nursery
