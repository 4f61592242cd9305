/*
 * Packs bitmaps onto pages with stb_rect_pack. Pack gives each oversized bitmap its own page at
 * once and queues the rest, then repeats FillPage and AddPage until the queue is empty. A slot's
 * id is its bitmap's index throughout, so places follow the order of the bitmaps whatever page
 * they land on.
 */
#include "tools/bake/pictures/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace nursery::bake {
namespace {

using Slots = std::vector<stbrp_rect>;

/// A page's sides halve exactly three times, so that its shrunken copies do not slide against their pictures.
int PageSide(int needed) {
    constexpr int kStep = 8;
    // Rounds up to a multiple of 8: 13 becomes 16, and 16 stays.
    return (needed + kStep - 1) / kStep * kStep;
}

void CopyPadded(const Bitmap& bitmap, Bitmap& page, int left, int top) {
    for (int y = -kPadding; y < bitmap.height + kPadding; ++y) {
        // Rows beyond the bitmap repeat its first or last, which fills the corners too. The bitmap
        // must have at least one texel.
        const Texel* from = &bitmap.At(0, std::clamp(y, 0, bitmap.height - 1));
        Texel* to = std::fill_n(&page.At(left - kPadding, top + y), kPadding, from[0]);
        std::fill_n(std::copy_n(from, bitmap.width, to), kPadding, from[bitmap.width - 1]);
    }
}

void AddPage(const std::vector<Bitmap>& bitmaps, const Slots& slots, Atlas& atlas) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& slot : slots) {
        width = std::max(width, slot.x + slot.w);
        height = std::max(height, slot.y + slot.h);
    }
    const int index = static_cast<int>(atlas.pages.size());
    Bitmap& page = atlas.pages.emplace_back(PageSide(width), PageSide(height));
    for (const stbrp_rect& slot : slots) {
        atlas.places[slot.id] = {index, slot.x + kPadding, slot.y + kPadding};
        CopyPadded(bitmaps[slot.id], page, slot.x + kPadding, slot.y + kPadding);
    }
}

/// Takes from `waiting` as many as fit on one page.
Slots FillPage(Slots& waiting, int pageSide) {
    // One node for each column lets stb place rectangles at exact widths instead of rounding them
    // up.
    std::vector<stbrp_node> skyline(pageSide);
    stbrp_context context;
    stbrp_init_target(&context, pageSide, pageSide, skyline.data(), pageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    const auto isPacked = [](const stbrp_rect& slot) { return slot.was_packed != 0; };
    Slots packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), isPacked);
    std::erase_if(waiting, isPacked);
    return packed;
}

}  // namespace

Atlas Pack(const std::vector<Bitmap>& bitmaps, int pageSide) {
    Atlas atlas;
    atlas.places.resize(bitmaps.size());
    Slots waiting;
    for (int id = 0; id < std::ssize(bitmaps); ++id) {
        const stbrp_rect slot{id, bitmaps[id].width + 2 * kPadding, bitmaps[id].height + 2 * kPadding, 0, 0, 0};
        if (std::max(slot.w, slot.h) > pageSide) {
            AddPage(bitmaps, {slot}, atlas);
        } else {
            // It fits an empty page, so each FillPage takes at least one and the loop below ends.
            waiting.push_back(slot);
        }
    }
    while (!waiting.empty()) AddPage(bitmaps, FillPage(waiting, pageSide), atlas);
    return atlas;
}

}  // namespace nursery::bake
