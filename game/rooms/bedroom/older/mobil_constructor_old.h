#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "game/rooms/bedroom/mobile/mobil_parts.h"
#include "game/rooms/bedroom/older/mobil_old.h"
#include "game/state/panels/item_selection_panel.h"
#include "game/state/products/goods_button.h"

namespace nursery::bedroom {

/// The bench on which the child builds the mobile of the older bedroom: a top, and a toy for each of the four places.
/// With its guide, as in the campaign, it leads: the tops, then for each place a toy and a tap on the place. Without
/// it, any toy goes to the chosen place, or to all four when none is chosen, and the tick confirms.
class MobilConstructorOLD final : public Component {
public:
    struct ItemMobilConstructor {
        /// The toy on the place.
        Ref<Image> anim;
        Ref<Button> btnClick;
        Ref<SceneObject> objConfirm;
        Ref<SceneObject> objRedCircle;
        Ref<SceneObject> objAnim;
        Ref<SceneObject> objTutorial;
        /// Makes `objAnim` beckon, outside the guide.
        Ref<Animator> animTut;
    };

    static constexpr int kPlaces = 4;

    // Set by the scene.
    std::array<ItemMobilConstructor, kPlaces> itemsMobilConstructor;
    /// Its buttons are named "1" to "4" in the view's terms: the button of index n is "n + 1".
    Ref<ItemSelectionPanel> BtnsAnimTop;
    Ref<ItemSelectionPanel> BtnsAnimBottom;
    std::vector<MobilTopSkin> topSkins;
    InstrumentSkins toySkins;
    Ref<Button> BtnConfirm;
    Ref<Button> BtnCancel;
    /// The toys' list, and what it scrolls.
    Ref<ScrollView> scroll;
    Ref<RectTransform> Content;
    /// The four tops of the preview, and its rod.
    Ref<SceneObject> Top1;
    Ref<SceneObject> Top2;
    Ref<SceneObject> Top3;
    Ref<SceneObject> Top4;
    Ref<SceneObject> imgPalka;
    Ref<SceneObject> TutRightPanel;
    Ref<SceneObject> TutLeftPanel;
    /// Over the toys' list, a hand for each place that points at a toy for it, in the place's order.
    std::array<Ref<SceneObject>, kPlaces> TutsLeftPanel;
    /// The tops' list, which stands still while the guide runs.
    Ref<ScrollView> Reck;
    /// Guides the child; the scene decides.
    bool isTutorial = true;

    /// The goods on the buttons of the four tops and of the sixteen toys, which the bench makes when it wakes.
    std::vector<Ref<Goods_Mobiles>> objBtnRightPanel_Mobiles;
    std::vector<Ref<Goods_HangingToys>> objBtnLeftPanel_HangingToys;

    std::string NameTopAnim = "1";
    std::string NameTopSkin = "1";
    /// The toys of the four places, by their numbers from 1.
    std::string NameBottomSkin1 = "1";
    std::string NameBottomSkin2 = "1";
    std::string NameBottomSkin3 = "1";
    std::string NameBottomSkin4 = "1";

    /// That of the place from 0.
    std::string& NameBottomSkin(int place);

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void OffTutorial() const;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Begin();
    void OfferTops();
    /// The first picture of every toy's goods button.
    void TintToyGoods(Color tint) const;

    void ChooseTop(int index);
    void ChooseToy(int index);
    void SelectPlace(int place);
    void TutorialStep(int place);
    void ShowToyOnPlace(int place, const std::string& toy) const;
    void MarkPlaceDone(int place) const;
    void Confirm();
    void Cancel();

    std::string btnCurentName = "-1";
    int btnCurent = 0;
    bool one = true;
    bool oneS = true;
    bool selectedItem = false;
    float t = 0;
};

}  // namespace nursery::bedroom
