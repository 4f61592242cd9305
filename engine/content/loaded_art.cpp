/*
 * Builds the textures and sprites of an art from its index. Textures must come first, because each
 * sprite shares ownership of the texture of its page. Pixels are read later, by a function that
 * each texture carries.
 */
#include "engine/content/loaded_art.h"

#include <algorithm>

#include "engine/content/content_folder.h"
#include "engine/content/conversions.h"

namespace nursery {
namespace {

std::shared_ptr<Texture> TextureOf(const baked::Page& page, const std::filesystem::path& file) {
    // The function holds copies of the page and the path, since it can run after LoadArt has
    // returned and its locals are gone.
    return std::make_shared<Texture>(page.width, page.height, [page, file] {
        Pixels pixels(page.width, page.height);
        baked::ReadPackedInto(file, std::as_writable_bytes(std::span(pixels.data)));
        return pixels;
    });
}

/// The gaps between a page's pictures are never drawn, so they do not count.
bool IsOpaque(const baked::Art& art, int page) {
    // Pictures on other pages pass at once, so a single see-through picture on this page makes it
    // not opaque.
    return std::ranges::all_of(art.pictures, [page](const auto& each) { return each.page != page || each.isOpaque; });
}

Sprite SpriteOf(const LoadedArt& art, int index, const std::string& name) {
    const baked::Picture& picture = art.baked.pictures[index];
    const Vec2 corner(picture.x, picture.y);
    // Texels run from corner to corner: x 10 and width 20 give 10 to 30.
    return Sprite({.name = name,
                   .texture = art.textures[picture.page],
                   .texels = {corner, corner + Vec2(picture.width, picture.height)},
                   .bounds = ToRect(picture.bounds),
                   .frame = ToRect(picture.frame),
                   .border = {picture.slice.left, picture.slice.bottom, picture.slice.right, picture.slice.top}});
}

}  // namespace

LoadedArt LoadArt(const std::string& name) {
    const baked::Folder folder = ContentFolder::Get();
    LoadedArt art{.name = name, .baked = baked::ReadArt(folder.ArtFile(name))};
    for (int page = 0; page < std::ssize(art.baked.pages); ++page) {
        art.textures.push_back(TextureOf(art.baked.pages[page], folder.PageFile(name, page)));
        art.textures.back()->isOpaque = IsOpaque(art.baked, page);
        art.textures.back()->followsWindow = true;
    }
    for (int picture = 0; picture < std::ssize(art.baked.pictures); ++picture) {
        art.sprites.push_back(SpriteOf(art, picture, name));
    }
    for (const baked::Node& node : art.baked.nodes) {
        // Each node adds one entry, even an empty one, so that a node's index also finds its
        // sprite.
        art.spriteByNode.push_back(node.picture == baked::kNone ? Sprite() : SpriteOf(art, node.picture, node.name));
    }
    return art;
}

}  // namespace nursery
