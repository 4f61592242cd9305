/*
 * Turns an `Art` into packed JSON and back. The macros derive both directions from one list of
 * fields, so a file holds exactly the names listed here, and the packing itself is left to
 * `ReadPacked` and `WritePacked`.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/baked/files.h"
#include "engine/content/content_error.h"

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    // An empty optional writes nothing, so `out` stays the null it was made as. The key is still
    // in the file, which matters because reading looks up each listed field.
    static void to_json(json& out, const std::optional<T>& value) {
        if (value) out = *value;
    }
    // Null leaves `value` as it was, which is empty in a freshly made struct.
    static void from_json(const json& in, std::optional<T>& value) {
        if (!in.is_null()) value = in.get<T>();
    }
};

namespace nursery::baked {

// These macros throw on reading when a listed field is absent, and the member's default is not
// used instead. Adding or renaming a field therefore makes files baked earlier unreadable. Enums
// travel as their numbers, so reordering their values changes what such files mean.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Borders, left, bottom, right, top)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rgba, r, g, b, a)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Page, width, height, part)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, page, x, y, width, height, bounds, frame, slice, isOpaque)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Collider, shape, isTrigger, centre, size, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Text, value, fontSize, align, isBold, isBestFit, wraps, colour, outlineColour,
                                   outlineWidth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Widget, canvas, anchorMin, anchorMax, frame, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RigUse, name, skin, clip)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bone, depth, isSlot, defaultAttachment, pictureBySkin)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Node, name, parent, children, position, z, rotation, scale, isActive, tag, layer,
                                   order, opacity, picture, sprite, colliders, rig, widget, bone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Art, nodes, roots, pictures, pages, skins, skinAliases, clipNames)

Art ReadArt(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(ReadPacked(file)).get<Art>();
    } catch (const nlohmann::json::exception&) {
        // Broken JSON, an absent field and a value of the wrong type end up here alike.
        throw ContentError(fmt::format("The content file {} was not baked for this version", file.string()));
    }
}

void WriteArt(const std::filesystem::path& file, const Art& art) {
    WritePacked(file, nlohmann::json(art).dump());
}

}  // namespace nursery::baked
