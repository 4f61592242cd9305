#include "game/state/panels/older/older_panel_wiring.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/panels/item_tray.h"
#include "game/state/products/goods_button.h"

namespace nursery {
namespace {

constexpr Vec2 kLeftPanelPlace{104, -196};
/// Five buttons must fit above the bottom edge.
constexpr float kActivityScale = 0.88f;
constexpr float kActivityPitch = 150;
/// From the panel's middle to where a gauge beside it may begin: its tube, or the widest picture at its ends.
constexpr float kGaugeClearance = 80;
constexpr Color kLockedTint{1, 1, 1, 0.55f};

/// The baby's cloud stands to the panel's left, from near the top of the screen down to its middle, at every shape
/// of screen. So the tab that pushes the panel away sits over the panel's top, and the tick beside the panel just
/// below the middle of the screen, above what stands on the floor.
constexpr Vec2 kTabPlace{0, 90};
constexpr float kTickX = -100;
constexpr float kTickBelowMiddle = 60;
/// Kept slim, so that the babies' ears and horns stand clear of it at 16:9 and wider, where the world is seen no
/// taller than the frame; its top stays at the edge.
constexpr float kTopPanelScale = 0.75f;
constexpr Vec2 kTopPanelPlace{0, -92 * kTopPanelScale};

/// How far the gauge must move right to stand beside the panel. The bedroom's sun and moon reach further out than
/// the kitchen's star.
float GaugeShift(const Slider& gauge) {
    const Rect tube = gauge.rect().WorldRect();
    float reach = tube.Size().x / 2;
    for (const Ref<Image>& picture : gauge.object().AllInChildren<Image>()) {
        reach = std::max(reach, tube.Center().x - picture->rect().WorldRect().min.x);
    }
    return kGaugeClearance + reach / gauge.transform().WorldScale().x;
}

/// Keeps a piece of a tray that hangs from the top of the screen at one height on the screen, however tall the screen
/// and the tray are: `below` canvas units under its middle, `x` from the tray's left edge.
class KeptBelowScreenMiddle final : public UiComponent {
public:
    KeptBelowScreenMiddle(float x, float below) : _x(x), _below(below) {}

private:
    void LateUpdate() override {
        const auto& tray = object().parent()->Get<RectTransform>();
        const float screenHalf = tray.object().parent()->Get<RectTransform>().Size().y / 2;
        rect().SetAnchoredPosition({_x, -screenHalf - tray.AnchoredPosition().y - _below});
    }

    float _x;
    float _below;
};

Button& AddActivity(SceneObject& panel, const NamedPicture& activity, int row) {
    SceneObject& object = panel.AddChild(activity.name);
    Button& button = FillPlateButton(object, activity.sprite);
    button.disabledTint = kLockedTint;
    object.transform().SetLocalPosition(Vec2(0, -(static_cast<float>(row) + 0.5f) * kActivityPitch));
    object.transform().SetLocalScale(kActivityScale);
    object.Add<Animator>(AnimatorController("clips/activity_button").Loop("Breathe"));
    return button;
}

void AddCategory(RightPanel& panel, ItemTray& tray, const RightPanelCategory& category) {
    SceneObject& column = tray.Viewport().AddChild(category.content);
    panel.scrollContents.emplace_back(FillTrayColumn(column));
    RightPanel::ItemBtnRightPanel group{.type = category.type};
    for (int item = 0; item < std::ssize(category.icons); ++item) {
        group.buttons.emplace_back(AddGoodsButton(column, category.goods, item, category.icons[item]));
    }
    panel.btnsRightPanel.push_back(std::move(group));
    if (category.goods == GameProductType::Cookie) panel.objBtnRightPanel_Cookies = column.Children();
    column.SetActive(false);
}

}  // namespace

LeftPanel& AddLeftPanel(SceneObject& canvas, const std::vector<NamedPicture>& activities) {
    for (const auto& gauge : canvas.AllInChildren<Slider>()) {
        RectTransform& rect = gauge->rect();
        if (rect.AnchorMin() == hud::kTopLeft)
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(GaugeShift(*gauge), 0));
    }
    RectTransform& rect = AddRect(canvas, "LeftPanel", Vec2(0));
    rect.SetAnchors(hud::kTopLeft, hud::kTopLeft);
    rect.SetAnchoredPosition(kLeftPanelPlace);

    auto& panel = rect.object().Add<LeftPanel>();
    for (int row = 0; row < std::ssize(activities); ++row) {
        panel.Buttons.emplace_back(AddActivity(rect.object(), activities[row], row));
    }
    return panel;
}

Button& AddGoodsButton(SceneObject& column, GameProductType goods, int item, Sprite icon) {
    SceneObject& object = column.AddChild(std::to_string(item + 1));
    Button& button = FillPlateButton(object, std::move(icon));
    object["Lock"].SetAsFirstSibling();
    AddGoodsOf(object, goods, item);
    return button;
}

RightPanel& AddRightPanel(SceneObject& canvas, const std::vector<RightPanelCategory>& categories) {
    ItemTray& tray = AddItemTray(canvas, "RightPanel");
    RectTransform& rect = tray.rect();
    rect.SetPivotInPlace({1 + RightPanel::kOpenX / rect.Size().x, 1});
    rect.SetAnchoredPosition({RightPanel::kClosedX, rect.AnchoredPosition().y});
    SceneObject& tab = AddHudPiece(tray.object(), "Tab", "sheets/buttons/Right", hud::kTop, kTabPlace);
    SceneObject& tick = AddHudPiece(tray.object(), "Tick", "sheets/buttons/Tick", hud::kTopLeft, Vec2(kTickX, 0));
    tick.Add<KeptBelowScreenMiddle>(kTickX, kTickBelowMiddle);

    auto& panel = tray.object().Add<RightPanel>();
    panel.rightPanel = rect;
    panel.ScrollReck = tray.scroll;
    panel.ImgCloseRightPanel = tab.Get<Image>();
    panel.BtnCloseRightPanel = tab.Add<Button>();
    panel.BtnClose = tick.Add<Button>();
    for (const RightPanelCategory& category : categories) AddCategory(panel, tray, category);
    return panel;
}

TopPanel& AddTopPanel(SceneObject& canvas) {
    SceneObject& object = AddHudPiece(canvas, "HomeRooms", "sheets/hud/TopPanel", hud::kTop, kTopPanelPlace);
    object.transform().SetLocalScale(kTopPanelScale);
    auto& panel = object.Add<TopPanel>();
    for (const auto& room : object.Children()) panel.Buttons.emplace_back(room->Add<Button>());
    return panel;
}

}  // namespace nursery
