#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_definition.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/record/progress.h"

namespace nursery {

using Babies = std::vector<Ref<BaseMiniGamePerson>>;

/// How the babies of one room look and behave.
struct BabySetup {
    /// Loops from the start.
    std::string clip;
    /// The reaction to a wrong choice, ending on an idle.
    std::vector<std::string> failSequence;
    int sortingOrder = 10;
};

/// The name under which the baby rig holds an attachment: the stored name with dots for its slashes, since a name on
/// the rig cannot hold a slash.
std::string RigAttachment(std::string_view stored);

/// Makes an inactive child of `seat`, named after the baby, that shows "rigs/baby" in the baby's skin.
Skeleton& AddBabyRig(SceneObject& seat, Babyes baby, const BabySetup& setup);

/// Puts all six on the seat, inactive, each with a `Person`. `dress` is called with each person, to hang the room's
/// things on its bones.
template <class Person, class Dress>
Babies AddBabies(SceneObject& seat, const BabySetup& setup, Dress dress) {
    Babies babies;
    for (const Babyes baby : kAllBabies) {
        Person& person = AddBabyRig(seat, baby, setup).object().template Add<Person>();
        person._babyType = baby;
        person._failSequnce = setup.failSequence;
        dress(person);
        babies.emplace_back(person);
    }
    return babies;
}

/// Activates the baby that the child has brought, or else the first, and deactivates the others. The older rooms
/// keep their babies by a component of their own.
template <class Person>
Person& ShowChosenBaby(const std::vector<Ref<Person>>& babies) {
    const auto found =
        std::ranges::find(babies, Progress::game().ChosenBaby(), [](const auto& baby) { return baby->BabyType(); });
    const Ref<Person> chosen = found == babies.end() ? babies.at(0) : *found;
    for (const auto& baby : babies) baby->object().SetActive(baby == chosen);
    return *chosen;
}

/// What a room draws of "rigs/baby": the page of the baby that the child has brought, and those of `parts`.
RigPages ChosenBabysPages(std::vector<std::string> parts = {});

}  // namespace nursery
