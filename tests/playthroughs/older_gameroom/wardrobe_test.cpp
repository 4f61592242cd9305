#include <gmock/gmock.h>

#include <set>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/textures_near_view.h"
#include "engine/ui/cover.h"
#include "engine/ui/rect_transform.h"
#include "game/rooms/gameroom/clothes/wardrobe.h"
#include "game/rooms/gameroom/older/clothes_constructor.h"
#include "game/rooms/gameroom/older/older_outfit.h"
#include "game/state/record/progress.h"
#include "tests/harness/wardrobe_pictures.h"
#include "tests/playthroughs/older_gameroom/older_playroom.h"
#include "tests/support/screen_shapes.h"

namespace nursery::gameroom::older {
namespace {

/// What each baby puts on: a costume, and shoes, a shirt or glasses from the other columns.
struct Outfit {
    std::string baby;
    std::vector<std::string> pieces;
};

const Outfit kOutfits[]{
    {"Tiba", {"2/2", "1/7"}},  {"Kitty", {"2/11", "1/5"}},          {"Puppy", {"2/7", "1/9"}},
    {"Panda", {"2/9", "1/3"}}, {"Giraffe", {"2/8", "4/_4", "1/6"}}, {"Unicorn", {"3/_13", "4/_3", "5/_12", "1/2"}},
};

/// Of the screen's height: the wardrobe takes as much on a tall screen as at 16:9.
constexpr float kFilledHeight = 0.74f;
/// How long the double shows off what it has put on, how long it is watched afterwards and how often it is looked
/// at then.
constexpr float kShowSeconds = 2.5f;
constexpr float kBreathSeconds = 1.5f;
constexpr int kLooksAtTheDouble = 5;

float ShareOfHeight(const OlderPlayroom& room, std::string_view card) {
    return room.Find(card).Get<RectTransform>().ScreenRect().Size().y / Screen::Height();
}

/// The face of the stage's card, inside its rim, in window pixels: where it hides what is behind it.
Rect StageFace(const OlderPlayroom& room) {
    const SceneObject& stage = room.Find("Wardrobe/Stage");
    const Rect face = stage.Get<RectTransform>().LocalToScreen().Apply(stage.Get<Cover>().opaque);
    const Vec2 a = Screen::ToWindow(face.min);
    const Vec2 b = Screen::ToWindow(face.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// The box round the pixels, in the window, that the double changes now: the frame is drawn with it and again with it
/// shrunk to nothing, and compared.
Rect DrawnByTheDouble(OlderPlayroom& room) {
    Transform& stand = room.Find("Doubles").transform();
    const Pixels with = room.Picture();
    const Vec2 scale = stand.LocalScale();
    stand.SetLocalScale(Vec2(0));
    const Pixels without = room.Picture();
    stand.SetLocalScale(scale);
    Rect box{Vec2(static_cast<float>(with.width)), Vec2(0)};
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (with.At(x, y) == without.At(x, y)) continue;
            box.min = glm::min(box.min, Vec2(x, y));
            box.max = glm::max(box.max, Vec2(x + 1, y + 1));
        }
    }
    return box;
}

/// How far the double reaches out of the stage's face at its sides, in pixels, or nothing when it keeps inside.
std::string ReachOutOfTheStage(OlderPlayroom& room) {
    const Rect face = StageFace(room);
    const Rect drawn = DrawnByTheDouble(room);
    if (face.Contains(drawn)) return "";
    return fmt::format("{:.0f} left, {:.0f} right, {:.0f} above, {:.0f} below", face.min.x - drawn.min.x,
                       drawn.max.x - face.max.x, face.min.y - drawn.min.y, drawn.max.y - face.max.y);
}

/// In free play, by its button.
void OpenWardrobe(OlderPlayroom& room, const std::string& baby) {
    EnterFreePlay(room, baby, Scenes::GameRoom);
    room.WaitForTarget("LeftPanel/Clothes");
    room.Tap("LeftPanel/Clothes");
    room.WaitUntil([] { return OlderPlayroom::IsOut("Clothes"); }, "the wardrobe");
}

/// 4:3, 16:9 and 21:9.
class OlderWardrobeScreen : public testing::TestWithParam<IVec2> {};

// Each baby, dressed in the wardrobe, and then back in the room.
TEST_P(OlderWardrobeScreen, DressesEachBabyAsItsDoubleShows) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    for (const Outfit& outfit : kOutfits) {
        OpenWardrobe(room, outfit.baby);
        for (const std::string& piece : outfit.pieces) {
            room.Tap("Tabs/Row/" + piece.substr(0, 1));
            // The last hats are further down the shelf.
            if (!room.IsTarget("Window/" + piece)) {
                room.Drag("Shelf/Window", room.PlaceOf("Shelf/Window") + Vec2(0, -320), 0.6f);
            }
            room.Tap("Window/" + piece);
            room.Wait(0.4f);
        }
        // Once it has shown off what it wears, and its stars have flown, the double stands and breathes.
        room.Wait(kShowSeconds);
        std::set<std::string> reaches;
        for (int look = 0; look < kLooksAtTheDouble; ++look) {
            room.Wait(kBreathSeconds / kLooksAtTheDouble);
            if (std::string reach = ReachOutOfTheStage(room); !reach.empty()) reaches.insert(std::move(reach));
        }
        room.Look(outfit.baby + " in the wardrobe");
        EXPECT_THAT(reaches, testing::IsEmpty()) << outfit.baby << " reaches out of the stage";
        EXPECT_GT(ShareOfHeight(room, "Wardrobe/Closet"), kFilledHeight) << "the wardrobe floats small on this screen";
        room.Tap("Wardrobe/Stage/Confirm");
        room.Wait(0.5f);
        room.Look(outfit.baby + " in the room");
        EXPECT_TRUE(room.IsActive("Baby/" + outfit.baby));
    }
}

// A column of few things shows them bigger, so that its shelf is not left half empty; a long one scrolls.
TEST_P(OlderWardrobeScreen, NoShelfStandsHalfEmpty) {
    constexpr float kFilledShelf = 0.7f;
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    OpenWardrobe(room, "Puppy");
    for (const WardrobeCategory& category : WardrobeCategories()) {
        room.Tap("Tabs/Row/" + category.name);
        room.Wait(0.2f);
        room.Look("column " + category.name);
        EXPECT_GT(ShelfReach(room), kFilledShelf) << "column " << category.name;
    }
}

// Software GL pays for every pixel drawn, though covered: the room and its shade are left out behind the cards.
TEST_P(OlderWardrobeScreen, DrawsLittleOfTheRoomBehindItsCards) {
    // The room and its shade take two windows, less what the cards hide; the cards and what is on them about one.
    constexpr double kMostWindows = 3;
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    OpenWardrobe(room, "Puppy");
    for (const char* piece : {"2/2", "4/_3", "1/4"}) {
        room.Tap(std::string("Tabs/Row/") + piece[0]);
        room.Tap(std::string("Window/") + piece);
    }
    room.Wait(1);
    room.Bench(0.1f);
    const IVec2 window = Screen::WindowSize();
    EXPECT_LT(Graphics::PixelsDrawn() / (double(window.x) * window.y), kMostWindows);
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderWardrobeScreen, ScreenShapes(), ScreenName);

/// Comes into the game room with the puppy, to play as the child likes, as drawn in the window, and lets it settle.
void SettleInTheGameRoom(OlderPlayroom& room) {
    room.Bench(WardrobePictures::kSettleSeconds);
    Progress::game().isChooseMenuMode = false;
    Progress::game().ChoosedBabyes = Babyes::Puppy;
    Progress::game().typeGame = GameManager::instance().typeGame = TypeGame::Random;
    probe::Open("GameRoom");
    room.Bench(WardrobePictures::kSettleSeconds);
    ASSERT_TRUE(OlderPlayroom::IsInGameRoom());
}

/// 4:3 and 16:9.
class OlderWardrobePictures : public testing::TestWithParam<IVec2> {};

// Drawn as the window draws it, the room loads without the wardrobe's pictures and its clothes' page of the rig; they
// come as its button is pressed, and the wardrobe opens once they are all sent, so that no frame draws one late. Once
// it has closed they go, all but the page of what the baby wears in the room.
TEST_P(OlderWardrobePictures, ComeAsItOpensAndGoOnceItHasClosedButForWhatTheBabyWears) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    ASSERT_NO_FATAL_FAILURE(SettleInTheGameRoom(room));
    auto& pictures = WardrobePictures::Watch(room.Find("Camera"), room.Find("Hud/Wardrobe"), "wardrobe");
    EXPECT_EQ(pictures.Held(), "") << "held before the wardrobe is opened";

    TapAsDrawn(room, "LeftPanel/Clothes");
    ASSERT_TRUE(pictures.BenchUntilOpen(room, WardrobePictures::kMostWait));
    room.Bench(1);
    EXPECT_GT(pictures.framesOpen, 1);

    for (const char* piece : {"2/2", "4/_3", "1/4"}) {
        room.Tap(std::string("Tabs/Row/") + piece[0]);
        room.Tap(std::string("Window/") + piece);
    }
    room.Bench(1);
    room.Look("dressed in the wardrobe");
    TapAsDrawn(room, "Wardrobe/Stage/Confirm");
    room.Bench(2);
    room.Look("dressed in the room");
    EXPECT_EQ(pictures.Held(), "rigs/baby wardrobe") << "what the baby wears stays, and the rest goes";
    EXPECT_THAT(pictures.late, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OlderGameRoom, OlderWardrobePictures, testing::Values(IVec2{1024, 768}, IVec2{1280, 720}),
                         ScreenName);

// Left for the house by its button while the pictures are still on their way, as on a machine slower than the taps,
// the wardrobe does not open under the darkening screen, and its pictures go with the room.
TEST(OlderWardrobePictures, LeftBeforeTheyComeItStaysClosedAndTheyGo) {
    OlderPlayroom room({.framesPerSecond = 30});
    ASSERT_NO_FATAL_FAILURE(SettleInTheGameRoom(room));

    // Meanwhile the keeper of its pictures is held still, so that they cannot come first.
    TexturesNearView& keeper = *room.Find("Hud/Wardrobe").Get<ClothesConstructor>().pictures;
    keeper.SetEnabled(false);
    TapAsDrawn(room, "LeftPanel/Clothes");
    ASSERT_TRUE(keeper.IsHeld()) << "the wardrobe never asked for its pictures";
    TapAsDrawn(room, "Hud/Home");
    keeper.SetEnabled(true);
    EXPECT_FALSE(HappensAsTheSceneIsLeft(room, [&room] { return room.IsActive("Hud/Wardrobe"); }))
        << "the wardrobe opened as the room was left";
    room.WaitForScene("NewSelectionMenu");
    room.Bench(1);
    EXPECT_FALSE(IsAnyPrepared(kWardrobeSheets));
}

}  // namespace
}  // namespace nursery::gameroom::older
