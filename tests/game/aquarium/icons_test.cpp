/*
 * Presses icons in different ways and compares what they report, in order, as one string. A short
 * press gives a drag, a selection and a drop; a long one, or one released over the interface,
 * leaves out the selection. Other tests cover the skip button's freeze and a scene whose checker
 * is gone, and the last pins the names and numbers of the item types.
 */
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/buffer_manager.h"
#include "game/aquarium/kit/skip_button.h"
#include "tests/game/aquarium/tank_stage.h"

namespace nursery::aquarium {
namespace {

using Icons_ = TankStage;

/// Writes down what an icon reports.
struct Heard {
    std::string text;

    // The callbacks write through `this`, so the object must stay where it is for as long as the
    // icon can report.
    void Listen(PurchasableItem& icon) {
        icon.Dragging += Unowned([this](PurchasableItem&) { text += "drag "; });
        icon.Selected += Unowned([this](PurchasableItem&) { text += "select "; });
        icon.Dropped += Unowned([this] { text += "drop "; });
    }
};

TEST_F(Icons_, ATapChoosesAndALongPressOnlyDrags) {
    PurchasableItem& icon = MakeIcon("Icon", {0, 0}, ItemType::Jug1);
    Open(icon);
    Heard heard;
    heard.Listen(icon);
    // 0.05 s lies within the tap window and 0.3 s beyond it, so only the first hold is a choice as
    // well as a drag.
    for (const auto& [hold, expected] : {std::pair(0.05f, "drag select drop "), std::pair(0.3f, "drag drop ")}) {
        heard.text.clear();
        game.GrabAt(InWindow({0, 0}));
        EXPECT_EQ(icon.IconSprite().sortingOrder, PurchasableItem::kPressedOrder);
        game.Wait(hold);
        game.Release();
        EXPECT_EQ(heard.text, expected) << "held " << hold;
        EXPECT_EQ(icon.IconSprite().sortingOrder, PurchasableItem::kRestingOrder);
        game.Wait(0.3f);
    }
}

TEST_F(Icons_, TheTapWindowKeepsToTheWallClockWhenGameTimeIsSlow) {
    PurchasableItem& icon = MakeIcon("Icon", {0, 0}, ItemType::Jug1);
    Open(icon);
    Heard heard;
    heard.Listen(icon);
    // At this scale 0.3 s on the wall moves game time by only 0.3 * 0.25 = 0.075 s, which would
    // pass for a tap. The scale is shared by the whole game, so it is put back after the release.
    Time::SetScale(0.25f);
    game.GrabAt(InWindow({0, 0}));
    game.Wait(0.3f);  // Less than the window in game time, more than it on the wall.
    game.Release();
    Time::SetScale(1);
    EXPECT_EQ(heard.text, "drag drop ");
}

TEST_F(Icons_, AReleaseOverTheInterfaceStillEndsTheDrag) {
    SceneObject& hud = room.Create("Hud");
    hud.Add<Canvas>(RenderMode::Overlay);
    SceneObject& button = hud.AddChild("Button");
    button.Add<RectTransform>().SetSize(Vec2(300));
    button.Add<Image>(kWhite);
    // Hands the canvas to the checker, which the icon relies on to tell the interface from the
    // tank.
    HitShopChacker::AddGraphicRaycaster(hud.Get<Canvas>());

    PurchasableItem& icon = MakeIcon("Icon", {-4, -3}, ItemType::Jug1);
    Open(icon);
    Heard heard;
    heard.Listen(icon);
    game.GrabAt(InWindow({-4, -3}));
    game.SlideTo(game.PlaceOf("Button"), 0.05f);
    game.Release();
    // The press began on the icon, so the drop must come even over the button, or the icon would
    // stay held; only the selection is left out.
    EXPECT_EQ(heard.text, "drag drop ");

    heard.text.clear();
    game.Wait(0.3f);
    game.GrabAt(game.PlaceOf("Button"));
    game.Release();
    EXPECT_EQ(heard.text, "") << "a press that begins on the interface is no press of the icon";
}

TEST_F(Icons_, TheSkipButtonsPressFreezesEveryIcon) {
    PurchasableItem& icon = MakeIcon("Icon", {0, 0}, ItemType::Jug1);
    Open(icon);
    // The event is static, so it can be raised before any skip button exists.
    SkipButton::OnClickDown().Raise();
    EXPECT_FALSE(game.IsTarget("Icon"));

    const SkipButton& skip = room.Create("Skip").Add<SkipButton>();
    // With no stored amount there is nothing to raise, and the call must not create one. With 0.5
    // stored, the same call makes it 0.84.
    BufferManager::RemoveVar(SkipButton::kEmotionBarFillAmountKey);
    skip.IncreaseEmotionBarFillAmount();
    EXPECT_FALSE(BufferManager::GetVar<std::optional<float>>(SkipButton::kEmotionBarFillAmountKey));
    BufferManager::SetVar(SkipButton::kEmotionBarFillAmountKey, 0.5f);
    skip.IncreaseEmotionBarFillAmount();
    EXPECT_FLOAT_EQ(BufferManager::GetVar<float>(SkipButton::kEmotionBarFillAmountKey), 0.84f);
}

TEST_F(Icons_, TheCheckerOfALeftSceneAnswersNo) {
    PurchasableItem& icon = MakeIcon("Icon", {0, 0}, ItemType::Jug1);
    Open(icon);
    room["Checker"].Destroy();
    // Lets the destruction take effect first. From then on the checker must answer no without its
    // object, and the icon still takes a whole tap.
    game.Step();
    Heard heard;
    heard.Listen(icon);
    game.TapAt(InWindow({0, 0}));
    EXPECT_EQ(heard.text, "drag select drop ");
    EXPECT_FALSE(HitShopChacker::HitUI());
}

TEST(ItemTypes, NamesAndNumbersGoBothWays) {
    EXPECT_EQ(EnumName(ItemType::Fish3), "Fish3");
    EXPECT_EQ(ParseEnum<ItemType>("Fish3"), ItemType::Fish3);
    // Two numbers are pinned, so an entry put in ahead of them that shifts the later ones is
    // noticed.
    EXPECT_EQ(static_cast<int>(ItemType::Starfish2), 8);
    EXPECT_EQ(static_cast<int>(ItemType::Jar5), 53);
}

}  // namespace
}  // namespace nursery::aquarium
