/*
 * Shows the chosen baby in the older game room on entry, with its costume pictures, and can give
 * its double to the wardrobe. The game record names the baby, and SlotOf turns it into the index
 * shared by both arrays of figures.
 */
#include "game/rooms/gameroom/older/char_distribution_gameroom.h"

#include "game/state/record/progress.h"

namespace nursery::gameroom::older {

void CharDistributionGameRoom::Start() {
    GameRecord& game = Progress::game();
    game.isCompletedSomeOneTask = false;
    SwitchBabies_Start(game.ChosenBaby());
    if (isDressingTheChosen) SwitchBabies_Awake(game.ChosenBaby());
    if (isTestMode) game.FinishTypeOfTask_AddScore(game.ChosenBaby(), TasksNames::TG_To_play);
}

void CharDistributionGameRoom::SwitchBabies_Start(Babyes baby) {
    // A value that is no baby has no slot to look up, so the room stays as it is.
    if (!IsBaby(baby)) return;
    const std::size_t slot = SlotOf(baby);
    ScrollSpriteForCharDistribution(static_cast<int>(slot));
    objCharsMain.at(slot)->SetActive(true);
}

void CharDistributionGameRoom::SwitchBabies_Awake(Babyes baby) {
    if (!IsBaby(baby)) return;
    SceneObject& rig = *objCharsForPanel.at(SlotOf(baby));
    rig.SetActive(true);
    // The sparkles of the wardrobe have their own point, over the double, in the scene.
    _ClothesConstructor->anim = rig.Get<Skeleton>();
}

void CharDistributionGameRoom::ScrollSpriteForCharDistribution(int slot) {
    // Slot 2, Tiba's, has no case below and keeps this default.
    const std::vector<Sprite>* pictures = &sprCostumsTiba;
    switch (slot) {
        case 0: pictures = &sprCostumsPuppy; break;
        case 1: pictures = &sprCostumsKitty; break;
        case 3: pictures = &sprCostumsPanda; break;
        case 4: pictures = &sprCostumsGiraffe; break;
        case 5: pictures = &sprCostumsUnicorn; break;
        default: break;
    }
    // The shorter list decides: with 6 buttons and 4 pictures, the last 2 buttons keep what they
    // showed.
    const std::size_t count = std::min(imgCostumsSlots.size(), pictures->size());
    for (std::size_t k = 0; k < count; ++k) imgCostumsSlots[k]->sprite = (*pictures)[k];
}

}  // namespace nursery::gameroom::older
