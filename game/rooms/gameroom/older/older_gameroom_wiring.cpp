#include "game/rooms/gameroom/older/older_gameroom_wiring.h"

#include "engine/content/content.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "game/rooms/gameroom/clothes/constructor_buttons.h"
#include "game/rooms/gameroom/clothes/tall_screen.h"
#include "game/rooms/gameroom/clothes/wardrobe.h"
#include "game/rooms/gameroom/older/mollo_controller_gameroom.h"
#include "game/rooms/gameroom/scene/baby_wiring.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom::older {
namespace {

/// The doubles stand in front of the wardrobe, which is on the canvas, and the sparkles over them.
constexpr int kDoubleOrder = 150;
/// Smaller than the baby in the room, and right of the stage's middle, so that the double and what it holds keep
/// inside the face of the stage's card: the knight's hobby horse and the wizard's wand reach further out beside the
/// left paw than a tail does on the right.
constexpr float kDoubleScale = 0.8f;
constexpr Vec2 kDoubleNudge{36, 0};
constexpr float kTabSpacing = 4;

/// The tabs' pictures, by column.
constexpr const char* kTabIcons[]{"sheets/clothes_boots/Sneakers", "sheets/gameroom/Clothes",
                                  "sheets/clothes_shirts/Star",    "sheets/clothes_glasses/Stars",
                                  "sheets/clothes_hats/Cap",       "sheets/clothes_diapers/Hearts"};

void AddTabs(ClothesConstructor& wardrobe, SceneObject& row) {
    auto& tabs = row.Add<HorizontalLayoutGroup>();
    tabs.spacing = kTabSpacing;
    tabs.childAlignment = TextAnchor::MiddleCenter;
    int column = 0;
    for (const WardrobeCategory& category : WardrobeCategories()) {
        SceneObject& place = row.AddChild(category.name);
        FillGroupButton(place);
        auto& tab = place.Get<ConstructorGroupButton>();
        tab._image->sprite = Content::GetSprite(kTabIcons[column++]);
        tab.SetSelectedState(false);
        wardrobe.LeftPanelBtn.emplace_back(tab._button);
    }
}

void AddShelves(ClothesConstructor& wardrobe, SceneObject& window) {
    window.Add<Mask>();
    wardrobe.ScrollReck = window.Add<ScrollView>();
    for (const WardrobeCategory& category : WardrobeCategories()) {
        SceneObject& shelf = window.AddChild(category.name);
        FillGroupPanel(shelf);
        ClothesConstructor::ItemConstructor column{.Root = shelf};
        for (const WardrobeItem& item : category.items) {
            SceneObject& place = shelf.AddChild(item.name);
            FillProductButton(place);
            auto& piece = place.Get<ProductSelectionButton>();
            piece._imageComponent->sprite = Content::GetSprite(item.icon);
            column.Buttons.emplace_back(piece._buttonComponent);
        }
        FitShelf(shelf);
        shelf.SetActive(false);
        wardrobe.RightPanelItems.push_back(std::move(column));
    }
}

void WireStage(ClothesConstructor& wardrobe, SceneObject& stage) {
    SceneObject& spot = stage["AvatarSpot"].AddChild("DoubleSpot");
    spot.transform().SetLocalPosition(kDoubleNudge);
    wardrobe.avatarSpot = spot.transform();
    wardrobe.btnReset = stage["Reset"].Add<Button>();
    // The tick waits below, where it can be reached from the start.
    SceneObject& tick = stage["Confirm"];
    tick.Get<RectTransform>().SetAnchoredPosition(stage["ConfirmDown"].Get<RectTransform>().AnchoredPosition());
    wardrobe.btnConfirm = tick.Add<Button>();
}

}  // namespace

Babies AddOlderGameRoomBabies(Scene& scene) {
    const auto dress = [&scene](BaseMiniGamePerson& baby) {
        DressForToys(baby, scene);
        baby.object().Add<MolloControllerGameRoom>();
    };
    return AddBabies<BaseMiniGamePerson>(scene["Baby"], {.clip = "4_Idle", .failSequence = {"4_FailPlay", "4_Idle"}},
                                         dress);
}

ClothesConstructor& WireOlderWardrobe(const RoomKit& kit) {
    SceneObject& object = kit.hud["Wardrobe"];
    auto& wardrobe = object.Add<ClothesConstructor>();
    AddTabs(wardrobe, object["Closet/Tabs/Row"]);
    AddShelves(wardrobe, object["Closet/Shelf/Window"]);
    WireStage(wardrobe, object["Stage"]);
    wardrobe.pictures = KeepWardrobePictures(kit.scene, "wardrobe");
    const float growth = WardrobeGrowth();
    GrowWardrobe(object, growth);
    CoverWithCards(object);

    SceneObject& stand = kit.scene.Create("Doubles");
    stand.transform().SetLocalScale(kDoubleScale * growth);
    AddBabies<BaseMiniGamePerson>(stand, {.clip = "5_Idle", .sortingOrder = kDoubleOrder}, [](BaseMiniGamePerson&) {});
    stand.SetActive(false);
    for (const auto& effect : kit.effects.Particles) {
        if (effect->object().name() == "TwinklClothes") effect->sortingOrder = kDoubleOrder + 1;
    }
    return wardrobe;
}

std::vector<Ref<SceneObject>> DoublesBySlot(Scene& scene) {
    std::vector<Ref<SceneObject>> doubles;
    doubles.reserve(std::size(kBabiesBySlot));
    for (const Babyes baby : kBabiesBySlot) doubles.emplace_back(scene["Doubles/" + EnumName(baby)]);
    return doubles;
}

}  // namespace nursery::gameroom::older
