#include "engine/content/scene_art.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "engine/content/baked/bones.h"
#include "engine/content/building/object_builder.h"
#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/core/futures.h"
#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "engine/render/textures_near_view.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

constexpr int kScriptedFrames = 2;
/// Unpacking a page is the most of a load. A few threads share the pages, the largest first, so that a large rig
/// does not wait behind the sheets.
constexpr std::size_t kMostDecoders = 4;
/// What a frame of the loading screen may spend sending pictures to the GPU. A large page takes a tenth of a second
/// or more on software GL, which sent whole would stall the fade.
constexpr auto kUploadBudget = std::chrono::milliseconds(8);
/// Of the size of art that a scene draws only small: halved, it has texels enough for what was drawn from its
/// first halving before.
constexpr float kSmallShare = 0.5f;

/// At the detail of the window when it was asked for. One lost picture must not keep the child out of the room: its
/// upload tries again and logs why.
void Decode(Textures textures, float detail) {
    std::ranges::sort(textures, std::greater{}, [](const auto& texture) { return texture->Area(); });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) textures[i]->PrepareAhead(detail);
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> helpers;
    for (std::size_t i = 1; i < std::min({kMostDecoders, cores, textures.size()}); ++i) {
        helpers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (auto& helper : helpers) helper.wait();
}

/// What a scene needs: its art, the sheets and rigs that it places or preloads, and which of their textures are not
/// yet on the GPU.
class Needs {
public:
    explicit Needs(const SceneDefinition& definition)
        : _drawnSmall(definition.drawnSmall),
          _keptNearView(definition.keptNearView),
          _rigPages(definition.rigPages ? definition.rigPages() : RigPages{}) {
        for (const std::string& name : definition.art) layers.push_back(&Hold(name));
        for (const std::string& name : definition.preload) Hold(name);
    }

    std::vector<const LoadedArt*> layers;
    Textures toUpload;

    bool Wants(const std::shared_ptr<Texture>& texture) const { return std::ranges::count(_wanted, texture) > 0; }
    const std::vector<std::shared_ptr<const LoadedArt>>& Held() const { return _held; }

private:
    const LoadedArt& Hold(const std::string& name) {
        const auto art = Content::GetArt(name);
        if (std::ranges::count(_held, art) > 0) return *art;
        _held.push_back(art);
        const float share = std::ranges::count(_drawnSmall, name) > 0 ? kSmallShare : 1;
        const bool isKeptNearView = std::ranges::count(_keptNearView, name) > 0;
        for (int page = 0; page < std::ssize(art->textures) && !isKeptNearView; ++page) {
            if (Draws(*art, art->baked.pages[page].part)) Want(art->textures[page], share);
        }
        for (const baked::Node& node : art->baked.nodes) {
            if (node.rig) Hold(node.rig->name);
            if (node.sprite && !node.sprite->empty()) Want(Content::GetSprite(*node.sprite));
        }
        return *art;
    }

    /// Whether it draws a page of a rig baked a page per skin; every other page it draws.
    bool Draws(const LoadedArt& art, const std::string& part) const {
        if (part.empty()) return true;
        const auto named = _rigPages.find(art.name);
        if (named == _rigPages.end()) return std::ranges::count(art.baked.skins, part) > 0;
        return std::ranges::any_of(named->second, [&](const std::string& name) {
            const int skin = baked::FindSkin(art.baked, name);
            return name == part || (skin != baked::kNone && art.baked.skins[skin] == part);
        });
    }

    void Want(const Sprite& sprite) {
        _heldSprites.push_back(sprite);
        Want(sprite.GetTexture(), 1);
    }

    /// A texture asked for twice keeps the share first asked for.
    void Want(const std::shared_ptr<Texture>& texture, float share) {
        if (Wants(texture)) return;
        _wanted.push_back(texture);
        texture->SetDrawnShare(share);
        if (!texture->IsUploaded()) toUpload.push_back(texture);
    }

    std::vector<std::string> _drawnSmall;
    std::vector<std::string> _keptNearView;
    RigPages _rigPages;
    Textures _wanted;
    std::vector<std::shared_ptr<const LoadedArt>> _held;
    std::vector<Sprite> _heldSprites;
};

/// Those of every scene that is loaded or loading.
std::vector<const Needs*>& LiveNeeds() {
    return Immortal<std::vector<const Needs*>>();
}

/// A rig baked a page per skin is built whole, and a room that shows one baby holds the others, hidden: their pages
/// are let go of all the same unless a scene asked for them. Drawn after all, one is fetched again.
void LetGoOfPagesNotAskedFor() {
    for (const Needs* needs : LiveNeeds()) {
        for (const auto& art : needs->Held()) {
            for (int page = 0; page < std::ssize(art->textures); ++page) {
                const auto& texture = art->textures[page];
                if (art->baked.pages[page].part.empty()) continue;
                if (std::ranges::none_of(LiveNeeds(), [&](const Needs* each) { return each->Wants(texture); })) {
                    texture->Unload();
                }
            }
        }
    }
}

/// Decoding begun before a load was asked for. The next load waits for it, whichever scene it is, so that what was
/// decoded for nothing is freed with the rest after that load.
std::vector<std::future<void>>& Prefetched() {
    return Immortal<std::vector<std::future<void>>>();
}

void Prefetch(const SceneDefinition& definition) {
    if (Device::Current().IsScripted()) return;
    Prefetched().push_back(std::async(std::launch::async, Decode, Needs(definition).toUpload, Texture::WindowDetail()));
}

class SceneArt final : public ISceneArt {
public:
    explicit SceneArt(const SceneDefinition& definition)
        : _needs(definition), _leavesToKeepers(!definition.keptNearView.empty()), _prefetched(std::move(Prefetched())) {
        Prefetched().clear();
        LiveNeeds().push_back(&_needs);
        if (!_isScripted) _decoding = std::async(std::launch::async, Decode, _needs.toUpload, Texture::WindowDetail());
    }

    SceneArt(const SceneArt&) = delete;
    SceneArt& operator=(const SceneArt&) = delete;
    ~SceneArt() override { std::erase(LiveNeeds(), &_needs); }

    bool Advance() override {
        if (_isScripted) return ++_frames >= kScriptedFrames;
        if (IsRunning(_decoding) || std::ranges::any_of(_prefetched, IsRunning<void>)) return false;
        Textures& toUpload = _needs.toUpload;
        UploadBudget budget(kUploadBudget);
        while (!toUpload.empty() && budget.Allows(*toUpload.back())) {
            if (budget.Send(*toUpload.back())) toUpload.pop_back();
        }
        return toUpload.empty();
    }

    void Build(Scene& scene) override {
        for (const LoadedArt* layer : _needs.layers) BuildScene(scene, *layer);
        _scene = scene;
    }

    /// Its keepers are wired after it is built, and have looked at the view once it has started. One that is not
    /// running never looks.
    bool IsShowable() override {
        if (_isScripted || !_leavesToKeepers || !_scene) return true;
        if (!_keepers) _keepers = _scene->root().AllInChildren<TexturesNearView>(Search::All);
        return std::ranges::all_of(*_keepers, [](const auto& keeper) {
            return !keeper || !keeper->IsActiveAndEnabled() || keeper->AreInViewSent();
        });
    }

private:
    /// A scripted run must not depend on how long decoding takes, and mostly draws nothing.
    const bool _isScripted = Device::Current().IsScripted();
    int _frames = 0;
    Needs _needs;
    /// Whether it left some of its art to the scene's keepers of textures near the view.
    bool _leavesToKeepers;
    std::vector<std::future<void>> _prefetched;
    std::future<void> _decoding;
    Ref<Scene> _scene;
    std::optional<std::vector<Ref<TexturesNearView>>> _keepers;
};

}  // namespace

void InstallSceneArt() {
    SceneManager::SetArtLoader([](const SceneDefinition& definition) { return std::make_unique<SceneArt>(definition); },
                               Prefetch);
    SceneManager::OnLoaded() += Unowned([](Scene&, LoadMode) {
        Content::UnloadUnusedTextures();
        LetGoOfPagesNotAskedFor();
    });
}

}  // namespace nursery
