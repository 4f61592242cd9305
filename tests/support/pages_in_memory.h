#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"

namespace nursery {

/// The pages of a rig whose pixels are in memory, by the part or skin that each holds, in page order; each that is
/// not yet all on the GPU is followed by "(not sent)".
inline std::string PagesInMemory(const std::string& rig) {
    const auto art = Content::GetArt(rig);
    std::string pages;
    for (int page = 0; page < std::ssize(art->textures); ++page) {
        const Texture& texture = *art->textures[page];
        if (!texture.IsPrepared()) continue;
        pages += (pages.empty() ? "" : " ") + art->baked.pages[page].part;
        if (!texture.IsUploaded()) pages += " (not sent)";
    }
    return pages;
}

}  // namespace nursery
