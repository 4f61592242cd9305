/*
 * Runs the shampoo step by linking the bottle, the foam and the shower. Initialize moves the first
 * two onto the baby, and Show resets them for a new round. From there the bottle starts the
 * rubbing by itself; finished foam raises an event that hands over to the shower, and the rinsed
 * head raises another that ends the step.
 */
#include "game/rooms/bathroom/shampoo/head_washing_minigame.h"

#include "game/rooms/bathroom/baths_room_tutorials.h"

namespace nursery::bathroom {
namespace {

/// It has no opening line; this is the time to look at the wish.
constexpr float kSilentPromptSeconds = 2;

}  // namespace

void HeadWashingMinigame::Initialize(BaseMiniGamePerson& person, int index) {
    BathMinigame::Initialize(person, index);
    _washedPerson = person.Get<HeadWashingMinigamePerson>();
    _shampooBottle->transform().SetPosition(_washedPerson->_shampooBottleContainer->transform().Position());
    _shampooBottle->Initalize(person);

    _foamAnimation->object().SetParent(_washedPerson->_animatedFoamContainer, Keep::LocalPose);
    // Reparenting keeps the local pose, so the old offset and turn would come along; zeroing them
    // puts the foam right on the baby's container.
    _foamAnimation->transform().SetLocalPosition(Vec2(0));
    _foamAnimation->transform().SetLocalRotation(0);
    _foamAnimation->Initialize(person);
    _foamAnimation->OnFoamIsMade += Bind(this, &HeadWashingMinigame::MadeFoamHandler);
    _foamAnimation->OnFoamWashed += Bind(this, &HeadWashingMinigame::EndGame);
}

float HeadWashingMinigame::Prompt() {
    return kSilentPromptSeconds;
}

void HeadWashingMinigame::Show() {
    OnMinigameShown.Raise(*this);
    Hints::Cancel(kShampooButtonHint);
    BathsRoomTutorials::Hide("BtnTopShampoo");
    object().SetActive(true);
    _shampooBottle->Show();
    _foamAnimation->Show();
}

void HeadWashingMinigame::EndGame() {
    _showerMiniGame->EndGame();
    _foamAnimation->Hide();
    _shampooBottle->Hide();
    object().SetActive(false);
}

}  // namespace nursery::bathroom
