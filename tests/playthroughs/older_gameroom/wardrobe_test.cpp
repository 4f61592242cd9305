#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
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

float ShareOfHeight(const OlderPlayroom& room, std::string_view card) {
    return room.Find(card).Get<RectTransform>().ScreenRect().Size().y / Screen::Height();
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
        room.Wait(2.5f);
        room.Look(outfit.baby + " in the wardrobe");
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

/// 4:3 and 16:9.
class OlderWardrobePictures : public testing::TestWithParam<IVec2> {};

// Drawn as the window draws it, the room loads without the wardrobe's pictures and its clothes' page of the rig; they
// come as its button is pressed, and the wardrobe opens once they are all sent, so that no frame draws one late. Once
// it has closed they go, all but the page of what the baby wears in the room.
TEST_P(OlderWardrobePictures, ComeAsItOpensAndGoOnceItHasClosedButForWhatTheBabyWears) {
    OlderPlayroom room({.size = GetParam(), .framesPerSecond = 30});
    room.Bench(WardrobePictures::kSettleSeconds);
    Progress::game().isChooseMenuMode = false;
    Progress::game().ChoosedBabyes = Babyes::Puppy;
    Progress::game().typeGame = GameManager::instance().typeGame = TypeGame::Random;
    probe::Open("GameRoom");
    room.Bench(WardrobePictures::kSettleSeconds);
    ASSERT_TRUE(OlderPlayroom::IsInGameRoom());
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

}  // namespace
}  // namespace nursery::gameroom::older
