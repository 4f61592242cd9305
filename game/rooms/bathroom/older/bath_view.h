#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rooms/bathroom/older/mollo_controller_bath.h"
#include "game/rooms/bathroom/pistol/pistol.h"
#include "game/rooms/bathroom/washing/body_washing_minigame.h"
#include "game/state/room/older/older_room_view.h"

namespace nursery::bathroom {

/// The older bath's left buttons: the list of games, and the washing and the towel, which go by numbers.
namespace buttons {
inline constexpr char kGames[] = "All";
inline constexpr char kSponge[] = "2";
inline constexpr char kTowel[] = "3";
inline constexpr char kShower[] = "4";
inline constexpr char kShampoo[] = "5";
}  // namespace buttons

/// Runs the older bathroom. In the campaign a voice and the cloud name the left button for each step: the toys, the
/// shampoo, the shower, the sponge, the shower again, the water pistol and the towel. In free play the child picks
/// them in any order. The view plays the toys itself; it holds the scene's sponge, shower and pistol but starts none
/// of them: it asks the scene, through `OnActivityChosen`, and the scene reports back with `EndActivity` and
/// `EndPistolGame`.
class BathView final : public OlderRoomView {
public:
    static inline Ref<BathView> instance;

    BathView() : OlderRoomView(Scenes::BathsRoom) {}

    // Set by the scene.
    std::vector<Ref<MolloControllerBath>> _babies;
    Ref<Skeleton> _shampooOnHeadAnimation;
    /// The washing of the scene, which the scene's activities start from here.
    Ref<BodyWashingMinigame> _spongeWashing;
    Ref<Shower> ShowerS;
    Ref<Pistol> _bublesPistol;
    /// Books the bath on entry.
    bool isTestMode = false;

    /// The shampoo's, the sponge's or the shower's button, or "Pistol": the scene starts that activity.
    Event<const std::string&> OnActivityChosen;

    /// The next step of the script.
    int StepGame = 0;
    /// The picture that the step asks for, and its left button.
    std::string next;
    std::string CurentBtn;
    /// The toy that plays, and the toy button that was tapped last.
    std::string nameAnim;
    std::string curentBtn;
    /// Whether a toy may be picked, and whether one has been played.
    bool nextClick = true;
    bool oneGame = false;
    /// "Duck" (the toys) or "Pistol", from the choice until the list closes.
    std::optional<std::string> choseGame;

    /// The toys of the tub, whose buttons are "1" to "5" in this order; their clips bear these names.
    static constexpr const char* kToyNames[]{"Duck", "Ball", "Mask", "Bubbles", "Ship"};

    MolloControllerBath& SelectedBaby() const { return *_selectedBaby; }
    BodyWashingMinigame& SpongeWashing() const { return *_spongeWashing; }

    /// A washing activity is over: the script goes on, or in free play the child picks again.
    void EndActivity();
    void EndPistolGame();
    /// The wait between two things: wanting, splashing, playing with the foam.
    void SetMolloAnim();

private:
    /// The lists of the right panel: the toys, and the games.
    static constexpr char kToys[] = "1";
    static constexpr char kGames[] = "2";

    void Wake() override;
    void Start() override;
    Routine Begin();
    void InitBaby();

    // The campaign's script.
    void NextStepCampaign() override;
    void AnnounceStep(int step);
    void CallForTowel();
    void AskForTowel();
    void WrongButton();
    void Sulk();

    // The panels.
    void OnBtnLeftPanelClick(const std::string& btn) override;
    void OnBtnRightPanelItemClick(const std::string& type, const std::string& name) override;
    void CloseRightPanel() override;
    void OnClosePanelNoChoseItem() override;
    void CampaignLeftClick(const std::string& btn);
    void OpenGamesForStep();
    void FreePlayLeftClick(const std::string& btn);
    void GoToTowel();
    /// Free play's games list, while "All" is chosen.
    void OpenGames();
    void ChooseGame(const std::string& name);
    void ChooseDuck();
    /// Free play's list of toys, once the duck game is chosen.
    void OfferToys();
    void ChoosePistol();
    /// The toys' list has closed: the toy in play is thrown, and then the script or free play goes on.
    void PutToysAway();

    // The toys.
    void ChooseToy(const std::string& btn);
    void PlayToy(const std::string& btn);
    void Quack();
    void ThrowToy();
    Routine WaitEndAnim();
    void AfterThrow(Action then);

    Ref<MolloControllerBath> _selectedBaby;
    /// Seconds of the towel's first voice.
    float t = 0;
};

}  // namespace nursery::bathroom
