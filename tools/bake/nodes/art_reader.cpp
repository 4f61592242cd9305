/*
 * Turns an SVG drawing into a tree of nodes with poses, colliders and pictures, plus the bitmap
 * pages that hold the pictures. Read checks the root and skins, then AddParts and AddObject walk
 * down the groups, handing units, order and density to the children in a Parent. Nodes refer to
 * each other by index into `_art.nodes`, and a parent is added before its children. Pictures
 * collect in `_pictures` during the walk and are laid out on pages at the end, once all the nodes
 * exist.
 */
#include "tools/bake/nodes/art_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/nodes/geometry.h"
#include "tools/bake/nodes/skins.h"
#include "tools/bake/nodes/widgets.h"
#include "tools/bake/pictures/picture_set.h"
#include "tools/bake/svg/lint.h"

namespace nursery::bake {
namespace {

/// What a node hands down to its children.
struct Parent {
    int index = baked::kNone;
    Element element;
    bool isInterface = false;
    int order = 0;
    // The product of the scales and data-density values from the root down to here.
    double density = 1;

    // Interface lengths stay in pixels; world lengths are in units of kPixelsPerUnit pixels.
    Space space() const { return {element, isInterface ? 1 : baked::kPixelsPerUnit}; }
};

double DensityOf(Element element) {
    const double density = Number(element, "data-density", 1);
    if (density <= 0) throw Mistake(element, "data-density must be above 0");
    return density;
}

bool IsActive(Element element) {
    const std::string_view value = element.attribute("data-active").as_string("true");
    if (value != "true" && value != "false") throw Mistake(element, "data-active is \"true\" or \"false\"");
    return value == "true";
}

// `data-world` wins, so a world object can stand inside an interface, and its children are world
// objects too unless marked.
bool IsInterface(Element object, const Parent& parent) {
    if (IsOn(object, "data-world")) return false;
    return parent.isInterface || Has(object, "data-canvas") || IsOn(object, "data-ui");
}

class ArtReader {
public:
    ArtReader(Library& library, ArtKind kind) : _library(library), _kind(kind) {}

    DrawnArt Read(Element root) {
        Lint(root, _kind == ArtKind::Rig);
        // Must come before the walk: each bone gets one picture slot per skin.
        if (_kind == ArtKind::Rig) ReadSkins(_art, root);
        if (_kind != ArtKind::Sheet) RefuseOwnShapes(root, "the root; put them in a <g> with an id");
        const bool isInterface = _kind == ArtKind::Sheet && IsOn(root, "data-ui");
        AddParts(PartsOf(root, false), {baked::kNone, root, isInterface, 0, DensityOf(root)});
        // Needs the finished nodes, and must run before `_art` is moved out.
        std::vector<Bitmap> pages = _pictures.Finish(_art, PageNamer(root));
        return {std::move(_art), std::move(pages)};
    }

private:
    // Colliders and frames describe the object around them and get no node of their own; a frame
    // is picked up by FrameAmong in AddObject.
    void AddParts(const std::vector<Element>& parts, const Parent& parent) {
        for (const Element part : parts) {
            if (!IsMarker(part)) {
                AddObject(part, parent);
            } else if (HasClass(part, "point") || HasClass(part, "path")) {
                AddMarker(part, parent);
            } else if (parent.index == baked::kNone) {
                throw Mistake(part, "a collider or frame must be inside a <g> with an id");
            } else if (HasClass(part, "hit") || HasClass(part, "trigger")) {
                _art.nodes[parent.index].colliders.push_back(ColliderOf(part, parent.space()));
            }
        }
    }

    int AddNode(const std::string& name, Element element, const Parent& parent, bool isInterface) {
        if (name.empty()) throw Mistake(element, "a point or path needs an id");
        if (name.find('/') != name.npos) throw Mistake(element, "a name cannot hold a slash");
        std::vector<int>& siblings = parent.index == baked::kNone ? _art.roots : _art.nodes[parent.index].children;
        if (std::ranges::any_of(siblings, [&](int sibling) { return _art.nodes[sibling].name == name; })) {
            throw Mistake(element, "an earlier sibling has the same name");
        }
        const int index = static_cast<int>(_art.nodes.size());
        // Comes before emplace_back, which may move the nodes and leave `siblings` dangling.
        siblings.push_back(index);

        baked::Node& node = _art.nodes.emplace_back();
        node.name = name;
        node.parent = parent.index;
        node.isActive = IsActive(element);
        node.tag = element.attribute("data-tag").value();
        node.layer = element.attribute("data-layer").value();
        node.z = static_cast<float>(Number(element, "data-z"));
        node.order = Integer(element, "data-order", parent.order);
        if (isInterface) node.widget = WidgetOf(element);
        if (!isInterface && Has(element, "data-anchor")) {
            throw Mistake(element, "data-anchor is for the interface; anchor a plain group around this one");
        }
        if (_kind == ArtKind::Rig) {
            // Sized here; SetLook fills in the pictures, and kNone stays where a skin has no
            // shapes.
            node.bone.emplace().pictureBySkin.assign(_art.skins.size(), baked::kNone);
            // One entry for each node, so that a bone's index finds its page.
            _pageOfBone.push_back(PageOf(element, parent));
        }
        return index;
    }

    // A bone without `data-page` takes the page of its parent, which is already listed. A page
    // cannot share a skin's name, since with data-page-per-skin the skins name pages too.
    std::string PageOf(Element element, const Parent& parent) const {
        if (!Has(element, "data-page")) return parent.index == baked::kNone ? "" : _pageOfBone[parent.index];
        std::string page = element.attribute("data-page").value();
        if (page.empty() || std::ranges::count(_art.skins, page) > 0) {
            throw Mistake(element, "data-page names a page, and not a skin");
        }
        return page;
    }

    /// A rig may keep each skin on a page of its own, and parts that only some scenes show on theirs, so that a
    /// scene loads only what it shows; everything else goes on as few pages as it fits.
    PictureSet::PageNamer PageNamer(Element root) const {
        const bool isPerSkin = IsOn(root, "data-page-per-skin");
        if (isPerSkin && _kind != ArtKind::Rig) throw Mistake(root, "data-page-per-skin is for a rig");
        if (!isPerSkin && std::ranges::all_of(_pageOfBone, [](const auto& page) { return page.empty(); })) return {};
        // With data-page-per-skin, a bone on page `hats` stays on `hats`, and one without a page
        // goes to the page named after its skin. The lambda reads this reader's members, so it
        // must be used while the reader lives.
        return [this, isPerSkin](int bone, int skin) {
            const std::string& page = _pageOfBone[bone];
            return !page.empty() || !isPerSkin ? page : _art.skins[skin];
        };
    }

    void AddMarker(Element marker, const Parent& parent) {
        const int index = AddNode(NameOf(marker), marker, parent, parent.isInterface);
        if (_kind == ArtKind::Rig) FinishBone(_art, index, marker);
        if (HasClass(marker, "point")) {
            _art.nodes[index].position = CentreOf(marker, parent.space());
            return;
        }
        // A path is a node whose points are child nodes named 0, 1, 2 and so on. They are measured
        // in the space of the path's parent, as the path itself is given no position here.
        const Parent path{index, marker, parent.isInterface, _art.nodes[index].order};
        int count = 0;
        for (const baked::Point point : PointsOf(marker, parent.space())) {
            // The empty element has no attributes, so a point takes the defaults and inherits the
            // path's order.
            const int child = AddNode(std::to_string(count++), {}, path, parent.isInterface);
            _art.nodes[child].position = point;
        }
    }

    void AddObject(Element object, const Parent& parent) {
        const bool isInterface = IsInterface(object, parent);
        const int index = AddNode(NameOf(object), object, parent, isInterface);
        baked::Node& node = _art.nodes[index];
        node.opacity = static_cast<float>(NumberIn(object, Property(object, "opacity"), 1));
        const float scale = Place(node, object, parent);
        // Shown at twice its size with a data-density of 1.5 under a parent of 1, the object gets
        // 1 * 2 * 1.5 = 3.
        const Parent self{index, object, isInterface, node.order, parent.density * scale * DensityOf(object)};
        if (Is(object, "text")) return;

        const std::vector<Element> parts = PartsOf(object, isInterface);
        // The frame is measured twice: here in the node's units for the widget, and below in the
        // default units of Space for the picture.
        if (isInterface) node.widget->frame = FrameAmong(parts, self.space());
        SetLook(node, self, FrameAmong(parts, {object}));
        // Adds nodes and so may move `node`; from here on the object goes by its index.
        AddParts(parts, self);
        if (_kind == ArtKind::Rig) FinishBone(_art, index, object);
    }

    /// Sets the pose, and gives how much larger than drawn that shows the object.
    float Place(baked::Node& node, Element object, const Parent& parent) const {
        // The top items of a sheet keep their default pose wherever they are drawn.
        if (_kind == ArtKind::Sheet && parent.index == baked::kNone) return 1;
        if (IsOn(object, "data-ui") && !parent.isInterface) throw Mistake(object, "data-ui is for a sheet's items");
        if (Has(object, "data-canvas") && (Has(object, "transform") || Has(object, "data-pivot"))) {
            throw Mistake(object, "a canvas fills the frame, so it takes no transform or pivot");
        }
        SetPose(node, object, parent.space());
        if (Is(object, "text")) node.position = parent.space().At(object, Number(object, "x"), Number(object, "y"));
        // The larger side counts, and mirroring does not: a scale of -2 by 1 gives 2. Taken before
        // the step below, which converts units and makes nothing look larger.
        const float scale = std::max(std::abs(node.scale.x), std::abs(node.scale.y));
        // Under an interface parent, an object without a widget is one marked `data-world`; its
        // units are larger than the pixels around it.
        if (parent.isInterface && !node.widget) {
            node.scale = {node.scale.x * baked::kPixelsPerUnit, node.scale.y * baked::kPixelsPerUnit};
        }
        return scale;
    }

    void SetLook(baked::Node& node, const Parent& self, std::optional<baked::Box> frame) {
        const Element object = self.element;
        const auto text = [&](const char* attribute) { return object.attribute(attribute).value(); };
        if (Has(object, "data-sprite")) node.sprite = text("data-sprite");
        if (Has(object, "data-rig")) node.rig = baked::RigUse{text("data-rig"), text("data-skin"), text("data-clip")};
        if (node.sprite && node.rig) throw Mistake(object, "data-sprite and data-rig exclude each other");
        // What these show is not drawn in the group itself, so no picture is cut and shapes of its
        // own are refused.
        if (node.sprite || node.rig || Has(object, "data-canvas")) {
            if (Has(object, "data-slice")) throw Mistake(object, "data-slice belongs on the group that has the shapes");
            RefuseOwnShapes(object, "a group with data-sprite, data-rig or data-canvas; give them a named group");
            return;
        }
        const PictureStyle style{self.density, frame, SliceOf(object)};
        if (!node.bone) {
            node.picture = AddPicture(self, style, "");
            return;
        }
        // Shapes can differ by skin, so each skin gets its own entry; the first one doubles as the
        // node's plain picture, which needs at least one skin.
        std::ranges::transform(_art.skins, node.bone->pictureBySkin.begin(),
                               [&](const std::string& skin) { return AddPicture(self, style, skin); });
        node.picture = node.bone->pictureBySkin[0];
    }

    int AddPicture(const Parent& self, const PictureStyle& style, const std::string& skin) {
        const std::optional<Snippet> snippet = CutSnippet(_library, self.element, self.isInterface, skin);
        return snippet ? _pictures.Add(*snippet, style, self.element) : baked::kNone;
    }

    void RefuseOwnShapes(Element element, std::string_view where) {
        // Cutting is used as a test here: the snippet is dropped, and what counts is whether there
        // was one.
        if (!CutSnippet(_library, element, true, "")) return;
        throw Mistake(element, fmt::format("shapes cannot stand directly in {}, or mark them class=\"guide\" if they "
                                           "are only for the eye",
                                           where));
    }

    Library& _library;
    ArtKind _kind;
    baked::Art _art;
    PictureSet _pictures;
    std::vector<std::string> _pageOfBone;  ///< Named by `data-page` on it or above it, if at all.
};

}  // namespace

// A reader serves one drawing, since its art and pictures build up as it goes.
DrawnArt ReadSvg(Library& library, Element root, ArtKind kind) {
    return ArtReader(library, kind).Read(root);
}

}  // namespace nursery::bake
