/*
 * Collects a top and four toys as numbers in text and hands them to the view on confirmation. The
 * panels report an index from 0, which ChooseTop and ChooseToy store as a number from 1. Taps on
 * the places go to TutorialStep with the guide and to SelectPlace without it. While a place is
 * chosen, btnCurent and btnCurentName both stand for it, as an index and as a number, and must
 * change together.
 */
#include "game/rooms/bedroom/older/mobil_constructor_old.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr float kPauseBeforeTops = 0.2f;
constexpr float kToyHintSeconds = 1.8f;
constexpr float kMarksSeconds = 0.3f;
constexpr float kCancelSeconds = 0.1f;
/// A place that is not chosen, beside the chosen one.
constexpr float kFaded = 0.3f;
/// Once the toys can be chosen, the first time, their list is flung down against its start, and springs back.
constexpr Vec2 kToysFling{0, -4850};

/// The toys' goods while the guide keeps them out of reach.
constexpr Color kToyGoodsWaiting{1, 1, 1, 0.47058824f};

// Less one this gives -1, which is no place, so the range check in ChooseToy would turn it away.
constexpr const char* kNoPlace = "0";
constexpr const char* kBeckon = "On";

bool IsFreePlay() {
    return BedroomView::instance->IsFreePlay();
}

void Click() {
    AudioController::PlaySound("ClickConstructorItem");
}

/// Gives each button of the panel its goods, item 0 on the first. A goods button's first child is its lock.
template <GoodsItems Items>
std::vector<Ref<Goods<Items>>> AddGoods(const ItemSelectionPanel& panel) {
    std::vector<Ref<Goods<Items>>> goods;
    int item = 0;
    for (const Ref<ItemSelectionButton>& button : panel.ProductsItemsButtons()) {
        SceneObject& object = button->object();
        // TintToyGoods colours child 0, so the order of the children decides which picture it
        // reaches.
        object["Lock"].SetAsFirstSibling();
        goods.emplace_back(object.Add<Goods<Items>>(GoodsItemAt<Items>(item++)));
    }
    return goods;
}

}  // namespace

// A place outside 0 to 3 throws from at(), so callers keep to that range. The reference lets them
// write straight to the field.
std::string& MobilConstructorOLD::NameBottomSkin(int place) {
    const std::array<std::string*, kPlaces> names{&NameBottomSkin1, &NameBottomSkin2, &NameBottomSkin3,
                                                  &NameBottomSkin4};
    return *names.at(static_cast<std::size_t>(place));
}

void MobilConstructorOLD::Wake() {
    BtnCancel->object().SetActive(!BedroomView::instance->IsCampaign());
    BtnsAnimTop->Initialize(false);
    // The list goes in before AddGoods, which serves just the buttons the panel holds at that
    // moment.
    BtnsAnimTop->AddProductByList(topSkins);
    objBtnRightPanel_Mobiles = AddGoods<TG_Mobiles>(*BtnsAnimTop);
    BtnsAnimBottom->Initialize(false);
    BtnsAnimBottom->AddProductByList(toySkins);
    objBtnLeftPanel_HangingToys = AddGoods<TG_HangingToys>(*BtnsAnimBottom);
}

void MobilConstructorOLD::TintToyGoods(Color tint) const {
    for (const Ref<Goods_HangingToys>& goods : objBtnLeftPanel_HangingToys) {
        goods->object().Child(0).Get<Image>().color = tint;
    }
}

void MobilConstructorOLD::OnEnable() {
    // Begin waits out what is left of the voice before it offers the tops; free play has no voice,
    // and so no such wait.
    t = IsFreePlay() ? 0 : AudioController::PlayVoice("tg-53").TimeLeft();
    BtnsAnimTop->OnProductSelected += Bind(this, [this](int top) {
        TutRightPanel->SetActive(false);
        Click();
        ChooseTop(top);
    });
    BtnsAnimBottom->OnProductSelected += Bind(this, [this](int toy) {
        Click();
        ChooseToy(toy);
    });
    BtnConfirm->OnClick += Bind(this, &MobilConstructorOLD::Confirm);
    BtnCancel->OnClick += Bind(this, &MobilConstructorOLD::Cancel);
    if (isTutorial) {
        // The guide's hands point at the first toys, so the list shows its start.
        Content->SetAnchoredPosition(Vec2(Content->AnchoredPosition().x, 0));
        Reck->SetEnabled(false);
    }
    for (int place = 0; place < kPlaces; ++place) {
        ItemMobilConstructor& item = itemsMobilConstructor[place];
        if (isTutorial) {
            item.btnClick->OnClick += Bind(this, [this, place] { TutorialStep(place); });
            // With the guide a place stays locked until ChooseToy has put a toy on it, so the tap
            // has to follow the toy.
            item.btnClick->interactable = false;
            item.objConfirm->SetActive(false);
            item.objRedCircle->SetActive(false);
        } else {
            item.objAnim->SetActive(true);
            item.btnClick->OnClick += Bind(this, [this, place] { SelectPlace(place); });
        }
    }
    StartRoutine(Begin());
}

Routine MobilConstructorOLD::Begin() {
    if (!isTutorial) {
        BtnConfirm->object().SetActive(true);
        // OnEnable has already switched the marks on; they get 0.3 seconds before their animators
        // are told to play.
        co_await Seconds(kMarksSeconds);
        for (const ItemMobilConstructor& item : itemsMobilConstructor) item.animTut->Play(kBeckon);
        co_return;
    }
    BtnConfirm->object().SetActive(false);
    BtnsAnimTop->EnablePanelButtons(false, true);
    BtnsAnimBottom->EnablePanelButtons(false, true);
    TintToyGoods(kToyGoodsWaiting);
    for (const ItemMobilConstructor& item : itemsMobilConstructor) item.anim->object().SetActive(false);
    imgPalka->SetActive(false);
    // With 3 seconds of voice left, the tops open after 3.2.
    co_await Seconds(t + kPauseBeforeTops);
    OfferTops();
}

void MobilConstructorOLD::OfferTops() {
    BtnsAnimTop->EnablePanelButtons(true, false);
    MyUtils::PlaySound("tg-54");
    TutRightPanel->SetActive(true);
}

// Without this, showing the bench again would add a second set of handlers, and one tap would
// count twice.
void MobilConstructorOLD::OnDisable() {
    BtnsAnimTop->OnProductSelected.Clear();
    BtnsAnimBottom->OnProductSelected.Clear();
    BtnConfirm->OnClick.Clear();
    BtnCancel->OnClick.Clear();
    for (const ItemMobilConstructor& item : itemsMobilConstructor) item.btnClick->OnClick.Clear();
}

void MobilConstructorOLD::OffTutorial() const {
    for (const Ref<SceneObject>& hint : TutsLeftPanel) hint->SetActive(false);
}

void MobilConstructorOLD::ChooseTop(int index) {
    const std::string name = std::to_string(index + 1);
    // While the first place is current, a top also opens the toys. Later on, changing the top
    // leaves the guide's progress alone.
    if (isTutorial && btnCurent == 0) {
        BtnsAnimBottom->EnablePanelButtons(true, false);
        TintToyGoods(Color());
        itemsMobilConstructor[0].anim->object().SetActive(true);
        btnCurentName = "1";
        if (!AudioController::IsSoundPlaying("tg-55")) MyUtils::PlaySound("tg-55");
        // Spent on the first choice, so trying another top does not throw the list about again.
        if (std::exchange(one, false)) scroll->velocity = kToysFling;
        MyUtils::StartTimer(kToyHintSeconds, Bind(this, [this] { TutLeftPanel->SetActive(true); }));
    }
    // Index 2 gives "3" for both names, and the loop leaves Top3 alone on show.
    NameTopAnim = NameTopSkin = name;
    const std::array<SceneObject*, kPlaces> tops{Top1.get(), Top2.get(), Top3.get(), Top4.get()};
    for (int top = 0; top < kPlaces; ++top) tops.at(static_cast<std::size_t>(top))->SetActive(top == index);
}

void MobilConstructorOLD::ChooseToy(int index) {
    const std::string toy = std::to_string(index + 1);
    OffTutorial();
    if (isTutorial) TutLeftPanel->SetActive(false);
    // The guide does not use selectedItem; its current place counts as chosen.
    const bool isPlaceChosen = isTutorial || selectedItem;
    if (isPlaceChosen && btnCurent >= 0 && btnCurent < kPlaces) {
        if (isTutorial && std::exchange(oneS, false)) MyUtils::PlaySound("tg-56");
        ItemMobilConstructor& item = itemsMobilConstructor[btnCurent];
        // Unlocks the place for its next tap, which moves the guide on or, without the guide,
        // releases the place in SelectPlace.
        item.btnClick->interactable = true;
        item.objConfirm->SetActive(true);
        item.objRedCircle->SetActive(false);
        item.objAnim->SetActive(false);
        item.objTutorial->SetActive(isTutorial);
    }
    if (!isPlaceChosen) {
        // Toy index 4 with no place chosen writes "5" to all four names and changes all four
        // pictures.
        for (int place = 0; place < kPlaces; ++place) {
            NameBottomSkin(place) = toy;
            ShowToyOnPlace(place, toy);
        }
        return;
    }
    // Goes by the name and not by btnCurent: "3" gives place 2, and so NameBottomSkin3.
    const int place = std::stoi(btnCurentName) - 1;
    if (place < 0 || place >= kPlaces) return;
    NameBottomSkin(place) = toy;
    ShowToyOnPlace(place, toy);
}

void MobilConstructorOLD::ShowToyOnPlace(int place, const std::string& toy) const {
    // With sixteen toys, "16" gives index 15, while "17" leaves the picture as it was. stoi throws
    // on text that does not begin with a number, so the names must stay numeric.
    const int index = std::stoi(toy) - 1;
    if (index < 0 || index >= std::ssize(toySkins)) return;
    Image& image = *itemsMobilConstructor[place].anim;
    image.sprite = toySkins[index].GetProductIcon();
    image.object().SetActive(true);
}

void MobilConstructorOLD::SelectPlace(int place) {
    const std::string name = std::to_string(place + 1);
    // A second tap on the chosen place lets it go: all four are at full strength and open to taps
    // again, and the next toy goes to all of them.
    if (selectedItem && btnCurentName == name) {
        for (const ItemMobilConstructor& item : itemsMobilConstructor) {
            item.objAnim->SetActive(true);
            item.animTut->Play(kBeckon);
            item.btnClick->interactable = true;
            item.objConfirm->SetActive(false);
            item.anim->color.a = 1;
        }
        AudioController::PlaySound("ConfirmMobil");
        selectedItem = false;
        btnCurentName = kNoPlace;
        return;
    }
    selectedItem = true;
    btnCurentName = name;
    // All four places are locked and faded, the chosen one included. Its strength and its circle
    // come back below, but its button waits for ChooseToy.
    for (const ItemMobilConstructor& item : itemsMobilConstructor) {
        item.btnClick->interactable = false;
        item.objConfirm->SetActive(false);
        item.objRedCircle->SetActive(false);
        item.objAnim->SetActive(false);
        item.anim->color.a = kFaded;
    }
    btnCurent = place;
    itemsMobilConstructor[place].anim->color.a = 1;
    itemsMobilConstructor[place].objRedCircle->SetActive(true);
}

void MobilConstructorOLD::TutorialStep(int place) {
    // Only the current place counts, which keeps the order 0, 1, 2, 3.
    if (place != btnCurent) return;
    if (TutsLeftPanel[place]->IsActiveSelf()) OffTutorial();
    MarkPlaceDone(place);
    AudioController::PlaySound("ConfirmMobil");
    // After place 3 the counter reaches 4 and returns to 0, because OnEnable does not reset it and
    // the next guided showing must begin at the first place.
    if (++btnCurent == kPlaces) {
        btnCurent = 0;
        Confirm();
        BtnsAnimTop->EnablePanelButtons(true, false);
    } else {
        itemsMobilConstructor[btnCurent].objRedCircle->SetActive(true);
        TutsLeftPanel[btnCurent]->SetActive(true);
    }
    // Brings the name back in step with the index: after the first place they are "2" and 1.
    btnCurentName = std::to_string(btnCurent + 1);
    itemsMobilConstructor[btnCurent].anim->object().SetActive(true);
    if (btnCurent == 1) imgPalka->SetActive(true);
}

void MobilConstructorOLD::MarkPlaceDone(int place) const {
    const ItemMobilConstructor& item = itemsMobilConstructor[place];
    item.btnClick->interactable = false;
    item.objConfirm->SetActive(false);
    item.objRedCircle->SetActive(false);
    item.objAnim->SetActive(false);
    item.objTutorial->SetActive(false);
}

void MobilConstructorOLD::Confirm() {
    AudioController::PlaySound("ConfirmMobil");
    // Hiding just deactivates the object, so the names are still there to hand over.
    Hide();
    BedroomView::instance->CloseMobilConstructor(NameTopAnim, NameTopSkin, NameBottomSkin1, NameBottomSkin2,
                                                 NameBottomSkin3, NameBottomSkin4);
}

void MobilConstructorOLD::Cancel() {
    RandomGameAction& play = BedroomView::instance->RandomGameA;
    // Stored before EndMiniGame is called, so it is in place whatever that call sets off. The
    // picked names are not handed to the view on this path.
    play.NextGameAction = Bind(this, [&play] {
        play.EndMiniGame(kCancelSeconds);
        BedroomView::Left().OffChooseAll();
    });
    play.EndMiniGame(kCancelSeconds);
    Hide();
}

}  // namespace nursery::bedroom
