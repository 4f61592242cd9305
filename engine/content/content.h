#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/data_value.h"
#include "engine/render/sprite.h"

namespace nursery {

class SceneObject;
struct LoadedArt;

/// Everything that was baked from `content/`, by name; see `docs/content.md`. For the main thread.
///
/// A name that is not there, or a damaged file, throws a `ContentError` that names it. Asking twice gives the same
/// thing, and costs a lookup. No picture is decoded until it is drawn or a scene's load asks for it.
class Content {
public:
    /// An item of a sheet, "sheets/bibs/Star", or a named group inside one. Its `Name()` is "Star".
    static Sprite GetSprite(std::string_view name);
    static bool HasSprite(std::string_view name);

    /// The items of a sheet, "sheets/bibs", in the order of the file.
    static std::vector<Sprite> GetSprites(std::string_view sheet);

    /// Makes `into` the item "sheets/ui/Dialog": it gets the item's picture, colliders, rectangle, tag and layer, and
    /// the item's children are made below it. Its own name, pose and activity stay as they are.
    static void Build(SceneObject& into, std::string_view name);

    /// "data/goods". The value lives as long as the program.
    static const DataValue& GetData(std::string_view name);

    /// A whole scene, sheet or rig; see `loaded_art.h`. Holding it keeps its textures loaded.
    static std::shared_ptr<const LoadedArt> GetArt(std::string_view name);
    /// The textures of those arts, one after another: what a keeper of textures near the view looks after.
    static std::vector<std::shared_ptr<Texture>> GetTextures(std::span<const char* const> arts);

    /// The compiled clips of "rigs/fly" or "clips/door", for `baked::DecodeClips`. Reads the file every time.
    static std::string ReadClips(std::string_view name);

    /// Frees the textures of which nobody holds a sprite or the art. They come back if they are drawn again.
    static void UnloadUnusedTextures();
};

}  // namespace nursery
