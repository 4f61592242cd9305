#include "game/state/panels/older/right_panel.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "game/state/campaign/free_play.h"
#include "game/state/panels/older/named_buttons.h"
#include "game/state/panels/panel_manners.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr char kCookiesVoice[] = "tg-85";
constexpr int kClosePulseId = 0;
constexpr float kClosePulseRest = 10;
constexpr int kLongestList = 17;

struct Events {
    Event<bool, const std::string&> show;
    Event<const std::string&, const std::string&> choice;
    Event<> close;
    Event<> closeWithoutChoice;
};

/// What a choice does before it is reported.
enum class Effect { None, RestPulse, Blanket, Cookie };

struct Category {
    Scenes scene;
    std::string_view type;
    Effect effect;
};

constexpr std::array<Category, 9> kCategories{{
    {Scenes::Bedroom, "1", Effect::None},
    {Scenes::Bedroom, "2", Effect::Blanket},
    {Scenes::Kitchen, "1", Effect::RestPulse},
    {Scenes::Kitchen, "2", Effect::Cookie},
    {Scenes::GameRoom, "1", Effect::RestPulse},
    {Scenes::GameRoom, "2", Effect::None},
    {Scenes::GameRoom, "3", Effect::None},
    {Scenes::BathsRoom, "1", Effect::RestPulse},
    {Scenes::BathsRoom, "2", Effect::None},
}};

bool IsOfThisRoom(const Category& category) {
    return category.scene == Progress::game().CurentScene;
}

int PositionOf(const std::string& name) {
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number >= 1 && number <= kLongestList ? number - 1 : 0;
}

}  // namespace

Event<bool, const std::string&>& RightPanel::OnShowRightPanel() {
    return Immortal<Events>().show;
}

Event<const std::string&, const std::string&>& RightPanel::OnBtnOfTypeClick() {
    return Immortal<Events>().choice;
}

Event<>& RightPanel::OnClosePanel() {
    return Immortal<Events>().close;
}

Event<>& RightPanel::OnClosePanelNoChoseItem() {
    return Immortal<Events>().closeWithoutChoice;
}

void RightPanel::OnEnable() {
    OnShowRightPanel() += Bind(this, &RightPanel::ShowRequested);
    // The tick can still be reached as the panel slides out, and a view must hear of each closing only once.
    const auto close = [this] {
        if (IsOpen) OnBtnCloseRightPanelClick();
    };
    named_buttons::Listen({BtnCloseRightPanel, BtnClose}, Bind(this, close));
    for (const ItemBtnRightPanel& group : btnsRightPanel) {
        const auto choose = [this, type = group.type](const std::string& name) { ItemClicked(type, name); };
        named_buttons::Listen(group.buttons, Bind(this, choose));
    }
}

void RightPanel::OnDisable() {
    OnShowRightPanel() -= Bind(this, &RightPanel::ShowRequested);
    named_buttons::Silence({BtnCloseRightPanel, BtnClose});
    for (const ItemBtnRightPanel& group : btnsRightPanel) named_buttons::Silence(group.buttons);
}

void RightPanel::ShowRightPanelType(bool isShow, const std::string& type) {
    const bool asksForCookie = isShow && type == kCookies && !IsFreePlay();
    if (asksForCookie && !AudioController::IsSoundPlaying(kCookiesVoice)) MyUtils::PlaySound(kCookiesVoice);
    ShowRightPanelType(isShow, type, nullptr);
}

void RightPanel::ShowRightPanelType(bool isShow, const std::string& type, Action action) {
    BtnClose->object().SetActive(type == "1" || type == "Bedcover" || type == kCookies);
    ShowContent(type);
    ShowRightPanel(isShow, std::move(action));
}

void RightPanel::ShowContent(const std::string& type) const {
    const auto wanted = std::ranges::find(scrollContents, type, [](const auto& list) { return list->object().name(); });
    if (wanted == scrollContents.end()) {
        Log::Error("The right panel has no content \"{}\"", type);
        return;
    }
    for (const auto& content : scrollContents) content->object().SetActive(content == *wanted);
    ScrollReck->content = *wanted;
}

void RightPanel::ShowRightPanel(bool show, Action action) {
    // A choice counts until the panel closes, however it closes: a view may close it itself after a choice, and the
    // next list must not be taken as chosen from.
    if (show && !IsOpen) IsChoseItem = false;
    IsOpen = show;
    if (show) PlayPanelOpenSound();
    ShowBtnCloseRightPanel(show);
    Tween::MoveAnchoredX(rightPanel, show ? kOpenX : kClosedX, kPanelSlideSeconds).OnComplete(std::move(action));
}

void RightPanel::ShowBtnCloseRightPanel(bool show) const {
    ImgCloseRightPanel->SetEnabled(show);
    BtnCloseRightPanel->SetEnabled(show);
}

void RightPanel::OffButtons(bool show) const {
    for (const ItemBtnRightPanel& group : btnsRightPanel) {
        for (const auto& button : group.buttons) button->interactable = show;
    }
}

void RightPanel::ItemClicked(const std::string& type, const std::string& name) {
    // The items can still be reached as the panel slides out. A choice there would come after the view has heard
    // of the closing, and lock the room on a list that is no longer open.
    if (!IsOpen) return;
    PlayItemChosenSound();
    const auto isThisOne = [&type](const Category& each) { return IsOfThisRoom(each) && each.type == type; };
    const auto category = std::ranges::find_if(kCategories, isThisOne);
    if (category == kCategories.end()) return;
    if (category->effect == Effect::RestPulse || category->effect == Effect::Blanket) RestClosePulse();
    if (category->effect == Effect::Blanket && view) view->BlanketChosen();
    if (category->effect == Effect::Cookie) SendCookie(name);
    OnBtnOfTypeClick().Raise(type, name);
    IsChoseItem = true;
}

void RightPanel::SendCookie(const std::string& name) const {
    const int position = PositionOf(name);
    if (position >= std::ssize(objBtnRightPanel_Cookies)) {
        Log::Error("The right panel has no cookie \"{}\"", name);
    } else if (IRightPanelView* room = View()) {
        room->CookieChosen(*objBtnRightPanel_Cookies[position]);
    }
}

void RightPanel::RestClosePulse() const {
    IRightPanelView* room = View();
    if (!room) return;
    room->ScailingCloseButton(false);
    Tween::KillId(kClosePulseId);
    Tween::DelayedCall(kClosePulseRest, Bind(view, [room] { room->ScailingCloseButton(true); })).Id(kClosePulseId);
}

void RightPanel::OnBtnCloseRightPanelClick() {
    if (NoClose) return;
    ShowRightPanel(false);
    if (IsChoseItem) {
        // The tick has done its job: the rest after the choice must not set it swelling later, when the panel may be
        // back with a list that wants a choice and not a closing.
        Tween::KillId(kClosePulseId);
        if (view && std::ranges::any_of(kCategories, IsOfThisRoom)) view->ScailingCloseButton(false);
        OnClosePanel().Raise();
        IsChoseItem = false;
    } else {
        OnClosePanelNoChoseItem().Raise();
    }
    if (IsUseChose) OnClosePanel().Raise();
}

IRightPanelView* RightPanel::View() const {
    if (!view) Log::Error("The right panel has no view");
    return view.get();
}

}  // namespace nursery
