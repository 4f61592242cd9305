/*
 * Builds the made-up ads from ordinary interface objects: a coloured card with a label, under one
 * canvas in the persistent scene. The canvas is made for the first card and found by name for
 * later ones. Banners then get a place and full-screen cards a close button.
 */
#include "tools/drive/phone/ad_cards.h"

#include "engine/content/content.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/agents/service_container.h"
#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

namespace {

using Ui = CanvasConstructor;

constexpr Color kCard = Color::Hex(0xe4e8f0);
constexpr Color kInk = Color::Hex(0x4a3340);
constexpr Vec2 kBannerSize{640, 100};
constexpr Ui::Placement kClosePlace{.anchorMin{1}, .anchorMax{1}, .position{-110}, .size{156}};

RectTransform& AdsCanvas() {
    const Scene& persistent = SceneManager::Persistent();
    if (SceneObject* ads = persistent.root().FindChild("Ads")) return ads->Get<RectTransform>();
    auto& canvas = persistent.Create("Ads").Add<Canvas>();
    canvas.sortingOrder = ServiceContainer::kCanvasOrder + 1;
    return canvas.rect();
}

RectTransform& AddCard(AdKind kind, const Ui::Placement& placement) {
    // The object is named after the enum's value, so renaming a value in AdKind also changes the
    // path by which a script finds the card.
    RectTransform& card = Ui::AddObject(EnumName(kind), AdsCanvas(), placement);
    card.object().Add<Image>(kCard);
    Text& label = Ui::AddText(card, Vec2(0), Vec2(1));
    label.text = EnumName(kind) + " ad (made up)";
    label.color = kInk;
    return card;
}

}  // namespace

RectTransform& AddBannerCard() {
    RectTransform& card = AddCard(AdKind::Banner, {.anchorMax{0}, .size = kBannerSize});
    PlaceBannerCard(card, BannerPosition::BottomCenter);
    return card;
}

void PlaceBannerCard(RectTransform& card, BannerPosition position) {
    constexpr std::array kColumns = {0.5f, 0.0f, 1.0f};
    constexpr std::array kRows = {1.0f, 0.0f, 0.5f};
    // The remainder by 3 picks the column and the quotient the row, so both tables depend on the
    // order of BannerPosition. Value 4 gives column 1 and row 1, the anchor (0, 0). A value of 9
    // or more makes at() throw.
    const auto index = static_cast<std::size_t>(position);
    const Vec2 anchor(kColumns[index % kColumns.size()], kRows.at(index / kColumns.size()));
    // With the pivot equal to the anchor, the card touches its edge or corner from the inside.
    card.SetPivot(anchor);
    card.SetAnchors(anchor, anchor);
}

SceneObject& AddFullscreenCard(AdKind kind) {
    SceneObject& card = AddCard(kind, {}).object();
    SceneObject& close = Ui::AddObject("CloseAd", card.Get<RectTransform>(), kClosePlace).object();
    close.Add<Image>(Content::GetSprite("sheets/buttons/Cross"));
    close.Add<Button>().OnClick += Bind(card, [&card] { card.Destroy(); });
    return card;
}

}  // namespace nursery
