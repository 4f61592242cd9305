/*
 * Puts two kinds of cloud on a stage and checks when they appear, change and go. The wish cloud is
 * called directly and behaves by the current scene: in a room it leaves by itself, in the house it
 * stays until hidden and reports its pop-up. The older cloud is driven by a shared event and
 * reports through another.
 */
#include <gmock/gmock.h>

#include "game/state/clouds/cloud.h"
#include "game/state/clouds/wish_cloud.h"
#include "tests/game/panels/panel_stage.h"

namespace nursery {
namespace {

// The clouds hang from the scene's root, not from the canvas that the stage hands in.
void AddClouds(SceneObject& canvas) {
    SceneObject& world = canvas.scene().root();
    const std::vector<Sprite> icons = PanelStage::Icons(2);
    AddWishCloud(world, Vec2(2, 1));
    AddCloud(world, Vec2(-5, 1), {{"Bed", icons[0]}, {"Bath", icons[1]}});
}

// Tells how far the pop-up has come: near 0 at its start, 1 at full size.
float BubbleScale(const PanelStage& room) {
    return room.Find("WishCloud/Bubble").transform().LocalScale().x;
}

TEST(WishCloud, InARoomItGoesByItselfAndCanComeAgain) {
    PanelStage room(AddClouds);
    auto& cloud = room.The<WishCloud>("WishCloud");
    cloud.OnCloudShown += [] { ADD_FAILURE() << "only the house hears of the pop-up"; };
    // The second pass starts from a cloud that has gone inactive, which shows that it can come
    // again.
    for (const Sprite& icon : PanelStage::Icons(2)) {
        cloud.ShowCloud(icon);
        room.Step();
        EXPECT_LT(BubbleScale(room), 0.1f) << "it flashes at full size";
        room.Wait(1.9f);
        room.Look("wish");
        EXPECT_NEAR(BubbleScale(room), 1, 0.01f);
        room.Wait(0.7f);
        EXPECT_FALSE(room.IsActive("WishCloud"));
    }
}

TEST(WishCloud, InTheHouseItStaysUntilHiddenAndAShowingOvertakesAHiding) {
    PanelStage room(AddClouds);
    Progress::game().CurentScene = Scenes::NewSelectionMenu;
    auto& cloud = room.The<WishCloud>("WishCloud");
    const std::vector<Sprite> icons = PanelStage::Icons(2);
    int shown = 0;
    cloud.OnCloudShown += Unowned([&shown] { ++shown; });
    // Three calls with no frame between them: the last one wins. The first showing must not report
    // as well, which would make the count 2, and the hiding must not take effect later.
    cloud.ShowCloud(icons[0]);
    cloud.HideCloud();
    cloud.ShowCloud(icons[1]);
    room.Wait(10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cloud._wishImage->sprite, icons[1]);
    EXPECT_NEAR(BubbleScale(room), 1, 0.01f);

    cloud.HideCloud();
    room.Wait(0.35f);
    // Comes in the middle of the first hiding. If it started the clip over, the bubble would be
    // large again a tenth of a second later.
    cloud.HideCloud();
    room.Wait(0.1f);
    EXPECT_LT(BubbleScale(room), 0.1f) << "a second hiding brought it back";
    room.Wait(0.5f);
    EXPECT_FALSE(room.IsActive("WishCloud"));
}

TEST(WishCloud, ItsPopUpAndItsHidingLastAsLongAsTheirClips) {
    PanelStage room(AddClouds);
    Progress::game().CurentScene = Scenes::NewSelectionMenu;
    auto& cloud = room.The<WishCloud>("WishCloud");
    const float popUp = cloud._animator->ClipLength(WishCloud::kShowClip).value();
    const float hiding = cloud._animator->ClipLength(WishCloud::kHideClip).value();
    // The clips must be clearly longer than the leeway, or the checks just before and just after
    // their ends would say little.
    ASSERT_GT(popUp, 0.2f);
    ASSERT_GT(hiding, 0.2f);
    constexpr float kLeeway = 0.05f;
    bool shown = false;
    cloud.OnCloudShown += Unowned([&shown] { shown = true; });

    cloud.ShowCloud(PanelStage::Icons(1)[0]);
    room.Wait(popUp - kLeeway);
    EXPECT_FALSE(shown) << "the pop-up was cut short";
    room.Wait(2 * kLeeway);
    EXPECT_TRUE(shown);

    cloud.HideCloud();
    room.Wait(hiding - kLeeway);
    EXPECT_TRUE(room.IsActive("WishCloud")) << "the hiding was cut short";
    room.Wait(2 * kLeeway);
    EXPECT_FALSE(room.IsActive("WishCloud"));
}

TEST(OlderCloud, ShowsItsBodyThenThePictureLastAskedForAndReportsBothEnds) {
    PanelStage room(AddClouds);
    std::vector<std::string> reports;
    Cloud::OnCloudShow() +=
        Unowned([&](bool isShown, const std::string& name) { reports.push_back((isShown ? "+" : "-") + name); });
    // This event belongs to another type, so the cloud under test must neither show nor report.
    Cloud_0::ShowCloud().Raise(true, "Bed");
    room.Wait(1);
    EXPECT_FALSE(Cloud::instance->IsShow());

    Cloud::ShowCloud().Raise(true, "Bed");
    room.Wait(0.5f);
    EXPECT_TRUE(Cloud::instance->IsShow());
    EXPECT_FALSE(room.IsActive("Picture/Bed"));
    // Bed has been reported but its picture is not up yet, so Bath replaces it and Bed never
    // appears.
    Cloud::ShowCloud().Raise(true, "Bath");
    room.Wait(1.3f);
    room.Look("older");
    EXPECT_FALSE(room.IsActive("Picture/Bed"));
    EXPECT_TRUE(room.IsActive("Picture/Bath"));

    // No name is passed with the hiding, so the one in "-Bath" is that of the picture last shown.
    Cloud::ShowCloud().Raise(false, "");
    room.Wait(0.6f);
    EXPECT_FALSE(Cloud::instance->IsShow());
    EXPECT_THAT(reports, testing::ElementsAre("+Bed", "+Bath", "-Bath"));
}

}  // namespace
}  // namespace nursery
