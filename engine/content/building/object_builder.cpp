/*
 * Builds scene objects from baked nodes by walking the tree from parent to child. `AddChildren`
 * makes an object for each node and `Fill` gives it its components, then calls `AddChildren` for
 * the next level. Opacity and the parent's drawn rectangle travel down in `Inherited`, since both
 * depend on the nodes above. A scene starts at `AddChildren` with its roots, while a single item
 * starts at `Fill` on an object that already exists.
 */
#include "engine/content/building/object_builder.h"

#include "engine/content/building/components.h"
#include "engine/content/building/rectangles.h"
#include "engine/content/content.h"
#include "engine/content/conversions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace nursery {
namespace {

/// What an object hands down to its children.
struct Inherited {
    // The product of the opacities so far: a node of 0.5 in a parent of 0.5 is drawn at 0.25.
    float alpha = 1;
    Rect rect = ToRect(baked::kFrame);  ///< As drawn.
};

class Builder {
public:
    explicit Builder(const LoadedArt& art) : _art(art) {}

    void AddChildren(SceneObject& parent, const std::vector<int>& nodes, const Inherited& inherited) const {
        for (const int index : nodes) {
            const baked::Node& node = _art.baked.nodes[index];
            SceneObject& object = AddBareObject(parent, node);
            Fill(object, index, inherited);
            // `Place` has to follow `Fill`, because it reads the anchors and pivot that `Fill`
            // sets. Canvases are left out, as they take their parent's rectangle instead of a
            // position in it.
            if (node.widget && node.widget->canvas == baked::Canvas::None) {
                Place(object.Get<RectTransform>(), ToVec2(node.position), inherited.rect);
            }
        }
    }

    // Leaves the object's name, pose and activity alone, so `BuildItem` can fill an object that
    // its caller has already set up.
    void Fill(SceneObject& object, int index, const Inherited& inherited) const {
        const baked::Node& node = _art.baked.nodes[index];
        AddMarks(object, node);

        // `rect` is not passed on here, so it starts as the whole frame. Interface nodes replace
        // it below; children of any other node measure from the frame.
        Inherited own{.alpha = inherited.alpha * node.opacity};
        const bool isBorrowed = node.sprite && !node.sprite->empty();
        // A node that names a sprite borrows it from other content. Otherwise it shows the picture
        // baked for it, if there is one.
        const Sprite sprite = isBorrowed ? Content::GetSprite(*node.sprite) : _art.spriteByNode[index];
        // A sprite name that is present but empty still gets a renderer, which shows nothing until
        // it is given a sprite.
        const bool showsSprite = sprite || node.sprite;
        if (node.widget) {
            // The sprite must be known by now, since its frame may decide the size of the
            // rectangle.
            own.rect = AddRectangle(object, node, sprite, inherited.rect);
            if (showsSprite) object.Add<Image>(sprite).SetAlpha(own.alpha);
            if (node.widget->text) AddText(object, *node.widget->text, own.alpha);
        } else if (showsSprite) {
            object.Add<SpriteRenderer>(sprite, node.order).SetAlpha(own.alpha);
        }
        if (node.rig) AddSkeleton(object, *node.rig, node.order, own.alpha);
        AddChildren(object, node.children, own);
    }

private:
    /// Gives the rectangle as drawn.
    Rect AddRectangle(SceneObject& object, const baked::Node& node, const Sprite& sprite, const Rect& parent) const {
        auto& rect = object.GetOrAdd<RectTransform>();
        if (node.widget->canvas == baked::Canvas::None) {
            const DrawnRect drawn = DrawnRectOf(_art.baked, node, sprite, parent);
            Shape(rect, drawn, parent);
            return drawn.rect;
        }
        // Looked up before this object's own `Canvas` is added. Only a canvas inside another one
        // is stretched to fill it.
        if (object.FindInParents<Canvas>() != nullptr) rect.Stretch();
        const bool isOverlay = node.widget->canvas == baked::Canvas::Overlay;
        object.Add<Canvas>(isOverlay ? RenderMode::Overlay : RenderMode::Camera).sortingOrder = node.order;
        // A canvas has no rectangle of its own to hand down, so its children are laid out in the
        // parent's.
        return parent;
    }

    const LoadedArt& _art;
};

}  // namespace

void BuildScene(Scene& scene, const LoadedArt& art) {
    Wire([&] { Builder(art).AddChildren(scene.root(), art.baked.roots, {}); });
}

void BuildItem(SceneObject& into, const LoadedArt& art, int node) {
    // The item's root is not passed to `Place`, so its position stays with the caller; its
    // children are placed as usual.
    Wire([&] { Builder(art).Fill(into, node, {}); });
}

}  // namespace nursery
