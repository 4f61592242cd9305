#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/content/baked/art.h"
#include "tools/bake/pictures/raster.h"

namespace nursery::bake {

/// How an object wants its picture. Lengths are world units.
struct PictureStyle {
    double density = 1;
    std::optional<baked::Box> frame;
    baked::Borders slice;
};

/// The pictures of one SVG. Equal markup is drawn once, and equal texels are stored once.
class PictureSet {
public:
    /// The index of the picture, or `kNone` if nothing of it shows and it has no frame to take touches in.
    int Add(const Snippet& snippet, const PictureStyle& style, Element object);

    /// Names the page on which a rig's bone shows its picture in a skin.
    using PageNamer = std::function<std::string(int bone, int skin)>;

    /// Fills in the art's pictures and pages, and gives the pages' texels. Given `pageOf`, a rig's pictures go on
    /// the pages that it names, each picture on every page that shows it, so that a page holds all that it needs.
    std::vector<Bitmap> Finish(baked::Art& art, const PageNamer& pageOf = {}) const;

private:
    std::optional<baked::Picture> Draw(const Snippet& snippet, const PictureStyle& style, Element object);

    std::map<std::string, std::optional<baked::Picture>> _drawn;
    std::vector<baked::Picture> _pictures;  ///< Until `Finish`, `page` is an index into `_bitmaps`.
    std::vector<Bitmap> _bitmaps;
};

}  // namespace nursery::bake
