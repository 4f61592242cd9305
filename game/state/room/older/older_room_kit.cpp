/*
 * Assembles what the older rooms have in common: the scene definition with its shared art, and the
 * panels and cloud tied to the room's view. The cloud gets one list of named pictures, which the
 * view later picks from by name.
 */
#include "game/state/room/older/older_room_kit.h"

#include "engine/content/content.h"
#include "game/state/clouds/cloud.h"

namespace nursery {
namespace {

constexpr std::pair<Scenes, const char*> kRoomPictures[]{
    {Scenes::Bedroom, "sheets/needs/Sleep"},      {Scenes::Diapers, "sheets/needs/Diapers"},
    {Scenes::BathsRoom, "sheets/needs/BathRoom"}, {Scenes::GameRoom, "sheets/needs/Play"},
    {Scenes::Kitchen, "sheets/needs/Eat"},
};

std::vector<NamedPicture> CloudPictures(const OlderPanels& panels) {
    std::vector<NamedPicture> pictures = panels.activities;
    pictures.insert(pictures.end(), panels.wishes.begin(), panels.wishes.end());
    for (const auto& [room, picture] : kRoomPictures) {
        // The name is the key that ShowNextRoomInCloud builds in the same way, such as
        // "GameKitchen"; change both together.
        pictures.push_back({"Game" + EnumName(room), Content::GetSprite(picture)});
    }
    return pictures;
}

}  // namespace

SceneDefinition OlderRoomScene(Scenes id, std::string art, std::function<void(Scene&)> wire,
                               std::vector<std::string> preload) {
    preload.insert(preload.end(), {"rigs/cloud", "sheets/needs"});
    return RoomScene(id, std::move(art), std::move(wire), std::move(preload));
}

void AddOlderPanels(const RoomKit& kit, OlderRoomView& view, const OlderPanels& panels) {
    AddLeftPanel(kit.hud, panels.activities);
    RightPanel& right = AddRightPanel(kit.hud, panels.lists);
    right.view = view;
    // OlderRoomView::Wake reads the tick's scale, so this must be set before the view wakes.
    view.btnClose = right.BtnClose->object();
    AddTopPanel(kit.hud);
    AddCloud(kit.scene["Wish"], Vec2(0), CloudPictures(panels));
}

}  // namespace nursery
