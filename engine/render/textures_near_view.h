#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace nursery {

/// Keeps some textures on the GPU only while something that is drawn from them is near the main camera's view: the
/// stretches of a scene far wider than the view, of which it shows two or three. One that comes near is decoded on a
/// thread and sent a few milliseconds a frame, before it shows; one that is drawn sooner sends the rest in that frame,
/// so nothing shows late. Under script, which decodes nothing ahead, it does nothing.
class TexturesNearView final : public Component {
public:
    /// Set before it starts.
    std::vector<std::shared_ptr<Texture>> textures;

    /// How far beyond each side of the view, in view widths, a texture is made ready, and how far it is kept: a
    /// little further, so that one drawn at the edge is not sent and freed by turns.
    float readyWithin = 0.6f;
    float keptWithin = 0.85f;

private:
    struct Watched {
        std::shared_ptr<Texture> texture;
        std::future<void> decoding;
        bool isNear = false;
        bool isKept = false;
    };

    void Start() override;
    void LateUpdate() override;

    void FindWhatIsDrawnFromThem();
    /// Marks each texture by where what is drawn of it lies.
    void Survey();
    void Fetch(Watched& watched) const;
    void SendSome();

    std::vector<Watched> _watched;
    /// What is drawn from them, by index into `_watched`.
    std::vector<std::pair<Ref<SpriteRenderer>, std::size_t>> _shown;
    int _framesToLook = 0;
};

}  // namespace nursery
