#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What `tools/bake` makes of one SVG. The baker and the game share these types, so they depend on nothing else.
///
/// Everything is in the game's terms: y points up and angles are degrees counter-clockwise. Lengths are world
/// units, except on and directly below interface nodes, where they are canvas pixels.
namespace nursery::baked {

inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr int kNone = -1;

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

/// An upright rectangle by its bottom left corner and its size.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Box&) const = default;
};

/// The rectangle that a scene is laid out in, in canvas pixels.
inline constexpr Box kFrame{-889, -500, 1778, 1000};

struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const Borders&) const = default;
};

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// One texture. Its pixels are in a file of their own; see `files.h`.
struct Page {
    int width = 0;
    int height = 0;
    /// Empty on a page that every use of the art needs. A rig baked a page per skin names the skin here, or the
    /// part (`data-page`) that only some scenes show, such as the older wardrobe's clothes.
    std::string part;
};

/// A part of a page, and where it lies about the pivot of the node that shows it. Always in world units.
struct Picture {
    int page = 0;
    int x = 0;  ///< With `y`, the top left texel; rows run downwards.
    int y = 0;
    int width = 0;
    int height = 0;
    Box bounds;     ///< What the texels cover.
    Box frame;      ///< What counts as its size: the `frame` marker, else `bounds`. Art may overhang it.
    Borders slice;  ///< The margins of `frame` that do not stretch.
    bool isOpaque = false;
    bool operator==(const Picture&) const = default;
};

struct Collider {
    enum class Shape { Box, Circle, Polygon };

    Shape shape = Shape::Box;
    bool isTrigger = false;
    Point centre;               ///< Box and circle.
    Point size;                 ///< Box; for a circle, its diameter twice.
    std::vector<Point> points;  ///< Polygon; may be concave.
};

struct Text {
    enum class Align { Left, Centre, Right };

    std::string value;
    float fontSize = 0;
    Align align = Align::Left;
    bool isBold = false;
    bool isBestFit = false;
    bool wraps = false;
    Rgba colour;
    Rgba outlineColour;
    float outlineWidth = 0;  ///< How far the outline reaches beyond the letters.
};

enum class Canvas { None, Overlay, Camera };

/// What only interface nodes have.
struct Widget {
    Canvas canvas = Canvas::None;
    Point anchorMin{0.5f, 0.5f};
    Point anchorMax{0.5f, 0.5f};
    std::optional<Box> frame;  ///< About the pivot. Without one, the sprite's frame is the rectangle.
    std::optional<Text> text;
};

/// A rig that a node places.
struct RigUse {
    std::string name;
    std::string skin;  ///< Empty: the default.
    std::string clip;  ///< Empty: none.
};

/// What only the nodes of a rig have. The children of a slot are its attachments; they are bones as well.
struct Bone {
    std::optional<int> depth;  ///< Without one, the bone has its parent's; 0 at the top.
    bool isSlot = false;
    int defaultAttachment = kNone;   ///< Index into `Art::nodes`.
    std::vector<int> pictureBySkin;  ///< For each of `Art::skins`, an index into `Art::pictures` or `kNone`.
};

/// A scene object, an item of a sheet, or a bone.
struct Node {
    std::string name;
    int parent = kNone;  ///< Index into `Art::nodes`, as are `children`.
    std::vector<int> children;

    Point position;
    float z = 0;
    float rotation = 0;
    Point scale{1, 1};

    bool isActive = true;
    std::string tag;
    std::string layer;
    int order = 0;      ///< Inheritance is already applied.
    float opacity = 1;  ///< Its own; those of its parents multiply it.

    int picture = kNone;                ///< Index into `Art::pictures`; for a bone, that of the default skin.
    std::optional<std::string> sprite;  ///< A sheet's item, or empty for a renderer that shows nothing yet.
    std::vector<Collider> colliders;
    std::optional<RigUse> rig;
    std::optional<Widget> widget;
    std::optional<Bone> bone;
};

/// A scene, a sheet or a rig.
struct Art {
    std::vector<Node> nodes;  ///< In the order of the file, so a parent comes before its children.
    std::vector<int> roots;   ///< The nodes without a parent.
    std::vector<Picture> pictures;
    std::vector<Page> pages;

    // Rigs only.
    std::vector<std::string> skins;  ///< The default first. A rig that lists none has one, "default".
    std::map<std::string, std::string> skinAliases;
    std::vector<std::string> clipNames;
};

}  // namespace nursery::baked
