#include "engine/render/textures_near_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/futures.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"

namespace nursery {
namespace {

/// How often it looks again for what is drawn from its textures, which is rarely new.
constexpr int kFramesBetweenLooks = 30;

/// How long what is let go of is still held: what was put on meanwhile, such as the clothes that a wardrobe dressed a
/// baby in, must have been posed by then where it shows, so that it is found and keeps its pictures.
constexpr int kFramesToLetGo = 2;

/// How many it decodes at once: each holds its pixels at full size while it decodes, which for a wide backdrop's
/// stretch is a good part of what the window can spare, and one that comes near is decoded well before it shows.
/// Those in the view come first. What it holds for a panel is decoded all at once, as the panel waits for it.
constexpr std::ptrdiff_t kMostDecodingAtOnce = 1;

/// What a frame may spend sending: the view goes on moving meanwhile.
constexpr auto kSendingBudget = std::chrono::milliseconds(3);

Rect Widened(const Rect& view, float viewWidths) {
    const Vec2 margin(view.Size().x * viewWidths, 0);
    return {view.min - margin, view.max + margin};
}

}  // namespace

void TexturesNearView::Start() {
    for (const auto& texture : textures) _watched.push_back({.texture = texture, .isOwn = texture->IsPrepared()});
}

void TexturesNearView::Hold(Action whenSent) {
    _held = textures;
    WhenHeldAreSent(std::move(whenSent));
}

void TexturesNearView::Hold(const std::shared_ptr<Texture>& texture, Action whenSent) {
    if (std::ranges::count(textures, texture) == 0) return whenSent();
    if (std::ranges::count(_held, texture) == 0) _held.push_back(texture);
    WhenHeldAreSent(std::move(whenSent));
}

void TexturesNearView::WhenHeldAreSent(Action whenSent) {
    _framesToLetGo = 0;
    if (Device::Current().IsScripted() || AreHeldSent()) {
        whenSent();
    } else if (!whenSent.IsEmpty()) {
        _waiting.push_back(std::move(whenSent));
        BeginWaiting();
    }
}

void TexturesNearView::LetGo() {
    _waiting.clear();
    StopWaiting();
    if (IsHeld()) _framesToLetGo = kFramesToLetGo;
}

bool TexturesNearView::AreSent() const {
    return std::ranges::all_of(textures, [](const auto& texture) { return texture->IsUploaded(); });
}

bool TexturesNearView::AreInViewSent() const {
    if (Device::Current().IsScripted() || (!Camera::Main() && !IsHeld())) return true;
    return _hasLooked && std::ranges::all_of(_watched, [](const Watched& watched) {
               return !watched.isInView || watched.texture->IsUploaded();
           });
}

bool TexturesNearView::AreHeldSent() const {
    return std::ranges::all_of(_held, [](const auto& texture) { return texture->IsUploaded(); });
}

void TexturesNearView::Update() {
    if (_waiting.empty() || !(Device::Current().IsScripted() || AreHeldSent())) return;
    StopWaiting();
    // An action may hold or let go again.
    for (const Action& action : std::exchange(_waiting, {})) action();
}

void TexturesNearView::FindWhatIsDrawnFromThem() {
    _shown.clear();
    Renderer::ForEachListed([&](Renderer& renderer) {
        auto* shown = dynamic_cast<SpriteRenderer*>(&renderer);
        if (!shown || !shown->sprite) return;
        const auto found = std::ranges::find(_watched, shown->sprite.GetTexture(), &Watched::texture);
        if (found != _watched.end()) _shown.emplace_back(shown, found - _watched.begin());
    });
}

void TexturesNearView::LateUpdate() {
    if (_framesToLetGo > 0 && --_framesToLetGo == 0) {
        _held.clear();
        _framesToLook = 0;
    }
    if (Device::Current().IsScripted() || (!Camera::Main() && !IsHeld())) return;
    // Now and then, since a frame cannot afford to look through every renderer.
    if (_framesToLook-- == 0) {
        FindWhatIsDrawnFromThem();
        _framesToLook = kFramesBetweenLooks;
    }
    Survey();
    _hasLooked = true;
    for (Watched& watched : _watched) {
        watched.isOwn = watched.isOwn || watched.isNear;
        if (IsRunning(watched.decoding)) continue;
        if (watched.isOwn && !watched.isKept && watched.texture->IsPrepared()) {
            watched.decoding = {};
            watched.texture->Unload();
            watched.isOwn = false;
        }
    }
    DecodeWhatComesNear();
    SendSome();
}

void TexturesNearView::DecodeWhatComesNear() {
    auto decoding = std::ranges::count_if(_watched, [](const Watched& watched) { return IsRunning(watched.decoding); });
    for (const bool inViewOnly : {true, false}) {
        for (Watched& watched : _watched) {
            if (!(inViewOnly ? watched.isInView : watched.isNear) || watched.decoding.valid() ||
                watched.texture->IsUploaded()) {
                continue;
            }
            // A panel that holds its pictures opens once all are there, and they are decoded together as ever.
            if (decoding >= kMostDecodingAtOnce && std::ranges::count(_held, watched.texture) == 0) continue;
            watched.decoding = Texture::PrepareAheadOnAThread({watched.texture});
            ++decoding;
        }
    }
}

void TexturesNearView::Survey() {
    for (Watched& watched : _watched) {
        watched.isInView = watched.isNear = watched.isKept = std::ranges::count(_held, watched.texture) > 0;
    }
    if (!Camera::Main()) return;
    const Rect view = Camera::Main()->View();
    const Rect ready = Widened(view, readyWithin);
    const Rect kept = Widened(view, keptWithin);
    for (const auto& [shown, index] : _shown) {
        if (!shown || !shown->IsActiveAndEnabled() || shown->sprite.GetTexture() != _watched[index].texture) continue;
        const Rect bounds = shown->Bounds();
        Watched& watched = _watched[index];
        watched.isInView = watched.isInView || bounds.Overlaps(view);
        watched.isNear = watched.isNear || bounds.Overlaps(ready);
        watched.isKept = watched.isKept || bounds.Overlaps(watched.hasBeenNear ? kept : ready);
    }
    for (Watched& watched : _watched) watched.hasBeenNear = watched.hasBeenNear || watched.isNear;
}

void TexturesNearView::SendSome() {
    UploadBudget budget(kSendingBudget);
    for (Watched& watched : _watched) {
        if (!watched.decoding.valid() || !IsDone(watched.decoding)) continue;
        if (!budget.Allows(*watched.texture)) return;
        if (budget.Send(*watched.texture)) watched.decoding = {};
    }
}

}  // namespace nursery
