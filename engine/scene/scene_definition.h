#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nursery {

class Scene;

/// Of rigs baked a page per skin, by name, the pages that a scene draws: skins, under any of their names, and parts
/// such as "wardrobe".
using RigPages = std::map<std::string, std::vector<std::string>, std::less<>>;

/// What a scene is made of.
struct SceneDefinition {
    std::string name;
    /// The scene files whose objects it starts with, such as "scenes/kitchen".
    std::vector<std::string> art;
    /// Attaches components to those objects and sets their fields. Nothing wakes until it returns.
    std::function<void(Scene&)> wire;
    /// Sheets and rigs that only code asks for, so that they too are decoded behind the loading screen.
    std::vector<std::string> preload;
    /// Of its art, sheets and rigs, those that it draws only at half their size or less, such as babies seen from
    /// afar: they are kept with half the texels each way, a quarter of the memory, and look the same.
    std::vector<std::string> drawnSmall;
    /// Which of such rigs' pages it draws, such as the baby of the day's: only those come with its load, and any
    /// others that it holds are freed. Asked as the load begins, since they may depend on the game. Of a rig not
    /// named here it loads the pages of every skin, and of no part.
    std::function<RigPages()> rigPages;
    /// Of its art, that of which the view shows only a part, such as the stretches of a scene far wider than the
    /// view: its load leaves their pages to the scene's keeper of textures near the view, which brings those in the
    /// view that it opens on before the scene shows, and the others as they come near.
    std::vector<std::string> keptNearView;
};

/// The art of one scene on its way from the disk.
class ISceneArt {
public:
    virtual ~ISceneArt() = default;
    /// Does one frame's share of the work and tells whether all is ready.
    virtual bool Advance() = 0;
    /// Creates the objects, finishing first whatever is not ready. Kept alive for as long as the scene is.
    virtual void Build(Scene& scene) = 0;
    /// Once the scene has been built and has started: whether what it brings itself to the view that it opens on is on
    /// the GPU, so that it may be shown.
    virtual bool IsShowable() { return true; }
};

using SceneArtLoader = std::function<std::unique_ptr<ISceneArt>(const SceneDefinition&)>;
/// Starts on a scene's art before its load is asked for, on another thread; it must change nothing that is seen.
using SceneArtPrefetcher = std::function<void(const SceneDefinition&)>;

}  // namespace nursery
