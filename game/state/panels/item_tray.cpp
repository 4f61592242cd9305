/*
 * Builds a board of item buttons at the edge of the screen and keeps its height and arrows in step
 * with what it holds. `AddItemTray` assembles the board, the masked scroll window and the arrows,
 * while `FillTrayColumn` and `FillPlateButton` prepare the content. From then on each late update
 * with a column in place fits the height first and then sets the arrows from the scroll position.
 * Both are worked out afresh, so a swapped column needs no notice.
 */
#include "game/state/panels/item_tray.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"

namespace nursery {
namespace {

/// From the top of the screen, clear of the home button and the coin counter, and from its bottom.
constexpr float kTopMargin = 176;
constexpr float kLeftTopMargin = 204;
constexpr float kBottomMargin = 14;
constexpr float kSideMargin = 33;
/// The board runs on beyond the edge of the screen, so that only its inner corners show.
constexpr float kOverhang = 120;
constexpr float kWindowInset = 5;
constexpr float kColumnPadding = 18;

constexpr float kArrowInset = 22;
constexpr float kBobHeight = 6;
constexpr float kBobRate = 5;
/// An arrow shows once this much of the column is out of sight.
constexpr float kHiddenForArrow = 50;

void AddBoard(SceneObject& tray, ScreenEdge edge) {
    auto& board = tray.AddChild("Board").Add<Image>(Content::GetSprite("sheets/ui/Panel")).rect();
    board.Stretch();
    board.SetSizeDelta({kOverhang, 0});
    // The board is 120 units wider than the tray and shifted outwards by half of that, so its
    // inner edge meets the tray's and the whole excess lies on the outer side.
    board.SetAnchoredPosition({(edge == ScreenEdge::Right ? kOverhang : -kOverhang) / 2, 0});
}

ScrollView& AddWindow(SceneObject& tray) {
    SceneObject& window = tray.AddChild("Viewport");
    window.Add<Image>().rect().Stretch(kWindowInset);
    window.Add<Mask>();
    return window.Add<ScrollView>();
}

RectTransform& AddArrow(SceneObject& tray, std::string name, bool isAtTop) {
    auto& arrow = tray.AddChild(std::move(name)).Add<Image>(Content::GetSprite("sheets/ui/More"));
    const Vec2 anchor(0.5f, isAtTop ? 1 : 0);
    arrow.SetNativeSize();
    // The arrows lie over the buttons and would otherwise catch their taps.
    arrow.raycastTarget = false;
    arrow.rect().SetAnchors(anchor, anchor);
    // The top arrow is the same picture turned upside down.
    arrow.transform().SetLocalScale(Vec2(1, isAtTop ? -1 : 1));
    arrow.object().SetActive(false);
    return arrow.rect();
}

}  // namespace

void ItemTray::LateUpdate() {
    if (!scroll->content) return;
    FitHeight();
    ShowArrows();
}

void ItemTray::FitHeight() {
    // The tray hangs from the top, so its y is negative: in a parent 1080 high, a tray at -176 has
    // 1080 - 176 - 14 = 890 units of room.
    const float room = object().parent()->Get<RectTransform>().Size().y + rect().AnchoredPosition().y - kBottomMargin;
    const float whole = ContentHeight() + 2 * kWindowInset;
    const float lead = kColumnPadding + 2 * kWindowInset;
    // Rounds down to a whole number of rows and a half. With 890 units of room and a lead of 28,
    // about 5.01 rows would fit, so 4.5 are shown and the tray is 28 + 774 = 802 high.
    const float rowsWithAHalf = std::floor((room - lead) / kCell - 0.5f) + 0.5f;
    // A column that fits gets its full height. One cell is the least, even for an empty column or
    // a very low parent.
    const float height = std::max(whole <= room ? whole : lead + rowsWithAHalf * kCell, kCell);
    if (height != rect().Size().y) rect().SetSize({rect().Size().x, height});
}

float ItemTray::ContentHeight() const {
    // A column just put in has its buttons laid out after the late updates, so its own size is a frame late: the board
    // would stand one button tall for that frame.
    auto* layout = scroll->content->object().Find<LayoutGroup>();
    return layout && layout->IsActiveAndEnabled() ? layout->PreferredSize().y : scroll->content->Size().y;
}

void ItemTray::ShowArrows() const {
    const float travel = std::max(scroll->content->Size().y - scroll->rect().Size().y, 0.0f);
    // A normalized y of 1 is the top of the column, where all the travel is still below. With 400
    // units of travel, 0.75 leaves 300 below and 100 above, so both arrows show. The clamp covers
    // a scroll pulled past its end.
    const float hiddenBelow = Clamp01(scroll->NormalizedPosition().y) * travel;
    // Swings between 16 and 28 units; the opposite signs below make both arrows move inwards
    // together.
    const float inset = kArrowInset + kBobHeight * std::sin(kBobRate * static_cast<float>(Time::Now()));
    moreBelow->object().SetActive(hiddenBelow > kHiddenForArrow);
    moreAbove->object().SetActive(travel - hiddenBelow > kHiddenForArrow);
    moreBelow->SetAnchoredPosition({0, inset});
    moreAbove->SetAnchoredPosition({0, -inset});
}

ItemTray& AddItemTray(SceneObject& canvas, std::string name, ScreenEdge edge, int columns) {
    const bool isRight = edge == ScreenEdge::Right;
    const float width = static_cast<float>(columns) * ItemTray::kCell + 2 * kSideMargin;
    const Vec2 corner(isRight ? 1 : 0, 1);
    RectTransform& rect = AddRect(canvas, std::move(name), {width, ItemTray::kCell});
    rect.SetAnchors(corner, corner);
    // With the pivot at the top, a change of height moves only the lower edge. Being central, it
    // also needs the half width in the position below.
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition(isRight ? Vec2(-width / 2, -kTopMargin) : Vec2(width / 2, -kLeftTopMargin));

    SceneObject& object = rect.object();
    AddBoard(object, edge);
    auto& tray = object.Add<ItemTray>();
    tray.scroll = AddWindow(object);
    tray.moreAbove = AddArrow(object, "MoreAbove", true);
    tray.moreBelow = AddArrow(object, "MoreBelow", false);
    return tray;
}

RectTransform& FillTrayColumn(SceneObject& column) {
    auto& grid = column.Add<GridLayoutGroup>();
    grid.cellSize = Vec2(ItemTray::kCell);
    grid.padding = {.top = kColumnPadding, .bottom = kColumnPadding};
    grid.childAlignment = TextAnchor::UpperCenter;
    column.Add<ContentSizeFitter>();

    RectTransform& rect = grid.rect();
    // Stretched between the top corners with no extra size, the column is as wide as the viewport,
    // and its fitter is left to set the height.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    return rect;
}

Button& FillPlateButton(SceneObject& button, Sprite icon) {
    Content::Build(button, "sheets/hud/ItemButton");
    auto& image = button["Icon"].Get<Image>();
    image.sprite = std::move(icon);
    image.preserveAspect = true;
    return button.Add<Button>();
}

}  // namespace nursery
