#include "tools/bake/pictures/picture_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/pictures/atlas.h"

namespace nursery::bake {
namespace {

/// A filled rectangle at least this large is a wall or a tile, and must meet its neighbours without a seam.
constexpr int kSmallestSlab = 100;

/// A slab of one colour needs no more texels than this each way.
constexpr int kFlatSlabSize = 4;

template <class T>
int IndexAfterAdding(std::vector<T>& values, T value) {
    const auto index = std::ranges::find(values, value) - values.begin();
    if (index == std::ssize(values)) values.push_back(std::move(value));
    return static_cast<int>(index);
}

bool IsSlab(const Bitmap& bitmap, const PictureStyle& style) {
    return (style.frame || std::min(bitmap.width, bitmap.height) >= kSmallestSlab) &&
           std::ranges::none_of(bitmap.texels, [](Texel texel) { return texel.a == 0; });
}

bool IsOneColour(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.texels, [&](Texel texel) { return texel == bitmap.texels[0]; });
}

/// A clear rim lets filtering smooth the outline when the picture is turned or lies between pixels.
Raster WithRim(const Raster& raster) {
    return {raster.bitmap.Cropped(Area{0, 0, raster.area.width, raster.area.height}.Grown(1)), raster.area.Grown(1)};
}

baked::Box InUnits(const Area& area, double density) {
    const auto units = [&](int texels) { return static_cast<float>(texels / (density * baked::kPixelsPerUnit)); };
    return {units(area.x), units(-area.y - area.height), units(area.width), units(area.height)};
}

void CheckSize(const Bitmap& bitmap, Element object) {
    constexpr int kLargest = kLargestTexture - 2 * kPadding;
    if (std::max(bitmap.width, bitmap.height) <= kLargest) return;
    throw Mistake(object, fmt::format("its picture is {} x {} texels and {} is the most; split it into several named "
                                      "groups or lower its data-density",
                                      bitmap.width, bitmap.height, kLargest));
}

std::vector<baked::Picture*> PointersTo(std::vector<baked::Picture>& pictures) {
    std::vector<baked::Picture*> pointers;
    pointers.reserve(pictures.size());
    for (baked::Picture& picture : pictures) pointers.push_back(&picture);
    return pointers;
}

/// Packs the bitmaps that `pictures` show onto pages of their own, named `part`, and points the pictures at their
/// places. Until then, a picture's `page` is an index into `bitmaps`.
void PackPart(const std::vector<Bitmap>& bitmaps, const std::vector<baked::Picture*>& pictures, const std::string& part,
              int pageSide, baked::Art& art, std::vector<Bitmap>& pages) {
    std::vector<int> used;
    for (const baked::Picture* picture : pictures) IndexAfterAdding(used, picture->page);
    std::vector<Bitmap> own;
    own.reserve(used.size());
    for (const int bitmap : used) own.push_back(bitmaps[bitmap]);
    Atlas atlas = Pack(own, pageSide);
    const int firstPage = static_cast<int>(art.pages.size());
    for (baked::Picture* picture : pictures) {
        const Atlas::Place place = atlas.places[IndexAfterAdding(used, picture->page)];
        picture->width = bitmaps[picture->page].width;
        picture->height = bitmaps[picture->page].height;
        picture->page = firstPage + place.page;
        picture->x = place.x;
        picture->y = place.y;
    }
    for (Bitmap& page : atlas.pages) {
        art.pages.push_back({page.width, page.height, part});
        pages.push_back(std::move(page));
    }
}

/// The parts that name a rig's pages, in the order first named.
struct Parts {
    std::vector<std::string> names;
    std::vector<int> ofPicture;  ///< The part of each of the art's pictures.
};

/// Gives the art a copy of each of `pictures` on every part that `pageOf` names for a bone showing it in a skin, one
/// copy to a part, and points the bones at their copies.
Parts CopyOntoParts(const std::vector<baked::Picture>& pictures, const PictureSet::PageNamer& pageOf, baked::Art& art) {
    Parts parts;
    std::map<std::pair<int, int>, int> copies;  // Of a picture on a part.
    const auto copy = [&](int picture, std::string part) {
        if (picture == baked::kNone) return baked::kNone;
        const int index = IndexAfterAdding(parts.names, std::move(part));
        const auto [found, isNew] = copies.try_emplace({picture, index}, static_cast<int>(art.pictures.size()));
        if (isNew) {
            art.pictures.push_back(pictures[picture]);
            parts.ofPicture.push_back(index);
        }
        return found->second;
    };
    for (int bone = 0; bone < std::ssize(art.nodes); ++bone) {
        std::vector<int>& bySkin = art.nodes[bone].bone->pictureBySkin;
        for (int skin = 0; skin < std::ssize(bySkin); ++skin) bySkin[skin] = copy(bySkin[skin], pageOf(bone, skin));
        art.nodes[bone].picture = bySkin.empty() ? baked::kNone : bySkin[0];
    }
    return parts;
}

}  // namespace

int PictureSet::Add(const Snippet& snippet, const PictureStyle& style, Element object) {
    const bool isSliced = style.slice != baked::Borders{};
    const auto [entry, isNew] = _drawn.try_emplace(
        fmt::format("{:.4f} {} {} {}", style.density, style.frame.has_value(), isSliced, snippet.markup));
    if (isNew) entry->second = Draw(snippet, style, object);
    if (!entry->second && !style.frame) return baked::kNone;

    baked::Picture picture;
    if (entry->second) {
        picture = *entry->second;
    } else {
        picture.page = IndexAfterAdding(_bitmaps, Bitmap(kFlatSlabSize, kFlatSlabSize));
        picture.bounds = *style.frame;
    }
    picture.frame = style.frame.value_or(picture.bounds);
    picture.slice = style.slice;
    return IndexAfterAdding(_pictures, picture);
}

std::optional<baked::Picture> PictureSet::Draw(const Snippet& snippet, const PictureStyle& style, Element object) {
    Raster raster = Rasterize(snippet, style.density, object);
    if (raster.area.width == 0) return std::nullopt;
    if (!IsSlab(raster.bitmap, style)) {
        raster = WithRim(raster);
    } else if (IsOneColour(raster.bitmap) && style.slice == baked::Borders{}) {
        raster.bitmap = Bitmap(kFlatSlabSize, kFlatSlabSize, raster.bitmap.texels[0]);
    }
    CheckSize(raster.bitmap, object);

    baked::Picture picture;
    picture.bounds = InUnits(raster.area, style.density);
    picture.isOpaque = std::ranges::all_of(raster.bitmap.texels, [](Texel texel) { return texel.a == UINT8_MAX; });
    picture.page = IndexAfterAdding(_bitmaps, std::move(raster.bitmap));
    return picture;
}

std::vector<Bitmap> PictureSet::Finish(baked::Art& art, const PageNamer& pageOf) const {
    // A rig on two pages would change texture from bone to bone, costing a draw call at each change.
    const int pageSide = art.skins.empty() ? kPageSize : kLargestTexture;
    std::vector<Bitmap> pages;
    if (!pageOf) {
        art.pictures = _pictures;
        PackPart(_bitmaps, PointersTo(art.pictures), "", pageSide, art, pages);
        return pages;
    }
    const Parts parts = CopyOntoParts(_pictures, pageOf, art);
    for (int part = 0; part < std::ssize(parts.names); ++part) {
        std::vector<baked::Picture*> onPart;
        for (int index = 0; index < std::ssize(art.pictures); ++index) {
            if (parts.ofPicture[index] == part) onPart.push_back(&art.pictures[index]);
        }
        PackPart(_bitmaps, onPart, parts.names[part], pageSide, art, pages);
    }
    return pages;
}

}  // namespace nursery::bake
