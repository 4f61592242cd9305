#pragma once

#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/mobile/mobil.h"
#include "game/rooms/bedroom/mobile/mobil_parts.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::bedroom {

/// The bench on which the child picks a top for the mobile, and then picks and confirms each of its toys. It hands
/// over to the `Mobil`, which reports finished in its place. Its object is active only while it is shown.
class MobilConstructor final : public BaseMiniGame {
public:
    static inline Ref<MobilConstructor> Instance;

    // Set by the scene.
    Ref<Mobil> _gameMobil;
    Ref<Button> _confirmToyButton;
    /// A preview for each of `_mobilTopSkins`.
    std::vector<Ref<SceneObject>> _topSkinsObjects;
    std::vector<HangingToyUIPresentation> _hangingToysUI;
    Ref<ItemSelectionPanel> _mobilTopSelectionPanel;
    std::vector<MobilTopSkin> _mobilTopSkins;
    Ref<ItemSelectionPanel> _hangingToysSelectionPanel;
    InstrumentSkins _hangingToysSkins;
    /// Nudged when the toys' turn comes; may be absent.
    Ref<SceneObject> objItemsContainer;
    Ref<SceneObject> topHand;
    Ref<SceneObject> toyHand;
    Ref<SceneObject> confirmHand;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Once in a turn, however often it is asked.
    void ShowMinigame() override;

    void TopSkinSelectionHandler(int skinIndex);
    void HangingToySkinSelectionHandler(int skinIndex);
    void ConfirmButton();
    /// Shows that preview and no other.
    void UpdateTopSelectedSkin(int skinIndex) const;
    void ShowToySelectionTutorial() { PointWith(toyHand, kMobileToyHint); }

private:
    void Wake() override { Instance = this; }
    void OfferTops();
    void OfferToys();
    void NudgeToys();
    void PointWith(Ref<SceneObject> hand, HintId id);

    /// The hand that shows, or is about to.
    Ref<SceneObject> _tapTutorial;
    Vec2 _itemContainerPos{0};
    int _currentToyIndex = 0;
    bool _isTopSkinSelected = false;
    bool _isFirstToyConfirmed = false;
    bool _isGameSelected = false;
};

}  // namespace nursery::bedroom
