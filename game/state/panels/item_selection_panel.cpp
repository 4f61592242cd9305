/*
 * Fills a sliding panel with product buttons and carries a tap on one of them to the panel's owner
 * as an index. `Show` and `Hide` switch `_isOpen` first, then slide or jump, and at the end run
 * the caller's action before the panel's event. A slide turns the buttons off; the nudge after a
 * slide in, or the end of a slide out, turns them on again. `ShowButtonCloseHelper` starts a
 * separate chain of hints at the close button, whose pulse and hand `Hide` ends.
 */
#include "game/state/panels/item_selection_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/state/panels/panel_manners.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kOrderDelay = 1;
constexpr float kRopeSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kNudgeSeconds = 1;
/// In world units, which are pixels on an overlay.
constexpr float kOverlayNudge = 120;
constexpr float kCameraNudge = 3;

// A missing list, a negative index and one past the end all give `missing`. A product without an
// entry therefore costs 0 and counts as unlocked.
template <class T>
T EntryOr(const std::vector<T>* entries, int index, T missing) {
    return entries && index >= 0 && index < std::ssize(*entries) ? (*entries)[index] : missing;
}

}  // namespace

int ItemSelectionPanel::GetProductPrice(GameProductType type, int index) {
    return EntryOr(Progress::prices().GetGroupProductsPricesByType(type), index, 0);
}

bool ItemSelectionPanel::CheckProductUnlocked(GameProductType type, int index) {
    return EntryOr(Progress::prices().GetUnlockedProductsArrayByType(type), index, true);
}

void ItemSelectionPanel::Initialize(bool isNeedInit) {
    if (_closeButton) {
        _closeButton->object().SetActive(_usedClosingByButton);
        // Taken before any pulse has run, because the pulse is sized from this scale and
        // `StopClosePulse` goes back to it.
        _closeButtonDefaultScale = _closeButton->transform().LocalScale();
        if (_usedClosingByButton) _closeButton->OnClick += Bind(this, [this] { Hide(); });
    }
    _productsItemsButtons.clear();
    _productsItemsTransform.clear();
    if (isNeedInit) Init();
}

void ItemSelectionPanel::Init() {
    // Whatever is put into the column within this second still takes part in the ordering.
    Tween::DelayedCall(kOrderDelay, Bind(this, &ItemSelectionPanel::OrderItems));
}

void ItemSelectionPanel::OrderItems() {
    const std::vector<bool>* flags = Progress::prices().GetUnlockedProductsArrayByType(productType);
    if (!flags || !objItemsContainer) return;
    ListNewItems();
    // The flags and the column may differ in length; only items that have a flag are placed.
    const int count = static_cast<int>(std::min(flags->size(), _productsItemsTransform.size()));
    if (count == 0) return;
    // The first item, which every child has from the start, leads the column; each unlocked one after it goes to the
    // end, the earliest last.
    _productsItemsTransform.front()->SetSiblingIndex(0);
    // With five items of which 1 and 3 are unlocked, item 1 goes to place 4 and item 3 to place 3,
    // which gives 0, 2, 4, 3, 1. The locked ones keep their order, and running the pass again
    // changes nothing.
    int place = count - 1;
    for (int index = 1; index < count; ++index) {
        if ((*flags)[index]) _productsItemsTransform[index]->SetSiblingIndex(place--);
    }
}

void ItemSelectionPanel::ListNewItems() {
    // The list keeps each item at its own index, as the flags are. Taking the column afresh after a pass had moved
    // some items would read them by their new places, and the next pass would undo the first; listing it all again
    // would name the first items twice.
    for (const Ref<SceneObject>& item : objItemsContainer->Children()) {
        if (std::ranges::find(_productsItemsTransform, item) == _productsItemsTransform.end()) {
            _productsItemsTransform.push_back(item);
        }
    }
}

int ItemSelectionPanel::AddProductToPanel(const IProduct& productToAdd) {
    // The count so far becomes the index, which also looks up the price and the flag, so products
    // must be added in the order of those tables.
    const int index = static_cast<int>(_productsItemsButtons.size());
    const GameProductType type = productToAdd.GetProductType();
    SceneObject& item = Instantiate(object().name() + std::to_string(index), _itemButtonPrefab, _itemsContainer);
    auto& button = item.Get<ItemSelectionButton>();
    button.Initialize(type, productToAdd.GetProductIcon(), index, GetProductPrice(type, index),
                      _setNativeSizeOfButtons);
    button.SetUnlockedState(CheckProductUnlocked(type, index));
    button.OnProductSelected += Bind(this, &ItemSelectionPanel::ProductSelected);
    _productsItemsButtons.emplace_back(button);
    return index;
}

void ItemSelectionPanel::ProductSelected(int index) {
    PlayItemChosenSound();
    // A child who picks a product no longer needs the hand that is waiting to point at the close
    // button.
    Tween::KillId(kCloseHintId);
    if (_allowRepeatedTouch) {
        for (const auto& button : _productsItemsButtons) {
            // Puts the chosen button to sleep and wakes the others, including the one chosen
            // before. It also clears each mark, so the new mark is set after the loop.
            button->SetInteractableState(button->ProductIndex() != index, true);
        }
        _productsItemsButtons[index]->MarkChosen();
    }
    OnProductSelected.Raise(index);
}

void ItemSelectionPanel::EnablePanelButtons(bool enableState, bool visualizeState) {
    for (const auto& button : _productsItemsButtons) button->SetInteractableState(enableState, visualizeState);
}

void ItemSelectionPanel::Show(bool useTween, Action action, bool useOnlyLocalAction) {
    if (std::exchange(_isOpen, true)) return;
    // Captured by value, because with a slide this runs long after `Show` has returned.
    const auto arrive = [=, this] {
        if (useTween) Nudge();
        action();
        if (!useOnlyLocalAction) OnPanelShown.Raise();
    };
    if (useTween) {
        PlayPanelOpenSound();
        SlideTo(_shownPosition, Bind(this, arrive));
    } else {
        // Without a slide there is no sound and no nudge, and the buttons stay as they were.
        rect().SetAnchoredPosition(_shownPosition);
        arrive();
    }
}

void ItemSelectionPanel::Hide(bool useTween, Action action, bool useOnlyLocalAction) {
    // Ahead of the open check, so that a pulse started on a closed panel is stopped too.
    StopClosePulse();
    if (!std::exchange(_isOpen, false)) return;
    Tween::KillId(kCloseHintId);
    if (_tutorialHand) _tutorialHand->SetActive(false);
    ShowBtnClose_Rope(false);
    const auto arrive = [=, this] {
        // Besides waking the items, this restores their full alpha and clears the chosen mark, so
        // the next slide in starts with nothing chosen.
        if (useTween) EnablePanelButtons(true, true);
        action();
        if (!useOnlyLocalAction) OnPanelHidden.Raise();
    };
    if (useTween) {
        SlideTo(_hiddenPosition, Bind(this, arrive));
    } else {
        rect().SetAnchoredPosition(_hiddenPosition);
        arrive();
    }
}

void ItemSelectionPanel::SlideTo(Vec2 position, Action arrived) {
    // A nudge that ended on the way would wake the items of a panel that is leaving.
    _nudge.Kill(/*complete=*/true);
    // Comes after the kill, so that whatever the completed nudge did to the buttons is overruled
    // for the length of the slide.
    EnablePanelButtons(false, false);
    Tween::MoveAnchored(rect(), position, kPanelSlideSeconds).OnComplete(std::move(arrived));
}

void ItemSelectionPanel::Nudge() {
    // The panel may have been told to hide while it was still sliding in.
    if (!_isOpen) return;
    // The look is left alone, so waking the items does not wipe a mark or a dimming.
    const Action wakeItems = Bind(this, [this] { EnablePanelButtons(true, false); });
    if (!objItemsContainer) {
        wakeItems();
        return;
    }
    const auto* canvas = object().FindInParents<Canvas>();
    // A panel without a canvas above it is treated as being on an overlay.
    _scrollBias = canvas && !canvas->IsOverlay() ? kCameraNudge : kOverlayNudge;
    Transform& column = objItemsContainer->transform();
    _itemContainerPos = Vec2(column.Position());
    // One second up and one second down, so the items react two seconds after the panel arrives. A
    // pause wakes them as well, since a nudge that stopped halfway would otherwise leave them
    // asleep.
    _nudge = Tween::Sequence()
                 .Append(Tween::MoveY(column, _itemContainerPos.y + _scrollBias, kNudgeSeconds))
                 .Append(Tween::MoveY(column, _itemContainerPos.y, kNudgeSeconds))
                 .OnComplete(wakeItems)
                 .OnPause(wakeItems);
}

void ItemSelectionPanel::SetCloseButtonInteracteble(bool interactebleState) {
    if (_closeButton) _closeButton->interactable = interactebleState;
}

void ItemSelectionPanel::ShowBtnClose_Rope(bool isShow) {
    // A panel with neither point has no rope, which is no error. With just one point, the check
    // below reports a move towards the absent one.
    if (!pointPosBtnBackInsideUp && !pointPosBtnBackInsideDown) return;
    const Ref<SceneObject> point = isShow ? pointPosBtnBackInsideDown : pointPosBtnBackInsideUp;
    if (!point || !objCloseButtonInside) {
        Log::Error("{}: the rope needs a button and both of its points", object().Path());
        return;
    }
    // In the parent's space, so that the rope travels with a sliding panel.
    const Vec2 end = objCloseButtonInside->parent()->transform().ToLocal(point->transform().Position());
    Tween::MoveLocal(objCloseButtonInside->transform(), end, kRopeSeconds);
}

void ItemSelectionPanel::ShowButtonCloseHelper() {
    ShowBtnClose_Rope(true);
    if (!_usedClosingByButton) {
        Log::Error("Close button is inactive. You have to turn on _usedClosingByButton toogle in inspector");
        return;
    }
    if (!_closeButton) return;
    // A pulse still running is ended first, so that the new one starts from the default scale and
    // not from a half-swollen button.
    StopClosePulse();
    _closeHelperTween =
        Tween::Scale(_closeButton->transform(), _closeButtonDefaultScale * kPulseScale, kPulseSeconds).Yoyo();
    if (Progress::tutorial().isTutorialsEnable) ScheduleCloseHand();
}

void ItemSelectionPanel::ScheduleCloseHand() {
    // The hand waits for the voice to end and then for the tutorial's own delay: with 2 seconds of
    // speech left and a delay of 3, it shows after 5.
    const float delay = AudioController::PlayVoice("tg-56").TimeLeft() + Progress::tutorial().delayTutorial;
    const auto showHand = [this] {
        if (_tutorialHand) _tutorialHand->SetActive(true);
    };
    Tween::DelayedCall(delay, Bind(this, showHand)).Id(kCloseHintId);
    Progress::Tutorial::KillTutTweensWithoutId(kCloseHintId);
}

void ItemSelectionPanel::StopClosePulse() {
    if (!_closeButton || !_closeHelperTween.IsActive()) return;
    _closeHelperTween.Kill();
    // The pulse can be cut off at any size, so the scale has to be put back by hand.
    _closeButton->transform().SetLocalScale(_closeButtonDefaultScale);
}

}  // namespace nursery
