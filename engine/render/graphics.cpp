/*
 * Draws a frame in two passes over one collected list, first the items seen through the main
 * camera, then the overlays in screen coordinates. Covers are announced for the list before either
 * pass draws. Within a pass, masks are rebuilt when an item needs a different set from the one in
 * place, and they are dropped at its end. The painter lives on between frames, so counts and
 * pixels asked for later come from that same painter.
 */
#include "engine/render/graphics.h"

#include <GLES2/gl2.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

/// Keeps the painter masked as each renderer wants, so that neighbours with the same masks are still one draw.
class MaskSwitcher {
public:
    /// False when nothing of the item can show.
    bool Prepare(Painter& painter, const DrawList::Item& item) {
        _wanted.clear();
        if (item.maskInteraction != MaskInteraction::None) {
            SpriteMask::ForEachListed([&](const SpriteMask& mask) {
                if (mask.Reaches(item.renderer->object())) _wanted.push_back(&mask);
            });
        }
        const bool isInside = item.maskInteraction == MaskInteraction::VisibleInsideMask;
        // With no mask in reach, an item shown only inside masks has nothing to show, while one
        // shown outside them is drawn unmasked.
        if (_wanted.empty() && isInside) return false;
        if (_wanted != _applied || isInside != _isInside) Apply(painter, isInside);
        return true;
    }

    /// The painter has dropped its masks.
    void Forget() { _applied.clear(); }

private:
    void Apply(Painter& painter, bool isInside) {
        // A set's sprites all go between a single BeginMask and EndMask, so one PopMask undoes
        // them however many there are.
        if (!_applied.empty()) painter.PopMask();
        _applied = _wanted;
        _isInside = isInside;
        if (_applied.empty()) return;
        painter.BeginMask();
        for (const SpriteMask* mask : _applied) mask->sprite.Draw(painter, mask->transform().LocalToWorld(), kWhite);
        painter.EndMask(isInside ? Painter::Keep::Inside : Painter::Keep::Outside);
    }

    std::vector<const SpriteMask*> _wanted;
    std::vector<const SpriteMask*> _applied;
    bool _isInside = false;
};

struct Drawing {
    gl::GlPainter painter;
    DrawList list;
    MaskSwitcher masks;

    void DrawPass(std::span<const DrawList::Item> items, bool isOverlay, const Rect& view) {
        painter.SetView(view);
        for (const DrawList::Item& item : items) {
            if (item.isOverlay != isOverlay || !masks.Prepare(painter, item)) continue;
            if (!item.renderer->Guarded("Draw", [&] { item.renderer->Draw(painter); })) DropMasks();
            painter.PassCover(item.renderer);
        }
        // Emptying the set here also makes the next pass draw its masks again, under its own view.
        DropMasks();
    }

    /// A renderer whose groups mask it may not draw whole, so it covers nothing.
    void AnnounceCovers(std::span<const DrawList::Item> items, const std::optional<Rect>& world, const Rect& screen) {
        for (const DrawList::Item& item : items) {
            if (item.maskInteraction != MaskInteraction::None) continue;
            // The list holds what the world draws only when there is a world to see.
            painter.SetView(item.isOverlay ? screen : *world);
            item.renderer->AnnounceCovers(painter);
        }
    }

    // Both must go together: if _applied still named masks that the painter had dropped, an item
    // wanting the same set would match it in Prepare and be drawn unmasked.
    void DropMasks() {
        painter.DropMasks();
        masks.Forget();
    }
};

}  // namespace

void Graphics::DrawFrame() {
    auto& drawing = Immortal<Drawing>();
    const Ref<Camera> camera = Camera::Main();
    const auto world = camera ? std::optional(camera->View()) : std::nullopt;
    const Rect screen{Vec2(0), Screen::Size()};
    const auto items = drawing.list.Collect(world, screen);
    Texture::BeginFrame();

    drawing.painter.BeginFrame(Screen::WindowSize(), Screen::Viewport(),
                               camera ? camera->backgroundColor : Camera::kPaper);
    drawing.AnnounceCovers(items, world, screen);
    // While a scene waits to show, the world is skipped but the overlays are still drawn.
    if (world && !SceneManager::IsWaitingToShow()) drawing.DrawPass(items, false, *world);
    drawing.DrawPass(items, true, screen);
    drawing.painter.EndFrame();
}

int Graphics::DrawCalls() {
    return Immortal<Drawing>().painter.DrawCalls();
}

double Graphics::PixelsDrawn() {
    return Immortal<Drawing>().painter.PixelsDrawn();
}

std::size_t Graphics::TextureBytes() {
    return gl::TextureName::BytesHeld();
}

void Graphics::WaitUntilDrawn() {
    glFinish();
}

Pixels Graphics::ReadFrame() {
    return Immortal<Drawing>().painter.ReadFrame();
}

}  // namespace nursery
