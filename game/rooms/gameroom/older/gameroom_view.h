#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/rooms/gameroom/gift_box/box_gameroom.h"
#include "game/rooms/gameroom/music_box/music_box_gameroom.h"
#include "game/rooms/gameroom/older/clothes_constructor.h"
#include "game/rooms/gameroom/puzzle/pazzle_view.h"
#include "game/rooms/gameroom/pyramid/pyramid.h"
#include "game/rooms/gameroom/rattles/rattles.h"
#include "game/rooms/gameroom/tower/tower_block.h"
#include "game/state/room/older/older_room_view.h"

namespace nursery::gameroom::older {

/// Runs the older game room. In the campaign a voice and the cloud name the left button for each step: the rattle,
/// the music box, the wardrobe, the tower, the gift box, the pyramid and the puzzle, the last three from the list that
/// "All" opens. In free play the child picks them in any order. Each toy's end leads on.
class GameRoomView final : public OlderRoomView {
public:
    static inline Ref<GameRoomView> instance;

    GameRoomView() : OlderRoomView(Scenes::GameRoom) {}

    // Set by the scene.
    std::vector<Ref<BaseMiniGamePerson>> _babies;
    Ref<Rattles> Rattle;
    Ref<MusicBoxGameroom> MusicBox;
    Ref<BoxGameroom> GiftBox;
    Ref<Pyramid> Pyramids;
    Ref<PazzleView> Pazzle;
    Ref<TowerBlock> TowerBloc;
    Ref<ClothesConstructor> ClothesConstructo;
    /// The toys' own panel of games, which this room leaves closed: it lists them itself.
    Ref<ItemSelectionPanel> _dragAndDropGemesSelectionPanel;
    /// The toys whose turn the room allows, and the one it names; every enabled toy of an older room stays playable
    /// anyway.
    std::vector<Ref<BaseMiniGame>> minigames;
    int minigameIndex = 0;

    /// The next step of the script.
    int StepGame = 0;
    /// The toy that the step asks for, and its left button.
    std::string next;
    std::string CurentBtn;

    BaseMiniGamePerson& SelectedBaby() const { return *_selectedBaby; }

    /// The wait for a toy: wanting, then fidgeting and sulking by turns.
    void SetMolloAnim();
    /// For test controls: the wardrobe, and the gift box out of turn.
    void TestClothes();
    void TestBox();

private:
    void Wake() override;
    void Start() override;
    Routine Begin();
    void InitBaby();

    void OnBtnLeftPanelClick(const std::string& btn) override;
    void OnBtnRightPanelItemClick(const std::string& type, const std::string& name) override;
    void CloseRightPanel() override;
    void OnClosePanelNoChoseItem() override;

    // The baby's answers.
    void WrongButton();
    void Sulk();

    // The script, in gameroom_view_steps.cpp.
    void NextStepCampaign() override;
    /// After the pause between steps.
    void BeginStep();
    void AnnounceStep(int step);
    void CampaignLeftClick(const std::string& btn);
    /// The toy, or the list, that the step's button stands for.
    void OpenAskedFor(const std::string& btn);
    void SayWhichGame() const;
    void CampaignGame(const std::string& name);
    void CampaignPicture(int number);
    void CampaignListClosed();
    void CampaignListLeft();

    // Free play, in gameroom_view_free_play.cpp.
    void FreePlayLeftClick(const std::string& btn);
    /// What the button starts once the game before it has ended.
    Action FreePlayActivity(const std::string& btn);
    void FreePlayGame(const std::string& name);
    void FreePlayPicture(int number);
    void FreePlayListClosed();

    // The toys, as the room opens them, and their ends, in gameroom_view_toys.cpp.
    /// A toy that reports its end to the room, and its name in the script, as `next` holds it.
    struct ScriptToy {
        BaseMiniGame* toy;
        const char* name;
    };
    /// The wardrobe, which the room dresses the baby with itself, is not among them.
    std::array<ScriptToy, 6> ScriptToys() const;
    void ListenToToys();
    void OpenClothes();
    void OpenMusicBox();
    void OpenRattle();
    void OpenGiftBox();
    void OpenPanelToy(PanelToy& toy);
    void OpenPuzzle(int number);
    /// The tower or the pyramid of the list, or none for the puzzle, which asks for a picture first.
    PanelToy* ListedToy(const std::string& name) const;
    /// Readies it for a turn of its own.
    void Prepare(BaseMiniGame& toy);
    void ToyFinished(BaseMiniGame& toy, bool isWon);
    /// Its name in the script; empty for any other.
    std::string NameOf(const BaseMiniGame& toy) const;

    // The rattle, which has its own column of rattles besides the list of the right panel.
    void OfferRattles();
    void ChooseRattle();
    /// Whether the rattle list may open.
    bool MakeRoomForRattleList() const;
    /// Free play: another toy is wanted while the rattle is out, or its list still open.
    void CutRattleShort();

    void Play(std::initializer_list<std::string> clips) {
        _selectedBaby->AddAnim(std::vector<std::string>(clips), true);
    }
    void Idle() { _selectedBaby->AddAnim("4_Idle", true, true); }

    Ref<BaseMiniGamePerson> _selectedBaby;
};

}  // namespace nursery::gameroom::older
