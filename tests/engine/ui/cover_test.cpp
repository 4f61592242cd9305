#include <functional>

#include "engine/platform/offscreen.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/cover.h"
#include "engine/ui/mask.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

constexpr Vec2 kCard{600, 400};
/// Its middle, left of the screen's, in canvas units, which are pixels here.
constexpr Vec2 kCardPlace{-300, 0};
/// A pixel that the card never hides.
constexpr IVec2 kBesideTheCard{100, 500};
constexpr float kRim = 40;
/// The room behind: a backdrop wider than the screen, and a translucent shade over it.
constexpr Color kRoom = Color::Hex(0x6a9fd8);
constexpr Color kShade = Color::Hex(0xf7b98a, 0.45f);

/// A room with a shade over it, and over both an opaque card that says it covers them, with a badge on it.
class Covers : public UiStage {
protected:
    Covers() {
        camera.backgroundColor = {0, 0, 0, 1};
        const auto plain = std::make_shared<Texture>(Pixels(4, 4, {255, 255, 255, 255}));
        scene.Create("Room").Add<SpriteRenderer>(Sprite::FromTexture(plain, 0.1f), -1).color = kRoom;
        Panel(hud, "Shade", {0, 0}, {2000, 1200}, kShade);
        card = &Panel(hud, "Card", kCardPlace, kCard);
        card->Add<Cover>(Rect::Around(Vec2(0), kCard - 2 * kRim));
        Panel(*card, "Badge", {0, 0}, {100, 100}, Color::Hex(0x4a3340));
    }

    struct Drawn {
        Pixels frame;
        double pixels = 0;
    };

    static Drawn Draw() {
        UseOffscreenSurface();
        Frame::Draw();
        return {Graphics::ReadFrame(), Graphics::PixelsDrawn()};
    }

    Drawn DrawUncovered() {
        card->Get<Cover>().SetEnabled(false);
        Drawn drawn = Draw();
        card->Get<Cover>().SetEnabled(true);
        return drawn;
    }

    SceneObject* card = nullptr;
};

TEST_F(Covers, LeaveOutWhatTheCardHidesAndNothingThatShows) {
    const Drawn uncovered = DrawUncovered();
    const Drawn covered = Draw();
    EXPECT_TRUE(covered.frame.data == uncovered.frame.data) << "the picture changed";
    // The room and the shade behind the card, less its rim, are left out.
    const Vec2 hidden = (kCard - 2 * kRim) * hud.Get<Canvas>().ScaleFactor();
    EXPECT_NEAR(uncovered.pixels - covered.pixels, 2 * hidden.x * hidden.y, 2);
}

struct Spoiler {
    const char* what;
    std::function<void(SceneObject& card)> spoil;
};

void PrintTo(const Spoiler& spoiler, std::ostream* out) {
    *out << spoiler.what;
}

class SpoiledCovers : public Covers, public testing::WithParamInterface<Spoiler> {};

// A card that may not paint all of its box opaque this frame hides nothing.
TEST_P(SpoiledCovers, HideNothingWhileTheCardShowsWhatIsBehind) {
    GetParam().spoil(*card);
    EXPECT_EQ(Draw().pixels, DrawUncovered().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, SpoiledCovers,
    testing::Values(Spoiler{"faded", [](SceneObject& card) { card.Get<Image>().color.a = 0.9f; }},
                    Spoiler{"in a fading group", [](SceneObject& card) { card.Add<CanvasGroup>().alpha = 0.9f; }},
                    Spoiler{"turned", [](SceneObject& card) { card.transform().SetLocalRotation(5); }},
                    Spoiler{"half filled", [](SceneObject& card) { card.Get<Image>().fillAmount = 0.5f; }},
                    Spoiler{"in a mask", [](SceneObject& card) { card.parent()->Add<Mask>(); }}));

// The room is drawn whole again once the card has gone.
TEST_F(Covers, GoWithTheCard) {
    const double covered = Draw().pixels;
    card->SetActive(false);
    const Drawn without = Draw();
    EXPECT_GT(without.pixels, covered);
    // A canvas's y goes up, the screen's down.
    const IVec2 where(At(kCardPlace.x, -kCardPlace.y));
    EXPECT_EQ(without.frame.At(where.x, where.y).b, without.frame.At(kBesideTheCard.x, kBesideTheCard.y).b)
        << "the room shows where the card was";
}

}  // namespace
}  // namespace nursery
