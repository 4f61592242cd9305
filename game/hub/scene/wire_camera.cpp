/*
 * Gives the camera its panning, its following of carried things, its edges and its opening move.
 * The lists of drags and baby menus are gathered once, here, so babies, toys and laundry must be
 * wired before. WireDrawing and WireRoomZones look up the CameraMove added here and must come
 * after.
 */
#include "engine/render/camera.h"
#include "game/hub/camera/camera_folow.h"
#include "game/hub/camera/camera_mover_to_patient_with_task.h"
#include "game/hub/scene/wiring.h"

namespace nursery::hub {

namespace {

constexpr float kPanSpeed = 22;

Transform& AddLimit(SceneObject& end, bool isLeft) {
    SceneObject& limit = end.AddChild("Limit");
    limit.Add<CameraBorderMove>()._isLeft = isLeft;
    return limit.transform();
}

}  // namespace

void WireCamera(Scene& house) {
    SceneObject& camera = house["Camera"];
    camera.Add<Camera>();

    auto& move = camera.Add<CameraMove>();
    move._speed = kPanSpeed;
    // Panning stops at limits that are children of the two ends, while the edges and the opening
    // move below use the ends themselves.
    move._leftBorder = AddLimit(house["LeftEnd"], true);
    move._rightBorder = AddLimit(house["RightEnd"], false);

    auto& follow = camera.Add<CameraFolow>();
    follow._cameraMove = move;
    // Scrolling at an edge stops where panning does.
    follow._leftBorder = move._leftBorder;
    follow._rightBorder = move._rightBorder;
    follow._charactersDrag = house.root().AllInChildren<CharacterDrag>();
    follow._behaviorDrag = house.root().AllInChildren<CameraFollowBehavior>();

    auto& edges = camera.Add<CameraBorder>();
    auto& opening = camera.Add<CameraMoverToPatientWithTask>();
    edges._cameraFolow = follow;
    edges._leftBorder = opening._leftBorder = house["LeftEnd"].transform();
    edges._rightBorder = opening._rightBorder = house["RightEnd"].transform();
    opening._babySelectMenus = house.root().AllInChildren<BabySelectMenu>();
}

}  // namespace nursery::hub
