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

std::vector<Bitmap> PictureSet::Finish(baked::Art& art) const {
    // A rig on two pages would change texture from bone to bone, costing a draw call at each change.
    const bool isRig = !art.skins.empty();
    Atlas atlas = Pack(_bitmaps, isRig ? kLargestTexture : kPageSize);
    art.pictures = _pictures;
    for (baked::Picture& picture : art.pictures) {
        const Atlas::Place place = atlas.places[picture.page];
        picture.width = _bitmaps[picture.page].width;
        picture.height = _bitmaps[picture.page].height;
        picture.page = place.page;
        picture.x = place.x;
        picture.y = place.y;
    }
    for (const Bitmap& page : atlas.pages) art.pages.push_back({page.width, page.height});
    return std::move(atlas.pages);
}

}  // namespace nursery::bake
