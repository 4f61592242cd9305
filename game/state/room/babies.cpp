/*
 * Builds the rig of a baby and lists the parts of it that a room draws.
 */
#include "game/state/room/babies.h"

namespace nursery {

// For example, "hat/red" becomes "hat.red".
std::string RigAttachment(std::string_view stored) {
    std::string name(stored);
    std::ranges::replace(name, '/', '.');
    return name;
}

Skeleton& AddBabyRig(SceneObject& seat, Babyes baby, const BabySetup& setup) {
    SceneObject& figure = seat.AddChild(EnumName(baby));
    // Stays inactive until ShowChosenBaby picks one baby of the room.
    figure.SetActive(false);
    auto& skeleton = figure.Add<Skeleton>("rigs/baby");
    skeleton.sortingOrder = setup.sortingOrder;
    skeleton.SetSkin(EnumName(baby));
    skeleton.SetClip(setup.clip, true);
    return skeleton;
}

RigPages ChosenBabysPages(std::vector<std::string> parts) {
    parts.emplace_back(EnumName(Progress::game().ChosenBaby()));
    return {{"rigs/baby", std::move(parts)}};
}

}  // namespace nursery
