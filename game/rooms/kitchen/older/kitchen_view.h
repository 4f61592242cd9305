#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"
#include "game/rooms/kitchen/older/mosquito.h"
#include "game/rooms/kitchen/older/shake.h"
#include "game/state/room/older/older_room_view.h"

namespace nursery::kitchen {

struct Row;

/// Runs the older kitchen. In the campaign a voice and the cloud name the left button for each step. The bottle run
/// (campaign step 2) is the bib, the bottle, the fly and the cookies; any other step runs the porridge: the bib, the
/// porridge, the juice, the fly and the cookies. After each drink the napkin wipes the face. In free play every button
/// starts its activity at once.
class KitchenView final : public OlderRoomView {
public:
    static inline Ref<KitchenView> instance;

    KitchenView() : OlderRoomView(Scenes::Kitchen) {}

    // Set by the scene.
    std::vector<Ref<Shake>> shakeObjects;
    Ref<Slider> IndicatorSatiety;
    Ref<Mosquito> moskito;
    /// The dummy, which the fly brings up once it has landed.
    Ref<Button> btnNipple;
    Ref<SceneObject> Flowers;
    Ref<SceneObject> StarsTwinkl;
    Ref<Transform> PointPlate;
    Ref<Transform> PointBotle;
    /// How long the baby waits for the step's left button before it knocks on its tray, and again after that.
    float timeAnry = 5;
    /// Starts at the second step, with short pauses.
    bool test = false;

    /// The fly has landed on the baby, so that a swat no longer ends its row.
    bool IsMolloFlySit = false;
    /// The bottle run.
    bool firstGame = false;
    /// The napkin comes before the next step.
    bool IsSalfetka = false;
    /// The left button that this step of the campaign takes.
    std::string next;
    /// The step waits for its left button, and how long it has waited.
    bool IsAndry = false;
    float timeCurrent = 0;
    int StepGame = 0;
    /// The bib's voice that played last, or none.
    std::string lastSound;
    /// How long the first bib voice lasts.
    float t = 0;

    /// "Bottle" or "Plate".
    void ShowParticle(const std::string& name);
    /// Fills the satiety by `persent` percent over `time` seconds.
    void SetIndicator(float time, float persent) { StartRoutine(MoveIndicator(time, persent)); }
    Routine MoveIndicator(float time, float persent);
    void ConfirmChoosItem() {}
    /// The insect is swatted before it landed, or has flown away. The row ends once, whichever comes first.
    void MosquitoGone();
    void CookieChosen(SceneObject& button) override;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(Begin()); }
    void Update() override;
    Routine Begin();
    /// A visit resumed halfway through has the satiety and the bib of the last one.
    void ResumeMeal();

    void OnBtnLeftPanelClick(const std::string& btn) override;
    void OnBtnRightPanelItemClick(const std::string& type, const std::string& name) override;
    void CloseRightPanel() override;
    void OnClosePanelNoChoseItem() override;
    void ConstructorConfirm(const std::string& name, const std::string& skin);
    void ShakeEnd(const std::string& name);
    void ChowCloud(bool isShown, const std::string& name);
    void onBtnNippleClick();

    void NextStepCampaign() override;
    /// The bottle run's next step and the porridge run's: the left panel waits while the baby finishes, then the
    /// step body plays the run's row.
    void NextStepFirstGame();
    void SecondStepGame();
    void PauseBeforeStep();
    void StepBody();
    void RandomNextStep() override;
    void StartNapkin();
    /// The row of the script under way, or none past its ends.
    const Row* RowAt(int row) const;
    void RunRow(int row);
    /// Asks again for the left button of a row that has begun.
    void RepeatRow(int row);
    bool IsNapkinDue() const;
    /// Something is on the table or the tray: the constructor is open, or the porridge is out.
    static bool IsCooking();
    /// Whether the row under way asks for that left button.
    bool IsRowOf(const std::string& button) const;
    void BibVoices();
    void AfterFirstBibVoice();
    void CampaignLeftClick(const std::string& btn);
    void FreePlayLeftClick(const std::string& btn);
    /// What free play runs for the bib and the cookies: the list, which goes away when the next activity starts.
    void BibClick();
    void СookiesClick();
    void OpenBib();
    void CloseList();
    MolloControllerKitchen& Baby() const { return *MolloControllerKitchen::instanse; }

    /// The step after the fly's row, while that row is on.
    int _mosquitoRowEnd = -1;
    /// A drink was made again in a later row, such as the fly's: once it is wiped off, that row goes on.
    bool _isRepeatDrink = false;
};

}  // namespace nursery::kitchen
