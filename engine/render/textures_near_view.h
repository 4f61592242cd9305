#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/awaiting.h"
#include "engine/scene/component.h"

namespace nursery {

/// Keeps some textures on the GPU only while something that is drawn from them is near the main camera's view: the
/// stretches of a scene far wider than the view, of which it shows two or three. One that comes near is decoded on a
/// thread and sent a few milliseconds a frame, before it shows; one that is drawn sooner sends the rest in that frame,
/// so nothing shows late. What another scene's load brings while it lies far, such as the next scene's while this one
/// fades out, it leaves to that scene. Under script, which decodes nothing ahead, it does nothing.
///
/// It can also hold them, all or one, wherever what is drawn of them lies: the pictures of a panel that shows them at
/// once when it opens, such as a wardrobe, which need not be in memory while it is closed. What waits for them holds a
/// change of scene in the dark, and is dropped as the scene is left (`Awaiting`).
class TexturesNearView final : public Component, private Awaiting {
public:
    /// Set before it starts.
    std::vector<std::shared_ptr<Texture>> textures;

    /// Fetches every one of them and keeps them until `LetGo`. `whenSent` runs in the first update at which all are
    /// on the GPU, at once if they are already or under script, so that what it opens shows none of them late: a
    /// panel that opens in it draws whole in its first frame. Asked again, it runs each that it was given.
    void Hold(Action whenSent = nullptr);
    /// The same for that one alone, and what it held already, of a panel that shows one of many pictures. `whenSent`
    /// runs at once for a texture that it does not look after, which is the scene's to keep.
    void Hold(const std::shared_ptr<Texture>& texture, Action whenSent);
    /// From the next frame but one, once what now shows of them has been posed, only what is drawn near the view
    /// keeps them. What waited for them is not run.
    void LetGo();
    bool IsHeld() const { return !_held.empty(); }
    /// Whether all of them are on the GPU.
    bool AreSent() const;
    /// Whether those drawn in the view are, once it has looked: a scene whose load left them to it shows once they
    /// are, and the others near it follow before the view can reach them.
    bool AreInViewSent() const;

    /// How far beyond each side of the view, in view widths, a texture is made ready, and how far it is kept: a
    /// little further, so that one drawn at the edge is not sent and freed by turns. One that the scene's load sent
    /// but that has not yet come that near is kept only as near as it would be made ready.
    float readyWithin = 0.6f;
    float keptWithin = 0.85f;

private:
    struct Watched {
        std::shared_ptr<Texture> texture;
        std::future<void> decoding;
        bool isInView = false;
        bool isNear = false;
        bool isKept = false;
        /// Whether it is this keeper's to free: in memory when it started, as its scene's load left it, or near the
        /// view since. What another scene's load brings meanwhile, such as the next scene's while this one fades
        /// out, is that scene's.
        bool isOwn = false;
        /// Whether it has come near since the scene began; until then the wider margin does not keep it.
        bool hasBeenNear = false;
    };

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { StopWaiting(); }
    void GiveUp() override { _waiting.clear(); }

    /// Runs it at once if what it holds is all on the GPU, or under script; otherwise once it is.
    void WhenHeldAreSent(Action whenSent);
    bool AreHeldSent() const;
    void FindWhatIsDrawnFromThem();
    /// Marks each texture by where what is drawn of it lies.
    void Survey();
    /// Starts decoding on a thread what has come near and is not there, those in the view first.
    void DecodeWhatComesNear();
    void SendSome();

    std::vector<Watched> _watched;
    /// What is drawn from them, by index into `_watched`.
    std::vector<std::pair<Ref<SpriteRenderer>, std::size_t>> _shown;
    int _framesToLook = 0;
    bool _hasLooked = false;
    /// Those of them that it holds.
    std::vector<std::shared_ptr<Texture>> _held;
    int _framesToLetGo = 0;
    /// What waits for those that it holds to be sent.
    std::vector<Action> _waiting;
};

}  // namespace nursery
