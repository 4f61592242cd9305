/*
 * Puts the older bathroom together: the room kit first, then the babies, then the view with its
 * panels, and last the washing, the pistol and the furniture. The order matters, because the view
 * is added to the kit and takes over the finished babies, and the activities are stored in the
 * view or in a `BathActivities` object that refers to it. Both washes share the one shower that
 * the view holds.
 */
#include "game/rooms/bathroom/older/older_bathroom_scene.h"

#include "engine/content/content.h"
#include "game/rooms/bathroom/older/bath_activities.h"
#include "game/rooms/bathroom/scene/furniture_wiring.h"
#include "game/rooms/bathroom/scene/play_wiring.h"
#include "game/rooms/bathroom/scene/washing_wiring.h"
#include "game/state/room/older/older_room_kit.h"

namespace nursery::bathroom {
namespace {

/// The top panel lies over the top of the room, where the unicorn's horn reaches at 16:9 and wider. So the baby sits a
/// little smaller in this tub than in the younger bath, about the point it sits on, and the foam for its head with it.
constexpr float kBabyShrink = 0.9f;

/// The list of games, whose buttons are known by these names.
constexpr const char* kGames[]{"Duck", "Pistol"};

Sprite Icon(std::string_view name) {
    return Content::GetSprite("sheets/bath/" + std::string(name));
}

// The toys' icons follow `kToyNames`, because the view turns a button's number back into a toy by
// that order: "1" is the name at index 0. The games' icons must likewise keep the order of
// `kGames`, so the "Toys" icon stands for "Duck".
OlderPanels Panels() {
    std::vector<Sprite> toys;
    for (const char* toy : BathView::kToyNames) toys.push_back(Icon(toy));
    return {.activities = {{buttons::kGames, Icon("Toys")},
                           {buttons::kSponge, Icon("Sponge")},
                           {buttons::kShampoo, Icon("Shampoo")},
                           {buttons::kShower, Icon("Shower")},
                           {buttons::kTowel, Icon("Towel")}},
            .lists = {{"1", "1", GameProductType::BathToy, toys},
                      {"2", "2", GameProductType::None, {Icon("Toys"), Icon("Pistol")}}},
            .wishes = {{"Duck", Icon("Duck")}, {"Pistol", Icon("Pistol")}}};
}

void NameGames(RightPanel& panel) {
    // Index 1 is the second of the lists in `Panels`, the games. Their buttons take the names that
    // `ChooseGame` compares with the awaited step, and `kGames` needs a name for each icon given
    // there.
    const auto& games = panel.btnsRightPanel.at(1).buttons;
    for (std::size_t game = 0; game < games.size(); ++game) games[game]->object().SetName(kGames[game]);
}

std::vector<Ref<MolloControllerBath>> AddOlderBathBabies(Scene& scene) {
    std::vector<Ref<MolloControllerBath>> babies;
    const auto dress = [&babies](BaseMiniGamePerson& person) {
        DressForWashing(person);
        auto& baby = person.object().Add<MolloControllerBath>();
        baby._babyType = person.BabyType();
        baby._shampooPosition = person.AnimMollo().Bone("HeadTop");
        babies.emplace_back(baby);
    };
    AddBabies<BaseMiniGamePerson>(scene["Baby"], kBathBaby, dress);
    return babies;
}

void SitSmaller(Scene& scene) {
    const Vec2 seat(scene["Baby"].transform().LocalPosition());
    for (const char* name : {"Baby", "HeadFoam"}) {
        Transform& place = scene[name].transform();
        // Shrinks the distance to the seat as well as the size: foam 2 units above the seat ends
        // up 1.8 above it. The baby is at the seat itself, so it keeps its place and only gets
        // smaller.
        place.SetLocalPosition(seat + (Vec2(place.LocalPosition()) - seat) * kBabyShrink);
        place.SetLocalScale(place.LocalScale() * kBabyShrink);
    }
}

void WireActivities(Scene& scene, BathView& view) {
    auto& activities = scene.Create("Activities").Add<BathActivities>();
    activities.view = view;
    // The shower has to come first, since both washes below are given it through the view.
    view.ShowerS = WireShower(scene);
    view._spongeWashing = WireBodyWash(scene, *view.ShowerS);
    activities.shampoo = WireHeadWash(scene, *view.ShowerS);
    view._bublesPistol = WirePistol(scene);
}

void WireOlderBathroom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    SitSmaller(scene);
    auto babies = AddOlderBathBabies(scene);
    auto& view = AddOlderView<BathView>(kit, Panels());
    view._babies = std::move(babies);
    view._shampooOnHeadAnimation = scene["HeadFoam"].Get<Skeleton>();
    NameGames(kit.hud["RightPanel"].Get<RightPanel>());
    WireActivities(scene, view);
    WireGaze(scene);
    WireTub(scene);
    WireWashbasin(scene);
}

}  // namespace

SceneDefinition OlderBathroomScene() {
    // `Icon` takes its sprites from the first sheet, and `DressForWashing` builds the foam from
    // the second.
    return OlderRoomScene(Scenes::BathsRoom, "scenes/bathroom", WireOlderBathroom, {"sheets/bath", "sheets/bath_foam"});
}

}  // namespace nursery::bathroom
