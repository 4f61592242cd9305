#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/textures_near_view.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/rooms/gameroom/clothes/constructor_buttons.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/products/clothes_changable_person.h"

namespace nursery::gameroom {

/// Dressing up. The wardrobe shows a double of the baby, a tab for each group of clothes and a shelf for each tab;
/// whatever the child picks goes on the double and on the baby at once. The tick, which drops in after the first pick,
/// ends it as won.
class ClothesConstructor final : public BaseMiniGame {
public:
    // Set by the scene.
    /// A double of each baby, on a parent that stands unscaled at the origin.
    std::vector<Ref<BaseMiniGamePerson>> _panelPersons;
    Ref<Button> _resetSkinButton;
    Ref<Button> _closeGameButton;
    Ref<SceneObject> _groupButtonsContainer;
    Template _costumeGroupButtonTemplate;
    Ref<SceneObject> _groupsPanelsContainer;
    Template _costumeGroupPanelTemplate;
    Ref<Transform> _avatarContainer;
    /// The tab shown first.
    int _startGroupIndex = 1;
    Ref<ScrollView> _groupesScroll;
    Ref<SceneObject> _selectionTutorial;
    /// The shelf and the tabs' strip, which clip their first children as those bounce when the wardrobe opens.
    Ref<SceneObject> objViewportСlothes;
    Ref<SceneObject> objViewportContent;
    Ref<SceneObject> objConfirmButtonInside;
    Ref<SceneObject> objTutHandConfirmButton;
    Ref<SceneObject> pointPosBtnBackInsideUp;
    Ref<SceneObject> pointPosBtnBackInsideDown;
    /// Its pictures, which it holds from the beginning of its turn until it closes.
    Ref<TexturesNearView> _pictures;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    /// Its turn begins once its pictures have come, a few frames on: the cloud shows a costume, and the wardrobe
    /// opens on all of them.
    void BeginMinigameSelection() override;
    /// Once a turn, however often it is asked.
    void ShowMinigame() override;

    void SelectGroupHandler(int groupIndex);
    void SelectCostumeHandler(const SelectableProduct& product);
    void ConfirmLookHandler();
    void SetDefaultSkin();
    /// Lets the tick down, or takes it back up.
    void ShowBtnClose_Rope(bool isShow);

    const std::vector<Ref<ProductsGroupPanel>>& GroupsPanels() const { return _groupsPanels; }

private:
    void BeginTurn();
    void BuildPanel(const std::vector<SelectableProductsGroup>& groups);
    void Bounce();
    BaseMiniGamePerson& AvatarOf(Babyes baby) const;

    /// The shelves' hop and then the tabs'; it settles whenever the wardrobe closes.
    Tween _bounce;
    Vec2 _itemContainerСlothesPos{0};
    Vec2 _itemContainerContentPos{0};
    Ref<ClothesChangablePerson> _characterAvatar;
    Ref<ClothesChangablePerson> _mainCharacter;
    Ref<Skeleton> _avatarAnimation;
    std::vector<Ref<ConstructorGroupButton>> _groupsButtons;
    std::vector<Ref<ProductsGroupPanel>> _groupsPanels;
    std::vector<SelectableProductsGroup> _availableGroups;
    int _selectedGroupIndex = -1;
    int _groupsCount = 0;
    bool _isConstructorSelected = false;
    bool _isShowAsked = false;
};

}  // namespace nursery::gameroom
