/*
 * Turns a table of rooms into minigame zones, each with a sign whose button leads to the game. One
 * row feeds the zone, its sign and the placer, so a new room needs a row here and a stretch with
 * Zone, Seat, Sign and Points/Spot. Waypoints, babies and camera must be wired before, since their
 * components are looked up here.
 */
#include "engine/content/content.h"
#include "game/hub/needs/complete_task_by_click_on_cloud.h"
#include "game/hub/scene/wiring.h"
#include "game/hub/zones/minigame_icon.h"
#include "game/hub/zones/progress_ring.h"
#include "game/state/needs/baby_need_controller.h"

namespace nursery::hub {

namespace {

struct RoomZone {
    /// The stretch of the house that has it.
    std::string stretch;
    GamesType kind;
    std::vector<Task> tasks;
    std::string icon;
    std::string clip;
    std::string sound;
};

std::vector<RoomZone> RoomZones() {
    using enum Task;
    return {{"Kitchen", GamesType::Dinner, {KitchenBottle, KitchenPorrige}, "Eat", "3_Idle", "zoneDinner"},
            {"Bedroom", GamesType::Bed, {BedoomNight, BedRoomDay}, "Sleep", "1_Sleep", "zoneBed"},
            {"Bathroom", GamesType::Bath, {BathRoom}, "BathRoom", "6_DuckGame", "zoneBath"},
            {"ChangingCorner", GamesType::ChangingTable, {Diapers}, "Diapers", "4_Idle", "zoneChangingTable"},
            {"Playroom", GamesType::GameRoom, {GameRoom}, "Play", "1_MusicWave", "zoneGameRoom"}};
}

Image& MakeFillable(SceneObject& ring) {
    auto& drawn = ring.Get<SpriteRenderer>();
    // The sprite renderer stays as the source of picture, frame and order, but is switched off, or
    // the full ring would show behind the one being filled.
    drawn.SetEnabled(false);
    auto& image = ring.Add<Image>(drawn.sprite);
    image.rect().SetLocalRect(drawn.sprite.Frame());
    image.fillMethod = FillMethod::Clockwise;
    // The ring starts empty.
    image.fillAmount = 0;
    ring.Add<ProgressRing>().sortingOrder = drawn.sortingOrder;
    return image;
}

Btn_GoToScene& WireSign(SceneObject& sign, const RoomZone& room) {
    Content::Build(sign, "sheets/house/Sign");
    auto& icon = sign["Icon"].Add<MinigameIcon>();
    sign["Icon/Need"].Get<SpriteRenderer>().sprite = Content::GetSprite("sheets/needs/" + room.icon);

    auto& button = sign["Go"].Add<Btn_GoToScene>();
    // The first task alone decides the target scene: the kitchen uses KitchenBottle, though the
    // button carries both kitchen tasks. A row must therefore have at least one task, since
    // front() on an empty vector is undefined.
    button._targetScene = BabyNeedController::GetTargetScene(room.tasks.front());
    button._targetTask = room.tasks;
    button._progresSwitch = MakeFillable(sign["Go/Ring"]);
    button._icon = icon;
    // At scale zero the button cannot be seen until something scales it up.
    button.transform().SetLocalScale(0);
    button.object().SetLayer("Default");
    Meet(button.object(), {});
    return button;
}

MiniGameTriggerZone& WireZone(SceneObject& furniture, const RoomZone& room) {
    auto& zone = furniture.Add<MiniGameTriggerZone>();
    zone._pointCharacter = furniture["Seat"].transform();
    zone._animationInZone = room.clip;
    zone._btnChoiceBaby = WireSign(furniture["Sign"], room);
    zone.task = room.tasks;
    zone._minigameSound = room.sound;
    zone.gamesType = room.kind;
    return zone;
}

}  // namespace

void WireRoomZones(Scene& house, CharacterPlacer& placer) {
    auto& clouds = house["Hub"].Add<CompleteTaskByClickOnCloud>();
    clouds._camera = house["Camera"].Get<CameraMove>();
    clouds._clouds = house.root().AllInChildren<NeedCloud>();
    for (const RoomZone& room : RoomZones()) {
        SceneObject& stretch = house[room.stretch];
        clouds._zones.emplace_back(WireZone(stretch["Zone"], room));
        // Tasks of one room share its spot. The kitchen adds two entries with the same Point, and
        // the whole table adds seven.
        for (const Task task : room.tasks) placer.m_TaskNPlaces.push_back({task, stretch["Points/Spot"].Get<Point>()});
    }
}

}  // namespace nursery::hub
