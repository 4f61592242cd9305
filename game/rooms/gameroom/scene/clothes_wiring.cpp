#include "game/rooms/gameroom/scene/clothes_wiring.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "game/rooms/gameroom/clothes/clothes_constructor.h"
#include "game/rooms/gameroom/clothes/tall_screen.h"
#include "game/rooms/gameroom/clothes/wardrobe.h"
#include "game/rooms/gameroom/scene/minigame_wiring.h"
#include "game/rooms/gameroom/wish_cloud_costume.h"
#include "game/state/hints/hands.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

/// The doubles stand in front of the wardrobe, which is on the canvas; the sparkles over them, and hands over all.
constexpr int kAvatarOrder = 150;
constexpr float kTabSpacing = 4;
/// The first shelf's first button, in the window's own units.
constexpr Vec2 kFirstItem{-246, 211};

/// Which costume each baby dreams of.
const std::pair<Babyes, std::string_view> kDreams[] = {
    {Babyes::Tiba, "Fairy"},  {Babyes::Kitty, "Wizard"},     {Babyes::Puppy, "Knight"},
    {Babyes::Panda, "Santa"}, {Babyes::Giraffe, "Sombrero"}, {Babyes::Unicorn, "Unicorn"},
};

Babies AddAvatars(Scene& scene, float growth) {
    SceneObject& stand = scene.Create("Avatars");  // At the origin, unscaled, so that they stand where they are put.
    return AddBabies<BaseMiniGamePerson>(stand, {.clip = "5_Idle", .sortingOrder = kAvatarOrder},
                                         [growth](BaseMiniGamePerson& avatar) {
                                             MakeDressable(avatar.AnimMollo());
                                             Transform& place = avatar.transform();
                                             place.SetLocalScale(place.LocalScale() * growth);
                                         });
}

void WireShelves(ClothesConstructor& wardrobe, SceneObject& closet) {
    SceneObject& row = closet["Tabs/Row"];
    auto& tabs = row.Add<HorizontalLayoutGroup>();
    tabs.spacing = kTabSpacing;
    tabs.childAlignment = TextAnchor::MiddleCenter;
    wardrobe._groupButtonsContainer = row;
    wardrobe._costumeGroupButtonTemplate = FillGroupButton;

    SceneObject& window = closet["Shelf/Window"];
    wardrobe._groupesScroll = window.Add<ScrollView>();
    wardrobe._groupsPanelsContainer = window;
    wardrobe._costumeGroupPanelTemplate = FillGroupPanel;
    wardrobe._selectionTutorial = AddTapHand(AddRect(window, "FirstItem", Vec2(0)).object());
    wardrobe._selectionTutorial->parent()->Get<RectTransform>().SetAnchoredPosition(kFirstItem);

    // The shelves and the tab row bounce within their own frames, so that the outfits never cover the tabs, nor the
    // tabs the room's start buttons above the closet.
    for (const char* frame : {"Shelf", "Tabs"}) closet[frame].Add<Mask>();
    wardrobe.objViewportСlothes = closet["Shelf"];
    wardrobe.objViewportContent = closet["Tabs"];
}

void WireStage(ClothesConstructor& wardrobe, SceneObject& stage) {
    wardrobe._avatarContainer = stage["AvatarSpot"].transform();
    wardrobe._resetSkinButton = stage["Reset"].Add<Button>();
    wardrobe._closeGameButton = stage["Confirm"].Add<Button>();
    wardrobe.objConfirmButtonInside = stage["Confirm"];
    wardrobe.objTutHandConfirmButton = AddTapHand(stage["Confirm"]);
    wardrobe.pointPosBtnBackInsideUp = stage["ConfirmUp"];
    wardrobe.pointPosBtnBackInsideDown = stage["ConfirmDown"];
}

void WireDreams(Scene& scene, ClothesConstructor& wardrobe) {
    auto& dreams = scene.Create("Dreams").Add<WishCloudCostume>();
    dreams._costumeMiniGame = wardrobe;
    for (const auto& [baby, costume] : kDreams) dreams._cloudCostumes.push_back({baby, CostumeIcon(costume)});
}

}  // namespace

BaseMiniGame& WireClothes(const RoomKit& kit, const Babies& babies) {
    const std::vector<SelectableProductsGroup> groups = WardrobeGroups();
    for (const auto& baby : babies) baby->Get<ClothesChangablePerson>()._clothesGroups = groups;

    SceneObject& object = kit.hud["Wardrobe"];
    auto& wardrobe = object.Add<ClothesConstructor>();
    wardrobe._minigameIcon = Icon("Clothes");
    const float growth = WardrobeGrowth();
    wardrobe._panelPersons = AddAvatars(kit.scene, growth);
    wardrobe._pictures = KeepWardrobePictures(kit.scene);
    WireShelves(wardrobe, object["Closet"]);
    WireStage(wardrobe, object["Stage"]);
    GrowWardrobe(object, growth);
    CoverWithCards(object);
    WireDreams(kit.scene, wardrobe);

    for (const auto& effect : kit.effects.Particles) {
        if (effect->object().name() == "TwinklClothes") effect->sortingOrder = kAvatarOrder + 1;
    }
    return wardrobe;
}

}  // namespace nursery::gameroom
