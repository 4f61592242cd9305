#include "game/rooms/gameroom/older/gameroom_script.h"
#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

// The room opens the newer room's toys itself, and each toy's end leads the script or free play on: nothing in the
// toys does.

namespace nursery::gameroom::older {

std::array<GameRoomView::ScriptToy, 6> GameRoomView::ScriptToys() const {
    return {{{&*Rattle, "Rattle"},
             {&*MusicBox, "Sharmanka"},
             {&*GiftBox, "Box"},
             {&*Pyramids, "Piramid"},
             {&*Pazzle, "Puzzle"},
             {&*TowerBloc, "Tower"}}};
}

void GameRoomView::ListenToToys() {
    for (const ScriptToy& toy : ScriptToys()) toy.toy->OnMinigameFinished += Bind(this, &GameRoomView::ToyFinished);
}

void GameRoomView::ToyFinished(BaseMiniGame& toy, bool) {
    if (IsFreePlay()) {
        RandomGameA.EndMiniGame(0);
    } else if (NameOf(toy) == next) {
        NextStepGame();
    } else {
        // A toy out of turn leads nowhere; the step it interrupted still waits for its own.
        UnlockLeft();
    }
}

std::string GameRoomView::NameOf(const BaseMiniGame& toy) const {
    const auto toys = ScriptToys();
    const auto found = std::ranges::find(toys, &toy, &ScriptToy::toy);
    return found == toys.end() ? "" : found->name;
}

PanelToy* GameRoomView::ListedToy(const std::string& name) const {
    if (name == "Tower") return &*TowerBloc;
    if (name == "Piramid") return &*Pyramids;
    return nullptr;
}

void GameRoomView::Prepare(BaseMiniGame& toy) {
    toy.Initialize(*_selectedBaby, 0);
    // A toy that has had its turn refuses another until it is allowed again.
    toy.SetEnabledState(true);
}

void GameRoomView::OpenClothes() {
    Idle();
    // The wardrobe's double stands in for the baby while it dresses.
    ClothesConstructo->Open(Bind(this, [this] { _selectedBaby->object().SetActive(false); }));
}

void GameRoomView::OpenMusicBox() {
    if (IsCampaign()) LockLeft();
    Play({"4_BoxInterested", "4_Idle"});
    Prepare(*MusicBox);
    MusicBox->ShowMinigame();
}

void GameRoomView::OpenGiftBox() {
    Idle();
    Prepare(*GiftBox);
    GiftBox->ShowMinigame();
}

// The tower, the pyramid and the puzzle come from this room's list, and leave their own panel of games closed.
void GameRoomView::OpenPanelToy(PanelToy& toy) {
    Idle();
    Prepare(toy);
    toy.ShowPicked();
}

void GameRoomView::OpenPuzzle(int number) {
    OpenPanelToy(*Pazzle);
    // The pictures are named from 1.
    Pazzle->SetPuzzle(number - 1);
}

// The rattle.

void GameRoomView::OfferRattles() {
    Idle();
    ShowList(true, kRattles);
    MyUtils::PlaySound(kRattleListVoice);
}

void GameRoomView::OpenRattle() {
    Prepare(*Rattle);
    Rattle->ShowMinigame();
}

void GameRoomView::ChooseRattle() {
    if (IsCampaign()) LockLeft();
    ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl", {}, true);
    RandomGameA.EndGameAction = Bind(this, &GameRoomView::CutRattleShort);
    // The rattle list can outlast its step; a rattle picked from it then must not take away the cloud that names
    // the next toy, or the child is left with no cue.
    if (!IsCampaign() || next == "Rattle") HideCloud();
    if (_selectedBaby->NameCurrentAnim() != kRattleInterest) Play({kRattleInterest, "4_BeanbagIdle"});
}

// The rattle shows its own column of rattles until its first shake, where the list opens.
bool GameRoomView::MakeRoomForRattleList() const {
    // Before a rattle is chosen there, that column is the choice. It opens only once the rattle's voice has ended,
    // which in a long language leaves time to press the button again: a list opened then would lie under the column.
    if (Rattle->IsShowAsked() && !Rattle->object().IsActiveSelf()) return false;
    ItemSelectionPanel& column = *Rattle->_itemSelectionPanel;
    if (column.IsOpen()) column.Hide();
    return true;
}

void GameRoomView::CutRattleShort() {
    Right().ShowRightPanel(false);
    // The child may not have closed the list yet, so that the rattle has not been given the baby.
    Rattle->Initialize(*_selectedBaby, 0);
    Rattle->EndGame();
}

}  // namespace nursery::gameroom::older
