#include "game/state/room/babies.h"

#include "game/state/record/progress.h"

namespace nursery {

Skeleton& AddBabyRig(SceneObject& seat, Babyes baby, const BabySetup& setup) {
    SceneObject& figure = seat.AddChild(EnumName(baby));
    figure.SetActive(false);
    auto& skeleton = figure.Add<Skeleton>("rigs/baby");
    skeleton.sortingOrder = setup.sortingOrder;
    skeleton.SetSkin(EnumName(baby));
    skeleton.SetClip(setup.clip, true);
    return skeleton;
}

BaseMiniGamePerson& ShowChosenBaby(const Babies& babies) {
    const auto found =
        std::ranges::find(babies, Progress::game().ChosenBaby(), [](const auto& baby) { return baby->BabyType(); });
    const Ref<BaseMiniGamePerson> chosen = found == babies.end() ? babies.at(0) : *found;
    for (const auto& baby : babies) baby->object().SetActive(baby == chosen);
    return *chosen;
}

}  // namespace nursery
