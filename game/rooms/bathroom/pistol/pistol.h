#pragma once

#include <vector>

#include "game/rooms/bathroom/bath_minigame.h"
#include "game/rooms/bathroom/pistol/bubble_bath.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::bathroom {

/// The child picks the water pistol from the panel and taps it to shoot bubbles. Ten seconds after the first shot they
/// all burst and the step is over.
class Pistol final : public BathMinigame, public IProduct, public IPointerDownHandler {
public:
    // Set by the scene.
    /// Absent in the older bathroom, which calls `TakeOut`.
    Ref<ItemSelectionPanel> _bathroomGamesSelectionPanel;
    /// Of `BubbleBath`s.
    CustomPool::Pool _bubblesPool;
    /// The muzzle.
    Ref<Transform> StartPoint;
    /// The picture, which kicks at each shot.
    Ref<Transform> toy;
    Ref<SceneObject> Tutorial;
    /// From the first shot to the end.
    float timeWait = 10;

    void Initialize(BaseMiniGamePerson& person, int index) override;
    /// Does nothing out of turn.
    void ShowMinigame() override;
    Routine StartMinigame() override;
    /// Comes out to be shot, as when it is picked in its panel. The older bathroom has a panel of its own, and opens
    /// the turn with this.
    void TakeOut();

    GameProductType GetProductType() const override { return GameProductType::None; }
    Sprite GetProductIcon() const override { return _minigameIcon; }

    bool IsTakingTouches() const override { return click; }
    void OnPointerDown(const PointerEvent&) override;

private:
    void Update() override;
    float Prompt() override;
    void Show() override;
    void CheckSelectedGame(int selectedGameIndex);

    void Encourage();
    void Shoot();
    void StartIdleAnimation();
    Routine SmashAllBubbles();

    /// Its entry in the panel.
    int _gameIndex = 0;
    /// In the order of the shots; one that was shot again is here twice.
    std::vector<Ref<BubbleBath>> bubles;
    /// Whether a tap shoots.
    bool click = true;
    /// Whether `timeWait` is running out.
    bool startWait = false;
    float _timeLeft = 0;
    int count = 0;
};

}  // namespace nursery::bathroom
