#include "engine/render/textures_near_view.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace nursery {
namespace {

/// What a frame may spend sending: the view goes on moving meanwhile.
constexpr auto kSendingBudget = std::chrono::milliseconds(3);

bool IsDone(const std::future<void>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Rect Widened(const Rect& view, float viewWidths) {
    const Vec2 margin(view.Size().x * viewWidths, 0);
    return {view.min - margin, view.max + margin};
}

}  // namespace

void TexturesNearView::Start() {
    for (const auto& texture : textures) _watched.push_back({.texture = texture});
}

void TexturesNearView::LateUpdate() {
    if (Device::Current().IsScripted() || !Camera::Main()) return;
    Survey();
    for (Watched& watched : _watched) {
        if (watched.decoding.valid() && !IsDone(watched.decoding)) continue;
        if (watched.isNear && !watched.texture->IsUploaded() && !watched.decoding.valid()) Fetch(watched);
        if (!watched.isKept && watched.texture->IsPrepared()) {
            watched.decoding = {};
            watched.texture->Unload();
        }
    }
    SendSome();
}

void TexturesNearView::Survey() {
    const Rect view = Camera::Main()->View();
    const Rect ready = Widened(view, readyWithin);
    const Rect kept = Widened(view, keptWithin);
    for (Watched& watched : _watched) watched.isNear = watched.isKept = false;
    Renderer::ForEachListed([&](Renderer& renderer) {
        const auto* shown = dynamic_cast<const SpriteRenderer*>(&renderer);
        if (!shown || !shown->sprite || !shown->IsActiveAndEnabled()) return;
        const auto found = std::ranges::find(_watched, shown->sprite.GetTexture(), &Watched::texture);
        if (found == _watched.end()) return;
        const Rect bounds = shown->Bounds();
        found->isNear = found->isNear || bounds.Overlaps(ready);
        found->isKept = found->isKept || bounds.Overlaps(kept);
    });
}

void TexturesNearView::Fetch(Watched& watched) const {
    // The thread must not read the window.
    const float detail = Texture::DetailFor(Screen::WindowSize());
    watched.decoding = std::async(std::launch::async, [texture = watched.texture, detail] {
        try {
            texture->Prepare(detail);
        } catch (const std::exception&) {
            // Its upload tries again, and logs why.
        }
    });
}

void TexturesNearView::SendSome() {
    const auto deadline = std::chrono::steady_clock::now() + kSendingBudget;
    bool hasSent = false;
    for (Watched& watched : _watched) {
        if (!watched.decoding.valid() || !IsDone(watched.decoding)) continue;
        if (hasSent && watched.texture->TakesAFrameForRoom()) return;
        if (watched.texture->UploadUntil(deadline)) watched.decoding = {};
        hasSent = true;
        if (std::chrono::steady_clock::now() >= deadline) return;
    }
}

}  // namespace nursery
