/*
 * Builds item trays, gauges, hands and the home button, and returns each ready for its scene to
 * drive. An item tray is made in steps: the tray and its column, the ItemSelectionPanel that
 * points at them, its shown and hidden positions, and last the optional close button. All gauges
 * share one setup, to which the progress and step bars add a star that jumps when they fill. Parts
 * are looked up by child names such as "Fill" and "Rope/Tick", so the sheets must keep those
 * names.
 */
#include "game/state/panels/panel_wiring.h"

#include "game/state/hints/hands.h"
#include "game/state/panels/hud_piece.h"

namespace nursery {
namespace {

constexpr Vec2 kHomePlace{104, -100};
constexpr Vec2 kBarPlace{104, -518};
constexpr Vec2 kStepBarPlace{0, -70};
/// On the first button, low and to the left so that its icon stays in sight.
constexpr Vec2 kItemHandPlace{-20, -118};
/// Beyond the tray's own width, so that its tick and its hand leave the screen too.
constexpr float kHidingDistance = 220;

constexpr Vec2 kStarJump{0.35f, 0.35f};
constexpr float kStarJumpSeconds = 0.8f;
constexpr int kStarSwings = 5;

void FillItemButton(SceneObject& object) {
    FillPlateButton(object);
    object.Add<CanvasGroup>();
    auto& button = object.Add<ItemSelectionButton>();
    button._imageComponent = object["Icon"].Get<Image>();
    button._coinImage = object["Coin"];
    button.chosenMark = object["Chosen"];
}

ItemSelectionPanel& AddPanel(SceneObject& object, SceneObject& column, GameProductType productType) {
    auto& panel = object.Add<ItemSelectionPanel>();
    panel.productType = productType;
    panel._setNativeSizeOfButtons = false;
    panel._itemButtonPrefab = FillItemButton;
    panel._itemsContainer = column;
    // A panel with no product group leaves objItemsContainer unset, though its items still go into
    // the same column.
    if (productType != GameProductType::None) panel.objItemsContainer = column;
    return panel;
}

void AddCloseButton(ItemSelectionPanel& panel, ScreenEdge edge) {
    const bool isRight = edge == ScreenEdge::Right;
    // The button hangs from the tray's corner nearest the middle of the screen: top left for a
    // tray on the right, top right for one on the left.
    const Vec2 innerCorner = isRight ? hud::kTopLeft : hud::kTopRight;
    SceneObject& close = AddHudPiece(panel.object(), "Close", "sheets/hud/CloseOnRope", innerCorner, Vec2(0));
    if (!isRight) {
        for (const auto& part : close.Children()) {
            // The sheet is laid out for a right-hand tray, so on the left each direct child
            // changes sides: (30, -40) becomes (-30, -40). Only positions are mirrored, so the
            // pictures themselves are not flipped.
            part->transform().SetLocalPosition(Vec2(part->transform().LocalPosition()) * Vec2(-1, 1));
        }
    }
    close["Rope"].Get<Image>().raycastTarget = false;
    panel._usedClosingByButton = true;
    panel._closeButton = close["Rope/Tick"].Add<Button>();
    panel._tutorialHand = AddTapHand(close["Rope/HandPoint"]);
    panel.objCloseButtonInside = close["Rope"];
    panel.pointPosBtnBackInsideUp = close["Up"];
    panel.pointPosBtnBackInsideDown = close["Down"];
}

Slider& MakeGauge(SceneObject& bar, FillMethod direction) {
    // Gauges only display a value, so their pictures must not catch taps meant for what lies
    // behind them.
    for (const auto& part : bar.AllInChildren<Image>()) part->raycastTarget = false;
    auto& slider = bar.Add<Slider>();
    slider.fill = bar["Fill"].Get<Image>();
    slider.direction = direction;
    slider.SetValue(0);
    return slider;
}

Slider& MakeStarGauge(SceneObject& bar, FillMethod direction) {
    Slider& slider = MakeGauge(bar, direction);
    slider.OnValueChanged += Bind(slider, [&slider, &star = bar["Star"]] {
        // Nothing happens at 0.9; at 1 the star jumps. Further changes at full are ignored while
        // that jump runs, so punches do not pile up on a scale that is already moving.
        if (slider.NormalizedValue() < 1 || Tween::IsActiveOn(star)) return;
        Tween::PunchScale(star.transform(), kStarJump, kStarJumpSeconds, kStarSwings);
    });
    return slider;
}

}  // namespace

ItemSelectionPanel& AddItemPanel(SceneObject& canvas, std::string name, const ItemPanelOptions& options) {
    ItemTray& tray = AddItemTray(canvas, std::move(name), options.edge, options.columns);
    SceneObject& column = tray.Viewport().AddChild("Column");
    tray.scroll->content = FillTrayColumn(column);

    ItemSelectionPanel& panel = AddPanel(tray.object(), column, options.productType);
    const float way = tray.rect().Size().x + kHidingDistance;
    panel._allowRepeatedTouch = options.locksChoice;
    panel._shownPosition = tray.rect().AnchoredPosition();
    // The shown position has to be read before the tray is moved away below. For a tray 300 wide
    // the way is 520, added to x on the right edge and subtracted on the left.
    panel._hiddenPosition = panel._shownPosition + Vec2(options.edge == ScreenEdge::Right ? way : -way, 0);
    if (!options.isInPlace) tray.rect().SetAnchoredPosition(panel._hiddenPosition);
    if (options.hasCloseButton) AddCloseButton(panel, options.edge);
    return panel;
}

// Here one object is both the panel and its items' container, and no slide positions or close
// button are set.
ItemSelectionPanel& FillColumnPanel(SceneObject& column, GameProductType productType) {
    FillTrayColumn(column);
    return AddPanel(column, column, productType);
}

SceneObject& AddItemPoint(SceneObject& tray, int row) {
    // Counts the whole columns that fit and takes half the distance between the first and last, in
    // cells. A tray 2.5 cells wide gives floor(1.5) / 2 = 0.5, half a cell left of the middle; one
    // 1.3 cells wide gives 0.
    const float toFirstColumn = std::floor(tray.Get<RectTransform>().Size().x / ItemTray::kCell - 1) / 2;
    RectTransform& point = AddRect(tray, "ItemHandPoint", Vec2(0));
    point.SetAnchors(hud::kTop, hud::kTop);
    point.SetAnchoredPosition(kItemHandPlace - Vec2(toFirstColumn, row) * ItemTray::kCell);
    return point.object();
}

SceneObject& AddItemHand(SceneObject& tray) {
    return AddTapHand(AddItemPoint(tray, 0), "ItemHand");
}

void FillTappingHand(SceneObject& hand) {
    // Switched on at once, whereas AddItemHand returns its hand as AddTapHand left it.
    AddTapHand(hand).SetActive(true);
}

Slider& AddProgressBar(SceneObject& canvas, std::string name) {
    SceneObject& bar = AddHudPiece(canvas, std::move(name), "sheets/hud/ProgressBar", hud::kTopLeft, kBarPlace);
    return MakeStarGauge(bar, FillMethod::BottomToTop);
}

Slider& AddStepBar(SceneObject& canvas, std::string name) {
    SceneObject& bar = AddHudPiece(canvas, std::move(name), "sheets/hud/StepBar", hud::kTop, kStepBarPlace);
    return MakeStarGauge(bar, FillMethod::LeftToRight);
}

IndicatorPanel& AddIndicator(SceneObject& canvas) {
    SceneObject& bar = AddHudPiece(canvas, "Indicator", "sheets/hud/Indicator", hud::kTopLeft, kBarPlace);
    auto& preview = bar["Preview"].Get<Image>();
    preview.fillMethod = FillMethod::BottomToTop;
    // The preview starts empty, like the gauge, and fills in the same direction.
    preview.fillAmount = 0;

    auto& indicator = bar.Add<IndicatorPanel>();
    indicator.Slider = MakeGauge(bar, FillMethod::BottomToTop);
    indicator.IndicatorVivacityPlus = preview;
    indicator._dayStartIcon = bar["DayStart"];
    indicator._dayEndIconIcon = bar["DayEnd"];
    indicator._nightStartIcon = bar["NightStart"];
    indicator._nightEndIconIcon = bar["NightEnd"];
    return indicator;
}

Button& AddHomeButton(SceneObject& canvas) {
    return AddHudPiece(canvas, "Home", "sheets/buttons/Home", hud::kTopLeft, kHomePlace).Add<Button>();
}

}  // namespace nursery
