/*
 * Resolves names to baked art, items and data, and keeps each result in process-wide shelves. An
 * item's name is split into an art and a path inside it; the art is loaded on first use and the
 * path becomes a node index, from which sprites and built objects are made. GetItem throws for a
 * name without a node, while HasSprite uses FindItem to get a plain answer.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/content/baked/names.h"
#include "engine/content/building/object_builder.h"
#include "engine/content/content_folder.h"
#include "engine/content/loaded_art.h"
#include "engine/core/immortal.h"

namespace nursery {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The plain pointer stays good because the arts shelf shares ownership of the art and nothing here
// erases from it.
struct Item {
    const LoadedArt* art = nullptr;
    int node = baked::kNone;
};

/// Indexes are small and stay for good, so a sprite asked for in one scene equals the same one in the next.
struct Shelves {
    ByName<std::shared_ptr<const LoadedArt>> arts;
    ByName<Item> items;
    ByName<DataValue> data;
};

// The reference outlives later additions, since a std::map does not move its entries. If make
// throws, nothing is stored and the next call tries again.
template <class T, class Make>
const T& Cached(ByName<T>& shelf, std::string_view name, Make make) {
    const auto found = shelf.find(name);
    return found != shelf.end() ? found->second : shelf.emplace(name, make()).first->second;
}

// Misses are stored too, so a name that was not found stays not found. Test the node and not the
// art, which may be set even when the path leads nowhere.
Item FindItem(std::string_view name) {
    return Cached(Immortal<Shelves>().items, name, [name]() -> Item {
        const auto split = baked::SplitName(ContentFolder::Get(), name);
        if (!split) return {};
        const LoadedArt* art = Content::GetArt(split->art).get();
        return {art, baked::FindNode(art->baked, split->path)};
    });
}

Item GetItem(std::string_view name) {
    const Item item = FindItem(name);
    if (item.node == baked::kNone) throw ContentError(fmt::format("The content has no \"{}\"", name));
    return item;
}

/// An item may just show another's picture.
Sprite SpriteOf(Item item) {
    // GetSprite comes back here, so a chain of such items is followed to its end, and a missing
    // link throws, even from HasSprite.
    const auto& shown = item.art->baked.nodes[item.node].sprite;
    return shown && !shown->empty() ? Content::GetSprite(*shown) : item.art->spriteByNode[item.node];
}

void UnloadUnused(const LoadedArt& art) {
    std::set<const Texture*> held;
    // Both lists count, because LoadArt makes separate sprites for the same picture.
    for (const auto* sprites : {&art.sprites, &art.spriteByNode}) {
        for (const Sprite& sprite : *sprites) {
            if (sprite.IsShared()) held.insert(sprite.GetTexture().get());
        }
    }
    for (const auto& texture : art.textures) {
        if (!held.contains(texture.get())) texture->Unload();
    }
}

}  // namespace

Sprite Content::GetSprite(std::string_view name) {
    Sprite sprite = SpriteOf(GetItem(name));
    if (!sprite) throw ContentError(fmt::format("\"{}\" has no picture of its own", name));
    return sprite;
}

bool Content::HasSprite(std::string_view name) {
    const Item item = FindItem(name);
    return item.node != baked::kNone && SpriteOf(item);
}

std::vector<Sprite> Content::GetSprites(std::string_view sheet) {
    const auto art = GetArt(sheet);
    std::vector<Sprite> sprites;
    for (const int node : art->baked.roots) {
        // Roots without a picture are left out, so an index here may differ from the one in roots.
        if (const Sprite sprite = SpriteOf({art.get(), node})) sprites.push_back(sprite);
    }
    return sprites;
}

void Content::Build(SceneObject& into, std::string_view name) {
    const Item item = GetItem(name);
    BuildItem(into, *item.art, item.node);
}

const DataValue& Content::GetData(std::string_view name) {
    return Cached(Immortal<Shelves>().data, name, [name] {
        return DataValue::Parse(baked::ReadPacked(ContentFolder::Get().DataFile(name)), std::string(name));
    });
}

std::shared_ptr<const LoadedArt> Content::GetArt(std::string_view name) {
    return Cached(Immortal<Shelves>().arts, name,
                  [name] { return std::make_shared<const LoadedArt>(LoadArt(std::string(name))); });
}

std::vector<std::shared_ptr<Texture>> Content::GetTextures(std::span<const char* const> arts) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const char* name : arts) {
        const auto& its = GetArt(name)->textures;
        textures.insert(textures.end(), its.begin(), its.end());
    }
    return textures;
}

std::string Content::ReadClips(std::string_view name) {
    return baked::ReadPacked(ContentFolder::Get().ClipsFile(name));
}

void Content::UnloadUnusedTextures() {
    for (const auto& [name, art] : Immortal<Shelves>().arts) {
        // A count of one is the shelf's own.
        if (art.use_count() == 1) UnloadUnused(*art);
    }
}

}  // namespace nursery
