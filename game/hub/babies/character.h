#pragma once

#include "engine/render/sorting_group.h"
#include "game/hub/babies/baby_movement.h"
#include "game/hub/babies/character_behavior.h"
#include "game/hub/babies/state_controller.h"
#include "game/hub/needs/baby_select_menu.h"
#include "game/hub/touch/character_drag.h"

namespace nursery::hub {

/// A baby of the house. Its parts are the other components of the same object, whose origin is at its feet.
class Character final : public Component {
public:
    Skeleton& skeleton() const { return *Movement()._skeletonAnimation; }
    CharacterDrag& drag() const { return Get<CharacterDrag>(); }
    BabyMovement& Movement() const { return Get<BabyMovement>(); }
    BabySelectMenu& SelectMenu() const { return Get<BabySelectMenu>(); }
    CharacterBehavior& Behavior() const { return Get<CharacterBehavior>(); }

    void Loop(std::string_view clip) const { skeleton().SetClip(clip, true); }

    void Turn(float yaw, float tilt = 0) const {
        transform().SetYaw(yaw);
        transform().SetLocalRotation(tilt);
    }

    /// Makes it a child of `parent`, standing on `point`.
    void PutAt(const Transform& point, Ref<SceneObject> parent) const {
        object().SetParent(parent);
        transform().SetPosition(point.Position());
    }
};

using Characters = std::vector<Ref<Character>>;

/// Somewhere to drop a baby. It is found by a collider on its object.
class ICharacterPlace {
public:
    virtual ~ICharacterPlace() = default;

    /// False when it refuses, and then nothing has changed.
    virtual bool TryPlaceCharacter(Character& character) = 0;
};

}  // namespace nursery::hub
