/*
 * Makes the room's babies and gives them what the toys look for. AddGameRoomBabies runs Dress on
 * each, which adds the anchors and rattle through DressForToys, then the clothes and the idle
 * clips. DressForToys can be called alone, for babies that need only the toys.
 */
#include "game/rooms/gameroom/scene/baby_wiring.h"

#include "game/rooms/gameroom/gameroom_person.h"
#include "game/state/products/clothes_changable_person.h"
#include "game/state/rattles/rattle_minigame_person.h"

namespace nursery::gameroom {
namespace {

constexpr int kWaitingPasses = 5;

// Joins the clips end to end, in order: five clips taken five times give a queue of 25.
std::vector<std::string> Repeated(const std::vector<std::string>& clips, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), clips.begin(), clips.end());
    return all;
}

void Dress(GameRoomPerson& baby, Scene& scene) {
    DressForToys(baby, scene);
    MakeDressable(baby.AnimMollo());
    baby._firstIdleSequnce = WantingClips();
    // Queued as one long wait, so that it plays through once before the baby pleads for good.
    baby._secondIdleSequnce = WaitingClips();
    baby._secondIdleLoopCount = 1;
    baby._longWaitingReaction = "4_VeryWant";
}

}  // namespace

std::vector<std::string> WantingClips() {
    return {"4_Idle", "4_Want", "4_VeryWant"};
}

std::vector<std::string> WaitingClips() {
    return Repeated({"4_Idle", "4_Want", "4_Idle", "4_FailPlay", "4_VeryWant"}, kWaitingPasses);
}

// Toys find their place through these components, as the pyramid does through
// PyramidMinigamePerson, so this must run before a toy is placed by the baby. The puzzle's anchor
// is added by WirePuzzle instead.
void DressForToys(BaseMiniGamePerson& baby, Scene& scene) {
    baby.object().Add<GiftsBoxRecieverPerson>()._giftBoxPosition = scene["GiftBoxPosition"].transform();
    baby.object().Add<MusicBoxListenerPerson>()._musicBoxPosition = scene["MusicBoxPosition"].transform();
    baby.object().Add<PyramidMinigamePerson>()._pyramidPosition = scene["PyramidPosition"].transform();
    AddRattle(baby.AnimMollo());
}

Babies AddGameRoomBabies(Scene& scene) {
    return AddBabies<GameRoomPerson>(scene["Baby"], {.clip = "4_Idle", .failSequence = {"4_FailPlay", "4_Idle"}},
                                     [&scene](GameRoomPerson& baby) { Dress(baby, scene); });
}

}  // namespace nursery::gameroom
