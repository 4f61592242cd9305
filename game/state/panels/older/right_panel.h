#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"

namespace nursery {

/// What the right panel needs of an older room's view.
class IRightPanelView {
public:
    virtual ~IRightPanelView() = default;

    /// Starts or stops the pulse of the close button.
    virtual void ScailingCloseButton(bool isPulsing) = 0;
    /// The bedroom hides the hand over its blankets.
    virtual void BlanketChosen() {}
    /// The kitchen sends the cookie of that button on its way.
    virtual void CookieChosen(SceneObject& /*button*/) {}
};

/// The goods of an older room, one category at a time. A category has a content, which is opened by its name, and a
/// group of buttons, whose type ("1" to "3") says what a choice means in this room. The two need not be the same.
class RightPanel final : public Component {
public:
    struct ItemBtnRightPanel {
        std::string type;
        /// Named "1", "2" and so on.
        std::vector<Ref<Button>> buttons;
    };

    /// The first letter is Cyrillic.
    static constexpr char kCookies[] = "Сookies";
    /// Anchored.
    static constexpr float kOpenX = -158;
    static constexpr float kClosedX = 291;

    static inline Ref<RightPanel> instance;
    /// For the views to raise: whether to open, and the content's name.
    static Event<bool, const std::string&>& OnShowRightPanel();
    /// With the group's type and the button's name.
    static Event<const std::string&, const std::string&>& OnBtnOfTypeClick();
    /// A close button was tapped after a choice, or without one.
    static Event<>& OnClosePanel();
    static Event<>& OnClosePanelNoChoseItem();

    // Set by the scene.
    Ref<IRightPanelView> view;
    Ref<RectTransform> rightPanel;
    Ref<ScrollView> ScrollReck;
    std::vector<Ref<RectTransform>> scrollContents;
    /// The tab on the panel's edge.
    Ref<Image> ImgCloseRightPanel;
    Ref<Button> BtnCloseRightPanel;
    /// The tick, shown with the contents "1", "Bedcover" and the cookies.
    Ref<Button> BtnClose;
    std::vector<ItemBtnRightPanel> btnsRightPanel;
    std::vector<Ref<SceneObject>> objBtnRightPanel_Cookies;
    /// Raises `OnClosePanel` once more after every close.
    bool IsUseChose = false;

    bool IsOpen = false;
    bool NoClose = false;
    bool IsChoseItem = false;

    void ShowRightPanelType(bool isShow, const std::string& type);
    /// Without the cookies' voice; `action` runs when the slide is over.
    void ShowRightPanelType(bool isShow, const std::string& type, Action action);
    void ShowRightPanel(bool show, Action action = nullptr);
    void OnBtnCloseRightPanelClick();
    void ShowBtnCloseRightPanel(bool show) const;
    /// Whether the items react.
    void OffButtons(bool show) const;
    /// Whether the close buttons are ignored.
    void OffHide(bool show) { NoClose = show; }

private:
    void Wake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void ShowRequested(bool isShow, const std::string& type) { ShowRightPanelType(isShow, type); }
    void ShowContent(const std::string& type) const;
    void ItemClicked(const std::string& type, const std::string& name);
    void SendCookie(const std::string& name) const;
    void RestClosePulse() const;
    IRightPanelView* View() const;
};

}  // namespace nursery
