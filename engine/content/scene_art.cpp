#include "engine/content/scene_art.h"

#include <algorithm>
#include <future>

#include "engine/content/building/object_builder.h"
#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

constexpr int kScriptedFrames = 2;

void Decode(const Textures& textures) {
    for (const auto& texture : textures) {
        try {
            texture->Prepare();
        } catch (const std::exception&) {
            // Its upload tries again and logs why. One lost picture must not keep the child out of the room.
        }
    }
}

class SceneArt final : public ISceneArt {
public:
    explicit SceneArt(const SceneDefinition& definition) {
        for (const std::string& name : definition.art) _layers.push_back(&Hold(name));
        for (const std::string& name : definition.preload) Hold(name);
        if (!_isScripted) _decoding = std::async(std::launch::async, Decode, _toUpload);
    }

    bool Advance() override {
        if (_isScripted) return ++_frames >= kScriptedFrames;
        if (_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        if (_toUpload.empty()) return true;
        _toUpload.back()->Bind(false);
        _toUpload.pop_back();
        return false;
    }

    void Build(Scene& scene) override {
        for (const LoadedArt* layer : _layers) BuildScene(scene, *layer);
    }

private:
    const LoadedArt& Hold(const std::string& name) {
        const auto art = Content::GetArt(name);
        if (std::ranges::count(_held, art) > 0) return *art;
        _held.push_back(art);
        for (const auto& texture : art->textures) Want(texture);
        for (const baked::Node& node : art->baked.nodes) {
            if (node.rig) Hold(node.rig->name);
            if (node.sprite && !node.sprite->empty()) Want(Content::GetSprite(*node.sprite));
        }
        return *art;
    }

    void Want(const Sprite& sprite) {
        _heldSprites.push_back(sprite);
        Want(sprite.GetTexture());
    }

    void Want(const std::shared_ptr<Texture>& texture) {
        if (std::ranges::count(_toUpload, texture) == 0 && !texture->IsPrepared()) _toUpload.push_back(texture);
    }

    /// A scripted run must not depend on how long decoding takes, and mostly draws nothing.
    const bool _isScripted = Device::Current().IsScripted();
    int _frames = 0;
    std::vector<const LoadedArt*> _layers;
    std::vector<std::shared_ptr<const LoadedArt>> _held;
    std::vector<Sprite> _heldSprites;
    Textures _toUpload;
    std::future<void> _decoding;
};

}  // namespace

void InstallSceneArt() {
    SceneManager::SetArtLoader(
        [](const SceneDefinition& definition) { return std::make_unique<SceneArt>(definition); });
    SceneManager::OnLoaded() += Unowned([](Scene&, LoadMode) { Content::UnloadUnusedTextures(); });
}

}  // namespace nursery
